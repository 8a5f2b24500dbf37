// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The laboratory from the batch renderer: its options as every spelling
// gives them, what it writes against the core's own draw, and every
// refusal ending with status 2 and nothing written.

#include "batch/laboratoryoptions.h"
#include "batchprocess.h"
#include "batch/options.h"
#include "effects/laboratory.h"
#include "fixtures.h"
#include "surface/picturefile.h"
#include "workspace/import.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks the batch renderer's laboratory options along two paths: command lines parsed in this
// process, and runs of the program judged by exit code, message and files left. The paths meet
// where the same options go both to runBatch and to parseCommandLine; the parsed run is drawn by
// coreLaboratory and compared with the file the program wrote. Refusals go through expectRefused,
// which works in its own temporary folder, so no case sees another's files. Parsed command lines
// start with the program's name, which the helper here puts before the words of a test.
QStringList line(std::initializer_list<const char *> words)
{
    QStringList out{QStringLiteral("goruntu-toplu")};
    for (const char *word : words)
        out << QString::fromUtf8(word);
    return out;
}

// A usage error is recorded with ADD_FAILURE, since the fatal gtest macros return nothing and
// cannot stand in a function with a result. The test goes on with default options, so a caller
// asserts that laboratory has a value before reading through it.
BatchOptions parsed(std::initializer_list<const char *> words)
{
    const auto options = parseCommandLine(line(words));
    if (const auto *error = std::get_if<UsageError>(&options)) {
        ADD_FAILURE() << error->message.toStdString();
        return {};
    }
    return std::get<BatchOptions>(options);
}

// The core's own draw of `run` on the picture, imported as the window imports it.
QImage coreLaboratory(const QImage &picture, const LaboratoryRun &run)
{
    RendererImport imported(picture);
    // The run draws into picture2 of the import, so it must come before picture2 is read back on
    // the next line.
    laboratoryRun(run, *imported.workspace, DrawTarget(imported.picture2));
    // Cut from the top left corner to the picture's own size, because QImage's comparison also
    // takes width and height into account.
    return toQImage(imported.picture2.Image()).copy(QRect(QPoint(0, 0), picture.size()));
}

} // namespace

TEST(BatchLaboratory, EverySpellingOfTheOptionsGivesTheSameRun)
{
    // Here the first grid, the combination, the divisor and the offset stand as words of their
    // own, while the second grid follows "=". The English line swaps the form for four of them.
    // "-1,0,1,..." and "-3" start with a dash and must still be read as values, not as options.
    const BatchOptions turkish = parsed({"a.png", "--izgara", "-1,0,1,-2,0,2,-1,0,1", "--izgara2=sobel-dikey", "--birlestir", "toplam",
                                         "--bolen", "2", "--ekle", "-3", "-o", "b.png"});
    const BatchOptions english = parsed({"a.png", "--grid=-1,0,1,-2,0,2,-1,0,1", "--grid2", "sobel-dikey", "--combine=sum", "--divisor=2",
                                         "--offset", "-3", "-o", "b.png"});
    for (const BatchOptions *options : {&turkish, &english}) {
        ASSERT_TRUE(options->laboratory.has_value());
        const LaboratorySettings &s = options->laboratory->settings;
        EXPECT_EQ(s.operation, LaboratoryOperation::Grid);
        EXPECT_EQ(s.grid.weights[0], -1);
        // Weights lie row by row: index 5 of -1,0,1,-2,0,2,-1,0,1 is the last of the second row,
        // 2.
        EXPECT_EQ(s.grid.weights[5], 2);
        ASSERT_TRUE(s.secondGrid.has_value());
        // The preset's weight at index 1 is -2 where the typed grid has 0, so this also shows that
        // the two grids were not mixed up.
        EXPECT_EQ(s.secondGrid->weights[1], -2);
        EXPECT_EQ(s.combine, Combine::Sum);
        EXPECT_EQ(s.divisor, 2.0);
        EXPECT_EQ(s.offset, -3);
        // Just the one input: no value given as a separate word was taken for a file.
        EXPECT_EQ(options->inputs, QStringList{"a.png"});
        EXPECT_EQ(options->output, QStringLiteral("b.png"));
    }
    // The options come before the input here and after it above; the place must not matter.
    const BatchOptions median = parsed({"--medyan", "5", "--gurultu", "12.5", "--tohum", "77", "a.png", "-o", "b.png"});
    ASSERT_TRUE(median.laboratory.has_value());
    EXPECT_EQ(median.laboratory->settings.operation, LaboratoryOperation::Median);
    EXPECT_EQ(median.laboratory->settings.medianSize, 5);
    EXPECT_EQ(median.laboratory->noisePercent, 12.5);
    EXPECT_EQ(median.laboratory->seed, 77u);
    const BatchOptions rule = parsed({"--threshold", "R>120&G<80|B>200", "a.png", "-o", "b.png"});
    ASSERT_TRUE(rule.laboratory.has_value());
    EXPECT_EQ(rule.laboratory->settings.operation, LaboratoryOperation::Threshold);
    // The rule is compared through its text form, which sets spaces around & and | and keeps the
    // conditions in the order typed.
    EXPECT_EQ(thresholdRuleText(*rule.laboratory->settings.threshold), "R>120 & G<80 | B>200");
    EXPECT_TRUE(parsed({"--mutlak", "--grid", "laplace", "a.png", "-o", "b.png"}).laboratory->settings.absolute);
    // Without them, no laboratory; after "--" a word is a file.
    EXPECT_FALSE(parsed({"a.png", "-o", "b.png"}).laboratory.has_value());
    EXPECT_EQ(parsed({"-o", "b", "--", "--izgara"}).inputs, QStringList{"--izgara"});
}

TEST(BatchLaboratory, WhatItWritesIsWhatTheCoreDraws)
{
    QTemporaryDir dir;
    // Unequal sides, so that width and height taken for each other would show in the comparison.
    const QImage picture = makePicture(37, 23, variedColour);
    const QString input = QDir(dir.path()).filePath("resim.png");
    ASSERT_TRUE(picture.save(input));
    struct Case
    {
        const char *name;
        QStringList options;
    };
    // The noise case fixes its seed at 9: the program and the draw in this process are separate
    // runs, and they can agree pixel for pixel only if both start from the same seed. The 5 x 5
    // grid has 25 weights, some negative or with decimals, and its offset and absolute value are
    // applied too.
    const Case cases[] = {
        {"sobel pair", {"--izgara", "sobel-yatay", "--izgara2", "sobel-dikey"}},
        {"decimal 5 x 5", {"--grid=0.5,-1,0,1,0.25,1,1,1,1,1,1,1,-3.5,1,1,1,1,1,1,1,2,0,0,0,2", "--offset", "40", "--absolute"}},
        {"noise then median", {"--gurultu", "20", "--tohum", "9", "--medyan", "3"}},
        {"threshold", {"--esik", "GRI>100|R<30"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString output = QDir(dir.path()).filePath(QStringLiteral("cikti.png"));
        // The cases share one output name. Without this, a run that wrote nothing could be judged
        // by the picture of the case before it.
        QFile::remove(output);
        const BatchRun finished = runBatch(QStringList{input} + c.options + QStringList{"-o", output});
        ASSERT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
        QStringList words{QStringLiteral("goruntu-toplu"), input, QStringLiteral("-o"), output};
        words += c.options;
        // std::get throws if the words gave a UsageError; the program has already ended with 0 on
        // the same options by now.
        const auto options = std::get<BatchOptions>(parseCommandLine(words));
        const LoadedPicture written = loadPicture(output, QSize(501, 501));
        ASSERT_TRUE(written.ok());
        // QImages of different formats compare as unequal, so the loaded file is brought to RGB32
        // first.
        EXPECT_EQ(written.picture.convertToFormat(QImage::Format_RGB32), coreLaboratory(picture, *options.laboratory));
    }
}

// goruntu-toplu on a picture of a few pixels with `options`, in `language`:
// refused with status 2, its message holding `told`, nothing written.
static void expectRefused(const QStringList &options, const char *language, const char *told)
{
    // Failures below are reported at lines of this helper; the trace tells which row of the
    // caller's table they belong to.
    SCOPED_TRACE(options.join(u' ').toStdString());
    QTemporaryDir dir;
    const QString input = QDir(dir.path()).filePath("resim.png");
    ASSERT_TRUE(makePicture(9, 9, variedColour).save(input));
    const QString output = QDir(dir.path()).filePath("cikti.png");
    // The options go last, so a lone "--izgara" ends the command line with no word after it that
    // could be taken for its value.
    const BatchRun finished = runBatch(QStringList{input, "-o", output} + options, 0, language);
    // These checks do not stop the test, so a wrong status still lets the message and the output
    // be looked at.
    EXPECT_EQ(finished.exitCode, 2);
    EXPECT_TRUE(finished.errors.contains(QString::fromUtf8(told))) << finished.errors.toStdString();
    EXPECT_FALSE(QFile::exists(output));
}

TEST(BatchLaboratory, BadInputIsRefusedWithStatusTwoAndNothingWritten)
{
    struct Case
    {
        QStringList options;
        const char *told; // a part of the message
    };
    // Some rows have a value wrong in itself: eight weights where a grid needs 9 or 25, four
    // conditions where three are allowed. Others have sound values in a wrong company: --tohum
    // without --gurultu, --birlestir without --izgara2, --gurultu with no operation to follow it.
    // The text is searched for within the message, so a few telling words are enough.
    const Case cases[] = {
        {{"--izgara", "1,2,1,2,4,2,1,2"}, "8 ağırlık"},
        {{"--izgara", "1,2,1,2,iki,2,1,2,1"}, "\"iki\" bir sayı değil"},
        {{"--izgara", "ortalama3", "--bolen", "0"}, "Bölen 0 olamaz"},
        {{"--izgara", "ortalama3", "--izgara2", "ortalama5"}, "aynı büyüklükte"},
        {{"--izgara", "ortalama3", "--ekle", "2.5"}, "tam sayı değil"},
        {{"--esik", "R>120&G<"}, "okunamadı"},
        {{"--esik", "R>1|G>2|B>3|R<9"}, "üç koşul"},
        {{"--medyan", "4"}, "3 ya da 5"},
        {{"--izgara", "birim", "--medyan", "3"}, "ya bir ızgara ya da ortanca"},
        {{"--gurultu", "150", "--medyan", "3"}, "0 ile 100"},
        {{"--gurultu", "10"}, "--izgara, --medyan ya da --esik"},
        {{"--tohum", "5", "--medyan", "3"}, "--gurultu"},
        {{"--bolen", "2", "--medyan", "3"}, "yalnız --izgara"},
        {{"--izgara", "birim", "--birlestir", "kok"}, "--izgara2"},
        {{"--izgara", "birim", "--izgara2", "birim", "--birlestir", "carp"}, "kok ya da toplam"},
        {{"--izgara", "birim", "-e", "2"}, "deneyle birlikte"},
        {{"--izgara"}, "bir değer gerekli"},
        {{"--mutlak=1", "--izgara", "birim"}, "değer almaz"},
    };
    for (const Case &c : cases)
        expectRefused(c.options, "tr", c.told);
}

// A value that is wrong, though it might pass for right, is refused with
// status 2: the option as typed and what is wrong, in either language.
TEST(BatchLaboratory, AMalformedValueIsRefusedByTheNameTyped)
{
    // A valid 5 x 5 list by itself: beside the 3 x 3 "birim" only the difference in size is left
    // to refuse, and the message must name the second grid's option.
    const QString twentyFive = QStringLiteral("1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1");
    // Several values would pass if read loosely. "1,,2,3,4,5,6,7,8,9" has ten places but nine
    // numbers, so skipping the empty one would leave a full 3 x 3 grid. The seed 4294967296 is
    // 2^32 and would become 0 if cut to 32 bits; 18446744073709551615 is 2^64 - 1 and would become
    // 4294967295, the largest valid seed. 1e400 is beyond what a double holds.
    const struct
    {
        QStringList options;
        const char *language;
        // Begins with the option as it was typed, so --grid and --izgara expect different messages
        // for the same kind of mistake.
        const char *told;
    } cases[] = {
        // An empty place would shift every weight after it.
        {{"--grid=1,,2,3,4,5,6,7,8,9"},
         "en",
         "--grid: Weight 2 of the grid is empty: a number is missing between two separators (, ; /), at the start or at the end."},
        {{"--izgara=,1,2,3,4,5,6,7,8,9"},
         "tr",
         "--izgara: Izgaranın 1. ağırlığı boş: iki ayırıcının (, ; /) arasında, başta ya da sonda bir sayı eksik."},
        {{"--grid", "1,2,3,4,5,6,7,8,9,"}, "en", "--grid: Weight 10 of the grid is empty"},
        {{"--grid", "0.0000001,2,3,4,5,6,7,8,9"},
         "en",
         "--grid: In the grid 0.0000001 is too fine: a weight takes at most six places after the point."},
        {{"--grid", "birim", "--grid2", twentyFive}, "en", "--grid2: The two grids must be the same size: both 3 × 3 or both 5 × 5."},
        {{"--izgara", "birim", "--izgara2", twentyFive}, "tr", "--izgara2: İki ızgara aynı büyüklükte olmalı"},
        {{"--threshold", "R>1||G<2"},
         "en",
         "--threshold: The threshold rule \"R>1||G<2\" cannot be read: not || but a single |: the conditions are joined by & (AND) or | (OR)."},
        {{"--esik", "R>1&&G<2"},
         "tr",
         "--esik: Eşik kuralı \"R>1&&G<2\" okunamadı: && değil, tek &: koşullar & (VE) ya da | (VEYA) ile bağlanır."},
        {{"--threshold", "R>300"},
         "en",
         "--threshold: The threshold rule \"R>300\" cannot be used: in condition 1, 300 is outside 0 … 255: the channels and the grey "
         "lie between 0 and 255."},
        {{"--esik", "R>5&GRI<-5"},
         "tr",
         "--esik: Eşik kuralı \"R>5&GRI<-5\" kullanılamaz: 2. koşulda -5, 0 … 255 aralığının dışında: kanallar ve gri 0 ile 255 "
         "arasındadır."},
        {{"--grid", "birim", "--offset", "100001"},
         "en",
         "--offset: The offset 100001 is out of range: it must lie between -100000 and 100000."},
        {{"--izgara", "birim", "--ekle", "-100001"},
         "tr",
         "--ekle: Eklenecek değer -100001 aralığın dışında: -100000 ile 100000 arasında olmalı."},
        {{"--grid", "birim", "--divisor", "1e400"}, "en", "--divisor: The divisor 1e400 is too large: it can be at most a million."},
        {{"--izgara", "birim", "--bolen", "0.0000001"},
         "tr",
         "--bolen: Bölen 0.0000001 çok ince: bölen noktadan sonra en çok altı basamak alır."},
        // One range of seeds, the exercise sheets'.
        {{"--noise", "5", "--seed", "4294967296", "--median", "3"},
         "en",
         "--seed: “4294967296” is not valid; it must be a whole number from 0 to 4294967295."},
        {{"--gurultu", "5", "--tohum", "18446744073709551615", "--medyan", "3"},
         "tr",
         "--tohum: “18446744073709551615” geçersiz; 0 ile 4294967295 arasında bir tam sayı olmalı."},
        // The window applies no rule to a median: neither is either dropped.
        {{"--median", "3", "--threshold", "G>128"},
         "en",
         "--threshold: cannot be given with --median: the threshold rule applies to the picture or to a grid's result, not to the "
         "median's."},
        {{"--esik", "G>128", "--medyan", "5"},
         "tr",
         "--esik: --medyan ile birlikte verilemez: eşik kuralı resme ya da bir ızgaranın sonucuna uygulanır, ortancanınkine değil."},
        // An option given by its letter is named by it.
        {{"-e", "blur"}, "en", "-e: “blur” is unknown; it must be an effect's name or 1..9."},
        {{"-e", "bulanik"}, "tr", "-e: “bulanik” bilinmiyor; bir efektin adı ya da 1..9 olmalı."},
    };
    for (const auto &c : cases)
        expectRefused(c.options, c.language, c.told);
}

TEST(BatchLaboratory, EveryPresetByItsTurkishAndItsEnglishName)
{
    for (const GridPresetDescription &preset : gridPresets()) {
        SCOPED_TRACE(preset.word);
        const QString english = QString::fromLatin1(preset.englishWord);
        // Upper case and a leading space must find the preset too. QString::toUpper does not
        // follow the locale, so "i" becomes a plain "I" even on a Turkish system.
        for (const QString &name : {QString::fromLatin1(preset.word), english, english.toUpper(), QStringLiteral(" ") + english}) {
            EXPECT_EQ(gridPresetNamed(name.toStdString()), std::optional<GridPreset>(preset.preset)) << name.toStdString();
            // The name goes to both grids, through an English and a Turkish option on one line.
            // The temporary UTF-8 bytes live until the end of this statement, and the words have
            // been copied into QStrings by then.
            const BatchOptions options = parsed(
                {"a.png", "--grid", name.toUtf8().constData(), "--izgara2", name.toUtf8().constData(), "-o", "b.png"});
            ASSERT_TRUE(options.laboratory.has_value());
            EXPECT_EQ(options.laboratory->settings.grid.weights, preset.grid.weights);
            EXPECT_EQ(options.laboratory->settings.secondGrid->weights, preset.grid.weights);
        }
    }
    // The start shared by two presets is not enough: a name has to match as a whole.
    EXPECT_FALSE(gridPresetNamed("sobel").has_value());
}

// A grid that is a word and not a preset is refused with the presets' names,
// in the language spoken; a list with a word among its numbers keeps its own message.
TEST(BatchLaboratory, AnUnknownPresetIsToldWithThePresetsNames)
{
    // The language of the message follows the language the program runs in, not the word typed:
    // "--grid2=bulanik" under "en" is answered with the English names. In the last row the commas
    // make the value a list, so the complaint is about "x" alone.
    const struct
    {
        QStringList options;
        const char *language;
        const char *told;
    } cases[] = {
        {{"--grid", "sobel-horizontl"},
         "en",
         "--grid: “sobel-horizontl” is neither a list of weights nor a preset; the presets: identity, mean3, mean5, gaussian3, "
         "gaussian5, sharpen, laplacian, sobel-horizontal, sobel-vertical, emboss."},
        {{"--izgara", "sobel yatay"},
         "tr",
         "--izgara: “sobel yatay” ne bir ağırlık listesi ne de hazır bir ızgara; hazır ızgaralar: birim, ortalama3, ortalama5, "
         "gauss3, gauss5, keskin, laplace, sobel-yatay, sobel-dikey, kabartma."},
        {{"--grid", "birim", "--grid2=bulanik"},
         "en",
         "--grid2: “bulanik” is neither a list of weights nor a preset; the presets: identity,"},
        {{"--grid", "1,2,1,2,x,2,1,2,1"}, "en", "In the grid \"x\" is not a number"},
    };
    for (const auto &c : cases)
        expectRefused(c.options, c.language, c.told);
}

TEST(BatchLaboratory, TheHelpTellsEveryLaboratoryOption)
{
    for (const bool english : {false, true}) {
        // Decoded before it is measured: a letter such as "ı" takes two bytes in UTF-8 but counts
        // as one in a QString, so the limit of 79 below is in characters, not bytes.
        const QString help = QString::fromUtf8(laboratoryHelp(english));
        for (const QString &row : help.split(u'\n'))
            EXPECT_LE(row.size(), 79) << row.toStdString();
        // The two arrays are paired by index, and the loop runs over the length of this one. A new
        // option must be added to both, at the same place.
        const char *const turkish[] = {"izgara", "izgara2", "birlestir", "bolen", "ekle", "mutlak", "medyan", "gurultu", "tohum", "esik"};
        const char *const inEnglish[] = {"grid",     "grid2",  "combine", "divisor", "offset",
                                         "absolute", "median", "noise",   "seed",    "threshold"};
        for (std::size_t i = 0; i < std::size(turkish); ++i)
            EXPECT_TRUE(help.contains(QStringLiteral("--") + QLatin1String(english ? inEnglish[i] : turkish[i]))) << turkish[i];
        for (const GridPresetDescription &preset : gridPresets()) {
            // The Turkish preset names are expected in both helps, the English ones only in the
            // English help.
            EXPECT_TRUE(help.contains(QLatin1String(preset.word))) << preset.word;
            if (english) {
                EXPECT_TRUE(help.contains(QLatin1String(preset.englishWord))) << preset.englishWord;
            }
        }
    }
}

TEST(BatchLaboratory, TheWorksheetShowsThePictureTheGridsAndTheResult)
{
    QTemporaryDir dir;
    const QImage picture = makePicture(60, 45, variedColour);
    const QString input = QDir(dir.path()).filePath("resim.png");
    ASSERT_TRUE(picture.save(input));
    const QString folder = QDir(dir.path()).filePath("sayfa");
    // Noise and two grids together make the sheet show its steps: the original, the noisy picture,
    // a picture for each grid and the result. No --birlestir is given, so the default combination
    // is used.
    const QStringList options{"--gurultu", "5", "--tohum", "3", "--izgara", "sobel-yatay", "--izgara2", "sobel-dikey"};
    const BatchRun finished = runBatch(QStringList{input, "--sayfa", folder} + options);
    ASSERT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    const QStringList written = QDir(folder).entryList(QDir::Files, QDir::Name);
    // The whole list is compared, so an extra file fails as well as a missing one. In name order
    // "resim-sayfa.png" comes before "resim.html", as "-" sorts before ".".
    EXPECT_EQ(written, (QStringList{"resim-00-orijinal.png", "resim-01-gurultulu.png", "resim-02-izgara.png", "resim-03-izgara2.png",
                                    "resim-04-sonuc.png", "resim-sayfa.png", "resim.html"}));
    QStringList words{QStringLiteral("goruntu-toplu"), input, QStringLiteral("--sayfa"), folder};
    words += options;
    const auto parsedOptions = std::get<BatchOptions>(parseCommandLine(words));
    const LoadedPicture result = loadPicture(QDir(folder).filePath("resim-04-sonuc.png"), QSize(501, 501));
    ASSERT_TRUE(result.ok());
    // The numbered result is held to the same standard as a plain output file: equal to the core's
    // draw, with noise from the same seed 3.
    EXPECT_EQ(result.picture.convertToFormat(QImage::Format_RGB32), coreLaboratory(picture, *parsedOptions.laboratory));
    // The noisy picture is the laboratory's input: the original beyond the captured area.
    const LoadedPicture noisy = loadPicture(QDir(folder).filePath("resim-01-gurultulu.png"), QSize(501, 501));
    ASSERT_TRUE(noisy.ok());
    EXPECT_EQ(noisy.picture.pixel(0, 7), picture.pixel(0, 7));
    // Together with the pixel above: the left edge keeps the original's colour, yet the picture as
    // a whole has changed, so the noise was really applied.
    EXPECT_NE(noisy.picture.convertToFormat(QImage::Format_RGB32), picture);
    QFile page(QDir(folder).filePath("resim.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // The page writes a grid row by row with " / " between the rows; these are the weights of
    // sobel-yatay.
    EXPECT_TRUE(html.contains(QStringLiteral("-1 0 1 / -2 0 2 / -1 0 1"))) << html.toStdString();
    // The root of the squares is how the two grids' results are joined when the command line does
    // not say.
    EXPECT_TRUE(html.contains(QStringLiteral("√(a² + b²)")));
}
