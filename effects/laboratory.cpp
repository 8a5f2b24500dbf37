// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/laboratory.h"

#include "effects/rounding.h"
#include "surface/conversions.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("Laboratory", text);
}

LaboratoryGrid gridOf(std::initializer_list<double> weights)
{
    LaboratoryGrid grid;
    grid.size = weights.size() == 25 ? 5 : 3;
    std::copy(weights.begin(), weights.end(), grid.weights.begin());
    return grid;
}

LaboratoryGrid filledGrid(int size, double weight)
{
    LaboratoryGrid grid;
    grid.size = size;
    std::fill_n(grid.weights.begin(), size * size, weight);
    return grid;
}

// A number as the batch renderer and the boxes read it, in any locale.
std::optional<double> numberOf(QString text)
{
    text = text.trimmed();
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A decimal as typed: a sign, digits with a point among or after them, an
// exponent ("1e2"); in millionths where it is within a million and has at
// most six places after the point.
struct Decimal
{
    enum class Fault : std::uint8_t { None, NotANumber, TooLarge, TooFine };
    Fault fault = Fault::NotANumber;
    std::int64_t millionths = 0;
};

Decimal decimalOf(const QString &typed)
{
    const QString text = typed.trimmed();
    std::ptrdiff_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        negative = text[at++] == u'-';
    QString digits; // the significant digits, the point left out
    long long exponent = 0; // of the last digit
    bool anyDigit = false;
    for (bool afterPoint = false; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            if (!digits.isEmpty() || c != u'0')
                digits += c;
            if (afterPoint)
                --exponent;
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return {};
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        bool minus = false;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
            minus = text[at++] == u'-';
        long long written = 0;
        bool anyExponentDigit = false;
        for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
            anyExponentDigit = true;
            written = std::min(written * 10 + (text[at].unicode() - u'0'), 1000000LL);
        }
        if (!anyExponentDigit)
            return {};
        exponent += minus ? -written : written;
    }
    if (at != text.size())
        return {};
    // Zeros at the end are no places: 0.500 is 0.5.
    while (digits.endsWith(u'0')) {
        digits.chop(1);
        ++exponent;
    }
    if (digits.isEmpty())
        return {Decimal::Fault::None, 0};
    // Digits before the point: more than seven is more than a million.
    if (digits.size() + exponent > 7)
        return {Decimal::Fault::TooLarge, 0};
    if (exponent < -kWeightPlaces)
        return {Decimal::Fault::TooFine, 0};
    std::int64_t millionths = digits.toLongLong();
    for (long long e = 0; e < exponent + kWeightPlaces; ++e)
        millionths *= 10;
    if (millionths > kMillionths * kMillionths)
        return {Decimal::Fault::TooLarge, 0};
    return {Decimal::Fault::None, negative ? -millionths : millionths};
}

// Why a weight as typed is none, in the words both a window and the batch renderer use.
QString weightFault(Decimal::Fault fault, const QString &typed)
{
    switch (fault) {
    case Decimal::Fault::None:
        break;
    case Decimal::Fault::NotANumber:
        return translated(QT_TRANSLATE_NOOP("Laboratory", "\"%1\" bir sayı değil (kesirli sayılar noktayla: 0.5).")).arg(typed);
    case Decimal::Fault::TooLarge:
        return translated(QT_TRANSLATE_NOOP("Laboratory", "%1 çok büyük: bir ağırlık en çok bir milyon olabilir.")).arg(typed);
    case Decimal::Fault::TooFine:
        return translated(QT_TRANSLATE_NOOP("Laboratory", "%1 çok ince: bir ağırlık noktadan sonra en çok altı basamak alır.")).arg(typed);
    }
    return QString();
}

// A grid of neither 9 nor 25 weights, and how many it had.
QString weightCountRefused(int count)
{
    return QCoreApplication::translate("Laboratory", "Izgara 9 (3 × 3) ya da 25 (5 × 5) ağırlık ister; %n ağırlık verildi.", nullptr, count);
}

int clampedToChannel(double value)
{
    return value < 0 ? 0 : value > 255 ? 255 : int(value);
}

double fromMillionths(std::int64_t millionths)
{
    return double(millionths) / double(kMillionths);
}

} // namespace

LaboratoryPicture LaboratoryPicture::captured(const ImageWorkspace &workspace)
{
    LaboratoryPicture picture;
    // The loops' own bounds: x from 1 while x <= genislik.
    picture.width_ = std::clamp(int(std::floor(workspace.genislik)), 0, ImageWorkspace::kLastIndex);
    picture.height_ = std::clamp(int(std::floor(workspace.yukseklik)), 0, ImageWorkspace::kLastIndex);
    picture.values_.resize(std::size_t(picture.width_) * std::size_t(picture.height_) * 3);
    for (int x = 1; x <= picture.width_; ++x)
        for (int y = 1; y <= picture.height_; ++y)
            for (int c = 0; c < 3; ++c)
                picture.setValue(x, y, c, std::clamp(int(workspace.kanal(x, y, kRed + c)), 0, 255));
    return picture;
}

std::int64_t millionthsOf(double typed)
{
    return std::llround(typed * double(kMillionths));
}

bool isTypedDecimal(double value)
{
    // Within a million, value x 10^6 lies within a ten-thousandth of the
    // whole number it is typed as.
    return std::fabs(value) <= kLargestWeight && std::fabs(value * double(kMillionths) - double(millionthsOf(value))) < 1e-3;
}

std::int64_t LaboratoryGrid::sumInMillionths() const
{
    std::int64_t total = 0;
    for (int i = 0; i < count(); ++i)
        total += millionthsOf(weights[std::size_t(i)]);
    return total;
}

double LaboratoryGrid::sum() const
{
    return fromMillionths(sumInMillionths());
}

std::int64_t LaboratoryGrid::defaultDivisorInMillionths() const
{
    const std::int64_t total = sumInMillionths();
    return total == 0 ? kMillionths : total;
}

double LaboratoryGrid::defaultDivisor() const
{
    return fromMillionths(defaultDivisorInMillionths());
}

int LaboratorySettings::radius() const
{
    switch (operation) {
    case LaboratoryOperation::Grid:
        return grid.radius();
    case LaboratoryOperation::Median:
        return medianSize / 2;
    case LaboratoryOperation::Threshold:
        return 0;
    }
    return 0;
}

std::variant<double, LaboratoryRefusal> readWeight(const QString &text)
{
    QString written = text.trimmed();
    written.replace(QLatin1Char(','), QLatin1Char('.'));
    const Decimal weight = decimalOf(written);
    if (weight.fault != Decimal::Fault::None)
        return LaboratoryRefusal{weightFault(weight.fault, text.trimmed())};
    return fromMillionths(weight.millionths);
}

std::optional<double> parseWeight(const QString &text)
{
    const auto weight = readWeight(text);
    if (const double *w = std::get_if<double>(&weight))
        return *w;
    return std::nullopt;
}

std::variant<LaboratoryGrid, LaboratoryRefusal> parseGrid(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (const std::optional<GridPreset> preset = gridPresetNamed(trimmed))
        return describe(*preset).grid;
    if (trimmed.isEmpty())
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Izgaranın ağırlıkları verilmedi: 9 (3 × 3) ya da 25 (5 × 5) sayı, virgülle ayrılmış."))};
    // Each place between two separators holds one weight or more, parted by
    // blanks; an empty place is a weight left out, which would shift the rest.
    static const QRegularExpression separator(QStringLiteral("[,;/]"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    std::vector<double> weights;
    for (const QString &place : trimmed.split(separator)) {
        const QStringList words = place.split(blanks, Qt::SkipEmptyParts);
        if (words.isEmpty())
            return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Izgaranın %1. ağırlığı boş: iki ayırıcının (, ; /) "
                                                                                "arasında, başta ya da sonda bir sayı eksik."))
                                         .arg(weights.size() + 1)};
        for (const QString &word : words) {
            const Decimal weight = decimalOf(word);
            if (weight.fault != Decimal::Fault::None)
                return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Izgarada %1")).arg(weightFault(weight.fault, word))};
            weights.push_back(fromMillionths(weight.millionths));
        }
    }
    if (weights.size() != 9 && weights.size() != 25)
        return LaboratoryRefusal{weightCountRefused(int(weights.size()))};
    LaboratoryGrid grid;
    grid.size = weights.size() == 25 ? 5 : 3;
    std::copy(weights.begin(), weights.end(), grid.weights.begin());
    return grid;
}

std::variant<double, LaboratoryRefusal> parseDivisor(const QString &text)
{
    QString written = text.trimmed();
    written.replace(QLatin1Char(','), QLatin1Char('.'));
    const Decimal divisor = decimalOf(written);
    switch (divisor.fault) {
    case Decimal::Fault::None:
        break;
    case Decimal::Fault::NotANumber:
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Bölen \"%1\" bir sayı değil.")).arg(text.trimmed())};
    case Decimal::Fault::TooLarge:
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Bölen %1 çok büyük: bölen en çok bir milyon olabilir.")).arg(text.trimmed())};
    case Decimal::Fault::TooFine:
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Bölen %1 çok ince: bölen noktadan sonra en çok altı basamak alır."))
                                     .arg(text.trimmed())};
    }
    if (divisor.millionths == 0)
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Bölen 0 olamaz: hiçbir sayı 0'a bölünemez."))};
    return fromMillionths(divisor.millionths);
}

std::variant<int, LaboratoryRefusal> parseOffset(const QString &text)
{
    QString written = text.trimmed();
    written.replace(QLatin1Char(','), QLatin1Char('.'));
    const Decimal offset = decimalOf(written);
    const bool whole = offset.fault != Decimal::Fault::NotANumber && offset.fault != Decimal::Fault::TooFine
                       && (offset.fault == Decimal::Fault::TooLarge || offset.millionths % kMillionths == 0);
    if (!whole)
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Eklenecek değer \"%1\" bir tam sayı değil.")).arg(text.trimmed())};
    if (offset.fault == Decimal::Fault::TooLarge || std::llabs(offset.millionths / kMillionths) > kLargestOffset)
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Eklenecek değer %1 aralığın dışında: -100000 ile 100000 arasında olmalı."))
                                     .arg(text.trimmed())};
    return int(offset.millionths / kMillionths);
}

std::optional<LaboratoryRefusal> checkSettings(const LaboratorySettings &settings)
{
    if (settings.divisor && millionthsOf(*settings.divisor) == 0)
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Bölen 0 olamaz: hiçbir sayı 0'a bölünemez."))};
    // What a window or the batch renderer reads is always a typed decimal;
    // a grid made otherwise is told as the readers tell it.
    if (settings.divisor && !isTypedDecimal(*settings.divisor))
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Bölen %1 çok ince: bölen noktadan sonra en çok altı basamak alır."))
                                     .arg(*settings.divisor)};
    for (const LaboratoryGrid *grid : {&settings.grid, settings.secondGrid ? &*settings.secondGrid : nullptr})
        for (int i = 0; grid && i < grid->count(); ++i)
            if (const double w = grid->weights[std::size_t(i)]; !isTypedDecimal(w))
                return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Izgarada %1"))
                                             .arg(weightFault(std::fabs(w) > kLargestWeight ? Decimal::Fault::TooLarge : Decimal::Fault::TooFine,
                                                              QString::number(w, 'g', 17)))};
    if (settings.grid.size != 3 && settings.grid.size != 5)
        return LaboratoryRefusal{weightCountRefused(settings.grid.count())};
    if (settings.secondGrid && settings.secondGrid->size != settings.grid.size)
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "İki ızgara aynı büyüklükte olmalı: ikisi de 3 × 3 ya da ikisi de 5 × 5."))};
    if (settings.medianSize != 3 && settings.medianSize != 5)
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Ortanca 3 × 3 ya da 5 × 5 olabilir."))};
    if (settings.operation == LaboratoryOperation::Threshold && !settings.threshold)
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Eşik kuralı verilmedi."))};
    if (settings.operation == LaboratoryOperation::Median && settings.threshold)
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Eşik kuralı ortancayla birlikte uygulanmaz: resmin kendisine ya da "
                                                                            "bir ızgaranın sonucuna uygulanır."))};
    return std::nullopt;
}

std::variant<ThresholdRule, LaboratoryRefusal> parseThresholdRule(const QString &text)
{
    const QString rule = text.toUpper();
    ThresholdRule parsed;
    std::ptrdiff_t at = 0;
    const auto skipBlanks = [&] {
        while (at < rule.size() && rule.at(at).isSpace())
            ++at;
    };
    const auto takeWord = [&](const QString &word) {
        if (rule.mid(at, word.size()) != word)
            return false;
        at += word.size();
        return true;
    };
    const QString shown = text.trimmed();
    const auto refused = [&](const QString &why) {
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Eşik kuralı \"%1\" okunamadı: %2")).arg(shown, why)};
    };
    if (shown.isEmpty())
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Eşik kuralı boş: örneğin R>120&G<80|B>200."))};
    for (;;) {
        skipBlanks();
        ThresholdCondition condition;
        // The longer words first: GRI before G.
        if (takeWord(QStringLiteral("GREY")) || takeWord(QStringLiteral("GRAY")) || takeWord(QStringLiteral("GRİ"))
            || takeWord(QStringLiteral("GRI")))
            condition.channel = ThresholdCondition::Channel::Grey;
        else if (takeWord(QStringLiteral("R")))
            condition.channel = ThresholdCondition::Channel::Red;
        else if (takeWord(QStringLiteral("G")))
            condition.channel = ThresholdCondition::Channel::Green;
        else if (takeWord(QStringLiteral("B")))
            condition.channel = ThresholdCondition::Channel::Blue;
        else
            return refused(translated(QT_TRANSLATE_NOOP("Laboratory", "%1. koşul R, G, B ya da GRI ile başlamalı.")).arg(parsed.conditions.size() + 1));
        skipBlanks();
        if (takeWord(QStringLiteral(">")))
            condition.greater = true;
        else if (takeWord(QStringLiteral("<")))
            condition.greater = false;
        else
            return refused(translated(QT_TRANSLATE_NOOP("Laboratory", "%1. koşulda < ya da > bekleniyordu.")).arg(parsed.conditions.size() + 1));
        skipBlanks();
        // The number with its sign, point and exponent ("1e2"): no join
        // begins with E.
        const std::ptrdiff_t start = at;
        while (at < rule.size()
               && (rule.at(at).isDigit() || rule.at(at) == u'.' || rule.at(at) == u'-' || rule.at(at) == u'+' || rule.at(at) == u'E'))
            ++at;
        const QString written = rule.mid(start, at - start);
        const std::optional<double> value = numberOf(written);
        if (!value)
            return refused(translated(QT_TRANSLATE_NOOP("Laboratory", "%1. koşulda bir sayı bekleniyordu.")).arg(parsed.conditions.size() + 1));
        // A channel and the grey are 0..255: a bound beyond them holds
        // everywhere or nowhere, a mistake rather than a rule.
        if (*value < 0 || *value > 255)
            return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Eşik kuralı \"%1\" kullanılamaz: %2"))
                                         .arg(shown, translated(QT_TRANSLATE_NOOP("Laboratory", "%1. koşulda %2, 0 … 255 aralığının dışında: "
                                                                                                "kanallar ve gri 0 ile 255 arasındadır."))
                                                         .arg(parsed.conditions.size() + 1)
                                                         .arg(written))};
        condition.value = *value;
        parsed.conditions.push_back(condition);
        skipBlanks();
        if (at >= rule.size())
            break;
        // A doubled sign is one typed twice, or a condition left out between.
        for (const QString &doubled : {QStringLiteral("&&"), QStringLiteral("||")})
            if (rule.mid(at, 2) == doubled)
                return refused(translated(QT_TRANSLATE_NOOP("Laboratory", "%1 değil, tek %2: koşullar & (VE) ya da | (VEYA) ile bağlanır."))
                                   .arg(doubled, doubled.left(1)));
        // VEYA before VE, which begins it.
        bool andJoin;
        if (takeWord(QStringLiteral("&")) || takeWord(QStringLiteral("AND")))
            andJoin = true;
        else if (takeWord(QStringLiteral("|")) || takeWord(QStringLiteral("VEYA")) || takeWord(QStringLiteral("OR")))
            andJoin = false;
        else if (takeWord(QStringLiteral("VE")))
            andJoin = true;
        else
            return refused(translated(QT_TRANSLATE_NOOP("Laboratory", "koşulların arasında & (VE) ya da | (VEYA) bekleniyordu.")));
        if (parsed.conditions.size() == kMostThresholdConditions)
            return refused(translated(QT_TRANSLATE_NOOP("Laboratory", "en çok üç koşul olabilir.")));
        parsed.joinedByAnd.push_back(andJoin);
    }
    return parsed;
}

QString thresholdRuleText(const ThresholdRule &rule)
{
    QString text;
    for (std::size_t i = 0; i < rule.conditions.size(); ++i) {
        if (i > 0)
            text += rule.joinedByAnd[i - 1] ? QStringLiteral(" & ") : QStringLiteral(" | ");
        const ThresholdCondition &condition = rule.conditions[i];
        static const char *const names[] = {"R", "G", "B", "GRI"};
        text += QLatin1String(names[int(condition.channel)]);
        text += condition.greater ? QLatin1Char('>') : QLatin1Char('<');
        text += QString::number(condition.value);
    }
    return text;
}

const std::vector<GridPresetDescription> &gridPresets()
{
    static const std::vector<GridPresetDescription> presets = {
        {GridPreset::Identity, QT_TRANSLATE_NOOP("Laboratory", "Birim"),
         QT_TRANSLATE_NOOP("Laboratory", "Ortadaki 1, gerisi 0: resim olduğu gibi kalır."), "birim", "identity",
         gridOf({0, 0, 0, 0, 1, 0, 0, 0, 0})},
        {GridPreset::Mean3, QT_TRANSLATE_NOOP("Laboratory", "Ortalama 3 × 3"),
         QT_TRANSLATE_NOOP("Laboratory", "Dokuz pikselin ortalaması: resmi yumuşatır, gürültüyü azaltır."), "ortalama3", "mean3",
         filledGrid(3, 1)},
        {GridPreset::Mean5, QT_TRANSLATE_NOOP("Laboratory", "Ortalama 5 × 5"),
         QT_TRANSLATE_NOOP("Laboratory", "Yirmi beş pikselin ortalaması: daha çok yumuşatır."), "ortalama5", "mean5",
         filledGrid(5, 1)},
        {GridPreset::Gaussian3, QT_TRANSLATE_NOOP("Laboratory", "Gauss 3 × 3"),
         QT_TRANSLATE_NOOP("Laboratory", "Ortaya yakın pikseller daha ağır: kenarları koruyarak yumuşatır."), "gauss3", "gaussian3",
         gridOf({1, 2, 1, 2, 4, 2, 1, 2, 1})},
        {GridPreset::Gaussian5, QT_TRANSLATE_NOOP("Laboratory", "Gauss 5 × 5"),
         QT_TRANSLATE_NOOP("Laboratory", "Gauss yumuşatması, daha geniş: ağırlıklar 1 4 6 4 1 satırlarından."), "gauss5", "gaussian5",
         gridOf({1, 4, 6, 4, 1, 4, 16, 24, 16, 4, 6, 24, 36, 24, 6, 4, 16, 24, 16, 4, 1, 4, 6, 4, 1})},
        {GridPreset::Sharpen, QT_TRANSLATE_NOOP("Laboratory", "Keskinleştir"),
         QT_TRANSLATE_NOOP("Laboratory", "Piksel komşularından ayrılır: ayrıntılar belirginleşir."), "keskin", "sharpen",
         gridOf({0, -1, 0, -1, 5, -1, 0, -1, 0})},
        {GridPreset::Laplacian, QT_TRANSLATE_NOOP("Laboratory", "Laplace kenarları"),
         QT_TRANSLATE_NOOP("Laboratory", "Ağırlıkların toplamı 0: düz yerler siyah, kenarlar parlak."), "laplace", "laplacian",
         gridOf({0, -1, 0, -1, 4, -1, 0, -1, 0})},
        {GridPreset::SobelHorizontal, QT_TRANSLATE_NOOP("Laboratory", "Sobel yatay"),
         QT_TRANSLATE_NOOP("Laboratory", "Soldan sağa değişimi ölçer: dikey kenarları bulur."), "sobel-yatay", "sobel-horizontal",
         gridOf({-1, 0, 1, -2, 0, 2, -1, 0, 1})},
        {GridPreset::SobelVertical, QT_TRANSLATE_NOOP("Laboratory", "Sobel dikey"),
         QT_TRANSLATE_NOOP("Laboratory", "Yukarıdan aşağıya değişimi ölçer: yatay kenarları bulur."), "sobel-dikey", "sobel-vertical",
         gridOf({-1, -2, -1, 0, 0, 0, 1, 2, 1})},
        {GridPreset::Emboss, QT_TRANSLATE_NOOP("Laboratory", "Kabartma"),
         QT_TRANSLATE_NOOP("Laboratory", "Işık sol üstten vuruyormuş gibi: resim kabartılmış görünür."), "kabartma", "emboss",
         gridOf({-2, -1, 0, -1, 1, 1, 0, 1, 2})},
    };
    return presets;
}

std::optional<GridPreset> gridPresetNamed(const QString &text)
{
    const QString name = text.trimmed();
    for (const GridPresetDescription &preset : gridPresets())
        if (name.compare(QLatin1String(preset.word), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String(preset.englishWord), Qt::CaseInsensitive) == 0)
            return preset.preset;
    return std::nullopt;
}

bool namesNoWeight(const QString &text)
{
    static const QRegularExpression between(QStringLiteral("[\\s,;/]+"));
    const QStringList words = text.trimmed().split(between, Qt::SkipEmptyParts);
    return !words.isEmpty()
           && std::none_of(words.begin(), words.end(), [](const QString &word) { return decimalOf(word).fault != Decimal::Fault::NotANumber; });
}

const GridPresetDescription &describe(GridPreset preset)
{
    return gridPresets()[std::size_t(preset)];
}

int thresholdGrey(int r, int g, int b)
{
    return meanOfThree(r, g, b);
}

bool thresholdHolds(const ThresholdRule &rule, int r, int g, int b)
{
    const auto holds = [&](const ThresholdCondition &condition) {
        const int values[] = {r, g, b, thresholdGrey(r, g, b)};
        const int v = values[int(condition.channel)];
        return condition.greater ? v > condition.value : v < condition.value;
    };
    // AND binds first: the rule holds when one run of conditions joined by
    // AND holds throughout.
    bool group = true;
    for (std::size_t i = 0; i < rule.conditions.size(); ++i) {
        group = group && holds(rule.conditions[i]);
        const bool groupEnds = i + 1 == rule.conditions.size() || !rule.joinedByAnd[i];
        if (groupEnds) {
            if (group)
                return true;
            group = true;
        }
    }
    return false;
}

bool laboratoryDraws(const LaboratorySettings &settings, const LaboratoryPicture &picture, int x, int y)
{
    const int r = settings.radius();
    return x >= 1 + r && y >= 1 + r && x <= picture.width() - r && y <= picture.height() - r;
}

std::int64_t quotientRoundedHalfEven(std::int64_t n, std::int64_t d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // n = q * d + r with 0 <= r < d: below half way down, above it up, at it
    // to the even one of q and q + 1.
    std::int64_t q = n / d, r = n % d;
    if (r < 0) {
        --q;
        r += d;
    }
    if (2 * r > d || (2 * r == d && q % 2 != 0))
        ++q;
    return q;
}

std::int64_t rootQuotientRoundedHalfEven(std::int64_t a, std::int64_t b, std::int64_t d)
{
    // With |a|, |b| < 2^53 and |d| < 2^45 every square below is within 128 bits.
    __extension__ typedef unsigned __int128 Wide;
    const Wide absA = Wide(a < 0 ? -a : a), absB = Wide(b < 0 ? -b : b), divisor = Wide(d < 0 ? -d : d);
    const Wide s = absA * absA + absB * absB;
    // m: the largest whole number with (m x d)^2 <= s, from a guess in double.
    std::int64_t m = std::int64_t(std::sqrt(double(s)) / double(divisor));
    const auto square = [](Wide v) { return v * v; };
    while (m > 0 && square(Wide(m) * divisor) > s)
        --m;
    while (square(Wide(m + 1) * divisor) <= s)
        ++m;
    // √s / d against m + 1/2: 4s against ((2m + 1) d)^2.
    const Wide half = square(Wide(2 * m + 1) * divisor), four = 4 * s;
    if (four > half || (four == half && m % 2 != 0))
        ++m;
    return d < 0 ? -m : m;
}

MillionthsGrid::MillionthsGrid(const LaboratoryGrid &grid) : size(grid.size)
{
    for (int i = 0; i < grid.count(); ++i)
        weights[std::size_t(i)] = millionthsOf(grid.weights[std::size_t(i)]);
}

PreparedLaboratory::PreparedLaboratory(const LaboratorySettings &of)
    : settings(of), grid(of.grid), divisor(of.divisorInMillionths())
{
    if (of.secondGrid)
        secondGrid.emplace(*of.secondGrid);
}

namespace {

// The sum, absolute where asked, or the two combined, over the divisor,
// rounded exactly: all in millionths.
std::int64_t quotientRounded(const LaboratorySettings &settings, std::int64_t divisor, std::int64_t sum,
                             std::int64_t secondSum)
{
    if (settings.secondGrid) {
        if (settings.combine == Combine::Root)
            return rootQuotientRoundedHalfEven(sum, secondSum, divisor);
        return quotientRoundedHalfEven(std::llabs(sum) + std::llabs(secondSum), divisor);
    }
    return quotientRoundedHalfEven(settings.absolute ? std::llabs(sum) : sum, divisor);
}

// Each weight times its cell's value, row by row from the top, each row
// from the left, in millionths.
std::int64_t gridSum(const MillionthsGrid &grid, const LaboratoryPicture &picture, int x, int y, int c)
{
    const int r = grid.radius();
    std::int64_t sum = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            sum += grid.weight(dx, dy) * picture.value(x + dx, y + dy, c);
    return sum;
}

// The numerator in millionths: the sum, absolute where asked, or the two
// combined; whole, but for a root.
double combinedNumerator(const LaboratorySettings &settings, std::int64_t sum, std::int64_t secondSum)
{
    if (!settings.secondGrid)
        return double(settings.absolute ? std::llabs(sum) : sum);
    const double a = double(sum), b = double(secondSum);
    return settings.combine == Combine::Root ? std::sqrt(a * a + b * b) : std::fabs(a) + std::fabs(b);
}

} // namespace

std::int64_t gridQuotientRounded(const LaboratorySettings &settings, std::int64_t sum, std::int64_t secondSum)
{
    return quotientRounded(settings, settings.divisorInMillionths(), sum, secondSum);
}

std::int64_t gridQuotientRounded(const PreparedLaboratory &prepared, std::int64_t sum, std::int64_t secondSum)
{
    return quotientRounded(prepared.settings, prepared.divisor, sum, secondSum);
}

GridChannelWorking gridChannelWorking(const LaboratorySettings &settings, const LaboratoryPicture &picture, int x,
                                      int y, int c)
{
    return gridChannelWorking(PreparedLaboratory(settings), picture, x, y, c);
}

GridChannelWorking gridChannelWorking(const PreparedLaboratory &prepared, const LaboratoryPicture &picture, int x,
                                      int y, int c)
{
    const LaboratorySettings &settings = prepared.settings;
    GridChannelWorking working;
    working.sumMillionths = gridSum(prepared.grid, picture, x, y, c);
    working.sum = fromMillionths(working.sumMillionths);
    if (prepared.secondGrid) {
        working.secondSumMillionths = gridSum(*prepared.secondGrid, picture, x, y, c);
        working.secondSum = fromMillionths(working.secondSumMillionths);
    }
    const double numerator = combinedNumerator(settings, working.sumMillionths, working.secondSumMillionths);
    working.combined = numerator / double(kMillionths);
    // Of two whole numbers: a tie comes out as exactly a half.
    working.quotient = numerator / double(prepared.divisor);
    working.rounded = double(gridQuotientRounded(prepared, working.sumMillionths, working.secondSumMillionths));
    working.withOffset = working.rounded + settings.offset;
    working.value = clampedToChannel(working.withOffset);
    return working;
}

namespace {

// The middle of the sorted values of a channel's size x size cells.
int medianOf(const LaboratoryPicture &picture, int size, int x, int y, int c)
{
    // The sizes the laboratory takes, 3 and 5 (checkSettings refuses others).
    const int r = std::clamp(size / 2, 0, 2);
    std::array<int, 25> values;
    std::size_t count = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            values[count++] = picture.value(x + dx, y + dy, c);
    std::sort(values.begin(), values.begin() + count);
    return values[count / 2];
}

PackedColour thresholdColour(const ThresholdRule &rule, int r, int g, int b)
{
    return thresholdHolds(rule, r, g, b) ? packColour(255, 255, 255) : packColour(0, 0, 0);
}

} // namespace

PackedColour laboratoryColour(const LaboratorySettings &settings, const LaboratoryPicture &picture, int x, int y)
{
    return laboratoryColour(PreparedLaboratory(settings), picture, x, y);
}

PackedColour laboratoryColour(const PreparedLaboratory &prepared, const LaboratoryPicture &picture, int x, int y)
{
    const LaboratorySettings &settings = prepared.settings;
    int v[3];
    switch (settings.operation) {
    case LaboratoryOperation::Grid:
        for (int c = 0; c < 3; ++c)
            v[c] = gridChannelWorking(prepared, picture, x, y, c).value;
        if (settings.threshold)
            return thresholdColour(*settings.threshold, v[0], v[1], v[2]);
        break;
    case LaboratoryOperation::Median:
        for (int c = 0; c < 3; ++c)
            v[c] = medianOf(picture, settings.medianSize, x, y, c);
        break;
    case LaboratoryOperation::Threshold:
        return thresholdColour(*settings.threshold, picture.value(x, y, 0), picture.value(x, y, 1),
                               picture.value(x, y, 2));
    }
    return packColour(v[0], v[1], v[2]);
}

void laboratoryRule(const LaboratorySettings &settings, const LaboratoryPicture &picture, DrawTarget picture2)
{
    const PreparedLaboratory prepared(settings);
    for (int x = 1; x <= picture.width(); ++x)
        for (int y = 1; y <= picture.height(); ++y)
            if (laboratoryDraws(settings, picture, x, y))
                picture2.PSet(x, y, laboratoryColour(prepared, picture, x, y));
}

void laboratoryStep(const LaboratorySettings &settings, const LaboratoryPicture &picture, DrawTarget picture2)
{
    if (!picture2)
        return;
    if (!laboratoryFast(settings, picture, picture2))
        laboratoryRule(settings, picture, picture2);
}

std::uint64_t NoiseGenerator::next()
{
    // A counter stepped by the golden ratio's odd constant, its bits mixed
    // by two multiplications: every seed gives a sequence of its own.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

LaboratoryPicture withNoise(const LaboratoryPicture &picture, double percent, std::uint64_t seed)
{
    LaboratoryPicture noisy = picture;
    NoiseGenerator generator(seed);
    const double chance = std::clamp(percent, 0.0, 100.0) / 100.0;
    for (int x = 1; x <= picture.width(); ++x)
        for (int y = 1; y <= picture.height(); ++y) {
            // Two draws for every pixel, hit or not, so that a pixel's fate
            // depends on its place alone and not on its neighbours'.
            const double hit = generator.nextFraction();
            const bool salt = generator.next() >> 63;
            if (hit < chance)
                for (int c = 0; c < 3; ++c)
                    noisy.setValue(x, y, c, salt ? 255 : 0);
        }
    return noisy;
}

std::uint64_t freshNoiseSeed()
{
    // Short enough to read out to a class and type again.
    return std::uint64_t(QDateTime::currentMSecsSinceEpoch() % 100000) + 1;
}

LaboratoryPicture laboratoryInput(const LaboratoryRun &run, const ImageWorkspace &workspace)
{
    LaboratoryPicture picture = LaboratoryPicture::captured(workspace);
    if (run.noisePercent)
        picture = withNoise(picture, *run.noisePercent, run.seed);
    return picture;
}

void laboratoryRun(const LaboratoryRun &run, const ImageWorkspace &workspace, DrawTarget picture2)
{
    laboratoryStep(run.settings, laboratoryInput(run, workspace), picture2);
}
