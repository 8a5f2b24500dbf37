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

// A grid of neither 9 nor 25 weights, and how many it had.
QString weightCountRefused(int count)
{
    return QCoreApplication::translate("Laboratory", "Izgara 9 (3 × 3) ya da 25 (5 × 5) ağırlık ister; %n ağırlık verildi.", nullptr, count);
}

int clampedToChannel(double value)
{
    return value < 0 ? 0 : value > 255 ? 255 : int(value);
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

double LaboratoryGrid::sum() const
{
    double total = 0;
    for (int i = 0; i < count(); ++i)
        total += weights[std::size_t(i)];
    return total;
}

double LaboratoryGrid::defaultDivisor() const
{
    const double total = sum();
    return total == 0 ? 1.0 : total;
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

std::optional<double> parseWeight(const QString &text)
{
    QString written = text.trimmed();
    written.replace(QLatin1Char(','), QLatin1Char('.'));
    if (written.isEmpty())
        return std::nullopt;
    return numberOf(written);
}

std::variant<LaboratoryGrid, LaboratoryRefusal> parseGrid(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (const std::optional<GridPreset> preset = gridPresetNamed(trimmed))
        return describe(*preset).grid;
    static const QRegularExpression between(QStringLiteral("[\\s,;/]+"));
    const QStringList words = trimmed.split(between, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Izgaranın ağırlıkları verilmedi: 9 (3 × 3) ya da 25 (5 × 5) sayı, virgülle ayrılmış."))};
    std::vector<double> weights;
    for (const QString &word : words) {
        const std::optional<double> weight = numberOf(word);
        if (!weight)
            return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Izgarada \"%1\" bir sayı değil (kesirli sayılar noktayla: 0.5).")).arg(word)};
        if (std::fabs(*weight) > kLargestWeight)
            return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Izgarada %1 çok büyük: bir ağırlık en çok bir milyon olabilir.")).arg(word)};
        weights.push_back(*weight);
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
    const std::optional<double> divisor = parseWeight(text);
    if (!divisor)
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Bölen \"%1\" bir sayı değil.")).arg(text.trimmed())};
    if (*divisor == 0)
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Bölen 0 olamaz: hiçbir sayı 0'a bölünemez."))};
    return *divisor;
}

std::variant<int, LaboratoryRefusal> parseOffset(const QString &text)
{
    const std::optional<double> offset = parseWeight(text);
    if (!offset || *offset != std::floor(*offset) || std::fabs(*offset) > 100000)
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Eklenecek değer \"%1\" bir tam sayı değil.")).arg(text.trimmed())};
    return int(*offset);
}

std::optional<LaboratoryRefusal> checkSettings(const LaboratorySettings &settings)
{
    if (settings.divisor && *settings.divisor == 0)
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Bölen 0 olamaz: hiçbir sayı 0'a bölünemez."))};
    if (settings.grid.size != 3 && settings.grid.size != 5)
        return LaboratoryRefusal{weightCountRefused(settings.grid.count())};
    if (settings.secondGrid && settings.secondGrid->size != settings.grid.size)
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "İki ızgara aynı büyüklükte olmalı: ikisi de 3 × 3 ya da ikisi de 5 × 5."))};
    if (settings.medianSize != 3 && settings.medianSize != 5)
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Ortanca 3 × 3 ya da 5 × 5 olabilir."))};
    if (settings.operation == LaboratoryOperation::Threshold && !settings.threshold)
        return LaboratoryRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Eşik kuralı verilmedi."))};
    return std::nullopt;
}

std::variant<ThresholdRule, LaboratoryRefusal> parseThresholdRule(const QString &text)
{
    const QString rule = text.toUpper();
    ThresholdRule parsed;
    qsizetype at = 0;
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
        const qsizetype start = at;
        while (at < rule.size() && (rule.at(at).isDigit() || rule.at(at) == QLatin1Char('.') || rule.at(at) == QLatin1Char('-')))
            ++at;
        const std::optional<double> value = numberOf(rule.mid(start, at - start));
        if (!value)
            return refused(translated(QT_TRANSLATE_NOOP("Laboratory", "%1. koşulda bir sayı bekleniyordu.")).arg(parsed.conditions.size() + 1));
        condition.value = *value;
        parsed.conditions.push_back(condition);
        skipBlanks();
        if (at >= rule.size())
            break;
        // VEYA before VE, which begins it.
        bool andJoin;
        if (takeWord(QStringLiteral("&&")) || takeWord(QStringLiteral("&")) || takeWord(QStringLiteral("AND")))
            andJoin = true;
        else if (takeWord(QStringLiteral("||")) || takeWord(QStringLiteral("|")) || takeWord(QStringLiteral("VEYA"))
                 || takeWord(QStringLiteral("OR")))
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
    return !words.isEmpty() && std::none_of(words.begin(), words.end(), [](const QString &word) { return numberOf(word).has_value(); });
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

GridChannelWorking gridChannelWorking(const LaboratorySettings &settings, const LaboratoryPicture &picture, int x,
                                      int y, int c)
{
    GridChannelWorking working;
    const int r = settings.grid.radius();
    // Each weight times its cell's value, row by row from the top.
    const auto sumOf = [&](const LaboratoryGrid &grid) {
        double sum = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                sum += grid.weight(dx, dy) * picture.value(x + dx, y + dy, c);
        return sum;
    };
    working.sum = sumOf(settings.grid);
    if (settings.secondGrid) {
        working.secondSum = sumOf(*settings.secondGrid);
        const double a = working.sum, b = working.secondSum;
        working.combined = settings.combine == Combine::Root ? std::sqrt(a * a + b * b) : std::fabs(a) + std::fabs(b);
    } else {
        working.combined = settings.absolute ? std::fabs(working.sum) : working.sum;
    }
    working.quotient = working.combined / settings.divisorInUse();
    working.rounded = roundHalfEven(working.quotient);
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
    int v[3];
    switch (settings.operation) {
    case LaboratoryOperation::Grid:
        for (int c = 0; c < 3; ++c)
            v[c] = gridChannelWorking(settings, picture, x, y, c).value;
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
    for (int x = 1; x <= picture.width(); ++x)
        for (int y = 1; y <= picture.height(); ++y)
            if (laboratoryDraws(settings, picture, x, y))
                picture2.PSet(x, y, laboratoryColour(settings, picture, x, y));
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
