// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "batch/options.h"

#include "batch/language.h"
#include "batch/laboratoryoptions.h"
#include "effects/effectlists.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace {

// The help; %1 is the -e option's lines, %2 and %3 the number of effects
// (dokuz, dokuzu). Its English is in the translation file.
const char *const kHelp = QT_TRANSLATE_NOOP("Batch", R"(Kullanım: goruntu-toplu [seçenekler] GİRDİ... -o ÇIKTI

Her GİRDİ bir resim dosyası ya da bir klasördür (klasörün okunabilen bütün
resimleri: BMP, JPEG, GIF, PNG..., büyük-küçük harf fark etmeden). Her resim,
pencereli programdaki gibi 501 x 501'e sığdırılır, ikilik rakam dizileriyle
çalışma alanına alınır, seçilen efektle bir kez işlenir ve yazılır.

%1
      --parlaklik N          parlaklık, -255..255 (0)
      --kirmizi N, --yesil N, --mavi N
                             kanal filtreleri, -255..255 (0)
      --mozaik METİN         mozaik büyüklüğü (2); 1..4 dışı: ileti ve 2
      --alt-sinir METİN      renk aralığının alt sınırı (64)
      --ust-sinir METİN      renk aralığının üst sınırı (128)
      --erozyon METİN        erozyon derinliği (3)
  -o, --cikti YOL            tek girdi için .bmp ya da .png dosyası; yoksa
                             klasör ("-" değil)
      --bicim bmp|png        klasöre yazarken dosya biçimi (bmp)
  -j, --is-sayisi N          aynı anda işlenen dosya sayısı (varsayılan ve
                             en çok: çekirdek sayısı; bütün çalıştırma
                             300 MB bellekte kalır)
      --sayfa KLASÖR         çalışma sayfaları: her resim için özgünü ve
                             %2 efekti (ayarları ve kuralıyla) bir HTML
                             sayfası ve bir PNG'de
      --alistirma N          --sayfa ile: RESİM için N soruluk alıştırma
                             sayfası, cevap anahtarı (HTML) ve CSV; -e
                             birkaç kez verilebilir, verilmezse %3 karışık
      --tohum S              alıştırmaların tohumu: aynı S aynı sayfalar
      --ogrenci N            N öğrenciye ayrı sorulu, numaralı sayfalar
      --sonuclar             --sayfa ile: GİRDİ olarak verilen alıştırma
                             sonuçları dosyalarından her sınıfa (dosyanın
                             klasörü) bir özet sayfası
  -q, --sessiz               yalnızca hataları yaz
  -v, --ayrintili            her dosya için bir satır: girdi, çıktı, boyut, not
      --surum                sürümü yaz
  -h, --yardim               bu yardım

"Siyah / Beyaz" beş dosya yazar: AD-orijinal, -ortalama, -kirmizi, -yesil,
-mavi; beşini birden ya da hiçbirini. Aynı adı taşıyan girdilerden (a.jpg ile
a.gif, ya da iki klasörde a.bmp) ilki AD'ı alır, sonrakiler sırayla AD-2,
AD-3 ...
Bir girdinin kendisi (bağlantıyla ulaşılsa da) asla çıktı olmaz.
Bir seçenek birden çok kez verilirse son verilen değer geçerlidir.
Çıkış durumu: 0 hepsi yazıldı, 1 bir kısmı yazılamadı, 2 kullanım hatası.
Ortam: GORUNTU_DIL=tr|en dili seçer; yoksa LANGUAGE, LC_ALL, LC_MESSAGES, LANG.

Örnekler:
  goruntu-toplu -e negatif resimler/ -o negatifler/
  goruntu-toplu -e "Buzlu cam" --mozaik 3 --parlaklik 20 kedi.jpg -o kedi.png
  goruntu-toplu -j 4 --bicim png -e 8 sinif/*.jpg -o kenarlar/
  goruntu-toplu --sayfa sayfalar/ ornekler/
  goruntu-toplu kedi.jpg --alistirma 8 --tohum 4711 --sayfa sinif/
  goruntu-toplu --sonuclar 7-A/alistirma-sonuclari.csv --sayfa ozet/
)");
// The -e option's first column (%1: the numbers), and what it says (%1:
// the effects' names, %2: the default's).
const char *const kEffectOption = QT_TRANSLATE_NOOP("Batch", "  -e, --efekt AD|%1");
// madeHelp splits this text at %1 to put the names in as separate words, and fills %2 in the
// second half. A translation has to keep one %1, with %2 after it.
const char *const kEffectOptionText = QT_TRANSLATE_NOOP("Batch", "efekt: %1 (varsayılan %2)");

// Letter, Turkish name, English name, and the value's name. An empty letter means there is none;
// an empty value name makes the option a switch that takes no value. The code looks options up by
// the Turkish name, whichever spelling was typed. The order counts: optionWithoutEffect refuses
// the first unfit option in this order.
const std::vector<OptionSpelling> kOptions = {
    {"e", "efekt", "effect", "ad"},      {"", "parlaklik", "brightness", "n"},
    {"", "kirmizi", "red", "n"},         {"", "yesil", "green", "n"},
    {"", "mavi", "blue", "n"},           {"", "mozaik", "mosaic", "metin"},
    {"", "alt-sinir", "lower", "metin"}, {"", "ust-sinir", "upper", "metin"},
    {"", "erozyon", "erosion", "metin"}, {"o", "cikti", "output", "yol"},
    {"", "bicim", "format", "bicim"},    {"j", "is-sayisi", "jobs", "n"},
    {"", "sayfa", "sheet", "klasor"},    {"", "alistirma", "exercises", "n"},
    {"", "tohum", "seed", "s"},          {"", "ogrenci", "students", "n"},
    {"", "sonuclar", "results", ""},     {"q", "sessiz", "quiet", ""},
    {"v", "ayrintili", "verbose", ""},   {"", "surum", "version", ""},
    {"h", "yardim", "help", ""},
};

// The four sliders, in the order they are checked, and the four texts.
const struct
{
    // The Turkish name as it stands in kOptions; typedName relies on finding it there.
    const char *option;
    // The field of RunInputs the number goes to, so that one loop can check and store all the
    // sliders.
    int RunInputs::*value;
} kSliders[] = {
    {"parlaklik", &RunInputs::brightness},
    {"kirmizi", &RunInputs::redFilter},
    {"yesil", &RunInputs::greenFilter},
    {"mavi", &RunInputs::blueFilter},
};
// Unlike the sliders, these values are stored as typed, without a check that they are numbers or
// in range.
const struct
{
    const char *option;
    std::string RunInputs::*text;
} kTexts[] = {
    {"mozaik", &RunInputs::mosaicText},
    {"alt-sinir", &RunInputs::lowerText},
    {"ust-sinir", &RunInputs::upperText},
    {"erozyon", &RunInputs::erosionText},
};

// Lower case without Turkish letters, blanks, slashes or dashes: "Alt üst" and "alt-ust" meet.
QString folded(const QString &name)
{
    // The two strings pair by position and must stay equally long: "ş" at index 5 becomes "s" at
    // index 5. The dotted and the dotless i both become a plain "i".
    static const QString from = QStringLiteral("çğıİöşüÇĞÖŞÜI");
    static const QString to = QStringLiteral("cgiiosucgosui");
    QString out;
    for (QChar c : name) {
        const qsizetype at = from.indexOf(c);
        // A letter outside the list is only put in lower case. The underscore is dropped too, so
        // "buzlu_cam" meets "Buzlu cam"; a name made of blanks and dashes alone folds to nothing.
        const QChar plain = at >= 0 ? to[at] : c.toLower();
        if (plain != u' ' && plain != u'/' && plain != u'-' && plain != u'_')
            out += plain;
    }
    return out;
}

// Marks a word that wordsOf kept as hexadecimal bytes. It is a Unicode noncharacter, set aside for
// a program's internal use, and does not begin with "-", so the parser does not read such a word
// as an option.
constexpr char16_t kRawWord = u'\uFDD0';

// An option as the user typed it, "--brightness" or "--parlaklik", the last
// time it was given (its value is that one's); given by its letter or not at
// all, its name in the language the program speaks.
QString typedName(const QStringList &words, const char *turkish)
{
    // The result is used without a test for the end: the name passed in has to be a Turkish name
    // of kOptions.
    const auto spelling = std::find_if(kOptions.begin(), kOptions.end(),
                                       [&](const OptionSpelling &o) { return qstrcmp(o.turkish, turkish) == 0; });
    QString name = QString::fromLatin1(batchSpeaksEnglish() ? spelling->english : spelling->turkish);
    // Starts after the program's own name and stops at "--", since what follows it are inputs even
    // when they begin with dashes.
    for (qsizetype n = 1; n < words.size() && words[n] != u"--"; ++n) {
        if (!words[n].startsWith(u"--"))
            continue;
        // Cuts the dashes and any value: "--brightness=20" leaves "brightness". The whole name is
        // then compared, in both languages.
        const QString word = words[n].mid(2).section(u'=', 0, 0);
        if (word == QLatin1String(spelling->turkish) || word == QLatin1String(spelling->english))
            name = word;
    }
    return QStringLiteral("--") + name;
}

// An option as the user typed it the last time: "-o", "--output" or
// "--cikti"; its letter also where it stands among others ("-qv").
QString typedOption(const QStringList &words, const char *turkish)
{
    const auto spelling = std::find_if(kOptions.begin(), kOptions.end(),
                                       [&](const OptionSpelling &o) { return qstrcmp(o.turkish, turkish) == 0; });
    // The answer when no spelling is met below: the long name in the program's language.
    QString typed = typedName(words, turkish);
    for (qsizetype n = 1; n < words.size() && words[n] != u"--"; ++n) {
        const QString &word = words[n];
        // A later match replaces an earlier one, so "-o a --output b" is told as "--output", the
        // one whose value counts.
        if (word.startsWith(u"--")) {
            const QString name = word.mid(2).section(u'=', 0, 0);
            if (name == QLatin1String(spelling->turkish) || name == QLatin1String(spelling->english))
                typed = QStringLiteral("--") + name;
        } else if (*spelling->letter && word.size() > 1 && word.startsWith(u'-') && word.mid(1).contains(QLatin1String(spelling->letter))
                   && !word[1].isDigit()) {
            // Reached for an option that has a letter, when the word holds it anywhere after a
            // single dash, as "-qv" does for "v". A word such as "-20" is a negative number and is
            // passed over.
            typed = QStringLiteral("-") + QLatin1String(spelling->letter);
        }
    }
    return typed;
}

// What an option goes with, said where it is given to a run it changes nothing in.
const char *const kWithPictures = QT_TRANSLATE_NOOP("Batch", "resim yazarken (--sayfa ve --alistirma olmadan)");
const char *const kWithAnEffect = QT_TRANSLATE_NOOP("Batch", "bir efektle (deney kaydırıcıları ve kutuları kullanmaz)");

// Takes goesWith already in the program's language, for a text with a number put into it. Both
// texts go in by one arg call, so a "%2" inside the typed word is not taken for a place to fill.
UsageError changesNothing(const QString &typed, const QString &goesWith)
{
    return UsageError{QCoreApplication::translate("Batch", "%1 bu çalıştırmada etkisiz; yalnız %2 verilebilir.").arg(typed, goesWith)};
}
// Takes the Turkish source, marked with QT_TRANSLATE_NOOP where it is written, and translates it
// here.
UsageError changesNothing(const QString &typed, const char *goesWith)
{
    return changesNothing(typed, QCoreApplication::translate("Batch", goesWith));
}

// The options that change nothing in the run the command line asks for:
// the first of them refused, in the order of the option table.
std::optional<UsageError> optionWithoutEffect(const QCommandLineParser &parser, const QStringList &words, const BatchOptions &options,
                                              const QStringList &laboratoryTyped)
{
    const bool exercises = options.request == Request::Exercises;
    const bool worksheets = options.request == Request::Worksheets;
    const bool laboratory = options.laboratory.has_value();
    // The laboratory's options are not in kOptions, so the loop would not meet them. The first one
    // typed is named.
    if (exercises && laboratory)
        return changesNothing(laboratoryTyped.value(0),
                              QT_TRANSLATE_NOOP("Batch", "resim ya da çalışma sayfası yazarken (--alistirma olmadan)"));
    // With "-v -o x --sayfa s" the refusal names "-o", though "-v" was typed first: "cikti" stands
    // earlier in the table.
    for (const OptionSpelling &option : kOptions) {
        const QString name = QString::fromLatin1(option.turkish);
        // The spellings of an option are one option to the parser, so asking for the Turkish name
        // also finds the English one and the letter.
        if (!parser.isSet(name))
            continue;
        const QString typed = typedOption(words, option.turkish);
        // True for the four sliders and the four texts. They set up an effect, and a laboratory
        // run has none.
        const bool setting = std::any_of(std::begin(kSliders), std::end(kSliders),
                                         [&](const auto &s) { return name == QLatin1String(s.option); })
                             || std::any_of(std::begin(kTexts), std::end(kTexts),
                                            [&](const auto &t) { return name == QLatin1String(t.option); });
        if (setting && laboratory)
            return changesNothing(typed, kWithAnEffect);
        // Worksheets, exercises and summaries write into the folder of --sayfa, in a form of their
        // own.
        if ((name == u"cikti" || name == u"bicim" || name == u"ayrintili") && options.request != Request::Pictures)
            return changesNothing(typed, kWithPictures);
        // The summary reads results files: nothing but where its pages go, and quiet.
        if (options.request == Request::Results && name != u"sonuclar" && name != u"sayfa" && name != u"sessiz")
            return changesNothing(typed, QT_TRANSLATE_NOOP("Batch", "--sonuclar olmadan"));
        if (name == u"efekt" && worksheets)
            return changesNothing(
                typed, QCoreApplication::translate("Batch", "resim yazarken ya da --alistirma ile (çalışma sayfaları %1 "
                                                            "efektin hepsini gösterir)")
                           .arg(QString::fromStdString(effectCount(batchSpeaksEnglish() ? CountWord::English : CountWord::Turkish))));
        if (name == u"is-sayisi" && exercises)
            return changesNothing(typed, QT_TRANSLATE_NOOP("Batch", "resim ya da çalışma sayfası yazarken (alıştırmalar tek "
                                                                    "resimden yapılır)"));
        if (name == u"ogrenci" && !exercises)
            return changesNothing(typed, QT_TRANSLATE_NOOP("Batch", "--alistirma ile"));
        // A seed that reaches this parser is one takeLaboratoryOptions left among the other words,
        // so without exercises it has nothing to act on.
        if (name == u"tohum" && !exercises)
            return changesNothing(typed, QT_TRANSLATE_NOOP("Batch", "--alistirma ya da --gurultu ile"));
        // Only a run that writes pictures gets this far with --ayrintili; the other requests were
        // refused above.
        if (name == u"ayrintili" && options.quiet)
            return UsageError{QCoreApplication::translate("Batch", "%1, %2 ile birlikte etkisiz: %2 yalnızca hataları yazar.")
                                  .arg(typed, typedOption(words, "sessiz"))};
    }
    return std::nullopt;
}

// The parser's complaints, in the program's language.
QString parserError(const QCommandLineParser &parser)
{
    // Asked first, since unknown names come as a list and can all be told in one message.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QCoreApplication::translate("Batch", "Bilinmeyen seçenek: %1; “goruntu-toplu --yardim” yardım verir.")
            .arg(unknown.join(QStringLiteral(", ")));
    // The parser gives its other complaints only as finished sentences, so the two patterns below
    // match Qt's English wording to get the option's name out. A sentence that fits neither is
    // returned as it is.
    const QString text = parser.errorText();
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    static const QRegularExpression unexpected(QStringLiteral("^Unexpected value after '(.*)'\\.$"));
    if (const auto match = missing.match(text); match.hasMatch())
        return QCoreApplication::translate("Batch", "“%1” seçeneğinin ardından bir değer gerekli.").arg(match.captured(1));
    if (const auto match = unexpected.match(text); match.hasMatch())
        return QCoreApplication::translate("Batch", "“%1” seçeneği değer almaz.").arg(match.captured(1));
    return text;
}

// A text of the batch program in Turkish or English, whichever language
// the program speaks.
QString inLanguage(const char *turkish, bool english)
{
    // windowsEnglish answers whatever language is in use, so the Turkish and the English help can
    // both be made in one run. A text without a translation stays Turkish rather than empty.
    const QString translated = english ? windowsEnglish("Batch", turkish) : QString();
    return translated.isEmpty() ? QString::fromUtf8(turkish) : translated;
}

// An option of the help: its first column, then its text from column 30 on,
// broken before a word that would pass column 78. `words` are the text's
// words, each effect's name one word.
QString optionLines(const QString &head, const QStringList &words)
{
    // The text begins after 29 characters. A head of up to 27 is padded, which leaves at least two
    // blanks; one of 28 or more gets a line of its own and the text starts below it.
    constexpr int kColumn = 29, kWidth = 78;
    QString out = head.size() < kColumn - 1 ? head.leftJustified(kColumn) : head + u'\n' + QString(kColumn, u' ');
    qsizetype line = kColumn;
    for (qsizetype k = 0; k < words.size(); ++k) {
        // The 1 is the blank before the word. At 70 characters a word of 7 ends at 78 and stays;
        // one of 8 would end at 79 and goes to the next line. A word too long for any line is not
        // broken.
        if (k > 0 && line + 1 + words[k].size() > kWidth) {
            out += u'\n' + QString(kColumn, u' ');
            line = kColumn;
        } else if (k > 0) {
            out += u' ';
            ++line;
        }
        // The first word follows the head with neither a blank nor a break.
        out += words[k];
        line += words[k].size();
    }
    return out;
}

// The help with the effects of the table: -e's names and numbers, how many there are.
QString madeHelp(bool english)
{
    QStringList names;
    for (const EffectDescription &effect : effectTable())
        names << QString::fromStdString(english ? commandWord(effect) : quotedWhereBlank(effect.caption)) + u',';
    // Each name carries its comma as part of the word, so that no line begins with one; the last
    // comma is taken off. This needs at least one effect in the table.
    names.last().chop(1);
    // The default is read from a fresh RunInputs, so the help follows the value a run really
    // starts with.
    const EffectDescription &byDefault = describe(RunInputs().effect);
    const QString defaultName = QString::fromStdString(english ? commandWord(byDefault) : std::string(byDefault.caption));
    // Split rather than filled in: a name such as "Buzlu cam" has to go to optionLines as one
    // word, and splitting the finished text at its blanks would part it.
    const QStringList text = inLanguage(kEffectOptionText, english).split(QStringLiteral("%1"));
    QStringList words = text.value(0).split(u' ', Qt::SkipEmptyParts);
    words += names;
    // After the split %2 is the lowest place left in this half, so a single arg fills it.
    words += text.value(1).arg(defaultName).split(u' ', Qt::SkipEmptyParts);
    const QString effectOption = optionLines(inLanguage(kEffectOption, english).arg(QString::fromStdString(optionNumbers())), words);
    const CountWord count = english ? CountWord::English : CountWord::Turkish;
    // The Turkish sentence around %3 needs the number in the accusative; in English both places
    // take the same form.
    const CountWord countOf = english ? CountWord::English : CountWord::TurkishAccusative;
    // All three go in by one call, so what an inserted text contains is not searched for places
    // again.
    return inLanguage(kHelp, english)
        .arg(effectOption, QString::fromStdString(effectCount(count)), QString::fromStdString(effectCount(countOf)));
}

} // namespace

// Works in stages: the laboratory's options are taken out, the rest is parsed, help and version
// end it early, then the values are checked and stored, and last come the checks on options
// together. The first error found is returned, so the order of the stages decides which message a
// command line with several mistakes gets.
std::variant<BatchOptions, UsageError> parseCommandLine(const QStringList &words)
{
    QCommandLineParser parser;
    for (const OptionSpelling &option : kOptions) {
        QStringList names;
        if (*option.letter)
            names << QString::fromLatin1(option.letter);
        names << QString::fromLatin1(option.turkish) << QString::fromLatin1(option.english);
        parser.addOption(QCommandLineOption(names, QString(), QString::fromLatin1(option.valueName)));
    }
    // The laboratory's options first: a grid's value may begin with "-".
    const std::variant<LaboratoryWords, UsageError> laboratory = takeLaboratoryOptions(words);
    if (const UsageError *error = std::get_if<UsageError>(&laboratory))
        return *error;
    // parse only reports a failure, where QCommandLineParser's process would print Qt's own
    // message and end the program.
    if (!parser.parse(std::get<LaboratoryWords>(laboratory).others))
        return UsageError{parserError(parser)};

    BatchOptions options;
    // Asked before any value is checked: "-h -j 0" still shows the help. An unknown option or an
    // error in the laboratory's options has been refused before this.
    if (parser.isSet("yardim")) {
        options.request = Request::Help;
        return options;
    }
    if (parser.isSet("surum")) {
        options.request = Request::Version;
        return options;
    }
    // Uses the same test by which main chose the kind of application, so worksheets are not
    // requested without the fonts they need. Exercises and summaries replace this value further
    // down.
    options.request = asksForWorksheets(words) ? Request::Worksheets : Request::Pictures;
    options.quiet = parser.isSet("sessiz");
    if (parser.isSet("is-sayisi")) {
        bool ok = false;
        // toInt clears ok for an empty text, for letters and for a number that does not fit an
        // int, so one test covers these and the range.
        const int jobs = parser.value("is-sayisi").toInt(&ok);
        if (!ok || jobs < 1 || jobs > 1024)
            return UsageError{QCoreApplication::translate("Batch", "%1: “%2” geçersiz; 1 ile 1024 arasında bir tam sayı olmalı.")
                                  .arg(typedOption(words, "is-sayisi"), parser.value("is-sayisi"))};
        options.jobs = jobs;
    }
    options.verbose = parser.isSet("ayrintili");

    RunInputs &run = options.run;
    if (parser.isSet("efekt")) {
        // value gives the last -e on the command line; earlier ones are read only for exercises.
        const std::optional<Effect> effect = effectNamed(parser.value("efekt"));
        if (!effect)
            return UsageError{QCoreApplication::translate("Batch", "%1: “%2” bilinmiyor; bir efektin adı ya da %3 olmalı.")
                                  .arg(typedOption(words, "efekt"), parser.value("efekt"), QString::fromStdString(optionNumbers()))};
        run.effect = *effect;
    }
    if (parser.isSet("alistirma")) {
        // Exercise sheets take every -e given, each checked as the last one is.
        for (const QString &name : parser.values("efekt")) {
            const std::optional<Effect> effect = effectNamed(name);
            if (!effect)
                return UsageError{QCoreApplication::translate("Batch", "%1: “%2” bilinmiyor; bir efektin adı ya da %3 olmalı.")
                                      .arg(typedOption(words, "efekt"), name, QString::fromStdString(optionNumbers()))};
            // An effect given twice is kept once, at its first place, also when it was named in
            // two ways. Without any -e the list is left as it was.
            if (std::find(options.effects.begin(), options.effects.end(), *effect) == options.effects.end())
                options.effects.push_back(*effect);
        }
        // The ranges, in the order of values below: both arrays are read with the same index.
        const struct
        {
            const char *option;
            int lowest, highest;
        } counts[] = {{"alistirma", 1, 200}, {"ogrenci", 1, 100}};
        // Without --ogrenci there is one student. The 0 is always replaced, since this block runs
        // only when --alistirma is given.
        int values[2] = {0, 1};
        for (int k = 0; k < 2; ++k) {
            const QString name = QString::fromLatin1(counts[k].option);
            if (!parser.isSet(name))
                continue;
            bool ok = false;
            values[k] = parser.value(name).toInt(&ok);
            if (!ok || values[k] < counts[k].lowest || values[k] > counts[k].highest)
                return UsageError{QCoreApplication::translate("Batch", "%1: “%2” geçersiz; %3 ile %4 arasında bir tam sayı olmalı.")
                                      .arg(typedName(words, counts[k].option), parser.value(name))
                                      .arg(counts[k].lowest)
                                      .arg(counts[k].highest)};
        }
        options.exercises = values[0];
        options.students = values[1];
        if (parser.isSet("tohum")) {
            bool ok = false;
            // The seed is an unsigned 32-bit number: 4294967295 is taken, 4294967296 clears ok and
            // is refused.
            const uint seed = parser.value("tohum").toUInt(&ok);
            if (!ok)
                return UsageError{QCoreApplication::translate("Batch", "%1: “%2” geçersiz; 0 ile 4294967295 arasında bir tam sayı olmalı.")
                                      .arg(typedName(words, "tohum"), parser.value("tohum"))};
            options.seed = seed;
        }
        // Notes that a setting was typed, even one equal to its default, which the values in run
        // could not tell afterwards.
        for (const char *setting : {"parlaklik", "kirmizi", "yesil", "mavi", "mozaik", "alt-sinir", "ust-sinir", "erozyon"})
            options.settingsGiven = options.settingsGiven || parser.isSet(QString::fromLatin1(setting));
        // Replaces the Worksheets that --sayfa set above, since exercises are given together with
        // that option. It has to be set before the next block, which looks for it.
        options.request = Request::Exercises;
    }
    // A summary also comes with --sayfa, so Worksheets is simply replaced here; exercises are a
    // different job and cannot be joined with it.
    if (parser.isSet("sonuclar")) {
        if (options.request == Request::Exercises)
            return UsageError{QCoreApplication::translate("Batch", "%1 ile %2 birlikte verilemez.")
                                  .arg(typedName(words, "sonuclar"), typedName(words, "alistirma"))};
        options.request = Request::Results;
    }
    for (const auto &slider : kSliders) {
        const QString name = QString::fromLatin1(slider.option);
        if (!parser.isSet(name))
            continue;
        bool ok = false;
        // Checked even where the slider will be refused later as having no effect, so a bad number
        // is reported first.
        const int value = parser.value(name).toInt(&ok);
        if (!ok || value < -255 || value > 255)
            return UsageError{QCoreApplication::translate("Batch", "%1: “%2” geçersiz; -255 ile 255 arasında bir tam sayı olmalı.")
                                  .arg(typedName(words, slider.option), parser.value(name))};
        // Writes through the pointer to member: for "parlaklik" this is run.brightness. Sliders
        // that were not given keep their defaults.
        run.*slider.value = value;
    }
    for (const auto &text : kTexts)
        if (parser.isSet(text.option))
            run.*text.text = parser.value(text.option).toStdString();

    options.laboratory = std::get<LaboratoryWords>(laboratory).run;
    // Both would say what is done to the picture. Checked here, before optionWithoutEffect, so
    // that the message can name the choice between the two.
    if (options.laboratory && parser.isSet("efekt"))
        return UsageError{
            QCoreApplication::translate("Batch", "%1: deneyle birlikte verilemez; ya bir efekt ya da --izgara, --medyan, --esik.")
                .arg(typedOption(words, "efekt"))};

    options.inputs = parser.positionalArguments();
    // output stays without a value when -o is missing, which keeps "not given" apart from an empty
    // name, refused below.
    if (parser.isSet("cikti"))
        options.output = parser.value("cikti");
    // "-" is no file: neither standard input nor standard output is read or written.
    if (options.inputs.contains(QStringLiteral("-")) || options.output == QStringLiteral("-"))
        return UsageError{QCoreApplication::translate("Batch", "“-” bir dosya ya da klasör adı değil (standart girdi ve çıktı "
                                                               "kullanılmaz); kullanım: goruntu-toplu [seçenekler] GİRDİ... -o ÇIKTI")};
    // Both are empty when the option was not given, so the checks below ask isSet to tell that
    // from an empty value. The format's name is not checked here.
    options.format = parser.value("bicim");
    options.sheetFolder = parser.value("sayfa");
    // An empty name is no place to write: "-o ''" or "--sayfa=".
    if (parser.isSet("cikti") && options.output->isEmpty())
        return UsageError{
            QCoreApplication::translate("Batch", "%1: bir çıktı dosyası ya da klasörü adı gerekli.").arg(typedOption(words, "cikti"))};
    if (parser.isSet("sayfa") && options.sheetFolder.isEmpty())
        return UsageError{
            QCoreApplication::translate("Batch", "%1: çalışma sayfaları için bir klasör adı gerekli.").arg(typedName(words, "sayfa"))};
    // Keeps the spelling the user typed, for a message that has to name the option after the words
    // are gone.
    if (parser.isSet("bicim"))
        options.formatOption = typedOption(words, "bicim");
    // Comes last because it reads the request, the quiet flag and the laboratory run, which have
    // to be settled by then.
    if (const std::optional<UsageError> error = optionWithoutEffect(parser, words, options, std::get<LaboratoryWords>(laboratory).typed))
        return *error;
    return options;
}

// Looks at the bare words, with no parser and no application, because main has to ask it before it
// creates either. The name must be the whole word or be followed by "=", so "--sayfalar" does not
// count.
bool asksForWorksheets(const QStringList &words)
{
    return std::any_of(words.begin(), words.end(), [](const QString &word) {
        return word == u"--sayfa" || word == u"--sheet" || word.startsWith(u"--sayfa=") || word.startsWith(u"--sheet=");
    });
}

std::optional<Effect> effectNamed(const QString &text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // A number is looked up as an option number and the answer is final: one that no effect has is
    // not tried as a name.
    if (isNumber)
        return effectOfOption(number);
    const QString name = folded(text);
    // The Turkish caption, the English name, and the windows' English caption ("Mosaic", "Range").
    for (const EffectDescription &effect : effectTable())
        if (name == folded(QString::fromUtf8(effect.caption)) || name == folded(QString::fromLatin1(effect.englishName))
            || (!name.isEmpty() && name == folded(windowsEnglish("Effect", effect.caption))))
            return effect.effect;
    // English words taken for an effect beside its Turkish caption and its
    // English name.
    for (const EffectDescription &effect : effectTable())
        for (const char *english : effect.otherEnglishWords)
            if (*english && name == folded(QString::fromLatin1(english)))
                return effect.effect;
    return std::nullopt;
}

// Gives out the table itself, not a copy; the reference holds as long as the program runs.
const std::vector<OptionSpelling> &optionSpellings()
{
    return kOptions;
}

const char *helpText(bool english)
{
    // Made at the first call, in both languages, and kept: the pointer returned leads into these
    // arrays and stays valid for later calls. The index is the flag itself, false 0 and true 1.
    static const QByteArray made[2] = {madeHelp(false).toUtf8(), madeHelp(true).toUtf8()};
    return made[english].constData();
}

// A file name is bytes and need not be valid text. A word that does not come back to the same
// bytes after decoding and encoding is kept as the marker and its bytes in hexadecimal: in a UTF-8
// locale "a", byte FF, ".bmp" becomes the marker and "61ff2e626d70".
QStringList wordsOf(int argc, char *argv[])
{
    QStringList words;
    for (int n = 0; n < argc; ++n) {
        const QByteArray bytes(argv[n]);
        const QString text = QFile::decodeName(bytes);
        words << (QFile::encodeName(text) == bytes ? text : QChar(kRawWord) + QString::fromLatin1(bytes.toHex()));
    }
    return words;
}

// Looks at the first character alone; what follows is not checked to be hexadecimal.
bool isRawWord(const QString &word)
{
    return word.startsWith(QChar(kRawWord));
}

// The way back from wordsOf, so a file whose name is no valid text can still be opened. A raw word
// should not be used as a path directly: its text is the marker and digits, not the name.
NativePath pathOfWord(const QString &word)
{
    // Drops the marker and turns each pair of digits into its byte again: "61ff" gives the bytes
    // 61 and FF.
    if (isRawWord(word))
        return NativePath(QByteArray::fromHex(word.mid(1).toLatin1()).toStdString());
    return nativePath(word);
}
