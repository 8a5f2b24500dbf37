// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// goruntu-toplu run as a process on pictures made by the test.

#include "batch/run.h"
#include "batch/worksheet.h"
#include "batchprocess.h"
#include "effects/effects.h"
#include "fixtures.h"
#include "languagecases.h"
#include "runwindows.h"
#include "platform/filereplacement.h"
#include "surface/picturefile.h"
#include "workspace/import.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QThread>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QTemporaryDir>
#include <array>
#include <filesystem>
#include <functional>
#include <map>

#include <gtest/gtest.h>
#include <csignal>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the windowed program's core draws for the picture: import, one run,
// the processed photo's area of the picture (or the five black and white
// boxes, here as large as the picture).
std::vector<QImage> coreDrawing(const QImage &picture, const RunInputs &inputs)
{
    // The import fills the workspace and picture2 that processingRun takes next, so the expected
    // pixels come from a run of the core in this process and not from stored images. A change to
    // the core changes both sides of a comparison together.
    RendererImport imported(picture);

    // The black and white boxes as large as the picture, as the batch program makes them.
    QuietRunWindows boxes(PictureSurface::kDefaultBackColour, toSize(picture.size()), PictureSurface::Border::None);
    processingRun(inputs, *imported.workspace, imported.picture2, boxes);
    // When the run reports the boxes shown, the result has one image per box, in box order;
    // otherwise it has a single image. Callers index it by that rule: [0] for an ordinary effect,
    // [0] to [4] for the five black and white parts.
    if (boxes.blackWhiteShown) {
        std::vector<QImage> images;
        for (const auto &box : boxes.boxes)
            images.push_back(toQImage(box->Image()));
        return images;
    }
    // picture2 may be larger than the photo, so only the top left area of the photo's own size is
    // kept. Taken whole, the image would differ in size from the written file and no comparison
    // could hold.
    return {toQImage(imported.picture2.Image()).copy(QRect(QPoint(0, 0), picture.size()))};
}

// Loads a written file through the program's own loader and brings it to RGB32, so that ==
// compares pixels and not formats. Files larger than 501 × 501 come back fitted to that size. A
// file that does not load is recorded as a failure, but the function still returns, so the
// caller's comparison runs too.
QImage readBack(const QString &path)
{
    const LoadedPicture loaded = loadPicture(path, QSize(501, 501));
    EXPECT_TRUE(loaded.ok()) << path.toStdString() << ": " << loaded.error.toStdString();
    return loaded.picture.convertToFormat(QImage::Format_RGB32);
}

// gtest builds a new fixture for each test, so each gets an empty temporary folder of its own,
// removed with its contents when the fixture goes. No test can lean on files another one made.
class Batch : public ::testing::Test
{
protected:
    // An empty name gives the folder itself, which one test below uses to change its permissions.
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

// For each effect in the table the program runs as a process, and its file is compared pixel by
// pixel with coreDrawing's result for the same settings. The picture's sides, 37 and 23, are
// unequal, so an output with width and height exchanged would not pass.
TEST_F(Batch, EveryEffectWritesWhatTheCoreDraws)
{
    const QImage picture = makePicture(37, 23, variedColour);
    ASSERT_TRUE(picture.save(path("resim.bmp"), "BMP"));
    // The nine each in one of the ways it may be named; any other by its caption.
    const QString names[] = {"Pozitif", "Negatif", "alt ust", "4", "Buzlu cam", "Renk aralığı", "siyah-beyaz", "Kenar çizgileri", "9"};
    for (const EffectDescription &description : effectTable()) {
        const int option = description.option;
        SCOPED_TRACE(option);
        // Options count from 1, hence names[option - 1]: option 3 goes in as "alt ust" without its
        // accents, option 4 as the bare digit. An option past kEffectCount has no entry in names
        // and goes by the caption from the table.
        const QString name = option <= kEffectCount ? names[option - 1] : QString::fromUtf8(description.caption);
        const QString out = path(QStringLiteral("cikti%1.bmp").arg(option));
        // The sliders and texts are passed with every effect, whether or not it uses them, under a
        // mixture of Turkish and English option names. RunInputs below must carry the same five
        // values; a value changed in one place only makes the two drawings differ.
        const BatchRun run = runBatchWithEveryEffect({path("resim.bmp"), "--efekt", name, "--parlaklik", "15", "--red", "-40", "--mavi",
                                                      "7", "--mozaik", "3", "--erosion", "2", "-o", out});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        RunInputs inputs;
        // The result is dereferenced unchecked, because the option number was taken from
        // effectTable itself.
        inputs.effect = *effectOfOption(option);
        inputs.brightness = 15;
        inputs.redFilter = -40;
        inputs.blueFilter = 7;
        inputs.mosaicText = std::string("3");
        inputs.erosionText = "2";
        const std::vector<QImage> expected = coreDrawing(picture, inputs);
        // Option 7 writes five files in place of one: the part's word is put between the stem and
        // the extension, so cikti7.bmp becomes cikti7-orijinal.bmp and so on. The words in parts
        // stand in the order of the core's boxes, as parts[k] is compared with expected[k].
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

// Extensions count whatever their case, the content decides the format, and notlar.txt is passed
// over without being counted. The damaged file is counted, which gives 5 pictures, 4 written and 1
// not, and exit status 1 although the others were written.
TEST_F(Batch, AFolderOfMixedCaseNamesIsRenderedAndADamagedFileReported)
{
    QDir(dir.path()).mkdir("girdi");
    // A null format lets QImage::save choose by the extension. Qt cannot write GIF, so c.Gif gets
    // BMP content under its GIF name, which also shows that the program does not go by the name.
    for (const char *name : {"a.bmp", "B.BMP", "c.Gif", "d.JPG"})
        ASSERT_TRUE(makePicture(12, 8, variedColour)
                        .save(path(QStringLiteral("girdi/") + name), QString(name).endsWith("Gif", Qt::CaseInsensitive) ? "BMP" : nullptr));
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
    // Sorting by QDir::Name alone tells capitals from small letters, so B.png comes before a.png.
    EXPECT_EQ(written, (QStringList{"B.png", "a.png", "c.png", "d.png"}));
    EXPECT_FALSE(written.contains("notlar.png"));
}

// Four ways to be wrong: just above the range, below it, not a number, and an effect that does not
// exist. Each must end with status 2, some message and no output file, so the values have to be
// checked before anything is written.
TEST_F(Batch, SliderValuesOutsideTheirRangeAreRefused)
{
    ASSERT_TRUE(makePicture(5, 5, variedColour).save(path("a.bmp"), "BMP"));
    for (const QStringList &option :
         {QStringList{"--parlaklik", "256"}, QStringList{"--red", "-300"}, QStringList{"--yesil", "abc"}, QStringList{"--effect", "99"}}) {
        SCOPED_TRACE(option.join(' ').toStdString());
        const BatchRun run = runBatch(QStringList{path("a.bmp"), "-o", path("b.bmp")} + option);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_FALSE(run.errors.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(path("b.bmp")));
    }
}

// A mosaic size out of range is not a usage error like a slider's: the run warns, takes 2 and ends
// with status 0. The expected picture is therefore drawn with 2, not with the 5 on the command
// line.
TEST_F(Batch, AMosaicSizeOfFiveGivesTheMessageAndGoesOnWithTwo)
{
    const QImage picture = makePicture(20, 20, variedColour);
    ASSERT_TRUE(picture.save(path("a.bmp"), "BMP"));
    const BatchRun run = runBatch({path("a.bmp"), "--efekt", "Buzlu cam", "--mozaik", "5", "-o", path("b.bmp")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains("Mozaik büyüklüğü 1...4 arasında olabilir.")) << run.errors.toStdString();
    RunInputs inputs;
    inputs.effect = Effect::FrostedGlass;
    inputs.mosaicText = "2";
    EXPECT_TRUE(readBack(path("b.bmp")) == coreDrawing(picture, inputs)[0]);
}

TEST_F(Batch, AnInputIsNeverOverwrittenAndALargePictureIsAnnounced)
{
    ASSERT_TRUE(makePicture(700, 300, variedColour).save(path("genis.bmp"), "BMP"));
    // Read inside a lambda so that the file is closed again before the program runs. Bytes are
    // compared and not pixels, so a rewrite that kept the picture but encoded it differently would
    // be noticed as well.
    const QByteArray before = [&] {
        QFile f(path("genis.bmp"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const BatchRun onItself = runBatch({path("genis.bmp"), "-o", path("genis.bmp")});
    EXPECT_EQ(onItself.exitCode, 1);
    QFile after(path("genis.bmp"));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);

    const BatchRun scaled = runBatch({path("genis.bmp"), "-o", path("kucuk.bmp")});
    EXPECT_EQ(scaled.exitCode, 0);
    EXPECT_TRUE(scaled.errors.contains("700 × 300")) << scaled.errors.toStdString();
    // 700 × 300 is fitted into 501 × 501 with its proportions kept. The width decides: 300 × 501 /
    // 700 = 214.7, of which the whole part, 214, is the height.
    EXPECT_EQ(readBack(path("kucuk.bmp")).size(), QSize(501, 214));
}

// The program run with `environment` (NAME=value, or NAME= to unset it).
struct Output
{
    int exitCode = -1;
    QString out, errors;
};
// The variables that choose the language are taken out first, so the language depends on
// `environment` alone and not on the machine the test runs on. Standard output and standard error
// come back apart, since help and version belong in the one and messages in the other.
Output runWith(const QStringList &arguments, const QStringList &environment = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "GORUNTU_DIL", "XDG_RUNTIME_DIR"})
        env.remove(QString::fromLatin1(variable));
    // The split is at the first equals sign only; the rest, further equals signs included, is the
    // value. LANGUAGE=tr:en gives the name LANGUAGE and the value tr:en.
    for (const QString &setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(GORUNTU_TOPLU), arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

TEST_F(Batch, HelpSpeaksTheUsersLanguage)
{
    // Exactly one of the two usage lines may appear: the English one is expected when c.english is
    // true and the Turkish one when it is false. Comparing both with the flag also catches a help
    // text that prints the two together.
    for (const LanguageCase &c : kLanguageCases) {
        SCOPED_TRACE(c.name);
        const Output run = runWith({"--help"}, c.environment);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out.contains("Usage: goruntu-toplu"), c.english) << run.out.toStdString();
        EXPECT_EQ(run.out.contains("Kullanım: goruntu-toplu"), !c.english);
        EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
    }
}

TEST_F(Batch, AnEnglishUserGetsEnglishMessagesOptionNamesAndWorksheets)
{
    ASSERT_TRUE(makePicture(9, 7, variedColour).save(path("a.bmp"), "BMP"));
    // Each case gives one command line, its exit status and the same message in both languages.
    // The loop below demands the one text and forbids the other, so a pair must be chosen such
    // that neither contains the other. The wrong effect is given once with -e and once with
    // --effect, because the message repeats the option as it was typed.
    const struct
    {
        const char *name;
        QStringList arguments;
        int exitCode;
        const char *english;
        const char *turkish;
    } cases[] = {
        {"a missing file", {path("yok.jpg"), "-o", path("x")}, 1, "File not found", "Dosya bulunamadı"},
        {"the summary", {path("yok.jpg"), "-o", path("x")}, 1, "1 picture: 0 written, 1 not written.", "1 resim: 0 yazıldı, 1 yazılamadı."},
        {"a slider by its English name",
         {"--brightness", "300", path("a.bmp"), "-o", path("x")},
         2,
         "--brightness: “300” is not valid; it must be a whole number from -255 to 255.",
         "--brightness: “300” geçersiz; -255 ile 255 arasında bir tam sayı olmalı."},
        {"-j by its letter", {"-j", "0", path("a.bmp"), "-o", path("x")}, 2, "-j: “0” is not valid", "-j: “0” geçersiz"},
        {"an unknown effect",
         {"-e", "efekt-degil", path("a.bmp"), "-o", path("x")},
         2,
         "-e: “efekt-degil” is unknown",
         "-e: “efekt-degil” bilinmiyor"},
        {"an unknown effect by its English name",
         {"--effect", "efekt-degil", path("a.bmp"), "-o", path("x")},
         2,
         "--effect: “efekt-degil” is unknown",
         "--effect: “efekt-degil” bilinmiyor"},
        {"an unknown option",
         {"--nope"},
         2,
         "Unknown option: nope; “goruntu-toplu --help” gives help.",
         "Bilinmeyen seçenek: nope; “goruntu-toplu --yardim” yardım verir."},
        {"- for the output", {path("a.bmp"), "-o", "-"}, 2, "“-” is not a file or folder name", "“-” bir dosya ya da klasör adı değil"},
        {"the window's label \"Mosaic\"",
         {"-e", "Mosaic", "--mosaic", "7", path("a.bmp"), "-o", path("m.bmp")},
         0,
         "Attention! The mosaic size can be 1...4.",
         "Dikkat! Mozaik büyüklüğü 1...4 arasında olabilir."},
    };
    // Any language but Turkish is served in English, as German shows. LANGUAGE goes before LANG:
    // tr:en wins over en_US. The C locale names no language, and the program then speaks Turkish.
    const struct
    {
        const char *name;
        QStringList environment;
        bool english;
    } languages[] = {
        {"en_US", {"LANG=en_US.UTF-8"}, true},
        {"German", {"LANG=de_DE.UTF-8"}, true},
        {"LANGUAGE=tr:en", {"LANGUAGE=tr:en", "LANG=en_US.UTF-8"}, false},
        {"C", {"LANG=C.UTF-8"}, false},
    };
    for (const auto &language : languages)
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(language.name) + ", " + c.name);
            const Output run = runWith(c.arguments, language.environment);
            // The exit status belongs to the case and not to the language, so all four languages
            // are held to the same number.
            EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();
            EXPECT_TRUE(run.errors.contains(QString::fromUtf8(language.english ? c.english : c.turkish))) << run.errors.toStdString();
            EXPECT_FALSE(run.errors.contains(QString::fromUtf8(language.english ? c.turkish : c.english))) << run.errors.toStdString();
        }

    // The worksheet: the window's English captions and rules, and the settings in English.
    const Output sheet = runWith({path("a.bmp"), "--sheet", path("sheet"), "--brightness", "5"}, {"LANG=en_GB.UTF-8"});
    ASSERT_EQ(sheet.exitCode, 0) << sheet.errors.toStdString();
    QFile html(path("sheet/a.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    // The page has to hold each English text and, in the loop after it, none of the Turkish ones,
    // so a caption left untranslated fails even when the rest of the page is English. The texts
    // are converted from UTF-8 because the dash and the minus sign are not ASCII.
    for (const char *english :
         {"<html lang=\"en\">", "a.bmp — Image Processing worksheet", "<b>Original</b>", "<b>Mosaic</b>", "<b>Mirror image</b>",
          "<b>Black and white</b>", "brightness 5, red 0, green 0, blue 0", "the sliders have no effect", "16,777,215 − colour"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(english))) << english;
    for (const char *turkish : {"Orijinal", "Buzlu cam", "parlaklık", "çalışma sayfası"})
        EXPECT_FALSE(page.contains(QString::fromUtf8(turkish))) << turkish;
}

// Every message that counts something, for one and for many: English puts
// its noun in the plural after any number but 1, Turkish never does.
TEST_F(Batch, CountedMessagesAreRightForOneAndForMany)
{
    ASSERT_TRUE(makePicture(9, 7, variedColour).save(path("a.bmp"), "BMP"));
    ASSERT_TRUE(makePicture(7, 9, variedColour).save(path("b.bmp"), "BMP"));
    ASSERT_TRUE(makePicture(40, 30, variedColour).save(path("ders.bmp"), "BMP"));
    // 5 × 5 on purpose: a case below asks this picture for five erosion questions and expects to
    // be told that it gave only three. Another size may well give another count.
    ASSERT_TRUE(makePicture(5, 5, variedColour).save(path("kucuk.bmp"), "BMP"));
    // The noun follows the count beside it and not the number of pictures: with one of two missing
    // the summary says "2 pictures: 1 sheet written". The exercise cases fix the seed at 3,
    // because the seed is part of the message and the expected text could not be written down
    // without it.
    const struct
    {
        const char *name;
        QStringList arguments;
        int exitCode;
        const char *english;
        const char *turkish;
    } cases[] = {
        {"one picture", {path("a.bmp"), "-o", path("p1")}, 0, "1 picture: 1 written, 0 not written.", "1 resim: 1 yazıldı, 0 yazılamadı."},
        {"two pictures",
         {path("a.bmp"), path("yok.bmp"), "-o", path("p2")},
         1,
         "2 pictures: 1 written, 1 not written.",
         "2 resim: 1 yazıldı, 1 yazılamadı."},
        {"one worksheet",
         {path("a.bmp"), "--sheet", path("s1")},
         0,
         "1 picture: 1 sheet written, 0 not written.",
         "1 resim: 1 sayfa yazıldı, 0 yazılamadı."},
        {"two pictures, one sheet",
         {path("a.bmp"), path("yok.bmp"), "--sheet", path("s2")},
         1,
         "2 pictures: 1 sheet written, 1 not written.",
         "2 resim: 1 sayfa yazıldı, 1 yazılamadı."},
        {"two worksheets",
         {path("a.bmp"), path("b.bmp"), "--sheet", path("s3")},
         0,
         "2 pictures: 2 sheets written, 0 not written.",
         "2 resim: 2 sayfa yazıldı, 0 yazılamadı."},
        {"one exercise sheet",
         {path("ders.bmp"), "--exercises", "2", "--seed", "3", "--sheet", path("x1")},
         0,
         "1 exercise sheet written (seed 3).",
         "1 alıştırma sayfası yazıldı (tohum 3)."},
        {"two exercise sheets",
         {path("ders.bmp"), "--exercises", "2", "--students", "2", "--seed", "3", "--sheet", path("x2")},
         0,
         "2 exercise sheets written (seed 3).",
         "2 alıştırma sayfası yazıldı (tohum 3)."},
        {"fewer questions than asked",
         {path("kucuk.bmp"), "--exercises", "5", "-e", "erosion", "--seed", "3", "--sheet", path("x3")},
         0,
         "this picture gave 3 questions, not 5.",
         "bu resim 3 soru verdi, 5 değil."},
        {"a grid of one weight",
         {path("a.bmp"), "--grid", "7", "-o", path("g.bmp")},
         2,
         "A grid takes 9 (3 × 3) or 25 (5 × 5) weights; 1 was given.",
         "ağırlık ister; 1 ağırlık verildi."},
        {"a grid of two weights",
         {path("a.bmp"), "--grid", "7,8", "-o", path("g.bmp")},
         2,
         "A grid takes 9 (3 × 3) or 25 (5 × 5) weights; 2 were given.",
         "ağırlık ister; 2 ağırlık verildi."},
    };
    for (const bool english : {true, false})
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(english ? "English, " : "Turkish, ") + c.name);
            // The language is chosen here by GORUNTU_DIL and not by the locale variables, which
            // runWith has removed.
            const Output run = runWith(c.arguments, {english ? "GORUNTU_DIL=en" : "GORUNTU_DIL=tr"});
            EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();
            EXPECT_TRUE(run.errors.contains(QString::fromUtf8(english ? c.english : c.turkish))) << run.errors.toStdString();
        }
}

// Each run takes only the options that change what it does: pictures (-o),
// worksheets (--sayfa), exercise sheets (--alistirma) and the laboratory
// (--izgara, --medyan, --esik). Any other is refused with status 2, named as
// typed, with what it goes with; nothing is written.
TEST_F(Batch, AnOptionThatChangesNothingInItsRunIsRefused)
{
    ASSERT_TRUE(makePicture(9, 7, variedColour).save(path("a.bmp"), "BMP"));
    // None of these three places exists before a run, and a refused run must not make them. That
    // is why the cases can share them, and why finding one afterwards proves that the program
    // wrote before it had judged its options.
    const QString a = path("a.bmp"), out = path("out"), sheets = path("s"), file = path("x.png");
    const QString pictures[] = {"resim yazarken (--sayfa ve --alistirma olmadan)",
                                "when writing pictures (without --sheet and --exercises)"};
    const QString effect[] = {"bir efektle (deney kaydırıcıları ve kutuları kullanmaz)",
                              "with an effect (the laboratory uses neither the sliders nor the boxes)"};
    // Puts the whole message together in Turkish and English from the option as typed and the
    // phrase for what it goes with. With --students and "with --exercises" the English one reads
    // "--students has no effect in this run; it can be given only with --exercises."
    const auto only = [](const QString &typed, const QString &turkish, const QString &english) {
        return std::array<QString, 2>{typed + " bu çalıştırmada etkisiz; yalnız " + turkish + " verilebilir.",
                                      typed + " has no effect in this run; it can be given only " + english + "."};
    };
    // Each case adds one option foreign to its run. Turkish, English and one-letter names are
    // tried, because the message must repeat the one that was typed. --seed=4 has its value
    // attached, and the expected message names --seed alone. The last cases do not use `only`:
    // their messages have another wording, the very last one quoting the output file's path.
    const struct
    {
        const char *name;
        QStringList arguments;
        std::array<QString, 2> message; // Turkish, English
    } cases[] = {
        {"--students without exercises", {a, "--students", "3", "-o", out}, only("--students", "--alistirma ile", "with --exercises")},
        {"--ogrenci on worksheets", {a, "--ogrenci", "2", "--sayfa", sheets}, only("--ogrenci", "--alistirma ile", "with --exercises")},
        {"--tohum on pictures",
         {a, "--tohum", "4", "-o", out},
         only("--tohum", "--alistirma ya da --gurultu ile", "with --exercises or --noise")},
        {"--seed= on worksheets",
         {a, "--seed=4", "--sheet", sheets},
         only("--seed", "--alistirma ya da --gurultu ile", "with --exercises or --noise")},
        {"-o on worksheets", {a, "--sayfa", sheets, "-o", out}, only("-o", pictures[0], pictures[1])},
        {"--output on exercises", {a, "--exercises", "3", "--sheet", sheets, "--output", out}, only("--output", pictures[0], pictures[1])},
        {"--format on worksheets", {a, "--sheet", sheets, "--format", "png"}, only("--format", pictures[0], pictures[1])},
        {"--bicim on exercises", {a, "--alistirma", "3", "--sayfa", sheets, "--bicim", "png"}, only("--bicim", pictures[0], pictures[1])},
        {"-v on worksheets", {a, "--sheet", sheets, "-v"}, only("-v", pictures[0], pictures[1])},
        {"-e on worksheets",
         {a, "--sayfa", sheets, "-e", "negatif"},
         only("-e", "resim yazarken ya da --alistirma ile (çalışma sayfaları dokuz efektin hepsini gösterir)",
              "when writing pictures or with --exercises (worksheets show all nine effects)")},
        {"-j on exercises",
         {a, "--alistirma", "3", "--sayfa", sheets, "-j", "2"},
         only("-j", "resim ya da çalışma sayfası yazarken (alıştırmalar tek resimden yapılır)",
              "when writing pictures or worksheets (exercises are made from one picture)")},
        {"the laboratory on exercises",
         {a, "--alistirma", "3", "--sayfa", sheets, "--grid", "birim"},
         only("--grid", "resim ya da çalışma sayfası yazarken (--alistirma olmadan)",
              "when writing pictures or worksheets (without --exercises)")},
        {"a slider in the laboratory", {a, "--grid", "birim", "--brightness", "5", "-o", file}, only("--brightness", effect[0], effect[1])},
        {"a text in the laboratory", {a, "--medyan", "3", "--mozaik", "3", "-o", file}, only("--mozaik", effect[0], effect[1])},
        {"a text on a laboratory sheet",
         {a, "--izgara", "laplace", "--sayfa", sheets, "--erosion", "2"},
         only("--erosion", effect[0], effect[1])},
        {"a filter with the threshold", {a, "--threshold", "R>3", "--kirmizi", "4", "-o", file}, only("--kirmizi", effect[0], effect[1])},
        {"-v with -q",
         {a, "-q", "-v", "-o", out},
         {"-v, -q ile birlikte etkisiz: -q yalnızca hataları yazar.", "-v has no effect together with -q: -q prints errors only."}},
        {"--verbose with --sessiz",
         {a, "--verbose", "--sessiz", "-o", out},
         {"--verbose, --sessiz ile birlikte etkisiz: --sessiz yalnızca hataları yazar.",
          "--verbose has no effect together with --sessiz: --sessiz prints errors only."}},
        {"--bicim for a single file",
         {a, "-o", file, "--bicim", "bmp"},
         {"--bicim bu çalıştırmada etkisiz: tek bir dosyanın biçimi adından gelir (“" + file
              + "”); yalnız bir klasöre yazarken verilebilir.",
          "--bicim has no effect in this run: a single file's format comes from its name (“" + file
              + "”); it can be given only when writing into a folder."}},
    };
    for (const auto &c : cases)
        for (const int english : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (english ? ", English" : ", Turkish"));
            const Output run = runWith(c.arguments, {english ? "GORUNTU_DIL=en" : "GORUNTU_DIL=tr"});
            EXPECT_EQ(run.exitCode, 2);
            // The whole of standard error is compared, not searched, so a second line or a summary
            // would fail the case. `english` is 0 or 1 and also serves as the index into message,
            // where Turkish stands first.
            EXPECT_EQ(run.errors, "goruntu-toplu: " + c.message[english] + "\n");
            EXPECT_FALSE(QFileInfo::exists(out) || QFileInfo::exists(sheets) || QFileInfo::exists(file));
        }
}

TEST_F(Batch, TheUsualOptionsOfACommandLineTool)
{
    // At 600 pixels wide this picture is scaled down and causes a note; kare.bmp fits and causes
    // none. The line count and the searches below rest on that difference.
    ASSERT_TRUE(makePicture(600, 20, variedColour).save(path("genis.bmp"), "BMP"));
    ASSERT_TRUE(makePicture(9, 9, variedColour).save(path("kare.bmp"), "BMP"));

    for (const char *option : {"--version", "--surum"}) {
        // Both names of the option write to standard output and leave standard error empty. The
        // text after the program's name is not checked, so a new version number does not break the
        // test.
        const Output version = runWith({option});
        EXPECT_EQ(version.exitCode, 0);
        EXPECT_TRUE(version.out.startsWith("goruntu-toplu ")) << version.out.toStdString();
        EXPECT_TRUE(version.errors.isEmpty());
    }

    // A headless run prints nothing but its own lines, each after its name.
    const Output plain = runWith({path("genis.bmp"), path("kare.bmp"), "-e", "flip", "-o", path("a")});
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_TRUE(plain.out.isEmpty());
    const QStringList lines = plain.errors.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 2) << plain.errors.toStdString(); // the scaled picture and the summary
    for (const QString &line : lines)
        EXPECT_TRUE(line.startsWith("goruntu-toplu: ")) << line.toStdString();

    // Quiet leaves out the note on scaling but not the errors: the missing file is still named and
    // still gives status 1. The run after it, with nothing to complain of, must print nothing at
    // all, not even the summary.
    const Output quiet = runWith({path("genis.bmp"), path("yok.bmp"), "--sessiz", "-e", "mirror", "-o", path("b")});
    EXPECT_EQ(quiet.exitCode, 1);
    EXPECT_TRUE(quiet.errors.contains("yok.bmp")) << quiet.errors.toStdString();
    EXPECT_FALSE(quiet.errors.contains("küçültüldü")) << quiet.errors.toStdString();
    EXPECT_EQ(runWith({path("kare.bmp"), "-q", "-o", path("c")}).errors, QString());

    // Mosaic 7 is out of range, so the line must tell 2, the size the run went on with. Each
    // picture's line gives input, output and size, and says whether it was written at full size or
    // scaled, with the original size in the second case.
    const Output verbose = runWith(
        {path("genis.bmp"), path("kare.bmp"), "-v", "--effect", "frosted-glass", "--mosaic", "7", "-o", path("d")});
    EXPECT_EQ(verbose.exitCode, 0);
    EXPECT_TRUE(verbose.errors.contains(path("kare.bmp") + " -> " + path("d/kare.bmp") + ", 9 × 9, tam boyut"))
        << verbose.errors.toStdString();
    EXPECT_TRUE(verbose.errors.contains(path("genis.bmp") + " -> " + path("d/genis.bmp") + ", 501 × ")) << verbose.errors.toStdString();
    EXPECT_TRUE(verbose.errors.contains("küçültüldü, asıl boyut 600 × 20")) << verbose.errors.toStdString();
    EXPECT_TRUE(verbose.errors.contains("mozaik 2 ile"));

    // The English names choose the same effects as the Turkish ones.
    const auto contentsOf = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Each pair names one effect in two ways, the second by its caption or its number. Both are
    // rendered from the same picture and the files compared byte by byte, so a name that led to
    // another effect would show.
    const QString names[][2] = {{"negative", "Negatif"},
                                {"flip", "Alt üst"},
                                {"mirror", "Ayna görüntüsü"},
                                {"edge-lines", "Kenar çizgileri"},
                                {"black-white", "Siyah / Beyaz"},
                                {"colour-range", "Renk aralığı"},
                                {"color-range", "6"},
                                {"erosion", "9"}};
    for (const auto &[english, turkish] : names) {
        SCOPED_TRACE(english.toStdString());
        ASSERT_EQ(runWith({path("kare.bmp"), "-q", "-e", english, "-o", path("en")}).exitCode, 0);
        ASSERT_EQ(runWith({path("kare.bmp"), "-q", "-e", turkish, "-o", path("tr")}).exitCode, 0);
        // The names are read from the folder because black-white writes several files and the
        // other effects one. An English file that is missing gives empty contents, which differ
        // from the Turkish file's bytes.
        for (const QString &name : QDir(path("tr")).entryList(QDir::Files)) {
            EXPECT_EQ(contentsOf(path("en/") + name), contentsOf(path("tr/") + name)) << name.toStdString();
            // Both files are removed after the comparison, so that the next pair cannot be judged
            // by what this one left in the folders.
            QFile::remove(path("en/") + name);
            QFile::remove(path("tr/") + name);
        }
    }
}

// A file that cannot be opened and one that is empty both give an empty array. A comparison
// therefore proves that the file is there only when the expected bytes are not empty.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(Batch, AWriteOnAFullDiskFailsThatFileAndKeepsWhatWasThere)
{
    // A 20 x 20 picture fits in the write buffer: the disk is found full only
    // when the file is closed. "Siyah / Beyaz" writes its five all or none.
    ASSERT_TRUE(makePicture(20, 20, variedColour).save(path("a.bmp"), "BMP"));
    // The output name already holds another picture, 2 × 2. Its bytes are kept to show that a
    // failed write leaves the old file as it was, which rules out emptying it before the new
    // content is complete.
    ASSERT_TRUE(makePicture(2, 2, variedColour).save(path("eski.bmp"), "BMP"));
    const QByteArray before = contentsOf(path("eski.bmp"));
    // The number after the arguments is what makes the writing fail: the black and white command
    // below fails with it and succeeds without it.
    const BatchRun one = runBatch({path("a.bmp"), "--efekt", "Negatif", "-o", path("eski.bmp")}, 300);
    EXPECT_EQ(one.exitCode, 1) << one.errors.toStdString();
    EXPECT_TRUE(one.errors.contains("eski.bmp")) << one.errors.toStdString();
    EXPECT_TRUE(one.errors.contains("en büyük boyutu aşıyor")) << one.errors.toStdString();
    EXPECT_TRUE(one.errors.contains("1 resim: 0 yazıldı, 1 yazılamadı.")) << one.errors.toStdString();
    EXPECT_EQ(contentsOf(path("eski.bmp")), before);

    // The five renderings of a 20 x 20 picture are as large as the picture; the
    // first four fit in 1400 bytes... none may, since the fifth cannot.
    QDir(dir.path()).mkdir("bw");
    const BatchRun five = runBatch({path("a.bmp"), "--efekt", "7", "-o", path("bw")}, 300);
    EXPECT_EQ(five.exitCode, 1) << five.errors.toStdString();
    // Hidden files are listed too, because the program's temporaries begin with a dot. A folder
    // that only looked empty would otherwise pass.
    EXPECT_EQ(QDir(path("bw")).entryList(QDir::Files | QDir::Hidden), QStringList());
    // The same command without the limit writes all five, which shows that the empty folder above
    // was the limit's doing and not a fault in the arguments.
    ASSERT_EQ(runBatch({path("a.bmp"), "--efekt", "7", "-o", path("bw")}).exitCode, 0);
    EXPECT_EQ(QDir(path("bw")).entryList(QDir::Files).size(), 5);
}

TEST_F(Batch, OnAFullDiskEveryLineComesAfterTheProgramsName)
{
    // A picture whose PNG outgrows the disk while the encoder writes it:
    // the encoder's library would print its own line.
    const auto noise = [](int x, int y) {
        // Unsigned products wrap at 32 bits, and the exclusive or mixes the two coordinates, so
        // neighbouring pixels have little in common. The PNG encoder can then save little, and the
        // file grows past the limit; a smooth picture of this size might fit below it.
        const quint32 h = quint32(x) * 73856093u ^ quint32(y) * 19349663u;
        return qRgb(int(h * 2654435761u >> 24), int(h * 40503u >> 8) & 255, int(h >> 3) & 255);
    };
    ASSERT_TRUE(makePicture(300, 200, noise).save(path("a.bmp"), "BMP"));
    // Three ways by which a PNG comes to be written: named as the output, chosen by --bicim for a
    // folder, and as part of a worksheet. In each the encoder fails halfway through its own
    // output.
    const struct
    {
        const char *name;
        QStringList arguments;
    } cases[] = {
        {"a PNG file", {path("a.bmp"), "-o", path("b.png")}},
        {"PNG files in a folder", {path("a.bmp"), "--bicim", "png", "-o", path("png")}},
        {"a worksheet", {path("a.bmp"), "--sayfa", path("sayfa")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRun run = runBatch(c.arguments, 2000);
        EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains("en büyük boyutu aşıyor")) << run.errors.toStdString();
        // Each line is checked and not just the expected one, since a line printed by the
        // encoder's library would stand beside the program's own message without its name in
        // front.
        for (const QString &line : run.errors.split(u'\n', Qt::SkipEmptyParts))
            EXPECT_TRUE(line.startsWith(QStringLiteral("goruntu-toplu: "))) << line.toStdString();
    }
}

TEST_F(Batch, AnOutputReachingAnInputThroughALinkIsRefused)
{
    QDir(dir.path()).mkdir("girdi");
    QDir(dir.path()).mkdir("cikti");
    ASSERT_TRUE(makePicture(6, 6, variedColour).save(path("girdi/a.bmp"), "BMP"));
    ASSERT_TRUE(makePicture(6, 6, variedColour).save(path("girdi/b.bmp"), "BMP"));
    // Both inputs are kept as bytes before any run, and both are compared after each case. A write
    // that went through a link would change one of them, whatever the program reported.
    const QByteArray a = contentsOf(path("girdi/a.bmp")), b = contentsOf(path("girdi/b.bmp"));
    ASSERT_TRUE(QFile::link(path("girdi/a.bmp"), path("baglanti.bmp")));
    ASSERT_TRUE(QFile::link(path("girdi/b.bmp"), path("cikti/b.bmp")));
    // A hard link: the same file under a second name, with no link to resolve. Two cleaned paths
    // would still differ here, so the program has to compare the identity of the files and not
    // their names.
    ASSERT_EQ(link(QFile::encodeName(path("girdi/a.bmp")).constData(), QFile::encodeName(path("ikinci-ad.bmp")).constData()), 0);

    struct Case
    {
        const char *name;
        QStringList arguments;
    };
    // In the folder case only b.bmp leads back to an input, through cikti/b.bmp. That one picture
    // is refused and gives status 1, while a.bmp is still written; the check after the loop
    // depends on this being the last case to write into cikti.
    const Case cases[] = {
        {"a link as the output", {path("girdi/a.bmp"), "-o", path("baglanti.bmp")}},
        {"a link as the input", {path("baglanti.bmp"), "-o", path("girdi/a.bmp")}},
        {"a second name of the input", {path("girdi/a.bmp"), "-o", path("ikinci-ad.bmp")}},
        {"an output folder holding a link to an input", {path("girdi"), "-o", path("cikti")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRun run = runBatch(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains("bir girdinin kendisi")) << run.errors.toStdString();
        EXPECT_EQ(contentsOf(path("girdi/a.bmp")), a);
        EXPECT_EQ(contentsOf(path("girdi/b.bmp")), b);
    }
    // In the folder case the other input was still written.
    EXPECT_TRUE(QFileInfo(path("cikti/a.bmp")).isFile());
}

TEST_F(Batch, InputsOfOneStemGetAnOutputEachInInputOrder)
{
    for (const char *folder : {"x", "y"})
        QDir(dir.path()).mkdir(folder);
    // The sizes 3 to 6 serve as labels: the width of a written file tells which input it came
    // from.
    const QImage pictures[] = {makePicture(3, 3, variedColour), makePicture(4, 4, variedColour), makePicture(5, 5, variedColour),
                               makePicture(6, 6, variedColour)};
    ASSERT_TRUE(pictures[0].save(path("x/a.bmp"), "BMP"));
    ASSERT_TRUE(pictures[1].save(path("x/a.gif"), "BMP")); // read by its content
    ASSERT_TRUE(pictures[2].save(path("x/A.jpg"), "BMP"));
    ASSERT_TRUE(pictures[3].save(path("y/a.bmp"), "BMP"));
    const BatchRun run = runBatch({path("x"), path("y"), "--efekt", "Negatif", "-o", path("cikti")});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("4 resim: 4 yazıldı, 0 yazılamadı.")) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("“a-2.bmp” olarak yazıldı")) << run.errors.toStdString();
    // All four stems are "a" when case is disregarded, so the later ones get the numbers 2, 3 and
    // 4 in input order, while each keeps its own letter: A.jpg becomes A-3.bmp. The listing itself
    // is in character order, capitals first and the hyphen before the dot.
    EXPECT_EQ(QDir(path("cikti")).entryList(QDir::Files, QDir::Name), (QStringList{"A-3.bmp", "a-2.bmp", "a-4.bmp", "a.bmp"}));
    // In input order: the folder's pictures by name whatever their case, then the next folder.
    const char *order[] = {"a.bmp", "a-2.bmp", "A-3.bmp", "a-4.bmp"};
    const int sides[] = {3, 4, 5, 6}; // x/a.bmp, x/a.gif, x/A.jpg, y/a.bmp
    // order[k] is the output's name and sides[k] the width of the k-th input, so a number handed
    // to the wrong picture shows as a wrong width.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(readBack(path(QStringLiteral("cikti/") + order[k])).width(), sides[k]) << order[k];
}

// Returns the text between the quotes of each src and href in page order, still percent-encoded,
// since the callers check the escaping or decode it themselves. The expression is static, so it is
// compiled once and used again for each page.
QStringList addressesIn(const QString &page)
{
    QStringList addresses;
    static const QRegularExpression attribute(QStringLiteral("(?:src|href)=\"([^\"]*)\""));
    for (auto match = attribute.globalMatch(page); match.hasNext();)
        addresses << match.next().captured(1);
    return addresses;
}

TEST_F(Batch, NamesThatAreNotUtf8AreOpenedKeptInTheOutputAndShownEscaped)
{
    // "klas\xF6r" and "resim\xFD.bmp" are "klasör" and "resimý" in Latin-5, not UTF-8.
    const QByteArray folder = QFile::encodeName(dir.path()) + "/klas\xF6r";
    // The system call takes the bytes as they are. A QString could not carry the byte \xF6 there
    // and back, because it is not valid UTF-8, and the folder would get another name.
    ASSERT_EQ(mkdir(folder.constData(), 0755), 0);
    const QImage picture = makePicture(7, 5, variedColour);
    QByteArray bytes;
    {
        // The picture is encoded into memory first, since QImage::save wants a QString for a file
        // name. The bytes are then written with fopen, which takes the raw name.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "BMP"));
    }
    const QByteArray name = folder + "/resim\xFD.bmp";
    FILE *file = std::fopen(name.constData(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.constData(), 1, bytes.size(), file);
    std::fclose(file);

    // The words go to the program as bytes, not through QString; what it
    // says goes to a file.
    const QByteArray said = QFile::encodeName(path("said.txt"));
    // Forks, and the child becomes the program with its standard error going to said.txt. That
    // file is emptied at each call, so it tells of the last run only. The result is the exit
    // status, 127 when the program could not be executed, or -1 when a signal ended it.
    const auto runWithBytes = [&](const std::vector<QByteArray> &words) {
        const pid_t pid = fork();
        if (pid == 0) {
            std::vector<char *> argv;
            for (const QByteArray &word : words)
                argv.push_back(const_cast<char *>(word.constData()));
            // execv finds the end of the words by this null pointer.
            argv.push_back(nullptr);
            const int errors = ::open(said.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(errors, 2);
            execv(GORUNTU_TOPLU, argv.data());
            // _exit and not exit: the child is a copy of the test process and must not run its
            // exit handlers or write out its buffers a second time.
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // No effect is named on the command lines that follow, so this holds only while the program's
    // default effect and the one in a default RunInputs are the same.
    const QImage drawn = coreDrawing(picture, RunInputs{})[0];
    EXPECT_EQ(runWithBytes({GORUNTU_TOPLU, name, "-o", QFile::encodeName(path("tek.bmp"))}), 0);
    EXPECT_TRUE(readBack(path("tek.bmp")) == drawn);
    // Into a folder, the output keeps the input's name byte for byte, and
    // the name is told with the byte that is not UTF-8 shown as \xfd.
    EXPECT_EQ(runWithBytes({GORUNTU_TOPLU, folder, "-v", "-o", QFile::encodeName(path("hepsi"))}), 0);
    // The names are read through std::filesystem as native bytes, because QDir would have to
    // decode them to text and the odd byte would be lost.
    std::vector<std::string> written;
    for (const auto &entry : std::filesystem::directory_iterator(nativePath(path("hepsi"))))
        written.push_back(entry.path().filename().native());
    EXPECT_EQ(written, std::vector<std::string>{"resim\xFD.bmp"});
    const LoadedPicture back = loadPicture(nativePath(path("hepsi")) / "resim\xFD.bmp", QSize(501, 501));
    ASSERT_TRUE(back.ok()) << back.error.toStdString();
    EXPECT_TRUE(back.picture.convertToFormat(QImage::Format_RGB32) == drawn);
    QFile told(path("said.txt"));
    ASSERT_TRUE(told.open(QIODevice::ReadOnly));
    const QByteArray lines = told.readAll();
    // The doubled backslash makes this the four characters \xfd as printed, not the byte 0xFD
    // itself. The input's path and the output's path must both show it.
    EXPECT_TRUE(lines.contains("/resim\\xfd.bmp -> ") && lines.contains("/hepsi/resim\\xfd.bmp, 7 × 5")) << lines.toStdString();

    // A worksheet: its page and pictures keep the bytes too, and every
    // address in the page, percent-decoded to bytes, names a file beside it.
    EXPECT_EQ(runWithBytes({GORUNTU_TOPLU, name, "--sayfa", QFile::encodeName(path("sayfa"))}), 0);
    const NativePath sheets = nativePath(path("sayfa"));
    QFile page;
    // Opened by its native name, and the descriptor is then handed to the QFile, which closes it.
    // QFile's own open would need the name as a QString.
    const int pageFile = ::open((sheets / "resim\xFD.html").c_str(), O_RDONLY);
    ASSERT_GE(pageFile, 0);
    ASSERT_TRUE(page.open(pageFile, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    const QStringList addresses = addressesIn(QString::fromUtf8(page.readAll()));
    // The original and the nine effects.
    EXPECT_EQ(addresses.size(), 10);
    for (const QString &address : addresses) {
        // A percent-encoded address is plain ASCII, so toLatin1 loses nothing. The decoding then
        // goes straight to bytes, %FD becoming \xFD, and the result can be compared with the
        // native file name without passing through text.
        const std::string named = QByteArray::fromPercentEncoding(address.toLatin1()).toStdString();
        EXPECT_TRUE(named.starts_with("resim\xFD-") && std::filesystem::is_regular_file(sheets / named)) << address.toStdString();
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(sheets / "resim\xFD-sayfa.png"));

    // Exercise sheets: the picture's name, its folder's and the sheets'
    // folder's are bytes too. Each sheet's files are named after the
    // picture's stem byte for byte, and the key links to its sheet.
    const QByteArray plain = folder + "/duz.bmp";
    // The same picture under a plain name in the oddly named folder, so that a case can have the
    // awkward byte in the folder alone.
    ASSERT_TRUE(std::filesystem::copy_file(name.toStdString(), plain.toStdString()));
    ASSERT_TRUE(picture.save(path("utf.bmp"), "BMP"));
    struct Exercise
    {
        const char *name;
        QByteArray picture, sheets;
        std::string stem;
    };
    // The byte that is not UTF-8 stands in turn in the picture's name, in the name of its folder
    // and in the name of the folder written to. `stem` is what the sheets' file names must begin
    // with in each case.
    const Exercise exercises[] = {
        {"a name that is not UTF-8", name, QFile::encodeName(path("alistirma1")), "resim\xFD"},
        {"a name in a folder that is not UTF-8", plain, QFile::encodeName(path("alistirma2")), "duz"},
        {"into a folder that is not UTF-8", QFile::encodeName(path("utf.bmp")), folder + "/cikti", "utf"},
    };
    for (const Exercise &c : exercises) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(runWithBytes({GORUNTU_TOPLU, c.picture, "--alistirma", "2", "--tohum", "5", "--sayfa", c.sheets}), 0);
        QFile toldNow(path("said.txt"));
        ASSERT_TRUE(toldNow.open(QIODevice::ReadOnly));
        const QByteArray saidNow = toldNow.readAll();
        std::vector<std::string> made;
        std::error_code error;
        // With an error_code the iterator is at its end when the folder was not made, where the
        // other constructor would throw. The comparison below then fails and prints what the
        // program said.
        for (const auto &entry : std::filesystem::directory_iterator(c.sheets.toStdString(), error))
            made.push_back(entry.path().filename().native());
        // A directory gives its entries in no particular order, and the expected names are written
        // down sorted.
        std::sort(made.begin(), made.end());
        EXPECT_EQ(made, (std::vector<std::string>{c.stem + "-alistirma.html", c.stem + "-cevaplar.csv", c.stem + "-cevaplar.html"}))
            << saidNow.toStdString();
        QFile key;
        const int keyFile = ::open((c.sheets.toStdString() + "/" + c.stem + "-cevaplar.html").c_str(), O_RDONLY);
        ASSERT_GE(keyFile, 0) << saidNow.toStdString();
        ASSERT_TRUE(key.open(keyFile, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        const QStringList links = addressesIn(QString::fromUtf8(key.readAll()));
        ASSERT_EQ(links.size(), 1);
        EXPECT_EQ(QByteArray::fromPercentEncoding(links.front().toLatin1()).toStdString(), c.stem + "-alistirma.html");
    }
    // QTemporaryDir cannot remove what it cannot name.
    std::filesystem::remove_all(nativePath(dir.path()));
}

TEST_F(Batch, OutputNamesItCannotKeepAreUsageErrors)
{
    ASSERT_TRUE(makePicture(5, 5, variedColour).save(path("a.bmp"), "BMP"));
    ASSERT_TRUE(makePicture(5, 5, variedColour).save(path("b.bmp"), "BMP"));
    struct Case
    {
        const char *name;
        QStringList arguments;
        const char *says;
        // What must not exist after the run; an empty string where the command line names no
        // output, and the check is then left out.
        const char *notMade;
    };
    const Case cases[] = {
        {"an extension it cannot write", {path("a.bmp"), "-o", path("x.gif")}, ".bmp ya da .png", "x.gif"},
        {"one file for several inputs", {path("a.bmp"), path("b.bmp"), "-o", path("tek.png")}, "tek bir dosya", "tek.png"},
        {"an unknown option", {path("a.bmp"), "--bilinmeyen", "-o", path("c")}, "Bilinmeyen seçenek: bilinmeyen", "c"},
        {"an option without its value", {path("a.bmp"), "-o"}, "ardından bir değer gerekli", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRun run = runBatch(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.says))) << run.errors.toStdString();
        if (*c.notMade) {
            EXPECT_FALSE(QFileInfo::exists(path(c.notMade)));
        }
    }
    // A missing input is that file's failure, and makes no output folder.
    const BatchRun missing = runBatch({path("yok.bmp"), "-o", path("klasor")});
    // Status 1 and not 2: the command line was in order and only the file failed. The folder must
    // stay unmade because there was nothing to put into it.
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.errors.contains("Dosya bulunamadı.")) << missing.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("klasor")));
}

TEST_F(Batch, AFolderOnSeveralCoresWritesWhatOneCoreWrites)
{
    // Pictures of several sizes and kinds, two damaged, two of one stem.
    QDir(dir.path()).mkdir("girdi");
    // Every third picture is a JPEG, from r00 to r12, and the rest are BMPs. The sizes grow from
    // 20 × 10 at k = 0 to 501 × 387 at k = 13, so with several workers the files may well finish
    // in another order than they began.
    for (int k = 0; k < 14; ++k) {
        const QString name = QStringLiteral("girdi/r%1.%2").arg(k, 2, 10, QLatin1Char('0')).arg(k % 3 ? "bmp" : "jpg");
        ASSERT_TRUE(makePicture(20 + 37 * k, 10 + 29 * k, variedColour).save(path(name), k % 3 ? "BMP" : "JPG"));
    }
    // Shares its stem with r03.jpg, so two inputs want one output name and the numbering has to
    // come out the same with any number of workers. With the 14 above and the two damaged files
    // there are 17 inputs, of which 15 can be written.
    ASSERT_TRUE(makePicture(9, 9, variedColour).save(path("girdi/r03.gif"), "BMP"));
    for (const char *damaged : {"girdi/bozuk1.bmp", "girdi/bozuk2.jpg"}) {
        QFile file(path(damaged));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BM bozuk");
    }
    struct Run
    {
        QString jobs;
        BatchRun result;
    };
    std::vector<Run> runs;
    // An empty string leaves -j out, so the program picks its own number of workers; the output
    // folder is then plain cikti. The one-worker run comes first because the others are measured
    // against it.
    for (const QString jobs : {"1", "4", ""}) {
        QStringList arguments{path("girdi"), "-e", "Erozyon", "--parlaklik", "12", "-o", path("cikti" + jobs)};
        if (!jobs.isEmpty())
            arguments << "-j" << jobs;
        runs.push_back({jobs, runBatch(arguments)});
    }
    const Run &one = runs.front();
    // What the -j 4 run says beyond the one-core run: nothing where four
    // workers may run; on a machine of one, two or three cores, first how
    // many run instead (as many as the cores).
    const std::size_t four = workersFor(4);
    // Where the machine has fewer than four cores, both places marked %1 take the number of
    // workers that really run, and %2 takes the memory bound in MB, the bytes shifted right by 20.
    // Otherwise the line is empty and adds nothing.
    const QString fourSaysFirst = four < 4 ? QStringLiteral("goruntu-toplu: -j 4: en çok %1 iş birden (çekirdekler ve %2 MB "
                                                            "bellek sınırı); %1 iş çalışıyor.\n")
                                                 .arg(qsizetype(four))
                                                 .arg(kRunMemoryBytes >> 20)
                                           : QString();
    // Four workers must fit within the memory bound, so that only the number of cores may lower
    // the count. On two cores this expects 2, on eight cores 4.
    EXPECT_EQ(four, std::min<std::size_t>(4, std::size_t(QThread::idealThreadCount())));
    EXPECT_EQ(one.result.exitCode, 1);
    EXPECT_TRUE(one.result.errors.contains("17 resim: 15 yazıldı, 2 yazılamadı.")) << one.result.errors.toStdString();
    const QStringList written = QDir(path("cikti1")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(written.size(), 15);
    for (const Run &run : runs) {
        SCOPED_TRACE(run.jobs.toStdString());
        EXPECT_EQ(run.result.exitCode, one.result.exitCode);
        // The same lines in the same order: input order, whatever order the files finished in.
        const QString said = QString(run.result.errors).replace("cikti" + run.jobs, "cikti");
        // The messages name the output folder, which differs between runs: cikti1 here, cikti4
        // there. The number is taken out of both texts so that the rest can be compared word for
        // word.
        const QString saidByOne = QString(one.result.errors).replace("cikti1", "cikti");
        EXPECT_EQ(said.toStdString(), ((run.jobs == "4" ? fourSaysFirst : QString()) + saidByOne).toStdString());
        EXPECT_EQ(QDir(path("cikti" + run.jobs)).entryList(QDir::Files, QDir::Name), written);
        for (const QString &name : written) {
            // The files are compared as bytes, so a difference in the encoding counts as well as
            // one in the pixels.
            QFile a(path("cikti1/" + name)), b(path("cikti" + run.jobs + "/" + name));
            ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            EXPECT_TRUE(a.readAll() == b.readAll()) << name.toStdString();
        }
    }
    EXPECT_EQ(runBatch({path("girdi"), "-j", "0", "-o", path("x")}).exitCode, 2);
}

// goruntu-toplu as an ordinary user whose processes and threads are held to
// `threads`: the limit root is not held by. Nothing when the test cannot be
// that user: it must be root, with setpriv and prlimit.
static std::optional<BatchRun> runAsALimitedUser(const QString &limit, const QStringList &arguments, int user = 65534);

// The user's processes all count against the limit: a user of these runs'
// own (no name, no other test's processes), not nobody, whose runs in other
// tests may be going on at the same moment.
constexpr int kThreadsUser = 65521;

// Turns a number of threads into the prlimit option, so 4 becomes --nproc=4, and passes the user
// kept for these runs, not the default one.
static std::optional<BatchRun> runAsALimitedUser(int threads, const QStringList &arguments)
{
    return runAsALimitedUser(QStringLiteral("--nproc=%1").arg(threads), arguments, kThreadsUser);
}

// The program as `user` (nobody unless told) under one prlimit option
// ("--nproc=4", "--nofile=16").
static std::optional<BatchRun> runAsALimitedUser(const QString &limit, const QStringList &arguments, int user)
{
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("prlimit")).isEmpty())
        return std::nullopt;
    QProcess process;
    // The leak checker at exit needs a thread of its own, which a run held
    // to one thread may not start.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Added behind a colon to whatever the variable already holds, so the other settings of the
    // sanitizer stay in force.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    process.setProcessEnvironment(environment);
    // setpriv changes the user and drops the extra groups, then starts prlimit, which sets the
    // limit and starts the program. In this order the program runs as the ordinary user from its
    // first instruction, and the limit on processes binds it.
    process.start(QStringLiteral("setpriv"),
                  QStringList{QStringLiteral("--reuid=%1").arg(user), QStringLiteral("--regid=%1").arg(user),
                              QStringLiteral("--clear-groups"), QStringLiteral("prlimit"), limit, QStringLiteral(GORUNTU_TOPLU)}
                      + arguments);
    // A run that waits for a thread that never started would wait for ever.
    if (!process.waitForFinished(30000)) {
        // The run is ended and waited for, then reported with -2. That cannot be mistaken for an
        // exit status, which lies between 0 and 255, nor for the -1 that stands for a run ended by
        // a signal.
        process.kill();
        process.waitForFinished();
        return BatchRun{-2, QStringLiteral("still running after 30 s")};
    }
    return BatchRun{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                    QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST_F(Batch, AFolderOfLargePicturesIsWrittenWholeWhateverThreadsTheUserMayStart)
{
    // Large enough that Qt's smooth scaling shares the work out: JPEGs that
    // the reader decodes at a larger size and shrinks, BMPs shrunk after.
    const QString inputs = path("girdi"), outputs = path("cikti"), limited = path("sinirli");
    QDir(dir.path()).mkdir("girdi");
    // Even numbers are JPEGs and odd ones BMPs, three of each. All are larger than 501 in both
    // directions, so every one has to be shrunk, and each has a size of its own.
    for (int k = 0; k < 6; ++k) {
        const QImage picture = makePicture(1200 + 37 * k, 900 + 11 * k, variedColour);
        ASSERT_TRUE(picture.save(QDir(inputs).filePath(QStringLiteral("r%1.%2").arg(k).arg(k % 2 ? "bmp" : "jpg")), k % 2 ? "BMP" : "JPG"));
    }
    // Where nobody may read the pictures and write the outputs.
    for (const QString &folder : {dir.path(), inputs})
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                          | QFileDevice::WriteOther | QFileDevice::ExeOther);
    // The run without a limit gives the files the limited runs are measured against, and its
    // listing the names they must produce.
    const BatchRun unlimited = runBatch({inputs, "-q", "-o", outputs});
    ASSERT_EQ(unlimited.exitCode, 0) << unlimited.errors.toStdString();
    const QStringList written = QDir(outputs).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(written.size(), 6);
    // A trial run with ample threads tells a machine where the test cannot be done from a program
    // that fails under a limit. If the ordinary user could not even start the program, the runs
    // below would fail for a reason of their own.
    if (const std::optional<BatchRun> probe = runAsALimitedUser(64, {"--version"}); !probe || probe->exitCode != 0)
        GTEST_SKIP() << "needs root, setpriv and prlimit, and a program nobody may run";
    // With room for one thread of Qt's pool beside the workers the pictures
    // are what they are anywhere; with none at all they are averaged down
    // on the workers themselves, and written all the same.
    struct Limit
    {
        int threads;
        bool asAnywhere;
    };
    // With 1 and 3 threads only complete folders are asked for, because the pictures averaged on
    // the workers can differ in their pixels from Qt's smooth scaling. From 4 threads on there is
    // room for a pool thread, and the files must equal the unlimited run's byte for byte.
    for (const Limit limit : {Limit{1, false}, Limit{3, false}, Limit{4, true}, Limit{6, true}, Limit{8, true}, Limit{16, true}}) {
        SCOPED_TRACE(limit.threads);
        // Emptied before each limit, so that the names found afterwards were written by this run
        // and not by an earlier one.
        QDir(limited).removeRecursively();
        const std::optional<BatchRun> run = runAsALimitedUser(limit.threads, {inputs, "-q", "-o", limited});
        ASSERT_TRUE(run);
        EXPECT_EQ(run->exitCode, 0) << run->errors.toStdString();
        ASSERT_EQ(QDir(limited).entryList(QDir::Files, QDir::Name), written) << run->errors.toStdString();
        for (const QString &name : written) {
            if (!limit.asAnywhere)
                break;
            QFile a(QDir(outputs).filePath(name)), b(QDir(limited).filePath(name));
            ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            EXPECT_TRUE(a.readAll() == b.readAll()) << name.toStdString();
        }
    }
}

TEST_F(Batch, AFolderOfLargePicturesUnderFewOpenFilesEndsWithItsReasonsNeverASignal)
{
    // Every thread of Qt's pool takes a descriptor for its wake-up channel,
    // every worker those of the files it writes: under a low limit on open
    // files the run must end with what it could write and the reason for
    // the rest, not be ended by Qt.
    const QString inputs = path("girdi"), outputs = path("cikti"), limited = path("sinirli");
    QDir(dir.path()).mkdir("girdi");
    QStringList written;
    // The names are collected as r0.bmp to r3.bmp, already in the order in which QDir lists them,
    // so the two lists can be compared directly.
    for (int k = 0; k < 4; ++k) {
        const QImage picture = makePicture(1600 + 41 * k, 1200 + 13 * k, variedColour);
        ASSERT_TRUE(picture.save(QDir(inputs).filePath(QStringLiteral("r%1.jpg").arg(k)), "JPG"));
        written << QStringLiteral("r%1.bmp").arg(k);
    }
    for (const QString &folder : {dir.path(), inputs})
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                          | QFileDevice::WriteOther | QFileDevice::ExeOther);
    const BatchRun unlimited = runBatch({inputs, "-q", "-o", outputs});
    ASSERT_EQ(unlimited.exitCode, 0) << unlimited.errors.toStdString();
    ASSERT_EQ(QDir(outputs).entryList(QDir::Files, QDir::Name), written);
    if (const std::optional<BatchRun> probe = runAsALimitedUser(QStringLiteral("--nofile=64"), {"--version"});
        !probe || probe->exitCode != 0)
        GTEST_SKIP() << "needs root, setpriv and prlimit, and a program nobody may run";
    // From limits under which little may succeed up to ones with more room. How many files get
    // through at each is not laid down; the test asks only that the status, the messages and the
    // files agree.
    for (const int limit : {12, 16, 20, 24, 30, 40}) {
        SCOPED_TRACE(limit);
        // Cleared once for each limit and not for each round: the second round is meant to find
        // the files of the first and replace them.
        QDir(limited).removeRecursively();
        // Into an empty folder, then over the files the first run wrote.
        for (const char *round : {"fresh", "replacing"}) {
            SCOPED_TRACE(round);
            const std::optional<BatchRun> run = runAsALimitedUser(QStringLiteral("--nofile=%1").arg(limit), {inputs, "-q", "-o", limited});
            ASSERT_TRUE(run);
            // Status 0 or 1 is the program's own end. A run ended by a signal arrives here as -1
            // and one that hung as -2, and both stop the test.
            ASSERT_TRUE(run->exitCode == 0 || run->exitCode == 1) << run->exitCode << " " << run->errors.toStdString();
            const QStringList made = QDir(limited).entryList(QDir::Files, QDir::Name);
            if (run->exitCode == 0) {
                EXPECT_EQ(made, written) << run->errors.toStdString();
            }
            // Every line names the reason: too many open files.
            for (const QString &line : run->errors.split(u'\n', Qt::SkipEmptyParts))
                EXPECT_TRUE(line.contains(QStringLiteral("çok fazla dosya açık")) || line.contains(QStringLiteral("too many open files"))
                            || line.contains(QStringLiteral("resim:")))
                    << line.toStdString();
            // In the second round a file may still be the first round's, when its replacement
            // failed. Old or new, it has to be one of the expected names, readable, and of the
            // size the unlimited run gave it.
            for (const QString &name : made) {
                ASSERT_TRUE(written.contains(name)) << name.toStdString();
                const QImage back = readBack(QDir(limited).filePath(name));
                ASSERT_FALSE(back.isNull()) << name.toStdString();
                EXPECT_EQ(back.size(), readBack(QDir(outputs).filePath(name)).size()) << name.toStdString();
                // With room for a thread of Qt's pool, the picture is what it is anywhere.
                if (limit >= 16) {
                    QFile a(QDir(outputs).filePath(name)), b(QDir(limited).filePath(name));
                    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
                    EXPECT_TRUE(a.readAll() == b.readAll()) << name.toStdString();
                }
            }
        }
    }
}

TEST_F(Batch, EachPictureOfAFolderFindsTheWorkspaceFresh)
{
    // A large picture before a small one on one worker: the effects that read
    // past the extent (edge lines one cell, erosion k cells) must find there
    // the zeros of a fresh workspace, not the large picture's leftovers.
    QDir(dir.path()).mkdir("girdi");
    // White throughout, so that anything left over from it stands out against the zeros a fresh
    // workspace holds. The name a.bmp puts it before b.bmp, and -j 1 gives both to the same
    // worker.
    ASSERT_TRUE(makePicture(120, 90, [](int, int) { return kWhite; }).save(path("girdi/a.bmp"), "BMP"));
    const QImage small = makePicture(12, 9, variedColour);
    ASSERT_TRUE(small.save(path("girdi/b.bmp"), "BMP"));
    for (const char *effect : {"Kenar çizgileri", "Erozyon"}) {
        SCOPED_TRACE(effect);
        RunInputs inputs;
        // The expected picture is drawn by coreDrawing with an import of its own, which has seen
        // no other picture. If the program's worker kept cells of the white one, the last rows or
        // columns of b.bmp would differ from it.
        inputs.effect = QString::fromUtf8(effect) == "Erozyon" ? Effect::Erosion : Effect::EdgeLines;
        inputs.erosionText = "4";
        const BatchRun run = runBatch({path("girdi"), "-e", QString::fromUtf8(effect), "--erozyon", "4", "-j", "1", "-o", path("cikti")});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_TRUE(readBack(path("cikti/b.bmp")) == coreDrawing(small, inputs)[0]);
    }
}

TEST_F(Batch, AWorksheetShowsWhatEachEffectWritesAlone)
{
    const QImage picture = makePicture(30, 22, variedColour);
    ASSERT_TRUE(picture.save(path("resim.bmp"), "BMP"));
    // The same list goes to the worksheet run and to each single run, and RunInputs below repeats
    // it for the core. The three must stay alike: what is tested is that all of them give the same
    // pictures.
    const QStringList settings{"--parlaklik", "20", "--mavi", "-30", "--mozaik", "3", "--alt-sinir", "50", "--erozyon", "2"};
    const BatchRun sheet = runBatchWithEveryEffect(QStringList{path("resim.bmp"), "--sayfa", path("sayfa")} + settings);
    ASSERT_EQ(sheet.exitCode, 0) << sheet.errors.toStdString();
    EXPECT_FALSE(sheet.errors.contains("QStandardPaths")) << sheet.errors.toStdString();

    // The word each effect puts into its file name, for options 1 to 9. They are written out here
    // and not taken from the table, so that a changed entry in the table fails the test.
    const char *words[] = {"pozitif",      "negatif",     "alt-ust",         "ayna-goruntusu", "buzlu-cam",
                           "renk-araligi", "siyah-beyaz", "kenar-cizgileri", "erozyon"};
    QFile html(path("sayfa/resim.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    // Larger than the workspace: read as it is, not fitted.
    const QImage contact = QImage(path("sayfa/resim-sayfa.png")).convertToFormat(QImage::Format_RGB32);
    RunInputs inputs;
    inputs.brightness = 20;
    inputs.blueFilter = -30;
    inputs.mosaicText = "3";
    inputs.lowerText = "50";
    inputs.erosionText = "2";
    // Index 0 is the original, so expected[option] is the effect with that option number and needs
    // no subtraction, unlike words[option - 1].
    const std::vector<SheetPicture> expected = sheetPictures(picture, inputs);
    // The original, then every effect.
    ASSERT_EQ(expected.size(), effectTable().size() + 1);
    for (const EffectDescription &description : effectTable()) {
        const int option = description.option;
        SCOPED_TRACE(option);
        if (option <= kEffectCount) {
            EXPECT_STREQ(description.fileWord, words[option - 1]);
        }
        // The effect alone, written by the tool with the same settings.
        const BatchRun alone = runBatchWithEveryEffect(
            QStringList{path("resim.bmp"), "-q", "-e", QString::number(option), "-o", path(QStringLiteral("tek%1.png").arg(option))}
            + settings);
        ASSERT_EQ(alone.exitCode, 0) << alone.errors.toStdString();
        // Alone, option 7 writes five files; the worksheet shows one of them, the average, so that
        // is the file compared.
        const QString single = option == 7 ? path("tek7-ortalama.png") : path(QStringLiteral("tek%1.png").arg(option));
        // The option is padded to two digits: option 3 gives resim-03-alt-ust.png, and the
        // original stands before them all as 00.
        const QString name =
            QStringLiteral("resim-%1-%2.png").arg(option, 2, 10, QLatin1Char('0')).arg(QLatin1String(description.fileWord));
        const QImage onSheet = readBack(path("sayfa/" + name));
        EXPECT_TRUE(onSheet == readBack(single)) << name.toStdString();
        // The worksheet's picture is measured twice, against the file of the single run and
        // against the core's drawing. The next check then looks for the same pixels on the contact
        // sheet.
        EXPECT_TRUE(onSheet == expected[std::size_t(option)].picture);
        // On the contact sheet, at its place, at its own size.
        const QPoint at = sheetPlace(expected, option);
        EXPECT_TRUE(contact.copy(QRect(at, onSheet.size())) == onSheet) << name.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("src=\"%1\"").arg(name))) << name.toStdString();
        // The page holds names and rules in escaped form, so the expected text is escaped before
        // the search; a rule with an ampersand or an angle bracket would not be found otherwise.
        EXPECT_TRUE(page.contains(expected[std::size_t(option)].name.toHtmlEscaped()));
        EXPECT_TRUE(page.contains(expected[std::size_t(option)].rule.toHtmlEscaped()));
    }
    // Red and green were not given and must appear as 0: the page tells all four sliders and not
    // only the ones that were set.
    EXPECT_TRUE(page.contains("mozaik 3; parlaklık 20, kırmızı 0, yeşil 0, mavi -30"));
    EXPECT_TRUE(page.contains("derinlik 2"));
    EXPECT_TRUE(page.contains("src=\"resim-00-orijinal.png\""));
    // The original is shown as it came, untouched by the brightness of 20 and the blue of -30
    // given for this run.
    EXPECT_TRUE(readBack(path("sayfa/resim-00-orijinal.png")) == picture);
}

// Every address a page gives in src="..." or href="...", as the browser reads it.

TEST_F(Batch, WorksheetsOfAwkwardNamesLoadEveryPictureAndHaveAnIndex)
{
    // Each name has one character with a meaning of its own in an address or in HTML: a space, a
    // number sign, a percent sign, a question mark and an ampersand. The third also has a letter
    // outside ASCII.
    const QStringList names{"iki kelime.bmp", "foto#1.bmp", "yüzde%50.bmp", "soru?.bmp", "a&b.bmp"};
    QStringList inputs;
    for (const QString &name : names) {
        ASSERT_TRUE(makePicture(6, 5, variedColour).save(path(name), "BMP")) << name.toStdString();
        inputs << path(name);
    }
    for (const char *jobs : {"1", "3"}) {
        SCOPED_TRACE(jobs);
        const QString folder = path(QStringLiteral("sayfalar%1").arg(QLatin1String(jobs)));
        const BatchRun run = runBatch(inputs + QStringList{"--sayfa", folder, "-j", jobs});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains("5 resim: 5 sayfa yazıldı, 0 yazılamadı.")) << run.errors.toStdString();
        QStringList pages;
        // A page takes its picture's name with .html for .bmp. The index is added to the list and
        // goes through the same checks as the pages.
        for (const QString &name : names)
            pages << QString(name).replace(QStringLiteral(".bmp"), QStringLiteral(".html"));
        pages << QStringLiteral("index.html");
        for (const QString &page : pages) {
            SCOPED_TRACE(page.toStdString());
            QFile html(QDir(folder).filePath(page));
            ASSERT_TRUE(html.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(html.readAll());
            EXPECT_TRUE(text.contains("@page{size:A4"));
            const QStringList addresses = addressesIn(text);
            EXPECT_EQ(addresses.size(), 10) << text.toStdString(); // ten pictures a page; five pages and their originals in the index
            for (const QString &address : addresses) {
                // A relative address, each awkward character escaped, that names a file written beside the page.
                EXPECT_FALSE(address.contains(QRegularExpression(QStringLiteral("[ #?&]")))) << address.toStdString();
                // Resolved against a made-up folder, as a browser does with the page's own
                // address. A number sign or question mark left unescaped would start a fragment or
                // a query here and cut the file name short, which the next checks catch.
                const QUrl url = QUrl(QStringLiteral("file:///sayfa/")).resolved(QUrl(address, QUrl::StrictMode));
                ASSERT_TRUE(url.isValid()) << address.toStdString();
                EXPECT_TRUE(url.query().isEmpty() && url.fragment().isEmpty()) << address.toStdString();
                // Decoded in full, the last part of the address has to be the file's real name
                // again, so foto%231 becomes foto#1. That catches a name escaped twice as well as
                // one not escaped at all.
                const QString file = QDir(folder).filePath(url.fileName(QUrl::FullyDecoded));
                if (address.endsWith(u".png"))
                    EXPECT_FALSE(QImage(file).isNull()) << file.toStdString();
                else
                    EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
            }
        }
    }
    // The worker pool writes the same pages as one worker.
    for (const QString &name : names) {
        const QString page = QString(name).replace(QStringLiteral(".bmp"), QStringLiteral(".html"));
        // The number of workers must not show in a page, so the files from one worker and from
        // three are compared as bytes.
        QFile one(path("sayfalar1/" + page)), three(path("sayfalar3/" + page));
        ASSERT_TRUE(one.open(QIODevice::ReadOnly) && three.open(QIODevice::ReadOnly));
        EXPECT_EQ(one.readAll(), three.readAll()) << page.toStdString();
    }
    // One picture has no index.
    const BatchRun single = runBatch({inputs.first(), "--sayfa", path("tek")});
    ASSERT_EQ(single.exitCode, 0) << single.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("tek/index.html")));
}

TEST_F(Batch, ASingleOutputFilesMissingFolderIsMadeAndHelpThatCannotBeWrittenFails)
{
    ASSERT_TRUE(makePicture(6, 5, variedColour).save(path("a.bmp"), "BMP"));
    // Two folders are missing on the way, not one, so making only the last of them would not be
    // enough.
    const BatchRun run = runBatch({path("a.bmp"), "-o", path("yeni/klasor/b.bmp")});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(QFileInfo(path("yeni/klasor/b.bmp")).isFile());
    // Help and version on a full device: not written, not status 0.
    for (const char *option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        QProcess process;
        // Writes to this device fail for want of space although it opens without complaint. Output
        // held in a buffer may fail only when it is flushed, so the program has to look at the
        // result after the last write.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(GORUNTU_TOPLU), {option});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 1);
    }
}

TEST_F(Batch, AtEveryLimitOnMemoryARunEndsAndSaysWhatRanOut)
{
#ifdef GORUNTU_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer's own memory is not the program's";
#endif
    // Large JPEGs at the default -j, the process's address space held to
    // sizes where the workers' decodings, or Qt's own allocations, fail.
    QDir().mkpath(path("girdi"));
    // Decoded at four bytes a pixel, 2400 × 1800 takes about 17 million bytes, so a few workers
    // decoding at full size together come up against the lower limits.
    ASSERT_TRUE(makePicture(2400, 1800, variedColour).save(path("girdi/p0.jpg"), "JPG", 90));
    for (int k = 1; k < 24; ++k)
        ASSERT_TRUE(QFile::copy(path("girdi/p0.jpg"), path(QStringLiteral("girdi/p%1.jpg").arg(k))));
    for (const rlim_t megabytes : {250, 350, 400, 450, 500, 600, 700}) {
        SCOPED_TRACE(megabytes);
        const QString out = path(QStringLiteral("cikti%1").arg(megabytes));
        QProcess process;
        // This runs in the child between fork and exec, so the limit binds the program and not the
        // test. The shift by 20 turns megabytes into bytes: 250 becomes 262,144,000.
        process.setChildProcessModifier([megabytes] {
            const rlimit limit{megabytes << 20, megabytes << 20};
            setrlimit(RLIMIT_AS, &limit);
        });
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The messages searched for below are Turkish, so the language is fixed whatever the
        // machine's own is.
        environment.insert(QStringLiteral("GORUNTU_DIL"), QStringLiteral("tr"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(GORUNTU_TOPLU), {path("girdi"), "-q", "-o", out});
        ASSERT_TRUE(process.waitForFinished(60000));
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        // Ended by the program itself, never by an abort or a fault.
        ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        const int written = int(QDir(out).entryList(QDir::Files).size());
        // Where the memory runs out depends on the machine, so no limit has to succeed or to fail.
        // The status has to agree with the files: 0 only with all 24 written, 1 only with the
        // reason given.
        if (process.exitCode() == 0) {
            EXPECT_EQ(written, 24) << errors.toStdString();
        } else if (process.exitCode() == 127 && errors.contains(QStringLiteral("cannot allocate memory for thread-local data"))) {
            // The C library's own end, when a thread starting finds no
            // memory for its thread-local data: nothing the program can answer.
        } else {
            EXPECT_EQ(process.exitCode(), 1) << errors.toStdString();
            // The word is cut before its first letter, so it is found whether the message writes
            // it with a capital or a small one.
            EXPECT_TRUE(errors.contains(QStringLiteral("ellek yetmedi"))) << errors.toStdString();
            // A picture that only found no memory is never called damaged.
            EXPECT_FALSE(errors.contains(QStringLiteral("bozuk"))) << errors.toStdString();
        }
        // What was written is whole.
        for (const QString &name : QDir(out).entryList(QDir::Files)) {
            // Files are loaded back after failed runs too: a picture that ran out of memory may be
            // missing, but it must not be there in part.
            const LoadedPicture back = loadPicture(nativePath(QDir(out).filePath(name)), QSize(501, 501));
            EXPECT_TRUE(back.ok()) << name.toStdString() << " " << back.error.toStdString();
        }
    }
}

TEST_F(Batch, TwoThousandFilesAtAThousandJobsStayWithinTheRunsMemory)
{
#ifdef GORUNTU_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer's own memory is not the program's";
#endif
    // Each worker brings a workspace and boxes of its own: -j 1024 once took
    // gigabytes. The peak of the whole process, as the kernel counted it.
    QDir().mkpath(path("girdi"));
    ASSERT_TRUE(makePicture(40, 30, variedColour).save(path("girdi/p0.bmp"), "BMP"));
    // Copies of one small file, so that making 2000 inputs costs little. The peak measured below
    // then comes from the number of jobs and not from the size of the pictures.
    for (int k = 1; k < 2000; ++k)
        ASSERT_TRUE(QFile::copy(path("girdi/p0.bmp"), path(QStringLiteral("girdi/p%1.bmp").arg(k))));
    const QByteArray program = QByteArrayLiteral(GORUNTU_TOPLU);
    const QByteArray input = QFile::encodeName(path("girdi")), output = QFile::encodeName(path("cikti"));
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        // execl takes a variable number of arguments and stops at a null pointer, which has to be
        // passed with a pointer type, hence the cast.
        execl(program.constData(), program.constData(), input.constData(), "-j", "1024", "-o", output.constData(), "-q",
              static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the resources of this one child. A sum over all children would bring in the
    // programs that earlier tests started.
    ASSERT_EQ(wait4(pid, &status, 0, &usage), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(QDir(path("cikti")).entryList(QDir::Files).size(), 2000);
    // Linux counts ru_maxrss in kilobytes, so the bound of 300 × 1024 is 300 MB for the whole
    // process.
    EXPECT_LT(usage.ru_maxrss, 300 * 1024) << "KB at the peak";
}

TEST_F(Batch, AnInterruptedRunFinishesItsFilesAndLeavesNoTemporaryFile)
{
    // Old outputs being replaced, as when a class's folder is done again;
    // Ctrl+C or SIGTERM while it goes on.
    QDir().mkpath(path("girdi"));
    QDir().mkpath(path("cikti"));
    ASSERT_TRUE(makePicture(40, 30, variedColour).save(path("girdi/p0.bmp"), "BMP"));
    for (int k = 1; k < 800; ++k)
        ASSERT_TRUE(QFile::copy(path("girdi/p0.bmp"), path(QStringLiteral("girdi/p%1.bmp").arg(k))));
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        // Every output is set back to the four bytes "eski" before each signal, since the round
        // before has replaced some of them. Old files and new ones can then be told apart by their
        // first two bytes.
        for (int k = 0; k < 800; ++k) {
            QFile old(path(QStringLiteral("cikti/p%1.bmp").arg(k)));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("eski") == 4);
        }
        QProcess process;
        process.start(QStringLiteral(GORUNTU_TOPLU), {path("girdi"), "-j", "4", "-o", path("cikti")});
        ASSERT_TRUE(process.waitForStarted());
        // As soon as the first old file has been replaced.
        QFile first(path("cikti/p0.bmp"));
        // The file is opened anew at each turn: a handle kept open would go on showing the old
        // file if the name had passed to a new one. The wait is bounded at 2000 turns, and the
        // signal is sent in any case; the last check of the round then tells whether anything was
        // replaced.
        for (int wait = 0; wait < 2000; ++wait) {
            first.open(QIODevice::ReadOnly);
            const bool replaced = first.read(2) == "BM";
            first.close();
            if (replaced)
                break;
            QThread::msleep(1);
        }
        ::kill(pid_t(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(30000));
        // Stopped (130), or done before the signal came (0).
        EXPECT_TRUE(process.exitCode() == 130 || process.exitCode() == 0) << process.exitCode();
        // Every file is the old one or a whole new picture; no temporary beside them.
        const QStringList names = QDir(path("cikti")).entryList(QDir::Files | QDir::Hidden);
        // Hidden files are in the list, so a leftover temporary would make it 801. A file missing
        // from it would mean that an old output was removed before its successor was in place.
        EXPECT_EQ(names.size(), 800);
        int replaced = 0;
        for (const QString &name : names) {
            ASSERT_TRUE(name.endsWith(QStringLiteral(".bmp"))) << name.toStdString();
            QFile file(path("cikti/" + name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            // A file cut short would be neither the four old bytes nor a picture that decodes, so
            // it fails one way or the other.
            if (bytes != "eski") {
                EXPECT_FALSE(QImage::fromData(bytes, "BMP").isNull()) << name.toStdString();
                ++replaced;
            }
        }
        EXPECT_GE(replaced, 1);
    }
}

// The program's temporaries in a folder.
static QStringList temporariesIn(const QString &folder)
{
    QStringList found;
    // Hidden is needed because the program's temporaries begin with a dot. System adds the entries
    // that are not ordinary files, so that nothing under such a name escapes the search.
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (isTemporaryName(name.toStdString()))
            found << name;
    return found;
}

// Exercise sheets for a class, stopped by Ctrl+C or SIGTERM while they are
// drawn: the run ends with 130, the sheets all written or none, no
// temporary left; what a killed run left in the folder is swept first.
TEST_F(Batch, AnExerciseRunStopsOnCtrlCOrSigtermAndSweepsItsFolder)
{
    ASSERT_TRUE(makePicture(120, 90, variedColour).save(path("manzara.bmp"), "BMP"));
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const QString folder = path(QStringLiteral("ex%1").arg(signal));
        ASSERT_TRUE(QDir().mkpath(folder));
        // Stands for what a killed run left behind: the prefix, twelve small letters or digits,
        // and .tmp. The run has to remove it even though it is stopped itself.
        QFile left(QDir(folder).filePath(".goruntu-gecici-0123456789ab.tmp"));
        ASSERT_TRUE(left.open(QIODevice::WriteOnly) && left.write("yarim") == 5);
        left.close();
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("GORUNTU_DIL"), QStringLiteral("tr"));
        process.setProcessEnvironment(environment);
        // 200 exercises for each of 100 students is work enough to be still going on when the
        // signal comes 300 ms after the start. A much smaller order could be finished by then and
        // end with 0 in place of 130.
        process.start(QStringLiteral(GORUNTU_TOPLU), {path("manzara.bmp"), "--exercises", "200", "--students", "100", "--sheet", folder});
        ASSERT_TRUE(process.waitForStarted());
        QThread::msleep(300);
        ::kill(pid_t(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(60000));
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 130) << errors.toStdString();
        const qsizetype written = QDir(folder).entryList(QDir::Files).size();
        // 300 files are three for each of the 100 students. Any number between 0 and 300 would
        // mean that a stopped run had left a class with part of its sheets.
        EXPECT_TRUE(written == 0 || written == 300) << written;
        EXPECT_EQ(temporariesIn(folder), QStringList());
        // When all the files are there the signal came too late to hold anything back, and no
        // message about stopping is asked for.
        if (written == 0) {
            EXPECT_TRUE(errors.contains(QStringLiteral("Durduruldu"))) << errors.toStdString();
        }
    }
    // Not stopped, the folder is swept too, and said.
    const QString folder = path("ex");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile left(QDir(folder).filePath(".goruntu-gecici-0123456789ab.tmp"));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly) && left.write("yarim") == 5);
    left.close();
    const BatchRun run = runBatch({path("manzara.bmp"), "--exercises", "3", "--sheet", folder});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("yarıda kesilmiş bir çalışmanın 1 geçici dosyası silindi"))) << run.errors.toStdString();
    EXPECT_EQ(temporariesIn(folder), QStringList());
    // One student's set: the sheet and its answers as a page and as a table.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
}

// A signal that comes while the program starts (here held back from its
// start) stops it as one that comes later: 130, nothing written. A
// worksheets run stopped does not write its index.
TEST_F(Batch, AStopAskedAtStartUpOrDuringWorksheetsEndsWith130AndNoIndex)
{
    QDir().mkpath(path("girdi"));
    ASSERT_TRUE(makePicture(40, 30, variedColour).save(path("girdi/p0.bmp"), "BMP"));
    for (int k = 1; k < 300; ++k)
        ASSERT_TRUE(QFile::copy(path("girdi/p0.bmp"), path(QStringLiteral("girdi/p%1.bmp").arg(k))));
    const struct
    {
        const char *name;
        QStringList arguments;
        QString folder;
        // True when the signal is sent at once, against a program whose signals are held back;
        // false when it is sent only after the first page has appeared.
        bool atStartUp;
    } cases[] = {
        {"pictures, at start-up", {path("girdi"), "-o", path("resimler")}, path("resimler"), true},
        {"worksheets, at start-up", {path("girdi"), "--sayfa", path("sayfalar0")}, path("sayfalar0"), true},
        {"exercises, at start-up", {path("girdi/p0.bmp"), "--exercises", "3", "--sheet", path("alistirma")}, path("alistirma"), true},
        {"worksheets, while they are written", {path("girdi"), "-j", "2", "--sayfa", path("sayfalar1")}, path("sayfalar1"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const int signal : {SIGINT, SIGTERM}) {
            SCOPED_TRACE(signal);
            // Cleared for each signal, or the files of the first round would be counted in the
            // second.
            QDir(c.folder).removeRecursively();
            QProcess process;
            if (c.atStartUp)
                process.setChildProcessModifier([] {
                    // A blocked mask is kept across exec, so a signal sent at once waits until the
                    // program itself lets it in. Without this the signal could arrive before the
                    // program has its handlers, and its default action would end the process by a
                    // signal where status 130 is asked for.
                    sigset_t held;
                    sigemptyset(&held);
                    sigaddset(&held, SIGINT);
                    sigaddset(&held, SIGTERM);
                    sigprocmask(SIG_BLOCK, &held, nullptr);
                });
            process.start(QStringLiteral(GORUNTU_TOPLU), c.arguments);
            ASSERT_TRUE(process.waitForStarted());
            if (!c.atStartUp)
                // As soon as the first page is written.
                for (int wait = 0; wait < 5000 && QDir(c.folder).entryList({"*.html"}, QDir::Files).isEmpty(); ++wait)
                    QThread::msleep(1);
            ::kill(pid_t(process.processId()), signal);
            ASSERT_TRUE(process.waitForFinished(60000));
            const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
            ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << errors.toStdString();
            EXPECT_EQ(process.exitCode(), 130) << errors.toStdString();
            const QStringList files = QDir(c.folder).entryList(QDir::Files);
            // Only a stop at start-up has to leave the folder empty. A run stopped among its
            // worksheets keeps the pages it had finished, but not the index, which is checked for
            // both.
            if (c.atStartUp) {
                EXPECT_EQ(files, QStringList()) << errors.toStdString();
            }
            EXPECT_FALSE(files.contains(QStringLiteral("index.html"))) << files.size() << " files";
            EXPECT_EQ(temporariesIn(c.folder), QStringList());
        }
    }
}

// An output folder that cannot be made, because its name is a file or a
// link to nowhere: the reason in the program's own words.
TEST_F(Batch, AnOutputFolderThatIsAFileOrADanglingLinkIsToldInTurkish)
{
    ASSERT_TRUE(makePicture(6, 5, variedColour).save(path("a.bmp"), "BMP"));
    ASSERT_TRUE(makePicture(6, 5, variedColour).save(path("b.bmp"), "BMP"));
    QFile file(path("dosya"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The target does not exist. A question whether the name exists follows the link and says no,
    // yet making a folder there fails because the name is taken; the message has to explain that.
    ASSERT_TRUE(QFile::link(path("hicbiryer"), path("baglanti")));
    const struct
    {
        const char *name;
        QStringList arguments;
        QString reason;
    } cases[] = {
        {"pictures into a file", {path("a.bmp"), path("b.bmp"), "-o", path("dosya")}, "yolun bir parçası klasör değil"},
        {"pictures into a link to nowhere",
         {path("a.bmp"), path("b.bmp"), "-o", path("baglanti")},
         "bu adda bir dosya ya da bağlantı zaten var"},
        {"worksheets into a file", {path("a.bmp"), path("b.bmp"), "--sayfa", path("dosya")}, "yolun bir parçası klasör değil"},
        {"worksheets into a link to nowhere",
         {path("a.bmp"), path("b.bmp"), "--sayfa", path("baglanti")},
         "bu adda bir dosya ya da bağlantı zaten var"},
        {"a folder below a link to nowhere",
         {path("a.bmp"), "-o", path("baglanti/alt/c.bmp")},
         "bu adda bir dosya ya da bağlantı zaten var"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRun run = runBatch(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
        // Each reason is looked for inside the whole sentence about the folder, so a reason
        // printed in some other message would not count.
        EXPECT_TRUE(run.errors.contains(QStringLiteral("klasörü oluşturulamadı (%1)").arg(c.reason))) << run.errors.toStdString();
        // The system's own English wording must not slip into a Turkish message, whatever its
        // capitals.
        EXPECT_FALSE(run.errors.contains(QStringLiteral("exists"), Qt::CaseInsensitive)) << run.errors.toStdString();
    }
    // The file and the link that stood in the way are still what they were: the program reported
    // them and did not put a folder in their place.
    EXPECT_TRUE(QFileInfo(path("dosya")).isFile());
    EXPECT_TRUE(QFileInfo(path("baglanti")).isSymLink());
}

TEST_F(Batch, WhatAKilledRunLeftIsSweptAtTheNextAndNothingElse)
{
    QDir().mkpath(path("girdi"));
    QDir().mkpath(path("cikti/alt"));
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(makePicture(6, 5, variedColour).save(path(QStringLiteral("girdi/p%1.bmp").arg(k)), "BMP"));
    // A failed ASSERT leaves only this lambda and not the test, which goes on with the failure
    // recorded and the file's name told.
    const auto plant = [&](const QString &name, const QByteArray &bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << name.toStdString();
    };
    // What killed runs left in the output folder.
    const QStringList leftovers{"cikti/.goruntu-gecici-0123456789ab.tmp", "cikti/.goruntu-gecici-zzzzzzzzzzzz.tmp"};
    for (const QString &name : leftovers)
        plant(name, "BM yarim");
    // The user's files that merely look like them, a leftover's name in a
    // folder below and in another folder, and a link under such a name.
    const QStringList kept{"cikti/p0.bmp.MEgBGa",
                           "cikti/.goruntu-gecici-0123456789AB.tmp",
                           "cikti/.goruntu-gecici-kisa.tmp",
                           "cikti/goruntu-gecici-0123456789ab.tmp",
                           "cikti/alt/.goruntu-gecici-0123456789ab.tmp",
                           "girdi/.goruntu-gecici-0123456789ab.tmp",
                           "kurban.txt"};
    // Each of these misses the pattern in one way: capitals, too few characters, no leading dot,
    // another ending, or a place outside the folder written to. Their contents are compared
    // afterwards, so a file that was emptied shows as well as one that was removed.
    for (const QString &name : kept)
        plant(name, "kullanicinin");
    ASSERT_TRUE(QFile::link(path("kurban.txt"), path("cikti/.goruntu-gecici-baglanti0000.tmp")));
    // One a running program holds: its lock stands.
    plant("cikti/.goruntu-gecici-tutuluyor00.tmp", "yaziliyor");
    const int held = ::open(QFile::encodeName(path("cikti/.goruntu-gecici-tutuluyor00.tmp")).constData(), O_RDWR);
    ASSERT_GE(held, 0);
    // The lock belongs to this open file and stands until the descriptor is closed after the run.
    // The program can then tell a temporary still in use from one whose writer is gone, although
    // the names look alike.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    const BatchRun run = runBatch({path("girdi"), "-o", path("cikti")});
    ::close(held);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Two, not three or four: neither the locked file nor the link may be counted among those
    // removed.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("yarıda kesilmiş bir çalışmanın 2 geçici dosyası silindi"))) << run.errors.toStdString();
    for (const QString &name : leftovers)
        EXPECT_FALSE(QFileInfo::exists(path(name))) << name.toStdString();
    for (const QString &name : kept)
        EXPECT_EQ(contentsOf(path(name)), "kullanicinin") << name.toStdString();
    // The link must be there and still be a link, and its target, kurban.txt, was compared in the
    // loop above. A sweep that followed the link would have struck the user's file.
    EXPECT_TRUE(QFileInfo(path("cikti/.goruntu-gecici-baglanti0000.tmp")).isSymLink());
    EXPECT_EQ(contentsOf(path("cikti/.goruntu-gecici-tutuluyor00.tmp")), "yaziliyor");
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(QFileInfo(path(QStringLiteral("cikti/p%1.bmp").arg(k))).isFile()) << k;

    // A run killed while it replaces old outputs, then run again: whatever
    // the first left, none of the program's temporaries stays.
    for (int k = 3; k < 600; ++k)
        ASSERT_TRUE(QFile::copy(path("girdi/p0.bmp"), path(QStringLiteral("girdi/p%1.bmp").arg(k))));
    const auto temporaries = [&] {
        QStringList found;
        for (const QString &name : QDir(path("cikti")).entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (isTemporaryName(name.toStdString()))
                found << name;
        return found;
    };
    QProcess killed;
    killed.start(QStringLiteral(GORUNTU_TOPLU), {path("girdi"), "-j", "4", "-o", path("cikti")});
    ASSERT_TRUE(killed.waitForStarted());
    // The moment of the kill is not checked. The test asks only for the state after the next run;
    // what the killed one had left is kept in `left` and printed if the comparison fails.
    QThread::msleep(40);
    ::kill(pid_t(killed.processId()), SIGKILL);
    ASSERT_TRUE(killed.waitForFinished(30000));
    const QStringList left = temporaries();
    const BatchRun again = runBatch({path("girdi"), "-o", path("cikti")});
    EXPECT_EQ(again.exitCode, 0) << again.errors.toStdString();
    // The link planted above is all that stays (the held file's lock went
    // with its holder, and it was swept too).
    EXPECT_EQ(temporaries(), QStringList{".goruntu-gecici-baglanti0000.tmp"}) << left.join(' ').toStdString();
}

TEST_F(Batch, ARemovedWorkingFolderIsToldAsSuchOnce)
{
    ASSERT_TRUE(makePicture(6, 5, variedColour).save(path("a.bmp"), "BMP"));
    const struct
    {
        const char *name;
        QStringList arguments;
    } cases[] = {
        {"a relative output folder", {path("a.bmp"), "-o", "cikti"}},
        {"a relative output file", {path("a.bmp"), "-o", "cikti.bmp"}},
        {"a relative input", {"a.bmp", "-o", path("cikti")}},
        {"a relative worksheet folder", {path("a.bmp"), "--sayfa", "sayfalar"}},
    };
    // Encoded before the process is started, because the code between fork and exec should keep to
    // plain system calls and allocate nothing.
    const QByteArray gone = QFile::encodeName(path("gidecek"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Made again for each case, since the child of the case before removed it.
        ASSERT_TRUE(QDir().mkpath(path("gidecek")));
        QProcess process;
        // The program starts in its working folder, which is removed under it.
        process.setChildProcessModifier([gone] {
            // The child steps into the folder and then removes it, which Linux allows for an empty
            // one, so the program starts in a folder that no longer has a name. Status 99 marks a
            // failure of this preparation and cannot be taken for the expected 1.
            if (::chdir(gone.constData()) != 0 || ::rmdir(gone.constData()) != 0)
                _exit(99);
        });
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("GORUNTU_DIL"), QStringLiteral("tr"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(GORUNTU_TOPLU), c.arguments);
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), 1) << errors.toStdString();
        // Counted and not merely searched for: the reason is told once, however many steps of the
        // run need the working folder.
        EXPECT_EQ(errors.count(QStringLiteral("Çalışma klasörü silinmiş")), 1) << errors.toStdString();
        EXPECT_FALSE(errors.contains(QStringLiteral("izin yok"))) << errors.toStdString();
        // Even where the output folder is given by its full path and only the input is relative,
        // no empty folder is left behind.
        EXPECT_FALSE(QFileInfo::exists(path("cikti")));
    }
}

TEST_F(Batch, AnOutputFolderThatCannotBeMadeIsToldOnceWithItsReason)
{
    QDir().mkpath(path("girdi"));
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(makePicture(6, 5, variedColour).save(path(QStringLiteral("girdi/p%1.bmp").arg(k)), "BMP"));
    QFile file(path("dosya"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // With three workers several of them may meet the missing folder at once. The reason must
    // still be told a single time, while the summary counts all three pictures as not written.
    for (const char *jobs : {"1", "3"}) {
        SCOPED_TRACE(jobs);
        const BatchRun run = runBatch({path("girdi"), "-j", jobs, "-o", path("dosya/cikti")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors.count(QStringLiteral("klasörü oluşturulamadı")), 1) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("oluşturulamadı (yolun bir parçası klasör değil)"))) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("3 resim: 0 yazıldı, 3 yazılamadı."))) << run.errors.toStdString();
    }
}

TEST_F(Batch, WorkersThatCannotStartLeaveTheFilesToThoseThatCan)
{
    // As a school lab that caps a user's processes: no thread may start.
    QDir().mkpath(path("girdi"));
    for (int k = 1; k <= 4; ++k)
        ASSERT_TRUE(makePicture(6, 5, variedColour).save(path(QStringLiteral("girdi/p%1.bmp").arg(k)), "BMP"));
    // Open to the user the program runs as when the tests run as root.
    for (const QString &name : {QString(), QStringLiteral("girdi")})
        ASSERT_EQ(::chmod(QFile::encodeName(path(name)).constData(), 0777), 0);
    QProcess process;
    process.setChildProcessModifier([] {
        // The user is changed before the limit is set, so the limit falls on a process that is
        // already an ordinary one. Status 97 marks a change that failed, apart from any status the
        // program gives.
        if (geteuid() == 0 && setuid(65534) != 0) // root's processes are not counted
            _exit(97);
        // A limit of 0 does not touch the process already running but refuses it every further
        // thread. The four files then fall to the thread that is there, and the run must still end
        // with 0.
        const rlimit none{0, 0};
        setrlimit(RLIMIT_NPROC, &none);
    });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("GORUNTU_DIL"), QStringLiteral("tr"));
    // The leak checker at exit needs a thread of its own, which this run may not start.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(GORUNTU_TOPLU), {path("girdi"), "-j", "4", "-o", path("cikti")});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << errors.toStdString();
    EXPECT_TRUE(errors.contains("4 resim: 4 yazıldı, 0 yazılamadı.")) << errors.toStdString();
    EXPECT_EQ(QDir(path("cikti")).entryList(QDir::Files).size(), 4);
}

TEST_F(Batch, AWorksheetIsWrittenWholeOrNotAtAllAndNeverThroughALink)
{
    ASSERT_TRUE(makePicture(6, 5, variedColour).save(path("a.bmp"), "BMP"));
    // The file the planted link points to. Its bytes are compared at the end, since a page written
    // through the link would replace them without any trace in the sheet's folder.
    QFile victim(path("kurban.html"));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly) && victim.write("kurban") == 6);
    victim.close();
    // The page's name taken by a folder, by a link to a file elsewhere, by a dangling link.
    const struct
    {
        const char *name;
        // Called with the full path of the page, before the run, to put something in its place.
        std::function<void(const QString &page)> plant;
    } cases[] = {
        {"a folder", [](const QString &page) { QDir().mkpath(page); }},
        {"a link to a file elsewhere", [this](const QString &page) { QFile::link(path("kurban.html"), page); }},
        {"a dangling link", [this](const QString &page) { QFile::link(path("yok/x.html"), page); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is named after the case with hyphens for spaces, such as "a-folder", so that
        // no case finds another's leavings.
        const QString folder = path(QString::fromUtf8(c.name).replace(u' ', u'-'));
        ASSERT_TRUE(QDir().mkpath(folder));
        c.plant(QDir(folder).filePath("a.html"));
        // Hidden and system entries are included, so that the dangling link itself and any
        // temporary file count. Comparing the listings before and after then shows every addition
        // and every loss.
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
        const BatchRun run = runBatch({path("a.bmp"), "--sayfa", folder});
        EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
        // None of the page's pictures, no temporary file: the folder as it was.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System), before);
    }
    QFile kept(path("kurban.html"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("kurban"));
    // Writing through the dangling link would have needed this folder; it must not have been made.
    EXPECT_FALSE(QFileInfo::exists(path("yok")));
}

TEST_F(Batch, TheContactSheetPrintsOnAnA4PageWithCaptionsOfNinePointsAndMore)
{
    // One picture as wide as the workspace allows and one very small. The sheet has to come out at
    // the same printed width from both, so its resolution must follow from its size in pixels.
    for (const QSize size : {QSize(501, 400), QSize(30, 22)}) {
        SCOPED_TRACE(size.width());
        const std::vector<SheetPicture> pictures = sheetPictures(makePicture(size.width(), size.height(), variedColour), RunInputs{});
        const QImage sheet = contactSheet(pictures, QStringLiteral("resim.bmp"));
        ASSERT_GT(sheet.dotsPerMeterX(), 0);
        // The sheet carries its resolution in dots per metre; a thousandth of that gives the
        // pixels in a millimetre, and the checks below can be made in millimetres on paper.
        const double pixelsPerMm = sheet.dotsPerMeterX() / 1000.0;
        // 190 mm across, between A4's margins, and no taller than its 277 mm.
        EXPECT_NEAR(sheet.width() / pixelsPerMm, 190, 0.5);
        EXPECT_LE(sheet.height() / pixelsPerMm, 277);
        EXPECT_EQ(sheet.dotsPerMeterY(), sheet.dotsPerMeterX());
        // The first caption's ink, from its letters' tops to the "j"'s foot:
        // at 9 pt and over, at least 0.9 of 9 pt.
        const QPoint at = sheetPlace(pictures, 0);
        // The first row below the first picture: sheetPlace gives the picture's top left corner,
        // and its height is added.
        const int top = at.y() + pictures[0].picture.height() + 1;
        int first = -1, last = -1;
        // Looks through at most 12 mm downwards and 40 mm across, from the picture's left edge,
        // and takes a row as inked when any pixel in it is darker than mid grey.
        for (int y = top; y < top + int(12 * pixelsPerMm) && y < sheet.height(); ++y) {
            bool ink = false;
            for (int x = at.x(); x < at.x() + int(40 * pixelsPerMm) && !ink; ++x)
                ink = qGray(sheet.pixel(x, y)) < 128;
            if (ink) {
                // `first` is set once, at the first inked row, while `last` moves on with each
                // one, so together they span the caption's line.
                first = first < 0 ? y : first;
                last = y;
            } else if (first >= 0) {
                break; // the caption's line ends where a blank row comes
            }
        }
        ASSERT_GE(first, 0);
        // A point is 1/72 of an inch of 25.4 mm, so 9 points are 3.175 mm and nine tenths of them
        // about 2.86 mm. Both end rows belong to the ink, hence the + 1.
        EXPECT_GE((last - first + 1) / pixelsPerMm, 0.9 * 9 * 25.4 / 72) << (last - first + 1) << " pixels";
    }
}

// What the program writes on a terminal: its standard error on a
// pseudo-terminal of the test's own, read to its end.
QString onATerminal(const QStringList &arguments)
{
    // O_NOCTTY keeps the new terminal from becoming the test's controlling one. The two calls
    // after it, grantpt and unlockpt, have to come before the other side can be opened.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(master, 0);
    EXPECT_EQ(grantpt(master), 0);
    EXPECT_EQ(unlockpt(master), 0);
    // ptsname returns a buffer that a later call may overwrite, so the name is copied at once; the
    // child needs it too.
    const QByteArray terminal(ptsname(master));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("GORUNTU_DIL"), QStringLiteral("tr"));
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([terminal] {
        // Only standard error is put on the terminal, so what the program sees as a terminal is
        // the stream its messages and progress go to.
        const int slave = ::open(terminal.constData(), O_RDWR | O_NOCTTY);
        if (slave >= 0)
            ::dup2(slave, STDERR_FILENO);
    });
    process.start(QStringLiteral(GORUNTU_TOPLU), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    QByteArray told;
    char buffer[4096];
    for (;;) {
        pollfd ready{master, POLLIN, 0};
        // The program has ended by now, and what it wrote is waiting in the terminal. The loop
        // ends after 200 ms without data, or when only a hang-up is reported, since a read then
        // would have nothing to give.
        if (::poll(&ready, 1, 200) <= 0 || !(ready.revents & POLLIN))
            break;
        const ssize_t got = ::read(master, buffer, sizeof buffer);
        if (got <= 0)
            break;
        told.append(buffer, got);
    }
    ::close(master);
    return QString::fromLocal8Bit(told);
}

TEST_F(Batch, OnATerminalEveryNoteHasALineOfItsOwnAndTheCounterEndsAtAHundred)
{
    ASSERT_TRUE(makePicture(600, 20, variedColour).save(path("genis.bmp"), "BMP")); // scaled: a note
    ASSERT_TRUE(makePicture(9, 9, variedColour).save(path("kare.bmp"), "BMP"));
    for (const QStringList &work : {QStringList{path("genis.bmp"), path("kare.bmp"), path("yok.bmp"), "-o", path("cikti")},
                                    QStringList{path("genis.bmp"), path("kare.bmp"), "--sayfa", path("sayfalar")}}) {
        SCOPED_TRACE(work.last().toStdString());
        const QString told = onATerminal(work);
        // The counter must have been drawn at all: without it the program would have taken the
        // stream for no terminal, and the checks below would say nothing about how notes and
        // progress share a line.
        ASSERT_TRUE(told.contains("[1/")) << told.toStdString();
        // Every message starts a line: after a newline, or after the progress line is cleared.
        for (qsizetype at = told.indexOf("goruntu-toplu: "); at >= 0; at = told.indexOf("goruntu-toplu: ", at + 1)) {
            // The sequence that clears the line has four characters, carriage return, escape,
            // bracket and K, which is why the four before the message are compared.
            const bool ownLine = at == 0 || told[at - 1] == u'\n' || told.mid(at - 4, 4) == QStringLiteral("\r\033[K");
            EXPECT_TRUE(ownLine) << told.mid(std::max<qsizetype>(0, at - 40), 80).toStdString();
        }
        const bool sheets = work.contains(QStringLiteral("--sayfa"));
        // A note (a picture scaled) and a failure among the pictures' messages; the worksheets' summary.
        EXPECT_TRUE(told.contains(sheets ? QStringLiteral("2 sayfa yazıldı") : QStringLiteral("küçültüldü"))) << told.toStdString();
        // Only the first command line names a missing file, so the message has to appear there and
        // must not appear with the worksheets.
        EXPECT_EQ(told.contains("Dosya bulunamadı"), !sheets) << told.toStdString();
        // The counter's last state is every file done, above the summary.
        const qsizetype hundred = told.lastIndexOf(QRegularExpression(QStringLiteral("\\[(\\d+)/\\1\\] 100%")));
        // The pattern above asks for the same number on both sides of the slash, so [3/3] 100%
        // counts and [2/3] does not. A missing summary gives -1 here, and the order check then
        // fails as it should.
        const qsizetype summary = told.lastIndexOf(" resim: ");
        EXPECT_GE(hundred, 0) << told.toStdString();
        EXPECT_LT(hundred, summary) << told.toStdString();
    }
}

TEST_F(Batch, QtsOwnLogLinesComeAfterTheProgramsNameAndNotAtAllWhenQuiet)
{
    // A JPEG cut short: Qt's reader warns of it and still gives a picture.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(makePicture(64, 48, variedColour).save(&buffer, "JPG"));
    QFile cut(path("kesik.jpg"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Two thirds of the file keep the header, so the reader knows the format and the size, but the
    // picture data stops early.
    cut.write(jpeg.left(jpeg.size() * 2 / 3));
    cut.close();

    const BatchRun told = runBatch({path("kesik.jpg"), "-o", path("a.bmp")});
    // Asserted and not just expected: if Qt gave no warning, the check on the lines' beginnings
    // and the one for the quiet run would prove nothing.
    ASSERT_TRUE(told.errors.contains("qt.gui.imageio")) << told.errors.toStdString();
    for (const QString &line : told.errors.split(u'\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(line.startsWith("goruntu-toplu: ")) << line.toStdString();
    const BatchRun quiet = runBatch({path("kesik.jpg"), "-q", "-o", path("b.bmp")});
    // Quiet changes what is told and not how the run is judged, so both runs must end with the
    // same status.
    EXPECT_EQ(quiet.exitCode, told.exitCode);
    EXPECT_FALSE(quiet.errors.contains("qt.gui.imageio")) << quiet.errors.toStdString();
}

} // namespace

namespace {

TEST_F(Batch, EveryFormatReadableBeforeIsReadAloneAndBesideOthers)
{
    // Each picture alone on the command line (a BMP or a PNG is read with no
    // image plugin looked for), the BMP and PNG together, each format with
    // another's extension (read by its content), then all of them at once.
    // What is written is what the core draws from the picture Qt reads.
    const struct
    {
        const char *name;
        const char *format;
    } cases[] = {
        {"a.bmp", "BMP"}, {"b.png", "PNG"},  {"c.jpg", "JPEG"}, {"d.gif", "GIF"}, {"e.ico", "ICO"},
        {"f.ppm", "PPM"}, {"g.bmp", "JPEG"}, {"h.jpg", "BMP"},  {"i.png", "GIF"},
    };
    RunInputs negative;
    negative.effect = Effect::Negative;
    std::map<QString, QImage> expected;
    QStringList all;
    for (const auto &c : cases) {
        // Qt writes no GIF: a GIF of one pixel made byte by byte.
        if (QByteArray(c.format) == "GIF") {
            QFile file(path(c.name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(oneRedPixelGif());
        } else {
            ASSERT_TRUE(makePicture(5, 3, variedColour).save(path(c.name), c.format)) << c.name;
        }
        QImage read;
        // The format is given to the reader outright, so the extension plays no part. The expected
        // drawing starts from what Qt decodes and not from the picture made above, because a JPEG
        // does not give back the same pixels.
        ASSERT_TRUE(QImageReader(path(c.name), c.format).read(&read)) << c.name;
        expected[c.name] = coreDrawing(read.convertToFormat(QImage::Format_RGB32), negative).front();
        all << path(c.name);
    }
    const auto check = [&](const QStringList &inputs, const QString &out) {
        SCOPED_TRACE(inputs.join(' ').toStdString());
        QStringList arguments = inputs;
        arguments << "-e"
                  << "Negatif"
                  << "-o" << out;
        const BatchRun run = runBatch(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        for (const QString &input : inputs) {
            const QString name = QFileInfo(input).fileName();
            // With one input `out` is the output file itself; with several it is a folder, and
            // each picture gets its base name with .bmp, so c.jpg becomes c.bmp there.
            const QString written = inputs.size() == 1 ? out : QDir(out).filePath(QFileInfo(input).completeBaseName() + ".bmp");
            EXPECT_TRUE(readBack(written) == expected[name]) << name.toStdString();
        }
    };
    for (const auto &c : cases)
        check({path(c.name)}, path(QStringLiteral("tek-%1.bmp").arg(c.name)));
    check({path("a.bmp"), path("b.png")}, path("ikisi"));
    check(all, path("hepsi"));
}

} // namespace
