// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// goruntu-toplu's plan: which picture goes to which files, worked out
// before anything is read or written, without starting the program.

#include "batch/plan.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// toStdString gives UTF-8, so a failed comparison prints Turkish names and messages as readable
// text.
std::string text(const QString &s)
{
    return s.toStdString();
}

// Joined so that a list of one target equals that target's own text. A second, unexpected target
// would bring in the separator and fail the comparison.
std::string text(const QStringList &list)
{
    return list.join(QStringLiteral(" | ")).toStdString();
}

// gtest builds a new fixture for each TEST_F, so every test starts with an empty folder of its own
// and cannot see another's files.
class BatchPlan : public ::testing::Test
{
protected:
    // filePath only joins; it does not resolve "..". The tests that pass "x/../a.bmp" rely on that
    // spelling reaching the code under test unchanged.
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }
    // An empty file: the plan looks at names only, never at contents.
    void touch(const QString &name) const
    {
        // Opening for writing creates the file but not its parent folders, so folder() has to run
        // first for a name with a slash in it. The file is closed when the QFile goes out of
        // scope.
        QFile file(path(name));
        // A failed ASSERT returns from this helper only; the test that called it goes on with the
        // failure recorded.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << text(name);
    }
    // mkpath makes missing parents too, and succeeds when the folder is already there.
    void folder(const QString &name) const { ASSERT_TRUE(QDir(dir.path()).mkpath(name)); }

    // Builds full paths under the temporary folder without creating anything, so a test can plan
    // for pictures that do not exist.
    std::vector<NativePath> paths(std::initializer_list<const char *> names) const
    {
        std::vector<NativePath> out;
        for (const char *name : names)
            out.push_back(nativePath(path(QString::fromUtf8(name))));
        return out;
    }
    // One list per planned output, in plan order: a single target for an ordinary effect, five for
    // black and white.
    static std::vector<QStringList> targetsOf(const std::vector<PlannedOutput> &plan)
    {
        std::vector<QStringList> out;
        for (const PlannedOutput &output : plan)
            out.push_back(output.targets);
        return out;
    }
    static std::vector<bool> renamedOf(const std::vector<PlannedOutput> &plan)
    {
        std::vector<bool> out;
        for (const PlannedOutput &output : plan)
            out.push_back(output.renamed);
        return out;
    }

    // Its destructor removes the folder and whatever the test put in it.
    QTemporaryDir dir;
};

TEST_F(BatchPlan, AFolderGivesItsPictureFilesByNameWhateverTheirCase)
{
    // Creates "girdi" on the way, which the touch calls below need.
    folder("girdi/f.bmp"); // a folder, though it is named like a picture
    // The capitals are mixed so that plain byte order would fail: it would put "B.bmp" and
    // "E.jpeg" before "a.Gif". "e.txt" has to be left out.
    for (const char *name : {"girdi/c.JPG", "girdi/B.bmp", "girdi/a.Gif", "girdi/d.png", "girdi/E.jpeg", "girdi/e.txt", "tek.png"})
        touch(name);
    // "girdi" is given twice and its five pictures are expected twice: inputs are not merged. With
    // "tek.png" and the absent "yok.bmp" that makes 5 + 1 + 1 + 5 = 12 names, in the order of the
    // inputs.
    const std::vector<NativePath> pictures = picturesOf({path("girdi"), path("tek.png"), path("yok.bmp"), path("girdi")});
    QStringList names;
    for (const NativePath &picture : pictures)
        names << shown(picture);
    // Every extension the readers read, .png and .jpeg too; a file named as
    // an input is taken whatever its name, or even if it is not there:
    // reading it tells what is wrong with it.
    EXPECT_EQ(names, (QStringList{path("girdi/a.Gif"), path("girdi/B.bmp"), path("girdi/c.JPG"), path("girdi/d.png"), path("girdi/E.jpeg"),
                                  path("tek.png"), path("yok.bmp"), path("girdi/a.Gif"), path("girdi/B.bmp"), path("girdi/c.JPG"),
                                  path("girdi/d.png"), path("girdi/E.jpeg")}));
}

TEST_F(BatchPlan, APictureFoundInAFolderIsToldAsListedOneNamedOnTheCommandLineIsNot)
{
    folder("girdi");
    for (const char *name : {"girdi/b.bmp", "girdi/a.gif", "tek.bmp"})
        touch(name);
    // Filled in step with the returned pictures, one flag for each: "tek.bmp" false, the folder's
    // "a.gif" and "b.bmp" true, "yok.bmp" false.
    std::vector<bool> listed;
    const std::vector<NativePath> pictures = picturesOf({path("tek.bmp"), path("girdi"), path("yok.bmp")}, &listed);
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_EQ(listed, (std::vector<bool>{false, true, true, false}));
    // Either way each input is known as one, by any path that reaches it.
    const InputFiles inputs(pictures, listed);
    EXPECT_TRUE(inputs.contains(path("girdi/a.gif")));
    // "girdi" exists, so the path through ".." leads to the same file although its text differs.
    EXPECT_TRUE(inputs.contains(path("girdi/../girdi/b.bmp")));
    EXPECT_TRUE(inputs.contains(path("tek.bmp")));
    EXPECT_FALSE(inputs.contains(path("girdi/c.bmp")));
}

TEST(BatchNames, BytesThatAreNotUtf8AreShownEscapedAndKeptInTheOutputsName)
{
    // Bytes that do not form valid UTF-8 are expected as \xHH in lower-case hex, one escape per
    // byte, with the valid text around them left alone: "x\xE2\x82" is a three-byte character
    // without its last byte, so "x" stays and both other bytes are escaped. The overlong slash is
    // written as two literals because "b" is a hex digit and would otherwise be read as part of
    // the escape before it.
    const struct
    {
        const char *name;
        std::string bytes;
        QString shown;
    } cases[] = {
        {"UTF-8", "çiçek.bmp", QStringLiteral("çiçek.bmp")},
        {"Latin-5", "lat\xFDn5.bmp", QStringLiteral("lat\\xfdn5.bmp")},
        {"four bytes", "\xF0\x9F\x8C\xBB.bmp", QString::fromUtf8("\xF0\x9F\x8C\xBB.bmp")},
        {"an overlong slash",
         "a\xC0\xAF"
         "b",
         QStringLiteral("a\\xc0\\xafb")},
        {"a surrogate", "\xED\xA0\x80", QStringLiteral("\\xed\\xa0\\x80")},
        {"cut short", "x\xE2\x82", QStringLiteral("x\\xe2\\x82")},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", QStringLiteral("\\xf4\\x90\\x80\\x80")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(NativePath(c.bytes)), c.shown);
        // A folder's output: the input's stem byte for byte, the new extension after it.
        const std::vector<PlannedOutput> plan = planOutputs({NativePath("/girdi") / (c.bytes + ".x")}, "/cikti", false, ".png", false);
        // The sizes are asserted before anything is indexed, since [0] on an empty vector is
        // undefined.
        ASSERT_EQ(plan.size(), 1u);
        ASSERT_EQ(plan[0].files.size(), 1u);
        // Compared as native bytes, because going through QString would not keep invalid ones. For
        // the Latin-5 case the input "lat\xFDn5.bmp.x" loses only ".x" and gains ".png".
        EXPECT_EQ(plan[0].files[0].native(), "/cikti/" + c.bytes + ".png");
    }
}

TEST_F(BatchPlan, InputsOfOneStemTakeTheNextFreeNameInInputOrder)
{
    struct Case
    {
        // The expected files are relative to "cikti", and files and renamed run parallel to
        // pictures.
        const char *name;
        std::vector<NativePath> pictures;
        QStringList files;
        std::vector<bool> renamed;
    };
    // Names are handed out one input at a time, and a taken name is compared without regard to
    // case. In the third case "a-2" and "a" go to the first two inputs as their own; the last "a"
    // finds both taken and becomes "a-3". In the second case "a-2" is already gone, so the picture
    // of that name counts on from its own stem: "a-2-2".
    const Case cases[] = {
        {"a stem in two folders, in any case",
         paths({"x/a.bmp", "y/A.gif", "z/a.jpg"}),
         {"a.png", "A-2.png", "a-3.png"},
         {false, true, true}},
        // "a-2" is the second a's name before it is the third picture's own.
        {"a renamed output takes a later input's own name",
         paths({"x/a.bmp", "y/a.bmp", "z/a-2.bmp"}),
         {"a.png", "a-2.png", "a-2-2.png"},
         {false, true, true}},
        {"an earlier input keeps its own name",
         paths({"z/a-2.bmp", "x/a.bmp", "y/a.bmp"}),
         {"a-2.png", "a.png", "a-3.png"},
         {false, false, true}},
        {"only the last extension goes",
         paths({"x/a.b.bmp", "x/a.b.gif", "x/a.gif"}),
         {"a.b.png", "a.b-2.png", "a.png"},
         {false, true, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PlannedOutput> plan = planOutputs(c.pictures, path("cikti"), false, QStringLiteral(".png"), false);
        ASSERT_EQ(plan.size(), c.files.size());
        // The index is added to the message to tell which picture of the case failed.
        for (std::size_t n = 0; n < plan.size(); ++n)
            EXPECT_EQ(text(plan[n].targets), text(path("cikti/" + c.files[qsizetype(n)]))) << n;
        // The flag is set only where the name differs from the input's own stem, so an input that
        // is itself called "a-2" is not marked.
        EXPECT_EQ(renamedOf(plan), c.renamed);
    }
}

TEST_F(BatchPlan, AFileOutputIsWrittenAsGivenAFolderOutputAsAFullPath)
{
    const std::vector<NativePath> one = paths({"girdi/resim.jpg"});
    // The one file keeps the spelling of -o; a folder's files are under its full path.
    EXPECT_EQ(targetsOf(planOutputs(one, "cikti.bmp", true, ".bmp", false)), std::vector<QStringList>{{"cikti.bmp"}});
    // A relative folder is resolved against the working directory, so the expected path is worked
    // out the same way and not written down.
    EXPECT_EQ(targetsOf(planOutputs(one, "cikti", false, ".bmp", false)),
              std::vector<QStringList>{{QDir("cikti").absolutePath() + "/resim.bmp"}});
    // The ".." stays in the target: a file output is not even tidied.
    EXPECT_EQ(targetsOf(planOutputs(one, path("x/../cikti.png"), true, ".png", false)), std::vector<QStringList>{{path("x/../cikti.png")}});
}

TEST_F(BatchPlan, BlackAndWhiteWritesFiveFilesUnderEachName)
{
    // Into a folder: the five after each picture's stem, the second a after "a-2".
    const std::vector<PlannedOutput> folderPlan = planOutputs(paths({"x/a.bmp", "y/a.jpg"}), path("cikti"), false, ".bmp", true);
    // Builds the expected names for one stem. The number for a repeated stem comes before the
    // part, as in "a-2-orijinal.bmp".
    const auto five = [&](const QString &stem) {
        QStringList files;
        for (const char *part : {"orijinal", "ortalama", "kirmizi", "yesil", "mavi"})
            files << path(QStringLiteral("cikti/%1-%2.bmp").arg(stem, QLatin1String(part)));
        return files;
    };
    EXPECT_EQ(targetsOf(folderPlan), (std::vector<QStringList>{five("a"), five("a-2")}));
    EXPECT_EQ(renamedOf(folderPlan), (std::vector<bool>{false, true}));

    // To one file: the five after its stem, beside it.
    const std::vector<PlannedOutput> filePlan = planOutputs(paths({"x/a.bmp"}), path("cikti/son.png"), true, ".png", true);
    // The stem here is the output's, "son", and not the input's, "a".
    QStringList files;
    for (const char *part : {"orijinal", "ortalama", "kirmizi", "yesil", "mavi"})
        files << path(QStringLiteral("cikti/son-%1.png").arg(QLatin1String(part)));
    EXPECT_EQ(targetsOf(filePlan), std::vector<QStringList>{files});
}

// std::nullopt stands for an output that was not given and an empty format for one left to the
// default. Fields not set here keep the defaults of BatchOptions.
BatchOptions optionsFor(const QStringList &inputs, const std::optional<QString> &output, const QString &format = {},
                        Effect effect = Effect::Positive)
{
    BatchOptions options;
    options.inputs = inputs;
    options.output = output;
    options.format = format;
    options.run.effect = effect;
    return options;
}

TEST_F(BatchPlan, AnOutputThatCannotBeKeptIsAUsageError)
{
    touch("a.bmp");
    touch("b.bmp");
    folder("bos");
    // Arrays and not literals, because argv holds pointers to non-const char.
    char program[] = "goruntu-toplu", notUtf8[] = "\xFF";
    char *argv[] = {program, notUtf8};
    // The invalid byte goes through wordsOf, so planPictures gets it in the form that function
    // gives such a word; a QString made here from UTF-8 would have lost the byte.
    const QString rawOutput = wordsOf(2, argv)[1];
    struct Case
    {
        const char *name;
        BatchOptions options;
        QString message;
    };
    // Several cases hold two mistakes at once and so fix the order of the checks: missing pictures
    // come before a bad output name, and a bad extension before the number of pictures. "x.tiff"
    // with two pictures is therefore told as a bad extension, not as one file for two.
    const Case cases[] = {
        {"no input", optionsFor({}, path("c")), "Girdi ve çıktı gerekli; “goruntu-toplu --yardim” yardım verir."},
        {"a folder without pictures", optionsFor({path("bos")}, path("c")),
         "Girdi ve çıktı gerekli; “goruntu-toplu --yardim” yardım verir."},
        {"no output", optionsFor({path("a.bmp")}, std::nullopt), "Girdi ve çıktı gerekli; “goruntu-toplu --yardim” yardım verir."},
        {"an output that is not UTF-8", optionsFor({path("a.bmp")}, rawOutput), "--cikti: çıktının adı geçerli UTF-8 olmalı."},
        {"no input before an output that is not UTF-8", optionsFor({path("bos")}, rawOutput),
         "Girdi ve çıktı gerekli; “goruntu-toplu --yardim” yardım verir."},
        {"a GIF file", optionsFor({path("a.bmp")}, "x.gif"),
         "--cikti: “x.gif” yazılamaz; tek dosya .bmp ya da .png olmalı, çok dosya için bir klasör verin."},
        {"a JPEG file in capitals", optionsFor({path("a.bmp")}, "x.JPG"),
         "--cikti: “x.JPG” yazılamaz; tek dosya .bmp ya da .png olmalı, çok dosya için bir klasör verin."},
        {"its extension before the count", optionsFor({path("a.bmp"), path("b.bmp")}, "x.tiff"),
         "--cikti: “x.tiff” yazılamaz; tek dosya .bmp ya da .png olmalı, çok dosya için bir klasör verin."},
        {"one file for two pictures", optionsFor({path("a.bmp"), path("b.bmp")}, "tek.png"),
         "--cikti: “tek.png” tek bir dosya, ama 2 resim var; bir klasör verin."},
        {"an unknown format for a folder", optionsFor({path("a.bmp")}, path("c"), "gif"),
         "--bicim: “gif” bilinmiyor; bmp ya da png olmalı."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto planned = planPictures(c.options);
        const UsageError *error = std::get_if<UsageError>(&planned);
        // Ends the test when a plan came back instead of an error, before the null pointer is used
        // below.
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(text(error->message), text(c.message));
        EXPECT_EQ(error->exitStatus, 2);
    }
}

TEST_F(BatchPlan, TheOutputNamesAFileOrAFolderAndItsFormat)
{
    touch("a.bmp");
    // A folder that already exists under a picture's name; it shows that what is on disk decides
    // before the extension does.
    folder("klasor.bmp");
    struct Case
    {
        const char *name;
        BatchOptions options;
        bool toFile;
        const char *format;
        QString target;
    };
    // The format "gif" is refused for a folder in the test above, but goes unnoticed here because
    // a file's extension alone sets its format. Format names and extensions are accepted in
    // capitals and come out in lower case.
    const Case cases[] = {
        {"a BMP file", optionsFor({path("a.bmp")}, path("b.bmp")), true, "bmp", path("b.bmp")},
        {"a PNG file in capitals", optionsFor({path("a.bmp")}, path("B.PNG")), true, "png", path("B.PNG")},
        {"--bicim has no say over a file", optionsFor({path("a.bmp")}, path("b.bmp"), "gif"), true, "bmp", path("b.bmp")},
        {"a folder, BMP unless told", optionsFor({path("a.bmp")}, path("c")), false, "bmp", path("c/a.bmp")},
        {"a folder in PNG", optionsFor({path("a.bmp")}, path("c"), "PNG"), false, "png", path("c/a.png")},
        {"a folder named like a picture", optionsFor({path("a.bmp")}, path("klasor.bmp")), false, "bmp", path("klasor.bmp/a.bmp")},
        {"a name that is no picture's is a folder", optionsFor({path("a.bmp")}, path("c.txt")), false, "bmp", path("c.txt/a.bmp")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto planned = planPictures(c.options);
        // Records the error's text and moves on, so the remaining cases still run; std::get on the
        // wrong alternative would throw.
        if (const UsageError *error = std::get_if<UsageError>(&planned)) {
            ADD_FAILURE() << text(error->message);
            continue;
        }
        const PicturePlan &plan = std::get<PicturePlan>(planned);
        EXPECT_EQ(plan.toFile, c.toFile);
        EXPECT_EQ(plan.format, QByteArray(c.format));
        ASSERT_EQ(plan.outputs.size(), 1u);
        EXPECT_EQ(text(plan.outputs[0].targets), text(c.target));
    }
    // The effect decides between one file and five.
    const auto blackWhite = planPictures(optionsFor({path("a.bmp")}, path("c"), {}, Effect::BlackWhite));
    ASSERT_TRUE(std::holds_alternative<PicturePlan>(blackWhite));
    EXPECT_EQ(std::get<PicturePlan>(blackWhite).outputs[0].targets.size(), 5);
}

// (Links and second names are refused through the program itself.)
TEST_F(BatchPlan, AnInputIsTheFileItselfNotItsNameOrItsContents)
{
    touch("a.bmp");
    touch("b.bmp");
    // Both files are empty, so the copy matches in contents and differs only in being another
    // file.
    ASSERT_TRUE(QFile::copy(path("a.bmp"), path("kopya.bmp")));
    // "x" has to exist for the system to follow "x/../a.bmp" to the file.
    folder("x");
    const InputFiles inputs(paths({"a.bmp", "yok.bmp"}));
    EXPECT_TRUE(inputs.contains(path("a.bmp")));
    EXPECT_TRUE(inputs.contains(path("x/../a.bmp")));
    EXPECT_FALSE(inputs.contains(path("b.bmp")));
    EXPECT_FALSE(inputs.contains(path("yok.bmp"))); // not there: nothing to overwrite
    EXPECT_FALSE(inputs.contains(path("kopya.bmp")));
}

TEST_F(BatchPlan, WorksheetsArePagesInTheirFolder)
{
    folder("x");
    folder("y");
    // Two folders with stems that differ only in case, so the pages meet the same renaming as
    // pictures do: "a.html", then "A-2.html".
    touch("x/a.bmp");
    touch("y/A.gif");
    // No output is given: worksheets are planned from sheetFolder alone.
    BatchOptions options = optionsFor({path("x"), path("y")}, std::nullopt);
    options.request = Request::Worksheets;
    options.sheetFolder = path("sayfalar");
    const auto planned = planWorksheets(options);
    ASSERT_TRUE(std::holds_alternative<WorksheetPlan>(planned));
    const WorksheetPlan &plan = std::get<WorksheetPlan>(planned);
    EXPECT_EQ(targetsOf(plan.pages), (std::vector<QStringList>{{path("sayfalar/a.html")}, {path("sayfalar/A-2.html")}}));
    EXPECT_EQ(renamedOf(plan.pages), (std::vector<bool>{false, true}));

    char program[] = "goruntu-toplu", notUtf8[] = "sayfa\xFF";
    char *argv[] = {program, notUtf8};
    // Only the folder changes; the inputs are still good, so the error can come from nothing else.
    options.sheetFolder = wordsOf(2, argv)[1];
    const auto raw = planWorksheets(options);
    ASSERT_TRUE(std::holds_alternative<UsageError>(raw));
    EXPECT_EQ(text(std::get<UsageError>(raw).message), "--sayfa: klasörün adı geçerli UTF-8 olmalı.");
    // No picture is told first.
    options.inputs = QStringList{path("bos")};
    // Created empty, so it yields no picture. sheetFolder still holds the invalid name, which
    // makes this a check of which error wins.
    folder("bos");
    const auto none = planWorksheets(options);
    ASSERT_TRUE(std::holds_alternative<UsageError>(none));
    EXPECT_EQ(text(std::get<UsageError>(none).message), "Girdi gerekli; “goruntu-toplu --yardim” yardım verir.");
}

} // namespace
