// goruntu-toplu run as a process on pictures made by the test.

#include "effects/effects.h"
#include "fixtures.h"
#include "runwindows.h"
#include "surface/picturefile.h"
#include "workspace/import.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct BatchRun
{
    int exitCode = -1;
    QString errors;
};

BatchRun runBatch(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(GORUNTU_TOPLU), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// What the windowed program's core draws for the picture: import, one run,
// the processed photo's area of the picture (or the five black and white
// boxes, here as large as the picture).
std::vector<QImage> coreDrawing(const QImage &picture, const RunInputs &inputs)
{
    PictureSurface picture1 = makeOriginalPhoto(picture);
    PictureSurface picture2(1, 1, {false, false, PictureSurface::Border::None});
    auto workspace = std::make_unique<ImageWorkspace>();
    RecordingProgress progress;
    NoImportWindows windows;
    QTemporaryDir scratch;
    importPicture(picture1, picture2, progress, *workspace, windows, QDir(scratch.path()).filePath("rgbler.txt"));

    // The black and white boxes as large as the picture, as the batch program makes them.
    QuietRunWindows boxes(PictureSurface::kDefaultBackColour, picture.size(), PictureSurface::Border::None);
    processingRun(inputs, *workspace, picture2, boxes);
    if (boxes.blackWhiteShown) {
        std::vector<QImage> images;
        for (const auto &box : boxes.boxes)
            images.push_back(box->Image());
        return images;
    }
    return {picture2.Image().copy(QRect(QPoint(0, 0), picture.size()))};
}

QImage readBack(const QString &path)
{
    const LoadedPicture loaded = loadPicture(path, QSize(501, 501));
    EXPECT_TRUE(loaded.ok()) << path.toStdString() << ": " << loaded.error.toStdString();
    return loaded.picture.convertToFormat(QImage::Format_RGB32);
}

class Batch : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

TEST_F(Batch, EveryEffectWritesWhatTheCoreDraws)
{
    const QImage picture = makePicture(37, 23, variedColour);
    ASSERT_TRUE(picture.save(path("resim.bmp"), "BMP"));
    const QString names[] = {"Pozitif", "Negatif", "alt ust", "4", "Buzlu cam", "Renk aralığı", "siyah-beyaz",
                             "Kenar çizgileri", "9"};
    for (int option = 1; option <= 9; ++option) {
        SCOPED_TRACE(option);
        const QString out = path(QStringLiteral("cikti%1.bmp").arg(option));
        const BatchRun run = runBatch({path("resim.bmp"), "--efekt", names[option - 1], "--parlaklik", "15", "--red", "-40",
                                  "--mavi", "7", "--mozaik", "3", "--erosion", "2", "-o", out});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        RunInputs inputs;
        inputs.selectedOption = option;
        inputs.brightness = 15;
        inputs.redFilter = -40;
        inputs.blueFilter = 7;
        inputs.mosaicText = "3";
        inputs.erosionText = "2";
        const std::vector<QImage> expected = coreDrawing(picture, inputs);
        if (option == 7) {
            const char *parts[] = {"orijinal", "ortalama", "kirmizi", "yesil", "mavi"};
            for (int k = 0; k < 5; ++k)
                EXPECT_TRUE(readBack(path(QStringLiteral("cikti7-%1.bmp").arg(QLatin1String(parts[k])))) == expected[k]) << k;
        } else {
            const QImage written = readBack(out);
            EXPECT_EQ(written.size(), picture.size());
            EXPECT_TRUE(written == expected[0]);
        }
    }
}

TEST_F(Batch, AFolderOfMixedCaseNamesIsRenderedAndADamagedFileReported)
{
    QDir(dir.path()).mkdir("girdi");
    for (const char *name : {"a.bmp", "B.BMP", "c.Gif", "d.JPG"})
        ASSERT_TRUE(makePicture(12, 8, variedColour).save(path(QStringLiteral("girdi/") + name),
                                                          QString(name).endsWith("Gif", Qt::CaseInsensitive) ? "BMP" : nullptr));
    QFile damaged(path("girdi/bozuk.bmp"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("BM bozuk");
    damaged.close();
    QFile other(path("girdi/notlar.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    const BatchRun run = runBatch({path("girdi"), "--effect", "2", "--bicim", "png", "-o", path("cikti")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("bozuk.bmp")) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("5 resim: 4 yazıldı, 1 yazılamadı.")) << run.errors.toStdString();
    const QStringList written = QDir(path("cikti")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(written, (QStringList{"B.png", "a.png", "c.png", "d.png"}));
    EXPECT_FALSE(written.contains("notlar.png"));
}

TEST_F(Batch, SliderValuesOutsideTheirRangeAreRefused)
{
    ASSERT_TRUE(makePicture(5, 5, variedColour).save(path("a.bmp"), "BMP"));
    for (const QStringList &option : {QStringList{"--parlaklik", "256"}, QStringList{"--red", "-300"},
                                      QStringList{"--yesil", "abc"}, QStringList{"--effect", "10"}}) {
        SCOPED_TRACE(option.join(' ').toStdString());
        const BatchRun run = runBatch(QStringList{path("a.bmp"), "-o", path("b.bmp")} + option);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_FALSE(run.errors.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(path("b.bmp")));
    }
}

TEST_F(Batch, AMosaicSizeOfFiveGivesTheMessageAndGoesOnWithTwo)
{
    const QImage picture = makePicture(20, 20, variedColour);
    ASSERT_TRUE(picture.save(path("a.bmp"), "BMP"));
    const BatchRun run = runBatch({path("a.bmp"), "--efekt", "Buzlu cam", "--mozaik", "5", "-o", path("b.bmp")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains("Mozaik büyüklüğü 1...4 arasında olabilir.")) << run.errors.toStdString();
    RunInputs inputs;
    inputs.selectedOption = 5;
    inputs.mosaicText = "2";
    EXPECT_TRUE(readBack(path("b.bmp")) == coreDrawing(picture, inputs)[0]);
}

TEST_F(Batch, AnInputIsNeverOverwrittenAndALargePictureIsAnnounced)
{
    ASSERT_TRUE(makePicture(700, 300, variedColour).save(path("genis.bmp"), "BMP"));
    const QByteArray before = [&] { QFile f(path("genis.bmp")); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    const BatchRun onItself = runBatch({path("genis.bmp"), "-o", path("genis.bmp")});
    EXPECT_EQ(onItself.exitCode, 1);
    QFile after(path("genis.bmp"));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);

    const BatchRun scaled = runBatch({path("genis.bmp"), "-o", path("kucuk.bmp")});
    EXPECT_EQ(scaled.exitCode, 0);
    EXPECT_TRUE(scaled.errors.contains("700 × 300")) << scaled.errors.toStdString();
    EXPECT_EQ(readBack(path("kucuk.bmp")).size(), QSize(501, 214));
}

TEST_F(Batch, HelpIsGivenInBothLanguages)
{
    QProcess process;
    process.start(QStringLiteral(GORUNTU_TOPLU), {"--help"});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(help.contains("Kullanım: goruntu-toplu"));
    EXPECT_TRUE(help.contains("Usage: goruntu-toplu"));
}

} // namespace
