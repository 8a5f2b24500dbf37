// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// goruntu-toplu's exercise sheets, run as a process: the same seed gives the
// same bytes, every answer in the key is the pixel the renderer draws with
// the settings the key gives, and the pages are valid HTML whatever the
// picture is called.

#include "batch/exercises.h"
#include "batchprocess.h"
#include "effects/practiceresults.h"
#include "effects/practiceround.h"
#include "fixtures.h"
#include "surface/picturefile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Bands and blocks: edges for edge lines, flat parts for erosion, colours
// in and out of any range.
PackedColour lessonPicture(int x, int y)
{
    // Blocks are 6 wide and 5 high, and each block whose column and row numbers sum to a multiple
    // of three is flat and light. Pixel (0, 0) gives 0 and is light, (6, 0) gives 1 and is varied,
    // (12, 5) gives 2 + 1 = 3 and is light again, so the light blocks run in diagonal steps.
    if ((x / 6 + y / 5) % 3 == 0)
        return packColour(235, 230, 220);
    return variedColour(x, y);
}

QByteArray contents(const QString &path)
{
    // A file that can't be opened reads as empty, the same as a file with nothing in it. Two
    // missing files therefore compare equal, so a test that compares contents must also check that
    // they aren't empty.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets its own temporary folder with one saved picture in it. The tests run the batch
// program on that picture and read back what it wrote, so no test sees another's output.
class ExerciseSheets : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test works on a folder
        // or picture that isn't there.
        ASSERT_TRUE(dir.isValid());
        // The space is deliberate in effect: the path has to reach the program as one argument,
        // and the base name "ders resmi" comes back in the names of the output files the tests
        // look for.
        picture = QDir(dir.path()).filePath(QStringLiteral("ders resmi.bmp"));
        // savePicture answers with an error text, and an empty one means success. At 44 by 33 the
        // valid coordinates are 0 to 43 and 0 to 32, which the bounds check on the key's questions
        // relies on.
        ASSERT_EQ(savePicture(makePicture(44, 33, lessonPicture), picture), QString());
    }
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }

    // One CSV line of an answer key.
    struct KeyLine
    {
        QString effect;
        int x, y;
        // Kept as separate command line words, so that they can be handed straight back to the
        // program to draw the same picture again.
        QStringList settings;
        // Red, green and blue for most effects. For the two flips it is the x and y of the source
        // pixel, with -1 in the third place.
        int answer[3];
    };
    // Uses EXPECT and not ASSERT, because a function that returns a value can't leave through
    // ASSERT. A malformed line is reported and left out, so callers check the number of lines they
    // get.
    static std::vector<KeyLine> keyLines(const QByteArray &csv)
    {
        std::vector<KeyLine> lines;
        const QList<QByteArray> rows = csv.split('\n');
        // split gives at least one element even for empty input, so a missing key file fails here
        // on the header and doesn't read past the list.
        EXPECT_EQ(rows.first(), QByteArray("effect,x,y,settings,answer_r,answer_g,answer_b"));
        for (qsizetype n = 1; n < rows.size(); ++n) {
            // The newline that ends the last line leaves an empty piece after it.
            if (rows[n].isEmpty())
                continue;
            // A plain split, with no handling of quotes: it holds only while no field has a comma
            // in it. A comma inside the settings would make eight fields and be reported below.
            const QStringList fields = QString::fromUtf8(rows[n]).split(u',');
            EXPECT_EQ(fields.size(), 7) << rows[n].constData();
            // The EXPECT above doesn't stop the function, so this keeps the indexing below within
            // the list.
            if (fields.size() != 7)
                continue;
            // Skipping empty parts makes an empty settings field an empty list, not a list with
            // one empty word. An empty word would be passed to the program as an argument and
            // would not equal the empty list expected for edge lines.
            lines.push_back({fields[0],
                             fields[1].toInt(),
                             fields[2].toInt(),
                             fields[3].split(u' ', Qt::SkipEmptyParts),
                             {fields[4].toInt(), fields[5].toInt(), fields[6].toInt()}});
        }
        return lines;
    }

    // What `goruntu-toplu PICTURE -e EFFECT SETTINGS` draws at (x, y): for
    // black and white its mean rendering.
    PackedColour renderedAt(const QString &effect, const QStringList &settings, int x, int y)
    {
        // Removed with everything in it on return; the image has been read into memory by then.
        QTemporaryDir out;
        const BatchRun run = runBatch(
            QStringList{picture, QStringLiteral("-e"), effect} + settings
            + QStringList{QStringLiteral("-q"), QStringLiteral("--bicim"), QStringLiteral("png"), QStringLiteral("-o"), out.path()});
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        // Most effects write a file with the picture's own name. When that one can't be read, the
        // name with "-ortalama" is tried, which is the mean rendering of black and white.
        QImage image(QDir(out.path()).filePath(QStringLiteral("ders resmi.png")));
        if (image.isNull())
            image = QImage(QDir(out.path()).filePath(QStringLiteral("ders resmi-ortalama.png")));
        EXPECT_FALSE(image.isNull()) << effect.toStdString();
        // With no image the caller still gets a value to compare, and the failure has been
        // recorded just above.
        return image.isNull() ? kNoPixel : fromQRgb(image.pixel(x, y));
    }

    QTemporaryDir dir;
    QString picture;
};

} // namespace

TEST_F(ExerciseSheets, TheSameSeedWritesTheSameBytesAndAnotherSeedOtherQuestions)
{
    // The runs differ in nothing but folder and seed, so a difference between their files comes
    // from the seed.
    const auto write = [&](const QString &folder, const QString &seed) {
        const BatchRun run = runBatch({picture, QStringLiteral("--alistirma"), QStringLiteral("8"), QStringLiteral("--tohum"), seed,
                                       QStringLiteral("--sayfa"), path(folder)});
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    };
    write(QStringLiteral("a"), QStringLiteral("4711"));
    write(QStringLiteral("b"), QStringLiteral("4711"));
    write(QStringLiteral("c"), QStringLiteral("4712"));
    const QStringList files = {QStringLiteral("ders resmi-alistirma.html"), QStringLiteral("ders resmi-cevaplar.html"),
                               QStringLiteral("ders resmi-cevaplar.csv")};
    QStringList sorted = files;
    // The listing comes back ordered by name, which puts the .csv key before the .html one, unlike
    // the list above. Comparing whole lists also catches an extra file, not just a missing one.
    sorted.sort();
    EXPECT_EQ(QDir(path("a")).entryList(QDir::Files, QDir::Name), sorted);
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray a = contents(QDir(path("a")).filePath(file));
        // Without this, two missing files would pass as the same bytes.
        EXPECT_FALSE(a.isEmpty());
        EXPECT_EQ(a, contents(QDir(path("b")).filePath(file)));
        EXPECT_NE(a, contents(QDir(path("c")).filePath(file)));
    }
    const auto first = keyLines(contents(QDir(path("a")).filePath(files[2])));
    const auto other = keyLines(contents(QDir(path("c")).filePath(files[2])));
    EXPECT_EQ(first.size(), 8u);
    EXPECT_EQ(other.size(), 8u);
    // Pages could differ by their printed seed or code alone, so the questions themselves are
    // compared, place by place. Up to seven of the eight may agree by chance in effect and
    // position; all eight may not.
    int same = 0;
    // The size checks above don't stop the test, so the shorter list sets the limit.
    for (std::size_t n = 0; n < std::min(first.size(), other.size()); ++n)
        same += first[n].effect == other[n].effect && first[n].x == other[n].x && first[n].y == other[n].y;
    EXPECT_LT(same, 8);
}

// The key's answers are the renderer's pixels: for the flips the source
// pixel's, whose colour the positive with the same settings draws there.
TEST_F(ExerciseSheets, EveryAnswerInTheKeyIsThePixelTheRendererDraws)
{
    // Gathered over all three seeds, 27 questions together, so no single sheet has to ask about
    // all nine effects.
    std::set<QString> effects;
    for (const char *seed : {"1", "20", "300"}) {
        const QString folder = path(QStringLiteral("s") + QLatin1String(seed));
        const BatchRun run = runBatch({picture, QStringLiteral("--alistirma"), QStringLiteral("9"), QStringLiteral("--tohum"),
                                       QLatin1String(seed), QStringLiteral("--sayfa"), folder});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        for (const KeyLine &line : keyLines(contents(QDir(folder).filePath(QStringLiteral("ders resmi-cevaplar.csv"))))) {
            SCOPED_TRACE(testing::Message() << line.effect.toStdString() << " " << line.settings.join(u' ').toStdString() << " at ("
                                            << line.x << ", " << line.y << ")");
            effects.insert(line.effect);
            // Row 0 and column 0 exist in the picture but may not be asked about; the last column,
            // 43, and the last row, 32, may.
            EXPECT_TRUE(line.x >= 1 && line.y >= 1 && line.x <= 43 && line.y <= 32);
            // Every question costs a run of the program, and a flip costs two, which is what makes
            // this test slow to extend with more seeds.
            const PackedColour drawn = renderedAt(line.effect, line.settings, line.x, line.y);
            if (line.effect == QLatin1String("Upside down") || line.effect == QLatin1String("Mirror image")) {
                EXPECT_EQ(line.answer[2], -1);
                // The answer is a place, not a colour, so the colour is looked up there in the
                // positive and must match what the flip draws at the question's place.
                EXPECT_EQ(drawn, renderedAt(QStringLiteral("Positive"), line.settings, line.answer[0], line.answer[1]));
                // Equal colours alone prove little, since whole blocks share one colour. A mirror
                // image must also keep the row and an upside down picture the column: a mirror
                // question at (5, 7) needs an answer in row 7.
                EXPECT_EQ(line.effect == QLatin1String("Mirror image") ? line.answer[1] : line.answer[0],
                          line.effect == QLatin1String("Mirror image") ? line.y : line.x);
            } else {
                EXPECT_EQ(drawn, packColour(line.answer[0], line.answer[1], line.answer[2]));
            }
        }
    }
    // The mix asks about all nine.
    EXPECT_EQ(effects.size(), 9u);
}

TEST_F(ExerciseSheets, EffectsAndSettingsGivenAreTheOnlyOnesAsked)
{
    // The options here are the English spellings of those used elsewhere in these tests, so both
    // are exercised. An effect can be given by name or by number; the 8 is expected to come out as
    // edge lines.
    const BatchRun run = runBatch({picture, QStringLiteral("--exercises"), QStringLiteral("6"), QStringLiteral("--seed"),
                                   QStringLiteral("5"), QStringLiteral("-e"), QStringLiteral("erosion"), QStringLiteral("-e"),
                                   QStringLiteral("8"), QStringLiteral("--erosion"), QStringLiteral("2"), QStringLiteral("--brightness"),
                                   QStringLiteral("10"), QStringLiteral("--sheet"), path("e")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const auto lines = keyLines(contents(QDir(path("e")).filePath(QStringLiteral("ders resmi-cevaplar.csv"))));
    // Fatal, since with no lines the loop below would check nothing.
    ASSERT_EQ(lines.size(), 6u);
    std::set<QString> effects;
    for (const KeyLine &line : lines) {
        effects.insert(line.effect);
        if (line.effect == QLatin1String("Erosion")) {
            // The key spells out the colour settings that were left at 0 as well as the two that
            // were given, so its line can be run again without knowing the defaults.
            EXPECT_EQ(line.settings.join(u' '), QStringLiteral("--erosion 2 --brightness 10 --red 0 --green 0 --blue 0"));
        } else {
            // Erosion and brightness were given for the run, but edge lines must not list them.
            EXPECT_EQ(line.settings, QStringList());
        }
    }
    // Both effects must turn up among the six questions. The extra parentheses keep the comma
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ(effects, (std::set<QString>{QStringLiteral("Erosion"), QStringLiteral("Edge lines")}));
}

TEST_F(ExerciseSheets, AClassSetIsNumberedEachSheetWithItsOwnQuestionsAndKey)
{
    const BatchRun run = runBatch({picture, QStringLiteral("--alistirma"), QStringLiteral("4"), QStringLiteral("--ogrenci"),
                                   QStringLiteral("12"), QStringLiteral("--tohum"), QStringLiteral("9"), QStringLiteral("--sayfa"),
                                   path("sinif")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Twelve students with three files each: the sheet, the key page and the key's CSV.
    EXPECT_EQ(QDir(path("sinif")).entryList(QDir::Files).size(), 36);
    std::set<QByteArray> keys;
    for (int n = 1; n <= 12; ++n) {
        // Numbers are padded to two digits here, 1 giving "ders resmi-01". The set of three in a
        // later test has names without padding, so the width follows the size of the class.
        const QString base = QStringLiteral("ders resmi-%1").arg(n, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(base.toStdString());
        EXPECT_TRUE(QFileInfo::exists(QDir(path("sinif")).filePath(base + QStringLiteral("-alistirma.html"))));
        EXPECT_TRUE(QFileInfo::exists(QDir(path("sinif")).filePath(base + QStringLiteral("-cevaplar.html"))));
        const QByteArray key = contents(QDir(path("sinif")).filePath(base + QStringLiteral("-cevaplar.csv")));
        EXPECT_EQ(keyLines(key).size(), 4u);
        keys.insert(key);
    }
    // A set drops duplicates, so twelve entries mean that no two students share a key.
    EXPECT_EQ(keys.size(), 12u);
}

TEST_F(ExerciseSheets, ThePagesAreValidHtmlWhateverThePictureIsCalled)
{
    // Empty when the tool isn't installed; the text checks then run without it.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // Each name carries something with a meaning of its own in a link or in HTML: a space, a
    // fragment mark, a percent sign, a query mark, an ampersand and a tag.
    for (const QString &name : {QStringLiteral("iki kelime"), QStringLiteral("foto#1"), QStringLiteral("yüzde%50"), QStringLiteral("soru?"),
                                QStringLiteral("a&b"), QStringLiteral("<b>kalın")}) {
        SCOPED_TRACE(name.toStdString());
        const QString file = path(name + QStringLiteral(".bmp"));
        ASSERT_EQ(savePicture(makePicture(20, 16, lessonPicture), file), QString());
        const QString folder = path(QStringLiteral("sayfa"));
        // No seed is given, so the checks below must hold for any choice of questions.
        const BatchRun run = runBatch({file, QStringLiteral("--alistirma"), QStringLiteral("5"), QStringLiteral("--sayfa"), folder});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const QString sheet = QDir(folder).filePath(name + QStringLiteral("-alistirma.html"));
        const QString key = QDir(folder).filePath(name + QStringLiteral("-cevaplar.html"));
        for (const QString &page : {sheet, key}) {
            const QString text = QString::fromUtf8(contents(page));
            EXPECT_TRUE(text.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"tr\">")));
            // The name has to appear escaped: "a&b.bmp" as "a&amp;b.bmp", and the tag in the last
            // name as text.
            EXPECT_TRUE(text.contains((name + QStringLiteral(".bmp")).toHtmlEscaped()));
            EXPECT_TRUE(text.contains(QStringLiteral("@page{size:A4")));
            EXPECT_EQ(text.count(QStringLiteral("<div class=\"question\">")), 5);
            if (!xmllint.isEmpty()) {
                QProcess lint;
                lint.start(xmllint, {QStringLiteral("--html"), QStringLiteral("--noout"), page});
                ASSERT_TRUE(lint.waitForFinished(30000));
                EXPECT_EQ(lint.exitCode(), 0);
                // The tool writes its complaints to standard error, so that has to be empty as
                // well as the exit code 0.
                EXPECT_EQ(QString::fromUtf8(lint.readAllStandardError()), QString());
            }
        }
        // The sheet holds no answer; the key links to its sheet by a relative address.
        EXPECT_FALSE(QString::fromUtf8(contents(sheet)).contains(QStringLiteral("Cevap")));
        static const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
        const QRegularExpressionMatch match = link.match(QString::fromUtf8(contents(key)));
        ASSERT_TRUE(match.hasMatch());
        // Parsing as a URL shows a badly encoded link. A bare "foto#1" would end its path at
        // "foto", and a bare "%50" would decode to "P", so the percent sign has to be written as
        // "%25" to come back as itself.
        EXPECT_EQ(QUrl(match.captured(1)).path(QUrl::FullyDecoded), name + QStringLiteral("-alistirma.html"));
        // The next name uses the same folder, so it starts without this one's pages.
        EXPECT_TRUE(QDir(folder).removeRecursively());
    }
}

TEST_F(ExerciseSheets, AWrongRequestIsAUsageError)
{
    const QString folder = path("yok");
    const struct
    {
        const char *name;
        QStringList words;
        // A piece of the error text that shows which rule refused the request: the allowed range,
        // the option that is missing or the word not understood.
        const char *said;
    } cases[] = {
        {"no questions", {picture, "--alistirma", "0", "--sayfa", folder}, "1 ile 200"},
        {"too many students", {picture, "--alistirma", "3", "--ogrenci", "101", "--sayfa", folder}, "1 ile 100"},
        {"a seed that is no number", {picture, "--alistirma", "3", "--tohum", "-1", "--sayfa", folder}, "4294967295"},
        {"no folder", {picture, "--alistirma", "3"}, "--sayfa"},
        {"two pictures", {picture, picture, "--alistirma", "3", "--sayfa", folder}, "bir resim"},
        {"an unknown effect", {picture, "--alistirma", "3", "-e", "erosion", "-e", "bulanik", "--sayfa", folder}, "bulanik"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRun run = runBatch(c.words);
        // Exit code 2 is the usage error, here and for the summary's refused option.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.errors.contains(QLatin1String(c.said))) << run.errors.toStdString();
        // The refusal must come before anything is created. The cases share this folder name, so
        // one that left it behind would fail the later ones too.
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
}

// The student's sheet carries a code, never the seed that would print its
// key; the key carries the same code and the seed. Each sheet of a class
// set has its own code.
TEST_F(ExerciseSheets, TheSheetCarriesACodeTheKeyCarriesAndNoSeed)
{
    const BatchRun run = runBatch({picture, QStringLiteral("--alistirma"), QStringLiteral("3"), QStringLiteral("--ogrenci"),
                                   QStringLiteral("3"), QStringLiteral("--tohum"), QStringLiteral("77123"), QStringLiteral("--sayfa"),
                                   path("kod")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QRegularExpression code(QStringLiteral("Sayfa kodu ([A-HJ-NP-Z2-9]{3}-[A-HJ-NP-Z2-9]{3})"));
    std::set<QString> codes;
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const QString base = QDir(path("kod")).filePath(QStringLiteral("ders resmi-%1").arg(n));
        const QString sheet = QString::fromUtf8(contents(base + QStringLiteral("-alistirma.html")));
        const QString key = QString::fromUtf8(contents(base + QStringLiteral("-cevaplar.html")));
        const QRegularExpressionMatch onSheet = code.match(sheet), onKey = code.match(key);
        ASSERT_TRUE(onSheet.hasMatch()) << sheet.left(600).toStdString();
        ASSERT_TRUE(onKey.hasMatch());
        EXPECT_EQ(onSheet.captured(1), onKey.captured(1));
        EXPECT_FALSE(sheet.contains(QStringLiteral("77123")));
        // The word for the seed is kept off the sheet too, not just its number, in capitals or
        // small letters.
        EXPECT_FALSE(sheet.contains(QStringLiteral("ohum"), Qt::CaseInsensitive));
        // Every student's key shows the one seed given for the whole class, not a number of its
        // own.
        EXPECT_TRUE(key.contains(QStringLiteral("tohum 77123")));
        codes.insert(onSheet.captured(1));
    }
    // The seed is shared, so the codes can differ only if the sheet's place in the set counts
    // towards them.
    EXPECT_EQ(codes.size(), 3u);
}

// goruntu-toplu --sonuclar: a page for each class from its results files,
// the broken line told by its file and number, the run not stopped by it.
TEST_F(ExerciseSheets, TheResultsSummaryWritesAPageAClassAndTellsBrokenLines)
{
    // The two results files have the same name, so the folder is what tells the classes apart, and
    // the pages are named after it.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("7-A")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("7-B")));
    // The columns come from the program's own header, so the test's rows keep the right width when
    // a column is added. Trimming takes the line end off the last name.
    const QStringList columns = QString::fromUtf8(practiceResultsHeader()).trimmed().split(QLatin1Char(','));
    // Builds a full-width row with "x" in every cell the test doesn't care about, then sets five
    // cells by column name. The header must contain those names, as indexOf gives -1 for one it
    // lacks, and the values must hold no comma, since nothing is quoted.
    const auto row = [&](const char *name, const char *code) {
        QStringList cells(columns.size(), QStringLiteral("x"));
        cells[columns.indexOf(QStringLiteral("ad"))] = QString::fromUtf8(name);
        cells[columns.indexOf(QStringLiteral("efekt"))] = QStringLiteral("Erozyon");
        cells[columns.indexOf(QStringLiteral("ipucu"))] = QStringLiteral("1");
        cells[columns.indexOf(QStringLiteral("sonuc_kodu"))] = QString::fromLatin1(code);
        cells[columns.indexOf(QStringLiteral("yanilgi"))] = QString();
        return cells.join(QLatin1Char(',')).toUtf8() + '\n';
    };
    // The file is closed when the lambda returns, so its bytes are written out before the program
    // reads them. A failed ASSERT leaves only the lambda, not the test.
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(QStringLiteral("7-A/alistirma-sonuclari.csv"), practiceResultsHeader() + row("Şule", "ilk_denemede_dogru") + "kırık\n");
    write(QStringLiteral("7-B/alistirma-sonuclari.csv"), practiceResultsHeader() + row("Can", "yanlis"));
    const BatchRun run = runBatch({QStringLiteral("--sonuclar"), path("7-A/alistirma-sonuclari.csv"), path("7-B/alistirma-sonuclari.csv"),
                                   QStringLiteral("--sayfa"), path("ozet")});
    // A broken line is told on standard error but doesn't make the run a failure.
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("alistirma-sonuclari.csv:3: 1 hücre var, başlıkta %1").arg(columns.size())))
        << run.errors.toStdString();
    const QString a = QString::fromUtf8(contents(path("ozet/7-A-ozet.html")));
    const QString b = QString::fromUtf8(contents(path("ozet/7-B-ozet.html")));
    // The good row beside the broken line must still be counted, and the other class's pupil must
    // not slip into this page.
    EXPECT_TRUE(a.contains(QStringLiteral("Şule")));
    EXPECT_FALSE(a.contains(QStringLiteral("Can")));
    EXPECT_TRUE(b.contains(QStringLiteral("Can")));
    // An option the summary does not read is refused.
    EXPECT_EQ(runBatch({QStringLiteral("--sonuclar"), path("7-B/alistirma-sonuclari.csv"), QStringLiteral("-e"), QStringLiteral("2"),
                        QStringLiteral("--sayfa"), path("ozet2")})
                  .exitCode,
              2);
}

namespace {

// A mixed sheet (no settings given) asks erosion at both of its levels,
// one pass and deep, and every other effect at its own level: the levels
// come from the practice entries, erosion's two being its alone.
TEST(MixedExerciseSheets, EachEffectIsAskedAtTheLevelsOfItsOwn)
{
    // This test calls the sheet maker directly, without a process, because the level of a question
    // is read from the question itself and not from the written files.
    ImageWorkspace workspace;
    fillWorkspace(workspace, 44, 33, lessonPicture);
    const struct
    {
        Effect effect;
        std::set<PracticeLevel> levels;
    } cases[] = {
        {Effect::Erosion, {PracticeLevel::ErosionOnePass, PracticeLevel::ErosionDeep}},
        {Effect::EdgeLines, {PracticeLevel::EdgeLines}},
        {Effect::Negative, {PracticeLevel::PointEffect}},
        {Effect::BlackWhite, {PracticeLevel::ColoursAndDots}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.effect));
        ExerciseRequest request;
        // Only a name for the request: the pixels come from the workspace filled above, and no
        // file is written under it.
        request.picture = QStringLiteral("ders resmi.bmp");
        // Enough questions for both erosion levels to turn up, and the fixed seed makes the
        // outcome the same on every run.
        request.questions = 24;
        request.seed = 4711;
        request.effects = {c.effect};
        std::set<PracticeLevel> asked;
        for (const ExerciseSheet &sheet : exerciseSheets(workspace, request))
            for (const PracticeQuestion &question : sheet.questions) {
                EXPECT_EQ(question.effect(), c.effect);
                asked.insert(question.level);
            }
        // Equality works both ways: a level that is never asked fails, and so does one that
        // belongs to another effect.
        EXPECT_EQ(asked, c.levels);
    }
}

} // namespace
