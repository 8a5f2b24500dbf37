// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// goruntu-toplu's command line read without starting the program.

#include "batch/laboratoryoptions.h"
#include "batch/options.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <functional>
#include <sstream>

namespace {

// toStdString gives UTF-8, the encoding of this source's own literals, so Turkish letters compare
// equal with the expected strings and stay readable in gtest's failure output.
std::string text(const QString &s)
{
    return s.toStdString();
}

// Every field of the options in one line, so that a difference shows where it is.
std::string describeOptions(const BatchOptions &o)
{
    // Two options are compared by comparing their lines, so a field takes part only if it is
    // written here. A new field needs its own piece of text, or a difference in it goes unnoticed
    // by the first test. The exercise counts, the seed and the list of effects are compared one by
    // one in the exercise test instead.
    std::ostringstream out;
    // An output that was given stands in quotes and one that was not is the bare word none, so an
    // empty name, or a file called none, still differs from no output. Inputs are joined with a
    // bar: a.bmp and b.bmp read as [a.bmp|b.bmp], which makes their order part of the comparison.
    out << "request " << int(o.request) << ", inputs [" << text(o.inputs.join(u'|')) << "], output "
        << (o.output ? '"' + text(*o.output) + '"' : std::string("none")) << ", format \"" << text(o.format) << "\", sheets \""
        << text(o.sheetFolder) << "\", effect " << int(o.run.effect) << ", sliders " << o.run.brightness << ' ' << o.run.redFilter << ' '
        << o.run.greenFilter << ' ' << o.run.blueFilter << ", texts " << o.run.mosaicText << ' ' << o.run.lowerText << ' '
        << o.run.upperText << ' ' << o.run.erosionText << ", jobs " << (o.jobs ? std::to_string(*o.jobs) : std::string("none"))
        << ", quiet " << o.quiet << ", verbose " << o.verbose;
    return out.str();
}

// Puts the program's name in front, because parseCommandLine expects the words as main receives
// them, with the first one not an argument. The result holds either the options or the error, so a
// caller has to ask which before it takes one out.
std::variant<BatchOptions, UsageError> parsed(const QStringList &arguments)
{
    return parseCommandLine(QStringList{QStringLiteral("goruntu-toplu")} + arguments);
}

// Each case starts from default options and applies only the change it expects. The whole
// description is then compared, so an option that also altered some other described field would
// fail here too.
TEST(BatchOptions, EveryOptionInItsTurkishAndItsEnglishSpelling)
{
    struct Case
    {
        const char *name;
        QStringList arguments;
        std::function<void(BatchOptions &)> expected; // applied to the defaults
    };
    // Some cases hold a rule beside the spelling. A value may begin with a minus, as in
    // --brightness's -255 under its Turkish name, and +7 is read as 7. With --version -q the
    // expected options are not quiet, and with --yardim a.bmp they have no input: once such a
    // request is recognised, the rest of the line leaves no trace in the result.
    const Case cases[] = {
        {"nothing given", {}, [](BatchOptions &) {}},
        {"-e", {"-e", "Negatif"}, [](BatchOptions &o) { o.run.effect = Effect::Negative; }},
        {"--efekt", {"--efekt", "3"}, [](BatchOptions &o) { o.run.effect = Effect::UpsideDown; }},
        {"--effect", {"--effect", "mirror"}, [](BatchOptions &o) { o.run.effect = Effect::Mirror; }},
        {"--efekt=", {"--efekt=Erozyon"}, [](BatchOptions &o) { o.run.effect = Effect::Erosion; }},
        {"the last -e counts", {"-e", "2", "--effect", "9"}, [](BatchOptions &o) { o.run.effect = Effect::Erosion; }},
        {"--parlaklik", {"--parlaklik", "-255"}, [](BatchOptions &o) { o.run.brightness = -255; }},
        {"--brightness", {"--brightness", "255"}, [](BatchOptions &o) { o.run.brightness = 255; }},
        {"--kirmizi", {"--kirmizi", "12"}, [](BatchOptions &o) { o.run.redFilter = 12; }},
        {"--red", {"--red", "-40"}, [](BatchOptions &o) { o.run.redFilter = -40; }},
        {"--yesil", {"--yesil", "1"}, [](BatchOptions &o) { o.run.greenFilter = 1; }},
        {"--green", {"--green", "-1"}, [](BatchOptions &o) { o.run.greenFilter = -1; }},
        {"--mavi", {"--mavi", "200"}, [](BatchOptions &o) { o.run.blueFilter = 200; }},
        {"--blue", {"--blue", "+7"}, [](BatchOptions &o) { o.run.blueFilter = 7; }},
        // The four texts go to the run as typed: it reads their leading numbers.
        {"--mozaik", {"--mozaik", "7"}, [](BatchOptions &o) { o.run.mosaicText = std::string("7"); }},
        {"--mosaic", {"--mosaic", "3 kare"}, [](BatchOptions &o) { o.run.mosaicText = std::string("3 kare"); }},
        {"--alt-sinir", {"--alt-sinir", "10"}, [](BatchOptions &o) { o.run.lowerText = std::string("10"); }},
        {"--lower", {"--lower", "x"}, [](BatchOptions &o) { o.run.lowerText = std::string("x"); }},
        {"--ust-sinir", {"--ust-sinir", "200"}, [](BatchOptions &o) { o.run.upperText = std::string("200"); }},
        {"--upper", {"--upper", ""}, [](BatchOptions &o) { o.run.upperText = std::string(""); }},
        {"--erozyon", {"--erozyon", "1"}, [](BatchOptions &o) { o.run.erosionText = std::string("1"); }},
        {"--erosion", {"--erosion", "12"}, [](BatchOptions &o) { o.run.erosionText = std::string("12"); }},
        {"-o", {"-o", "cikti"}, [](BatchOptions &o) { o.output = "cikti"; }},
        {"--cikti", {"--cikti", "a.png"}, [](BatchOptions &o) { o.output = "a.png"; }},
        {"--output", {"--output", "b.bmp"}, [](BatchOptions &o) { o.output = "b.bmp"; }},
        {"--bicim as given", {"--bicim", "PNG"}, [](BatchOptions &o) { o.format = "PNG"; }},
        {"--format", {"--format", "bmp"}, [](BatchOptions &o) { o.format = "bmp"; }},
        {"-j", {"-j", "1"}, [](BatchOptions &o) { o.jobs = 1; }},
        {"--is-sayisi", {"--is-sayisi", "1024"}, [](BatchOptions &o) { o.jobs = 1024; }},
        {"--jobs", {"--jobs", "7"}, [](BatchOptions &o) { o.jobs = 7; }},
        {"--sayfa",
         {"--sayfa", "sayfalar"},
         [](BatchOptions &o) {
             // Naming a folder for the sheets also changes the request, so both fields are
             // expected to move together.
             o.request = Request::Worksheets;
             o.sheetFolder = "sayfalar";
         }},
        {"--sheet=",
         {"--sheet=pages"},
         [](BatchOptions &o) {
             o.request = Request::Worksheets;
             o.sheetFolder = "pages";
         }},
        {"-q", {"-q"}, [](BatchOptions &o) { o.quiet = true; }},
        {"--sessiz", {"--sessiz"}, [](BatchOptions &o) { o.quiet = true; }},
        {"--quiet", {"--quiet"}, [](BatchOptions &o) { o.quiet = true; }},
        {"-v", {"-v"}, [](BatchOptions &o) { o.verbose = true; }},
        {"--ayrintili", {"--ayrintili"}, [](BatchOptions &o) { o.verbose = true; }},
        {"--verbose", {"--verbose"}, [](BatchOptions &o) { o.verbose = true; }},
        {"--surum", {"--surum"}, [](BatchOptions &o) { o.request = Request::Version; }},
        {"--version", {"--version", "-q"}, [](BatchOptions &o) { o.request = Request::Version; }},
        {"-h", {"-h"}, [](BatchOptions &o) { o.request = Request::Help; }},
        {"--yardim", {"--yardim", "a.bmp"}, [](BatchOptions &o) { o.request = Request::Help; }},
        // Help is answered before any value is looked at.
        {"--help before a wrong value", {"--help", "-j", "0", "-e", "99"}, [](BatchOptions &o) { o.request = Request::Help; }},
        {"inputs in their order",
         {"b.bmp", "-o", "x", "klasor", "--", "-c.bmp"},
         [](BatchOptions &o) {
             // Inputs may stand on both sides of an option: x belongs to -o and is not counted
             // among them. The bare -- is dropped, and what follows it is an input even with a
             // leading minus, which is how -c.bmp gets in.
             o.inputs = {"b.bmp", "klasor", "-c.bmp"};
             o.output = "x";
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = parsed(c.arguments);
        // A refused line is reported with its message and the loop goes on, so one run shows the
        // failures of the other cases as well. Without the continue, the std::get below would
        // throw on a variant that holds the error.
        if (const UsageError *error = std::get_if<UsageError>(&result)) {
            ADD_FAILURE() << text(error->message);
            continue;
        }
        // Built anew in each turn, so that no change made for one case reaches the next.
        BatchOptions expected;
        c.expected(expected);
        EXPECT_EQ(describeOptions(std::get<BatchOptions>(result)), describeOptions(expected));
    }
}

// The messages are compared whole, quotation marks and punctuation included, so rewording one in
// the parser means changing it here as well. Numeric ranges are tried just outside their ends, 0
// and 1025 for the jobs, 256 and -256 for the sliders, while the accepted ends 1, 1024, 255 and
// -255 stand in the test above.
TEST(BatchOptions, AWrongCommandLineIsItsMessageAndStatusTwo)
{
    struct Case
    {
        const char *name;
        QStringList arguments;
        const char *message;
    };
    // Where an option has several spellings, the message takes the last one typed before a bare
    // --. So --blue 1 --mavi=300 complains about --mavi, but in --blue 300 -- --mavi the last word
    // is an input and the complaint stays with --blue.
    const Case cases[] = {
        {"unknown options", {"a.bmp", "--bilinmeyen", "-x"}, "Bilinmeyen seçenek: bilinmeyen, x; “goruntu-toplu --yardim” yardım verir."},
        {"-o without its value", {"a.bmp", "-o"}, "“-o” seçeneğinin ardından bir değer gerekli."},
        {"--effect without its value", {"--effect"}, "“--effect” seçeneğinin ardından bir değer gerekli."},
        {"a value for a switch", {"--quiet=1"}, "“--quiet” seçeneği değer almaz."},
        {"-j 0", {"-j", "0"}, "-j: “0” geçersiz; 1 ile 1024 arasında bir tam sayı olmalı."},
        {"-j 1025", {"--jobs", "1025"}, "--jobs: “1025” geçersiz; 1 ile 1024 arasında bir tam sayı olmalı."},
        {"-j -1", {"--is-sayisi", "-1"}, "--is-sayisi: “-1” geçersiz; 1 ile 1024 arasında bir tam sayı olmalı."},
        {"-j not a number", {"-j", "dört"}, "-j: “dört” geçersiz; 1 ile 1024 arasında bir tam sayı olmalı."},
        // The test build has ten effects: 10 is sepia's, 11 none.
        {"effect 11", {"-e", "11"}, "-e: “11” bilinmiyor; bir efektin adı ya da 1..10 olmalı."},
        {"effect 0", {"-e", "0"}, "-e: “0” bilinmiyor; bir efektin adı ya da 1..10 olmalı."},
        {"effect 99", {"--effect", "99"}, "--effect: “99” bilinmiyor; bir efektin adı ya da 1..10 olmalı."},
        {"an unknown effect", {"--efekt", "efekt-degil"}, "--efekt: “efekt-degil” bilinmiyor; bir efektin adı ya da 1..10 olmalı."},
        {"an empty effect", {"--efekt", ""}, "--efekt: “” bilinmiyor; bir efektin adı ya da 1..10 olmalı."},
        {"brightness 256", {"--parlaklik", "256"}, "--parlaklik: “256” geçersiz; -255 ile 255 arasında bir tam sayı olmalı."},
        {"brightness -256", {"--brightness", "-256"}, "--brightness: “-256” geçersiz; -255 ile 255 arasında bir tam sayı olmalı."},
        {"brightness 1.5", {"--parlaklik", "1.5"}, "--parlaklik: “1.5” geçersiz; -255 ile 255 arasında bir tam sayı olmalı."},
        // An option named in errors as it was typed, by its letter too.
        {"red -300 under the name typed", {"--red", "-300"}, "--red: “-300” geçersiz; -255 ile 255 arasında bir tam sayı olmalı."},
        {"green abc", {"--green", "abc"}, "--green: “abc” geçersiz; -255 ile 255 arasında bir tam sayı olmalı."},
        {"blue empty", {"--mavi", ""}, "--mavi: “” geçersiz; -255 ile 255 arasında bir tam sayı olmalı."},
        {"the last spelling given", {"--blue", "1", "--mavi=300"}, "--mavi: “300” geçersiz; -255 ile 255 arasında bir tam sayı olmalı."},
        {"after --, no option", {"--blue", "300", "--", "--mavi"}, "--blue: “300” geçersiz; -255 ile 255 arasında bir tam sayı olmalı."},
        {"- as an input",
         {"-", "-o", "x"},
         "“-” bir dosya ya da klasör adı değil (standart girdi ve çıktı kullanılmaz); kullanım: goruntu-toplu [seçenekler] GİRDİ... -o ÇIKTI"},
        {"an empty output", {"a.bmp", "-o", ""}, "-o: bir çıktı dosyası ya da klasörü adı gerekli."},
        {"an empty worksheet folder", {"a.bmp", "--sheet="}, "--sheet: çalışma sayfaları için bir klasör adı gerekli."},
        {"- as the output",
         {"a.bmp", "--output", "-"},
         "“-” bir dosya ya da klasör adı değil (standart girdi ve çıktı kullanılmaz); kullanım: goruntu-toplu [seçenekler] GİRDİ... -o ÇIKTI"},
        // The first complaint in the order of the checks, not of the words.
        {"the parser before help", {"--help", "--bilinmeyen"}, "Bilinmeyen seçenek: bilinmeyen; “goruntu-toplu --yardim” yardım verir."},
        {"-j before -e", {"-e", "99", "-j", "0"}, "-j: “0” geçersiz; 1 ile 1024 arasında bir tam sayı olmalı."},
        {"-e before the sliders", {"--parlaklik", "999", "-e", "99"}, "-e: “99” bilinmiyor; bir efektin adı ya da 1..10 olmalı."},
        {"the sliders in their order",
         {"--mavi", "999", "--yesil", "999", "--parlaklik", "999"},
         "--parlaklik: “999” geçersiz; -255 ile 255 arasında bir tam sayı olmalı."},
        // -v with -q would print nothing more: refused, not silenced.
        {"quiet with verbose", {"-qv"}, "-v, -q ile birlikte etkisiz: -q yalnızca hataları yazar."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = parsed(c.arguments);
        const UsageError *error = std::get_if<UsageError>(&result);
        // ASSERT rather than EXPECT, as the next lines dereference the pointer; the first line
        // wrongly accepted therefore ends the test. The streamed std::get is evaluated only on
        // failure, and a null pointer here means that the variant holds the options, so it cannot
        // throw.
        ASSERT_NE(error, nullptr) << describeOptions(std::get<BatchOptions>(result));
        EXPECT_EQ(text(error->message), c.message);
        EXPECT_EQ(error->exitStatus, 2);
    }
}

// Walks the whole table rather than its first kEffectCount rows, so an effect that only the test
// build has must answer to its names as well.
TEST(BatchOptions, EveryEffectByItsNumberCaptionFileWordAndEnglishName)
{
    for (const EffectDescription &effect : effectTable()) {
        SCOPED_TRACE(effect.englishName);
        const QString caption = QString::fromUtf8(effect.caption);
        const QString english = QString::fromLatin1(effect.englishName);
        for (const QString &name : {QString::number(effect.option), caption, caption.toUpper(), QString::fromLatin1(effect.fileWord),
                                    english, english.toLower().replace(u' ', u'-'), english.toUpper().replace(u' ', u'_')}) {
            EXPECT_EQ(effectNamed(name), std::optional<Effect>(effect.effect)) << text(name);
        }
    }
    // Words that are not in the table's columns as such, and words that must name nothing. A
    // number may carry a plus, so +5 is effect 5, but 0, -1 and 99 lie outside the table. A word
    // has to match as a whole: flip is known and flipx is not.
    const struct
    {
        const char *name;
        std::optional<Effect> effect;
    } others[] = {
        {"flip", Effect::UpsideDown},
        {"FLOP", Effect::Mirror},
        {"mirror", Effect::Mirror},
        {"color-range", Effect::ColourRange},
        {"range", Effect::ColourRange},
        {"black-white", Effect::BlackWhite},
        {"grey", Effect::BlackWhite},
        {"SİYAH/BEYAZ", Effect::BlackWhite},
        {"edges", Effect::EdgeLines},
        {"edge", Effect::EdgeLines},
        {"frosted-glass", Effect::FrostedGlass},
        {"+5", Effect::FrostedGlass},
        {"0", std::nullopt},
        {"99", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"efekt-degil", std::nullopt},
        {"flipx", std::nullopt},
    };
    // The names are decoded as UTF-8 because one of them contains İ; reading them as Latin-1 would
    // turn that letter into two others.
    for (const auto &other : others)
        EXPECT_EQ(effectNamed(QString::fromUtf8(other.name)), other.effect) << other.name;
}

// The windows' English captions, as the translation file has them: the
// translations of the effects' captions in context "Effect".
std::map<QString, QString> windowsEnglishCaptions()
{
    QFile file(QStringLiteral(GORUNTU_TS));
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which does not compile
    // in a function that returns a map.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << GORUNTU_TS;
    QXmlStreamReader xml(&file);
    std::map<QString, QString> captions;
    QString context, source;
    // The reader goes forward only, so the last name and the last source seen are kept until a
    // translation arrives. This relies on the file's order: a context's name comes before its
    // messages, and in each message the source comes before the translation. The check of the
    // context keeps the same caption, translated elsewhere for another purpose, from overwriting
    // the effect's entry.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation" && context == u"Effect")
            captions[source] = xml.readElementText();
    }
    return captions;
}

// Someone who reads a label in the English window should be able to type it after -e, as shown or
// in lower case. The labels come from the translation file, so changing one there without teaching
// it to effectNamed fails here.
TEST(BatchOptions, EveryEnglishLabelOfTheWindowNamesItsEffect)
{
    const std::map<QString, QString> english = windowsEnglishCaptions();
    // The program's own effects: those the translation file has.
    for (const EffectDescription &effect : effectTable().first(kEffectCount)) {
        const QString caption = QString::fromUtf8(effect.caption);
        SCOPED_TRACE(text(caption));
        // Has to stop the test, since at() on the next line throws for a caption that the map does
        // not hold.
        ASSERT_TRUE(english.count(caption));
        const QString label = english.at(caption);
        // Reports an empty translation as such, before the lookups below fail on it with a less
        // telling message.
        EXPECT_FALSE(label.isEmpty());
        EXPECT_EQ(effectNamed(label), std::optional<Effect>(effect.effect)) << text(label);
        EXPECT_EQ(effectNamed(label.toLower()), std::optional<Effect>(effect.effect)) << text(label);
    }
    // The window's former English captions still choose their effects.
    EXPECT_EQ(effectNamed("Mosaic"), Effect::FrostedGlass);
    EXPECT_EQ(effectNamed("Mirror image"), Effect::Mirror);
    EXPECT_EQ(effectNamed("Range"), Effect::ColourRange);
    EXPECT_EQ(effectNamed("Black / White"), Effect::BlackWhite);
}

// The package's descriptions (AppStream as built, the Debian package, the CPack one)
// name every effect by its English name, and the AppStream's Turkish
// paragraph by its caption: read against the table, they cannot fall behind it.
TEST(BatchOptions, ThePackagesDescriptionsNameEveryEffectAsTheTableDoes)
{
    // Reads from the source folder unless told otherwise; the build folder is passed for the one
    // file that the build writes. Collapsing the white space lets a name of two words be found
    // even where the description breaks the line between them.
    const auto read = [](const char *name, const char *folder = GORUNTU_SOURCE_DIR) {
        QFile file(QDir(QString::fromUtf8(folder)).filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        // One line, one blank between words, as a reader sees the text.
        return QString::fromUtf8(file.readAll()).simplified();
    };
    // The AppStream entry as the build writes it from its template.
    const QString metainfo = read("data/io.github.goruntu_isleme.goruntu_isleme.metainfo.xml", GORUNTU_BINARY_DIR);
    // Divides the entry at the Turkish paragraph: what precedes it is searched for the English
    // names. A paragraph that moved English text behind the Turkish one would take that text out
    // of the search.
    const qsizetype turkish = metainfo.indexOf(QStringLiteral("<p xml:lang=\"tr\">"));
    // indexOf gives -1 when the tag is not found, and 0 would leave no English part at all;
    // neither leaves anything sensible to search.
    ASSERT_GT(turkish, 0);
    const QString english = metainfo.left(turkish);
    // mid takes a length, not an end, hence the subtraction: with the tag at 100 and the next
    // closing tag at 160, 60 characters are taken. Searching from the tag onwards skips the
    // closing tags of earlier paragraphs.
    const QString turkishParagraph = metainfo.mid(turkish, metainfo.indexOf(QStringLiteral("</p>"), turkish) - turkish);
    // In debian/control a line with a lone dot stands for an empty line of the description. After
    // the white space is collapsed it would remain as a dot between two words, so it is removed.
    // The CPack description is looked for in the whole of CMakeLists.txt, so a name anywhere in
    // that file satisfies the check.
    const struct
    {
        const char *what;
        QString text;
    } descriptions[] = {
        {"the AppStream entry", english},
        {"debian/control", read("debian/control").remove(QStringLiteral(" ."))},
        {"the CPack description", read("CMakeLists.txt")},
    };
    for (const EffectDescription &effect : effectTable().first(kEffectCount)) {
        const QString name = QString::fromLatin1(effect.englishName).toLower();
        for (const auto &description : descriptions)
            EXPECT_TRUE(description.text.contains(name, Qt::CaseInsensitive)) << description.what << ": " << text(name);
        const QString caption = QString::fromUtf8(effect.caption).toLower();
        EXPECT_TRUE(turkishParagraph.contains(caption, Qt::CaseInsensitive)) << text(caption);
    }
}

// One English name per effect: the window's English caption is the effect's
// English name, and the English help lists it as the word for -e. Two option
// buttons are too narrow by design (81 pixels) for their name: the window
// says "Mosaic" and "Range" there.
TEST(BatchOptions, EachEffectHasOneEnglishNameInTheWindowAndTheHelp)
{
    const std::map<QString, QString> english = windowsEnglishCaptions();
    const QString help = QString::fromUtf8(helpText(true)).simplified();
    // The exceptions to the rule, each with the label it must have. They are compared for
    // equality, so a button that gets its full name again must leave this list.
    const std::map<Effect, QString> tooNarrow = {{Effect::FrostedGlass, "Mosaic"}, {Effect::ColourRange, "Range"}};
    // The program's own effects: those the translation file and the help have.
    for (const EffectDescription &effect : effectTable().first(kEffectCount)) {
        const QString name = QString::fromLatin1(effect.englishName);
        SCOPED_TRACE(text(name));
        // at() throws if the translation file lacks the caption, which gtest reports as a failure
        // of this test.
        EXPECT_EQ(english.at(QString::fromUtf8(effect.caption)), tooNarrow.count(effect.effect) ? tooNarrow.at(effect.effect) : name);
        const QString word = name.toLower().replace(u' ', u'-');
        // The comma or blank after the word keeps a longer one from standing in for it: "ab-cd,"
        // does not count as the word ab. The help was collapsed to one line above, so a word at
        // the end of a line is followed by a blank too.
        EXPECT_TRUE(help.contains(word + u',') || help.contains(word + u' ')) << text(word);
    }
}

TEST(BatchOptions, TheHelpFitsSeventyNineColumnsAndGivesExamples)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Turkish");
        const QString help = QString::fromUtf8(helpText(english));
        // The text is decoded before it is measured, so ü counts as one column and not as its two
        // UTF-8 bytes.
        for (const QString &line : help.split(u'\n'))
            EXPECT_LE(line.size(), 79) << text(line);
        // The heading must start a line and the first example must follow directly, indented by
        // two blanks. The test that runs the examples finds them by that same indentation.
        EXPECT_TRUE(
            help.contains(english ? QStringLiteral("\nExamples:\n  goruntu-toplu ") : QStringLiteral("\nÖrnekler:\n  goruntu-toplu ")));
        EXPECT_TRUE(help.contains(QStringLiteral("GORUNTU_DIL")));
    }
}

// Driven by the table of spellings, so an option added there without a line in both help texts
// fails here.
TEST(BatchOptions, TheHelpNamesEveryOptionInItsLanguage)
{
    const QString turkish = QString::fromUtf8(helpText(false));
    const QString english = QString::fromUtf8(helpText(true));
    EXPECT_TRUE(turkish.startsWith("Kullanım: goruntu-toplu"));
    EXPECT_TRUE(english.startsWith("Usage: goruntu-toplu"));
    for (const OptionSpelling &option : optionSpellings()) {
        SCOPED_TRACE(option.english);
        EXPECT_TRUE(turkish.contains(QStringLiteral("--%1").arg(QLatin1String(option.turkish))));
        EXPECT_TRUE(english.contains(QStringLiteral("--%1").arg(QLatin1String(option.english))));
        // An option without a short form has an empty letter, and there is no pair to look for.
        if (*option.letter) {
            // The short form must stand directly before the long one of the same language: -o,
            // --cikti in the Turkish help and -o, --output in the English one.
            const QString letter = QStringLiteral("-%1, --").arg(QLatin1String(option.letter));
            EXPECT_TRUE(turkish.contains(letter + QLatin1String(option.turkish)));
            EXPECT_TRUE(english.contains(letter + QLatin1String(option.english)));
        }
    }
}

// The command lines the other tests and the help's examples run: each run
// with options that all change something, none refused.
TEST(BatchOptions, EveryCombinationThatChangesSomethingIsTaken)
{
    // Only acceptance is checked for these lines, not what they are read as. No file needs to
    // exist for that, since the names are just words to the parser.
    std::vector<QStringList> lines = {
        {"a.bmp", "--efekt", "Pozitif", "--parlaklik", "15", "--red", "-40", "--mavi", "7", "--mozaik", "3", "--erosion", "2", "-o",
         "c.bmp"},
        {"girdi", "--effect", "2", "--bicim", "png", "-o", "cikti"},
        {"a.bmp", "--sheet", "sheet", "--brightness", "5"},
        {"a.bmp", "--sayfa", "sayfa", "-j", "2", "--mozaik", "3", "--alt-sinir", "10", "--ust-sinir", "90", "--erozyon", "1"},
        {"g.bmp", "k.bmp", "-e", "flip", "-o", "a"},
        {"g.bmp", "y.bmp", "--sessiz", "-e", "mirror", "-o", "b"},
        {"g.bmp", "k.bmp", "-v", "--effect", "frosted-glass", "--mosaic", "7", "-o", "d"},
        {"p.bmp", "--alistirma", "8", "--tohum", "4711", "--sayfa", "a"},
        {"p.bmp", "--exercises", "6", "--seed", "5", "-e", "erosion", "-e", "8", "--erosion", "2", "--brightness", "10", "--sheet", "e"},
        {"p.bmp", "--alistirma", "4", "--ogrenci", "12", "--tohum", "9", "--sayfa", "sinif", "-q"},
        {"a.png", "--izgara", "-1,0,1,-2,0,2,-1,0,1", "--izgara2=sobel-dikey", "--birlestir", "toplam", "--bolen", "2", "--ekle", "-3",
         "-o", "b.png"},
        {"--medyan", "5", "--gurultu", "12.5", "--tohum", "77", "a.png", "-o", "b.png", "-j", "2", "-v"},
        {"--threshold", "R>120&G<80|B>200", "a.png", "-o", "klasor", "--format", "png"},
        {"r.png", "--sayfa", "s", "--gurultu", "5", "--tohum", "3", "--izgara", "sobel-yatay", "--izgara2", "sobel-dikey", "-j", "3"},
    };
    // The help's examples, each line after "goruntu-toplu", its quotes taken off.
    for (const bool english : {false, true})
        for (const QString &help : {QString::fromUtf8(helpText(english)), QString::fromUtf8(laboratoryHelp(english))})
            for (const QString &line : help.split(u'\n')) {
                // Takes the lines that begin with exactly two blanks and the program's name. The
                // usage line starts with another word and is passed over.
                if (!line.startsWith(QStringLiteral("  goruntu-toplu ")))
                    continue;
                QStringList words;
                // The prefix is 2 blanks, 13 letters and signs and 1 blank, 16 characters in all.
                // Splitting the rest at the quotes puts quoted text at the odd places: a.png -e "x
                // y" -o b gives three pieces, of which the second, at index 1, is x y. It is kept
                // as one word, blanks included, while the others are split at their blanks, much
                // as a shell would do.
                const QStringList quoted = line.mid(16).split(u'"');
                for (qsizetype k = 0; k < quoted.size(); ++k)
                    words += k % 2 ? QStringList{quoted[k]} : quoted[k].split(u' ', Qt::SkipEmptyParts);
                lines.push_back(words);
            }
    // Fourteen lines are written out above, so at least ten must have come from the help texts.
    // Without this, a changed indentation would leave the examples untested and the test green.
    EXPECT_GE(lines.size(), 24u);
    for (const QStringList &line : lines) {
        SCOPED_TRACE(text(line.join(u' ')));
        const auto result = parsed(line);
        // The message is fetched only when the check fails, and then the variant does hold the
        // error.
        EXPECT_TRUE(std::holds_alternative<BatchOptions>(result)) << text(std::get<UsageError>(result).message);
    }
}

// File names on Linux are bytes and need not be valid UTF-8, while a QString holds UTF-16. A word
// that cannot be decoded is therefore marked as raw, and pathOfWord must give back the very bytes
// that came in, or the file could not be opened.
TEST(BatchOptions, AWordThatIsNotUtf8KeepsItsBytes)
{
    // "resim\xFD.bmp" is "resimý.bmp" in Latin-5, not UTF-8.
    char program[] = "goruntu-toplu", latin5[] = "resim\xFD.bmp", utf8[] = "r\xC3\xBCzgar.bmp";
    char *argv[] = {program, latin5, utf8};
    // The count is passed along, so the array needs no closing null pointer here.
    const QStringList words = wordsOf(3, argv);
    ASSERT_EQ(words.size(), 3);
    EXPECT_FALSE(isRawWord(words[0]));
    EXPECT_TRUE(isRawWord(words[1]));
    EXPECT_EQ(pathOfWord(words[1]).native(), std::string(latin5));
    EXPECT_FALSE(isRawWord(words[2]));
    // A valid word is ordinary text: the bytes C3 BC have become the one letter ü, and the path
    // below turns it back into the same two bytes.
    EXPECT_EQ(words[2], QStringLiteral("rüzgar.bmp"));
    EXPECT_EQ(pathOfWord(words[2]).native(), std::string(utf8));
    // Through the parser unchanged, as an input.
    const auto result = parseCommandLine(words);
    ASSERT_TRUE(std::holds_alternative<BatchOptions>(result));
    // The first word is the program's name, which is not an input.
    EXPECT_EQ(std::get<BatchOptions>(result).inputs, words.mid(1));
}

// asksForWorksheets looks for the option among the words without parsing them, so it also answers
// for a line that the parser refuses, such as one with an empty folder name after the equals sign.
// The option's name must match in full, which rules out --sayfalar, and sayfa as the value of -o
// is no option.
TEST(BatchOptions, WorksheetsAreKnownFromTheWordsAlone)
{
    const struct
    {
        QStringList words;
        bool worksheets;
    } cases[] = {
        {{"goruntu-toplu", "a.bmp", "--sayfa", "s"}, true},     {{"goruntu-toplu", "a.bmp", "--sheet=s"}, true},
        {{"goruntu-toplu", "a.bmp", "--sayfa="}, true},         {{"goruntu-toplu", "a.bmp", "-o", "sayfa"}, false},
        {{"goruntu-toplu", "a.bmp", "--sayfalar", "s"}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(asksForWorksheets(c.words), c.worksheets) << text(c.words.join(u' '));
}

} // namespace

// These lines name a sheet folder too, which alone would ask for worksheets; a count of exercises
// turns the request into Exercises. The fields checked here are not part of describeOptions, so
// each is compared by itself.
TEST(BatchOptions, ExerciseSheetsTakeEveryEffectGivenTheirCountsAndSeed)
{
    const struct
    {
        const char *name;
        QStringList arguments;
        // One student is what a line without --ogrenci or --students gets.
        int exercises, students;
        // Empty when no seed was typed, which is not the same as --tohum 0: the last case expects
        // a seed that is present and zero. The largest one tried, 4294967295, is the greatest
        // value of 32 bits.
        std::optional<std::uint32_t> seed;
        // The effects in the order of their first mention, with repeats dropped under whatever
        // spelling: erosion, 8 and Erozyon leave Erosion and EdgeLines. The list stays empty when
        // no -e is given.
        std::vector<Effect> effects;
        // True once a slider or one of the effects' own texts is given. Counts, a seed or an -e
        // alone leave it false, as the first three cases show.
        bool settingsGiven;
    } cases[] = {
        {"the nine mixed", {"a.bmp", "--alistirma", "6", "--sayfa", "s"}, 6, 1, std::nullopt, {}, false},
        {"in English",
         {"a.bmp", "--exercises", "3", "--seed", "4294967295", "--students", "30", "--sheet", "s"},
         3,
         30,
         4294967295u,
         {},
         false},
        {"every -e once, in order",
         {"a.bmp", "--alistirma", "4", "-e", "erosion", "-e", "8", "-e", "Erozyon", "--sayfa", "s"},
         4,
         1,
         std::nullopt,
         {Effect::Erosion, Effect::EdgeLines},
         false},
        {"a setting given", {"a.bmp", "--alistirma", "2", "--mozaik", "3", "--sayfa", "s"}, 2, 1, std::nullopt, {}, true},
        {"a slider given", {"a.bmp", "--alistirma", "2", "--blue", "-40", "--tohum", "0", "--sayfa", "s"}, 2, 1, 0u, {}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = parsed(c.arguments);
        // Ends the test on a refused line, because the std::get that follows would throw.
        ASSERT_TRUE(std::holds_alternative<BatchOptions>(result)) << std::get<UsageError>(result).message.toStdString();
        const BatchOptions &options = std::get<BatchOptions>(result);
        EXPECT_EQ(options.request, Request::Exercises);
        EXPECT_EQ(options.exercises, c.exercises);
        EXPECT_EQ(options.students, c.students);
        EXPECT_EQ(options.seed, c.seed);
        EXPECT_EQ(options.effects, c.effects);
        EXPECT_EQ(options.settingsGiven, c.settingsGiven);
    }
    // Without --alistirma the effects given are the run's one, as always.
    const auto plain = parsed({"a.bmp", "-e", "erosion", "-e", "8", "-o", "b.bmp"});
    ASSERT_TRUE(std::holds_alternative<BatchOptions>(plain));
    EXPECT_EQ(std::get<BatchOptions>(plain).request, Request::Pictures);
    // The later -e wins, and 8 is the number of EdgeLines; in an exercise line the same two
    // options would both be kept.
    EXPECT_EQ(std::get<BatchOptions>(plain).run.effect, Effect::EdgeLines);
}
