// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "batch/laboratoryoptions.h"

#include "batch/language.h"
#include "effects/laboratorywords.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>

namespace {

// Takes the options of the laboratory out of the command line and builds one checked run from
// them. takeLaboratoryOptions first sorts the words: its own options go into a map under their
// Turkish names, the others are passed on in order. It then reads the map in a fixed sequence,
// operation first, then what depends on it, and returns at the first thing wrong with a message
// naming an option as typed. The run is handed over only when every check has passed. The help
// text for these options stands at the end.
struct LaboratoryOption
{
    const char *turkish;
    const char *english;
    bool takesValue;
};
// The Turkish name is also the key by which the code below asks for an option, so a name changed
// here must be changed there too. Only the absolute option stands alone without a value.
const LaboratoryOption kLaboratoryOptions[] = {
    {"izgara", "grid", true}, {"izgara2", "grid2", true},    {"birlestir", "combine", true}, {"bolen", "divisor", true},
    {"ekle", "offset", true}, {"mutlak", "absolute", false}, {"medyan", "median", true},     {"gurultu", "noise", true},
    {"tohum", "seed", true},  {"esik", "threshold", true},
};

// The texts are marked for translation where they are written and looked up here, under the same
// context.
QString batchText(const char *text)
{
    return QCoreApplication::translate("Batch", text);
}

// An option's value as given, and the name it was typed with.
struct Given
{
    // With its dashes and in the language used, but without the value: "--grid=1,2" is kept as
    // "--grid", so that a refusal repeats the user's own word.
    QString typed;
    QString value;
};

// Both texts go in at once, so a percent sign in either is not taken for a place marker.
UsageError refusal(const Given &given, const QString &why)
{
    return UsageError{batchText(QT_TRANSLATE_NOOP("Batch", "%1: %2")).arg(given.typed, why)};
}

// A grid as given: its weights or a preset; a word that is neither is
// told with the presets' names in the language spoken.
std::variant<LaboratoryGrid, UsageError> gridOf(const Given &given)
{
    // Asked before parsing, because only here can the answer list the presets. A list of weights
    // with a mistake in it goes on to parseGrid, which has its own refusal for it.
    if (namesNoWeight(given.value.toStdString()) && !gridPresetNamed(given.value.toStdString())) {
        QStringList names;
        for (const GridPresetDescription &preset : gridPresets())
            names << QLatin1String(batchSpeaksEnglish() ? preset.englishWord : preset.word);
        return refusal(given,
                       batchText(QT_TRANSLATE_NOOP("Batch", "“%1” ne bir ağırlık listesi ne de hazır bir ızgara; hazır ızgaralar: %2."))
                           .arg(given.value.trimmed(), names.join(QStringLiteral(", "))));
    }
    const auto grid = parseGrid(given.value.toStdString());
    if (const auto *no = std::get_if<LaboratoryRefusal>(&grid))
        return refusal(given, refusalWords(*no));
    return std::get<LaboratoryGrid>(grid);
}

} // namespace

std::variant<LaboratoryWords, UsageError> takeLaboratoryOptions(const QStringList &words)
{
    LaboratoryWords taken;
    std::map<std::string, Given> given; // by Turkish name; the last one given counts
    // "--tohum" belongs to the laboratory when any of its other options is
    // given; alone, it is the exercise sheets' and goes on to their options.
    const bool laboratoryGiven = std::any_of(words.begin() + std::min<qsizetype>(1, words.size()), words.end(), [](const QString &word) {
        if (word == u"--")
            return false;
        // Cuts the value off, so "--grid=1,2" and "--grid" count alike.
        const QString name = word.section(u'=', 0, 0);
        return std::any_of(std::begin(kLaboratoryOptions), std::end(kLaboratoryOptions), [&](const LaboratoryOption &o) {
            return QLatin1String(o.turkish) != QLatin1String("tohum")
                   && (name == QStringLiteral("--") + QLatin1String(o.turkish) || name == QStringLiteral("--") + QLatin1String(o.english));
        });
    });
    for (qsizetype n = 0; n < words.size(); ++n) {
        const QString &word = words[n];
        // The first word is the program's name and is never read as an option. Words with a single
        // dash, such as -o, and file names also pass through untouched.
        if (n == 0 || word == u"--" || !word.startsWith(u"--")) {
            if (word == u"--" && n > 0) {
                // From a bare "--" on, everything goes to the others, the "--" included, so that
                // the next reader of the words still sees where options end.
                taken.others += words.mid(n);
                break;
            }
            taken.others << word;
            continue;
        }
        // The whole name is compared, not its beginning, so "izgara2" is not mistaken for
        // "izgara".
        const QString name = word.mid(2).section(u'=', 0, 0);
        const LaboratoryOption *option = nullptr;
        for (const LaboratoryOption &o : kLaboratoryOptions)
            if (name == QLatin1String(o.turkish) || name == QLatin1String(o.english))
                option = &o;
        // An unknown option is no error here, since it may belong to the reader that gets the
        // others. A seed passed on this way is followed by its value, which goes through as an
        // ordinary word.
        if (!option || (!laboratoryGiven && QLatin1String(option->turkish) == QLatin1String("tohum"))) {
            taken.others << word;
            continue;
        }
        Given value{QStringLiteral("--") + name, QString()};
        const bool withEquals = word.contains(u'=');
        if (option->takesValue) {
            if (withEquals) {
                // Everything after the first equals sign, further ones included. An empty value is
                // let through and left to the checks below.
                value.value = word.section(u'=', 1);
            } else if (n + 1 < words.size()) {
                // The next word is taken whatever it looks like, so "--ekle -5" gives -5. Moving
                // `n` on keeps that word from being read again as a word of its own.
                value.value = words[++n];
            } else {
                return UsageError{batchText(QT_TRANSLATE_NOOP("Batch", "“%1” seçeneğinin ardından bir değer gerekli.")).arg(value.typed)};
            }
        } else if (withEquals) {
            return UsageError{batchText(QT_TRANSLATE_NOOP("Batch", "“%1” seçeneği değer almaz.")).arg(value.typed)};
        }
        // With "--grid A --izgara B" both land under one key and B counts, while `typed` records
        // both words.
        given[option->turkish] = value;
        taken.typed << value.typed;
    }
    // With no laboratory option the run is left unset; that tells the caller this is not a
    // laboratory command.
    if (given.empty())
        return taken;

    const auto has = [&](const char *name) { return given.count(name) > 0; };
    // at() throws for a name not given, so each use must come after has() has said yes.
    const auto of = [&](const char *name) -> const Given & { return given.at(name); };
    LaboratoryRun run;
    LaboratorySettings &s = run.settings;
    if (has("izgara") && has("medyan"))
        return refusal(of("medyan"), batchText(QT_TRANSLATE_NOOP("Batch", "ızgarayla birlikte verilemez; ya bir ızgara ya da ortanca.")));
    // The window applies a rule to the picture or to a grid's result only.
    if (has("medyan") && has("esik"))
        return refusal(of("esik"), batchText(QT_TRANSLATE_NOOP("Batch", "%1 ile birlikte verilemez: eşik kuralı resme ya da bir ızgaranın "
                                                                        "sonucuna uygulanır, ortancanınkine değil."))
                                       .arg(of("medyan").typed));
    // The order of the branches matters: a grid with a threshold is a Grid run, and its rule is
    // filled in further down. Threshold is the operation only when the rule stands alone.
    if (has("izgara")) {
        const auto grid = gridOf(of("izgara"));
        if (const auto *no = std::get_if<UsageError>(&grid))
            return *no;
        s.operation = LaboratoryOperation::Grid;
        s.grid = std::get<LaboratoryGrid>(grid);
    } else if (has("medyan")) {
        const QString size = of("medyan").value.trimmed();
        // The text itself is compared, so "3.0" or "03" is refused and the conversion below can't
        // fail.
        if (size != u"3" && size != u"5")
            return refusal(of("medyan"), batchText(QT_TRANSLATE_NOOP("Batch", "“%1” geçersiz; 3 ya da 5 olmalı.")).arg(size));
        s.operation = LaboratoryOperation::Median;
        s.medianSize = size.toInt();
    } else if (has("esik")) {
        s.operation = LaboratoryOperation::Threshold;
    } else {
        // Options that belong to a grid, or noise with nothing to clean it.
        const Given &first = given.begin()->second;
        return refusal(first, batchText(QT_TRANSLATE_NOOP("Batch", "bir --izgara, --medyan ya da --esik ister.")));
    }
    // Catches what the branches above let through, such as a divisor beside a median. After this,
    // the steps for these options can count on the first grid being set.
    for (const char *gridOnly : {"izgara2", "birlestir", "bolen", "ekle", "mutlak"})
        if (has(gridOnly) && !has("izgara"))
            return refusal(of(gridOnly), batchText(QT_TRANSLATE_NOOP("Batch", "yalnız --izgara ile verilebilir.")));
    if (has("izgara2")) {
        const auto grid = gridOf(of("izgara2"));
        if (const auto *no = std::get_if<UsageError>(&grid))
            return *no;
        s.secondGrid = std::get<LaboratoryGrid>(grid);
        // Refused here so that the message names the second grid; the last check would name the
        // first option by Turkish name. Taking the words from checkSettings relies on it refusing
        // grids of different sizes.
        if (s.secondGrid->size != s.grid.size)
            return refusal(of("izgara2"), refusalWords(*checkSettings(s)));
    }
    if (has("birlestir")) {
        // The reverse is allowed: a second grid without this option is joined in the way the
        // settings start out with.
        if (!has("izgara2"))
            return refusal(of("birlestir"), batchText(QT_TRANSLATE_NOOP("Batch", "iki ızgarayı birleştirir; --izgara2 de gerekli.")));
        const QString how = of("birlestir").value.trimmed().toLower();
        if (how == u"kok" || how == u"kök" || how == u"root")
            s.combine = Combine::Root;
        else if (how == u"toplam" || how == u"sum")
            s.combine = Combine::Sum;
        else
            return refusal(of("birlestir"), batchText(QT_TRANSLATE_NOOP("Batch", "“%1” geçersiz; kok ya da toplam olmalı.")).arg(how));
    }
    // Without the option the settings keep their own default; the same holds for the number added
    // after dividing.
    if (has("bolen")) {
        const auto divisor = parseDivisor(of("bolen").value.toStdString());
        if (const auto *no = std::get_if<LaboratoryRefusal>(&divisor))
            return refusal(of("bolen"), refusalWords(*no));
        s.divisor = std::get<double>(divisor);
    }
    if (has("ekle")) {
        const auto offset = parseOffset(of("ekle").value.toStdString());
        if (const auto *no = std::get_if<LaboratoryRefusal>(&offset))
            return refusal(of("ekle"), refusalWords(*no));
        s.offset = std::get<int>(offset);
    }
    s.absolute = has("mutlak");
    if (has("esik")) {
        const auto rule = parseThresholdRule(of("esik").value.toStdString());
        if (const auto *no = std::get_if<LaboratoryRefusal>(&rule))
            return refusal(of("esik"), refusalWords(*no));
        s.threshold = std::get<ThresholdRule>(rule);
    }
    if (has("tohum") && !has("gurultu"))
        return refusal(of("tohum"), batchText(QT_TRANSLATE_NOOP("Batch", "gürültünün sayısıdır; --gurultu da gerekli.")));
    if (has("gurultu")) {
        bool ok = false;
        const double percent = of("gurultu").value.trimmed().toDouble(&ok);
        if (!ok || !(percent >= 0 && percent <= 100))
            return refusal(
                of("gurultu"),
                batchText(QT_TRANSLATE_NOOP("Batch", "“%1” geçersiz; 0 ile 100 arasında bir yüzde olmalı.")).arg(of("gurultu").value));
        run.noisePercent = percent;
    }
    if (has("tohum")) {
        bool ok = false;
        // Read in 64 bits, so a number just past the limit is seen as too large instead of
        // wrapping round to a small one.
        const qulonglong seed = of("tohum").value.trimmed().toULongLong(&ok);
        // One range of seeds, the exercise sheets' too.
        if (!ok || seed > kLargestNoiseSeed)
            return UsageError{batchText(QT_TRANSLATE_NOOP("Batch", "%1: “%2” geçersiz; 0 ile 4294967295 arasında bir tam sayı olmalı."))
                                  .arg(of("tohum").typed, of("tohum").value)};
        run.seed = seed;
    }
    // Every value read above is one checkSettings takes; were one not, an
    // option given (the first by its Turkish name) is named.
    if (const std::optional<LaboratoryRefusal> no = checkSettings(s))
        return refusal(given.begin()->second, refusalWords(*no));
    // Set last, so a run that reaches the caller has been through all the checks.
    taken.run = run;
    return taken;
}

// The laboratory's lines of the help; their English is in the translation file.
const char *const kLaboratoryHelp = QT_TRANSLATE_NOOP("Batch", R"(
Efekt yerine deney (içe aktarılan resim üzerinde, kaydırıcılar uygulanmaz):
      --izgara A1,A2,...     kendi ızgaranız: satır satır 9 (3 x 3) ya da 25
                             (5 x 5) ağırlık, kesirler noktayla; ya da hazır
                             biri: birim, ortalama3, ortalama5, gauss3, gauss5,
                             keskin, laplace, sobel-yatay, sobel-dikey,
                             kabartma (İngilizce adları da geçer: identity,
                             mean3, ...). Her kanal: yuvarla(ağırlık x değer
                             toplamı / bölen) + ekle, 0..255 arasına; en
                             çok 6 ondalık basamak, en çok bir milyon
      --bolen B              bölen (ağırlıkların toplamı; 0 ise 1)
      --ekle E               bölmeden sonra eklenen tam sayı,
                             -100000..100000 (0)
      --mutlak               bölmeden önce toplamın mutlak değeri
      --izgara2 A1,A2,...    birinciyle birleştirilen ikinci ızgara
      --birlestir kok|toplam kök(a^2 + b^2) ya da |a| + |b|
      --medyan 3|5           her kanalda 3 x 3 ya da 5 x 5 ortanca
      --gurultu Y --tohum S  piksellerin yüzde Y'sine S sayısından
                             (0..4294967295; 1) tuz-biber, ızgaradan ya da
                             ortancadan önce
      --esik KURAL           KURAL uyan yer beyaz, gerisi siyah; örneğin
                             "R>120&G<80|B>200" (VE önce bağlar; R, G, B,
                             GRI; sayılar 0..255); ızgarayla, onun
                             sonucunda; --medyan ile değil
  goruntu-toplu kedi.jpg --izgara sobel-yatay --izgara2 sobel-dikey -o k.png
)");

const char *laboratoryHelp(bool english)
{
    // Made once, at the first call, and kept until the program ends, because the caller gets a
    // bare pointer into it. Without a translation the Turkish text is shown rather than nothing.
    static const QByteArray englishHelp = [] {
        const QString translated = windowsEnglish("Batch", kLaboratoryHelp);
        return (translated.isEmpty() ? QString::fromUtf8(kLaboratoryHelp) : translated).toUtf8();
    }();
    return english ? englishHelp.constData() : kLaboratoryHelp;
}
