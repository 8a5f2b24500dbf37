// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The text boxes' readers work on UTF-8 since the image core keeps no Qt
// strings; they read every text as the UTF-16 readers they replace did.
// Those earlier readers are kept here, as they were, to compare with over
// many texts: every short text of an alphabet of the characters that
// matter, and every character of the Basic Multilingual Plane and beyond
// in the places where it could change a reading.

#include "effects/effects.h"
#include "effects/laboratory.h"
#include "effects/laboratorywords.h"
#include "effects/leadingnumber.h"
#include "surface/conversions.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

// ---------------------------------------------------------------- the UTF-16 readers

namespace utf16 {

// Runs two readers over the same text and fails where their answers differ. Namespaces utf16 and
// utf16lab hold the QString readers that give the expected answer; the names called without a
// namespace in the tests are the UTF-8 readers under test. everyText and everyCharacter make the
// texts, and NumberReaders, GridReaders and RuleReader hand each to both sides, count the
// differences and print the first ten. Refusals are compared by their words, not only by their
// being refusals. Editing a reader in those two namespaces therefore changes what the tests
// demand.
bool isIgnored(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// ASCII digits only. QChar::isDigit would also take digits of other scripts, such as an
// Arabic-Indic three, which has to end a number here.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Walks over a text as if it held no blanks, so "1 2" reads as 12. It only views the text, which
// has to outlive it.
class Reader
{
public:
    explicit Reader(QStringView text) : text_(text) {}

    // Moves past blanks and gives the character there without consuming it, so repeated calls give
    // the same one. At the end it gives a null QChar, which is no digit, sign or point and so ends
    // every loop; a NUL within the text ends a number in the same way.
    QChar peek()
    {
        while (pos_ < text_.size() && isIgnored(text_[pos_]))
            ++pos_;
        return pos_ < text_.size() ? text_[pos_] : QChar();
    }
    // Call it only after peek has given a character: peek has then moved pos_ onto that character,
    // and this steps over it and not over a blank before it.
    void next() { ++pos_; }

private:
    QStringView text_;
    qsizetype pos_ = 0;
};

// Reads the number a text begins with and ignores what follows: "12abc" gives 12. The characters
// are gathered without blanks into a plain ASCII string for std::from_chars, so "  -  0 . 5 e 1  "
// becomes "-0.5e1", which is -5. A text without a digit gives 0.
double leadingNumber(QStringView text)
{
    Reader reader(text);
    std::string number;
    bool negative = false;
    if (reader.peek() == u'+' || reader.peek() == u'-') {
        negative = reader.peek() == u'-';
        // A plus is consumed but not copied, since std::from_chars accepts no leading plus.
        if (negative)
            number += '-';
        reader.next();
    }
    // The rough power of ten of the digits: how many stand before the point from the first nonzero
    // one on, or minus the zeros straight after the point. "123.4" gives 3 and "0.004" gives -2.
    // It is needed only when the value does not fit a double.
    long long magnitude = 0;
    bool significant = false;
    bool anyDigit = false;
    bool point = false;
    for (QChar c = reader.peek();; c = reader.peek()) {
        if (isDigit(c)) {
            number += char(c.unicode());
            anyDigit = true;
            // Set before the counting below, so that the first nonzero digit counts itself, and a
            // nonzero digit straight after the point takes nothing off.
            if (c != u'0')
                significant = true;
            if (!point && significant)
                ++magnitude;
            else if (point && !significant)
                --magnitude;
        } else if (c == u'.' && !point) {
            // Only the first point gets here. A second one ends the number, so "1.2.3" reads as
            // 1.2.
            number += '.';
            point = true;
        } else {
            break;
        }
        reader.next();
    }
    // Signs and points alone, as in "-.e1", give a plain 0 without the minus.
    if (!anyDigit)
        return 0.0;
    if (reader.peek() == u'E' || reader.peek() == u'e') {
        reader.next();
        // The exponent is built apart and joined on only if it has a digit, so "2e" and "2e-" both
        // read as 2.
        std::string exponent = "e";
        long long power = 0;
        bool negativePower = false;
        if (reader.peek() == u'+' || reader.peek() == u'-') {
            negativePower = reader.peek() == u'-';
            if (negativePower)
                exponent += '-';
            reader.next();
        }
        bool anyExponentDigit = false;
        for (QChar c = reader.peek(); isDigit(c); c = reader.peek()) {
            exponent += char(c.unicode());
            // Capped so that no length of digits overflows the long long. The cap is still far
            // beyond a double's range, so it does not change whether the number counts as too
            // large or too small.
            power = std::min<long long>(power * 10 + (c.unicode() - u'0'), 1'000'000'000'000LL);
            anyExponentDigit = true;
            reader.next();
        }
        if (anyExponentDigit) {
            number += exponent;
            magnitude += negativePower ? -power : power;
        }
    }
    double value = 0.0;
    // std::from_chars does not depend on the locale, so the point is the decimal separator
    // everywhere.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    // The same error stands for too large and too small, and value is left as it was, so magnitude
    // has to decide. "1e400" has 1 + 400 and becomes infinity; "1e-400" has 1 - 400 and becomes 0.
    // The sign is kept in both cases, giving -0.0 for "-1e-400".
    if (error == std::errc::result_out_of_range) {
        const double beyond = significant && magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -beyond : beyond;
    }
    return value;
}

std::optional<std::int16_t> validMosaicSize(const QString &text)
{
    // Rounding comes before the range check, with ties to even: "0.50001" becomes 1 and "4.5"
    // becomes 4, both valid, while "0.5" becomes 0 and "4.50001" becomes 5, both refused. Numbers
    // beyond 16 bits have no value at all.
    const std::optional<std::int16_t> size = toInt16(leadingNumber(text));
    if (!size || *size < 1 || *size > 4)
        return std::nullopt;
    return size;
}

} // namespace utf16

// ---------------------------------------------------------------- the laboratory's UTF-16 readers

namespace utf16lab {

// A refusal as a finished message. agree sets it against the words refusalWords makes of a
// LaboratoryRefusal.
struct OldRefusal
{
    QString message;
};

// Declared ahead because parseGrid calls it before its definition.
std::optional<GridPreset> gridPresetNamed(const QString &text);

// Both numbers are whole and small enough to be exact in a double, so the single division gives
// the double nearest to the typed decimal.
double fromMillionths(std::int64_t millionths)
{
    return double(millionths) / double(kMillionths);
}

// The context has to be the one named in the QT_TRANSLATE_NOOP marks, or no translation is found.
// Without a translation the text comes back as it is.
QString translated(const char *text)
{
    return QCoreApplication::translate("Laboratory", text);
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
    // The default makes an empty Decimal{} mean "not a number", which is what the bare returns in
    // decimalOf rely on.
    Fault fault = Fault::NotANumber;
    // Has a meaning only while fault is None.
    std::int64_t millionths = 0;
};

// Keeps the number as whole digits and a power of ten, so no binary rounding comes in before the
// limits are checked. "-2.50" gives the digits 250 with exponent -2, then 25 with -1 once the last
// zero is dropped, and 25 x 10^5 = 2500000 millionths, negated at the end. Unlike leadingNumber it
// refuses a text with anything left over.
Decimal decimalOf(const QString &typed)
{
    const QString text = typed.trimmed();
    qsizetype at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        negative = text[at++] == u'-';
    QString digits;         // the significant digits, the point left out
    long long exponent = 0; // of the last digit
    bool anyDigit = false;
    for (bool afterPoint = false; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            // Leading zeros are left out so that they do not count towards the digit limit, but
            // the exponent still falls for those after the point: "0.05" is the digit 5 with
            // exponent -2.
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
            // Capped to keep the sum from overflowing; a million is already far past both limits,
            // whichever sign it has.
            written = std::min(written * 10 + (text[at].unicode() - u'0'), 1000000LL);
        }
        // "1e" is refused here, where leadingNumber would read it as 1.
        if (!anyExponentDigit)
            return {};
        exponent += minus ? -written : written;
    }
    if (at != text.size())
        return {};
    // Zeros at the end are no places: 0.500 is 0.5.
    while (digits.endsWith(u'0')) {
        // Without this, "1.000000000000000000" would have eighteen places and be refused as too
        // fine.
        digits.chop(1);
        ++exponent;
    }
    // Asked before the limits, because zero is zero with any exponent: "0e999999999" is accepted.
    // A minus is dropped as well, so "-0" reads as plain 0.
    if (digits.isEmpty())
        return {Decimal::Fault::None, 0};
    // Digits before the point: more than seven is more than a million.
    if (digits.size() + exponent > 7)
        return {Decimal::Fault::TooLarge, 0};
    if (exponent < -kWeightPlaces)
        return {Decimal::Fault::TooFine, 0};
    // The two checks above leave at most 13 digits, 7 before the point and 6 after, so neither
    // this reading nor the multiplication below can overflow.
    std::int64_t millionths = digits.toLongLong();
    for (long long e = 0; e < exponent + kWeightPlaces; ++e)
        millionths *= 10;
    // Seven digits before the point still allow up to 9999999, so the exact limit is checked here:
    // 1000000 passes and 1000000.000001 does not.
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
    // The count fills %n and also chooses the plural form in a translation.
    return QCoreApplication::translate("Laboratory", "Izgara 9 (3 × 3) ya da 25 (5 × 5) ağırlık ister; %n ağırlık verildi.", nullptr,
                                       count);
}

std::variant<double, OldRefusal> readWeight(const QString &text)
{
    QString written = text.trimmed();
    // A comma may stand for the point, so "2,5" is 2.5. "2,5,5" becomes "2.5.5" and is refused,
    // because a second point is left over.
    written.replace(QLatin1Char(','), QLatin1Char('.'));
    const Decimal weight = decimalOf(written);
    // The message quotes the text as typed, with its comma, and not the changed copy.
    if (weight.fault != Decimal::Fault::None)
        return OldRefusal{weightFault(weight.fault, text.trimmed())};
    return fromMillionths(weight.millionths);
}

// Tries a preset's name first, then reads a list of weights. The first fault met is the one told,
// so a weight that cannot be read is reported before a wrong count.
std::variant<LaboratoryGrid, OldRefusal> parseGrid(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (const std::optional<GridPreset> preset = gridPresetNamed(trimmed))
        return describe(*preset).grid;
    if (trimmed.isEmpty())
        return OldRefusal{translated(
            QT_TRANSLATE_NOOP("Laboratory", "Izgaranın ağırlıkları verilmedi: 9 (3 × 3) ya da 25 (5 × 5) sayı, virgülle ayrılmış."))};
    // Each place between two separators holds one weight or more, parted by
    // blanks; an empty place is a weight left out, which would shift the rest.
    static const QRegularExpression separator(QStringLiteral("[,;/]"));
    // Without the Unicode option \s matches ASCII blanks only, while trimmed() also drops Unicode
    // ones. A no-break space at the end of a weight is therefore ignored, but one between two
    // digits leaves a single word that is no number.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    std::vector<double> weights;
    for (const QString &place : trimmed.split(separator)) {
        const QStringList words = place.split(blanks, Qt::SkipEmptyParts);
        // The split keeps empty places, so "1,,2" is refused at its second place: one weight has
        // been read, and 1 + 1 = 2 is the number told.
        if (words.isEmpty())
            return OldRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Izgaranın %1. ağırlığı boş: iki ayırıcının (, ; /) "
                                                                         "arasında, başta ya da sonda bir sayı eksik."))
                                  .arg(weights.size() + 1)};
        for (const QString &word : words) {
            // Read without turning commas into points, since a comma separates weights here.
            const Decimal weight = decimalOf(word);
            if (weight.fault != Decimal::Fault::None)
                return OldRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Izgarada %1")).arg(weightFault(weight.fault, word))};
            weights.push_back(fromMillionths(weight.millionths));
        }
    }
    if (weights.size() != 9 && weights.size() != 25)
        return OldRefusal{weightCountRefused(int(weights.size()))};
    LaboratoryGrid grid;
    grid.size = weights.size() == 25 ? 5 : 3;
    // Nine weights fill only the first nine places; the others keep the value a new LaboratoryGrid
    // gives them.
    std::copy(weights.begin(), weights.end(), grid.weights.begin());
    return grid;
}

// Reads the same decimals as readWeight, but words each refusal for the divisor and also refuses
// zero.
std::variant<double, OldRefusal> parseDivisor(const QString &text)
{
    QString written = text.trimmed();
    written.replace(QLatin1Char(','), QLatin1Char('.'));
    const Decimal divisor = decimalOf(written);
    switch (divisor.fault) {
    case Decimal::Fault::None:
        break;
    case Decimal::Fault::NotANumber:
        return OldRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Bölen \"%1\" bir sayı değil.")).arg(text.trimmed())};
    case Decimal::Fault::TooLarge:
        return OldRefusal{
            translated(QT_TRANSLATE_NOOP("Laboratory", "Bölen %1 çok büyük: bölen en çok bir milyon olabilir.")).arg(text.trimmed())};
    case Decimal::Fault::TooFine:
        return OldRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Bölen %1 çok ince: bölen noktadan sonra en çok altı basamak alır."))
                              .arg(text.trimmed())};
    }
    // Compared as a whole number, so every spelling of zero is caught: "0", "-0.0" and "0e5" all
    // have 0 millionths.
    if (divisor.millionths == 0)
        return OldRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Bölen 0 olamaz: hiçbir sayı 0'a bölünemez."))};
    return fromMillionths(divisor.millionths);
}

std::variant<int, OldRefusal> parseOffset(const QString &text)
{
    QString written = text.trimmed();
    written.replace(QLatin1Char(','), QLatin1Char('.'));
    const Decimal offset = decimalOf(written);
    // A number with too many places cannot be whole and is told as such. One that is too large
    // passes here, so that the range message below is given for it. "100000.5" is refused as not
    // whole before its size is looked at.
    const bool whole = offset.fault != Decimal::Fault::NotANumber && offset.fault != Decimal::Fault::TooFine
                       && (offset.fault == Decimal::Fault::TooLarge || offset.millionths % kMillionths == 0);
    if (!whole)
        return OldRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Eklenecek değer \"%1\" bir tam sayı değil.")).arg(text.trimmed())};
    // The fault has to be asked first: a number that is too large carries 0 millionths, which
    // would pass the range check.
    if (offset.fault == Decimal::Fault::TooLarge || std::llabs(offset.millionths / kMillionths) > kLargestOffset)
        return OldRefusal{
            translated(QT_TRANSLATE_NOOP("Laboratory", "Eklenecek değer %1 aralığın dışında: -100000 ile 100000 arasında olmalı."))
                .arg(text.trimmed())};
    return int(offset.millionths / kMillionths);
}

// Checks settings that did not come through the readers. Only the first fault found is told, so
// the order of the checks decides the message when there are several.
std::optional<OldRefusal> checkSettings(const LaboratorySettings &settings)
{
    if (settings.divisor && millionthsOf(*settings.divisor) == 0)
        return OldRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Bölen 0 olamaz: hiçbir sayı 0'a bölünemez."))};
    // What a window or the batch renderer reads is always a typed decimal;
    // a grid made otherwise is told as the readers tell it.
    if (settings.divisor && !isTypedDecimal(*settings.divisor))
        return OldRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Bölen %1 çok ince: bölen noktadan sonra en çok altı basamak alır."))
                              .arg(*settings.divisor)};
    // A missing second grid goes in as a null pointer, which the inner loop's condition skips. A
    // refused weight is shown with 17 significant digits, enough to tell any double from its
    // neighbours: 0.1 + 0.2 appears as 0.30000000000000004.
    for (const LaboratoryGrid *grid : {&settings.grid, settings.secondGrid ? &*settings.secondGrid : nullptr})
        for (int i = 0; grid && i < grid->count(); ++i)
            if (const double w = grid->weights[std::size_t(i)]; !isTypedDecimal(w))
                return OldRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Izgarada %1"))
                                      .arg(weightFault(std::fabs(w) > kLargestWeight ? Decimal::Fault::TooLarge : Decimal::Fault::TooFine,
                                                       QString::number(w, 'g', 17)))};
    if (settings.grid.size != 3 && settings.grid.size != 5)
        return OldRefusal{weightCountRefused(settings.grid.count())};
    if (settings.secondGrid && settings.secondGrid->size != settings.grid.size)
        return OldRefusal{
            translated(QT_TRANSLATE_NOOP("Laboratory", "İki ızgara aynı büyüklükte olmalı: ikisi de 3 × 3 ya da ikisi de 5 × 5."))};
    // Checked for every operation, not only for the median.
    if (settings.medianSize != 3 && settings.medianSize != 5)
        return OldRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Ortanca 3 × 3 ya da 5 × 5 olabilir."))};
    if (settings.operation == LaboratoryOperation::Threshold && !settings.threshold)
        return OldRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Eşik kuralı verilmedi."))};
    if (settings.operation == LaboratoryOperation::Median && settings.threshold)
        return OldRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Eşik kuralı ortancayla birlikte uygulanmaz: resmin kendisine ya da "
                                                                     "bir ızgaranın sonucuna uygulanır."))};
    return std::nullopt;
}

// Reads conditions such as "R>120" with a join between each two. The position at only moves
// forward, and each step either consumes its part or returns a refusal that names the condition by
// its number, counted from 1.
std::variant<ThresholdRule, OldRefusal> parseThresholdRule(const QString &text)
{
    // Upper case once, so every word is compared in one form: a dotless "grı" becomes "GRI", while
    // a capital dotted İ stays and needs its own spelling below. The mapping can lengthen a text,
    // as ß becomes SS, so positions refer to rule and not to text.
    const QString rule = text.toUpper();
    ThresholdRule parsed;
    qsizetype at = 0;
    const auto skipBlanks = [&] {
        // isSpace knows Unicode blanks as well, so a no-break space may stand between the parts.
        while (at < rule.size() && rule.at(at).isSpace())
            ++at;
    };
    // Moves on only when the word matches, so a failed try leaves the position for the next
    // alternative.
    const auto takeWord = [&](const QString &word) {
        if (rule.mid(at, word.size()) != word)
            return false;
        at += word.size();
        return true;
    };
    const QString shown = text.trimmed();
    // Puts the reason into the common message, which quotes the rule as typed and not in upper
    // case.
    const auto refused = [&](const QString &why) {
        return OldRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Eşik kuralı \"%1\" okunamadı: %2")).arg(shown, why)};
    };
    if (shown.isEmpty())
        return OldRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Eşik kuralı boş: örneğin R>120&G<80|B>200."))};
    // One pass reads a condition and, unless the text ends there, the join after it. A rule that
    // ends in a join, such as "R>1&", therefore starts another pass and is refused for its missing
    // channel.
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
            return refused(translated(QT_TRANSLATE_NOOP("Laboratory", "%1. koşul R, G, B ya da GRI ile başlamalı."))
                               .arg(parsed.conditions.size() + 1));
        skipBlanks();
        if (takeWord(QStringLiteral(">")))
            condition.greater = true;
        else if (takeWord(QStringLiteral("<")))
            condition.greater = false;
        else
            return refused(
                translated(QT_TRANSLATE_NOOP("Laboratory", "%1. koşulda < ya da > bekleniyordu.")).arg(parsed.conditions.size() + 1));
        skipBlanks();
        // The number with its sign, point and exponent ("1e2"): no join
        // begins with E.
        const qsizetype start = at;
        // Takes the longest run of characters that could belong to a number and leaves the
        // judgement to numberOf. "R>1.2.3" is thus refused as one bad number and not for a missing
        // join after 1.2.
        while (at < rule.size()
               && (rule.at(at).isDigit() || rule.at(at) == u'.' || rule.at(at) == u'-' || rule.at(at) == u'+' || rule.at(at) == u'E'))
            ++at;
        const QString written = rule.mid(start, at - start);
        const std::optional<double> value = numberOf(written);
        if (!value)
            return refused(
                translated(QT_TRANSLATE_NOOP("Laboratory", "%1. koşulda bir sayı bekleniyordu.")).arg(parsed.conditions.size() + 1));
        // A channel and the grey are 0..255: a bound beyond them holds
        // everywhere or nowhere, a mistake rather than a rule.
        if (*value < 0 || *value > 255)
            return OldRefusal{translated(QT_TRANSLATE_NOOP("Laboratory", "Eşik kuralı \"%1\" kullanılamaz: %2"))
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
        // Asked when a further join has been read, so "R>1&G>2&B>3|R<4" is refused at the |
        // without reading the fourth condition.
        if (parsed.conditions.size() == kMostThresholdConditions)
            return refused(translated(QT_TRANSLATE_NOOP("Laboratory", "en çok üç koşul olabilir.")));
        // Every join is followed by another condition before the loop can end, so a rule that is
        // returned has exactly one join fewer than conditions.
        parsed.joinedByAnd.push_back(andJoin);
    }
    return parsed;
}

QString thresholdRuleText(const ThresholdRule &rule)
{
    QString text;
    for (std::size_t i = 0; i < rule.conditions.size(); ++i) {
        // Join i - 1 stands between conditions i - 1 and i, which is why the first condition has
        // none before it.
        if (i > 0)
            text += rule.joinedByAnd[i - 1] ? QStringLiteral(" & ") : QStringLiteral(" | ");
        const ThresholdCondition &condition = rule.conditions[i];
        // Indexed by the channel's number, so the order has to follow the Channel enumeration.
        static const char *const names[] = {"R", "G", "B", "GRI"};
        text += QLatin1String(names[int(condition.channel)]);
        text += condition.greater ? QLatin1Char('>') : QLatin1Char('<');
        // QString::number writes six significant digits, so the text can differ from the value:
        // 254.99999 is written as 255.
        text += QString::number(condition.value);
    }
    return text;
}

// Compares by Unicode case folding, without regard to a locale. The Turkish and the English word
// of a preset both name it.
std::optional<GridPreset> gridPresetNamed(const QString &text)
{
    const QString name = text.trimmed();
    for (const GridPresetDescription &preset : gridPresets())
        if (name.compare(QLatin1String(preset.word), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String(preset.englishWord), Qt::CaseInsensitive) == 0)
            return preset.preset;
    return std::nullopt;
}

// True when there is at least one word and none of them is a number. A weight that is too large or
// too fine still counts as a number, so "2000000" gives false, as do "1 x" and a text of
// separators alone.
bool namesNoWeight(const QString &text)
{
    static const QRegularExpression between(QStringLiteral("[\\s,;/]+"));
    const QStringList words = text.trimmed().split(between, Qt::SkipEmptyParts);
    return !words.isEmpty() && std::none_of(words.begin(), words.end(), [](const QString &word) {
        return decimalOf(word).fault != Decimal::Fault::NotANumber;
    });
}

} // namespace utf16lab

// ---------------------------------------------------------------- the texts compared

// Every text of up to `length` characters of `alphabet`, handed to `visit`.
void everyText(const std::u16string &alphabet, int length, const std::function<void(const QString &)> &visit)
{
    // Counts like an odometer, each entry being the index of one character. For the alphabet "ab"
    // and length 2 the texts are aa, ab, ba, bb.
    std::vector<int> at;
    for (int n = 0; n <= length; ++n) {
        at.assign(std::size_t(n), 0);
        for (;;) {
            QString text;
            for (const int k : at)
                text += QChar(alphabet[std::size_t(k)]);
            visit(text);
            int k = n - 1;
            // Raises the last index; one that reaches the end of the alphabet goes back to 0 and
            // carries to its left. When the carry runs out at the left, k is -1 and this length is
            // done. For length 0 that is so at once, after the single empty text.
            while (k >= 0 && ++at[std::size_t(k)] == int(alphabet.size()))
                at[std::size_t(k--)] = 0;
            if (k < 0)
                break;
        }
    }
}

// Every character of the Basic Multilingual Plane, one at a time, as a
// QString (the lone surrogates left out, which UTF-8 cannot hold), and
// beyond it, where no character is a blank, a digit or a letter with Latin
// capitals, the first and last of each plane and one in 97 between: each a
// surrogate pair in UTF-16, four bytes in UTF-8.
void everyCharacter(const std::function<void(const QString &)> &visit)
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        if (c > 0xFFFF && c % 97 != 0 && (c & 0xFFFF) != 0 && (c & 0xFFFF) != 0xFFFF)
            continue;
        visit(QString::fromUcs4(&c, 1));
    }
}

// The same double, its sign and its infinities included; NaN never comes.
bool same(double a, double b)
{
    // 0.0 == -0.0 holds, so the sign bit is needed to tell a lost minus.
    return a == b && std::signbit(a) == std::signbit(b);
}

// Blanks, signs, digits, the point and the exponent, what ends a number
// (a comma, a letter, a carriage return, a NUL, an Arabic-Indic three, a
// Turkish letter, a no-break space).
const std::u16string kNumberAlphabet(u" \t\n+-.eE019,x\r\0٣ş\u00A0", 18);

TEST(TextPorts, LeadingNumberReadsEveryShortTextAsBefore)
{
    std::size_t compared = 0, apart = 0;
    everyText(kNumberAlphabet, 5, [&](const QString &text) {
        ++compared;
        const double before = utf16::leadingNumber(text);
        const double now = leadingNumber(text.toStdString());
        // The counter rises only for texts that differ, and only the first ten are printed, so a
        // broken reader does not flood the log while the total is still known.
        if (!same(before, now) && ++apart <= 10)
            ADD_FAILURE() << '"' << text.toStdString() << "\" read " << before << " before, " << now << " now";
    });
    EXPECT_EQ(apart, 0u);
    EXPECT_EQ(compared, 2'000'719u); // 18 characters, texts of 0 to 5 of them: 1 + 18 + ... + 18^5
}

TEST(TextPorts, LeadingNumberMeetsEveryCharacterAsBefore)
{
    // Before, within and after a number, in its exponent and after its sign.
    const char16_t *const around[][2] = {{u"", u"5"},   {u"1", u"5"},   {u"12", u""}, {u"1.", u"5"},
                                         {u"2e", u"3"}, {u"2E-", u"3"}, {u"-", u"7"}, {u" ", u" 8"}};
    std::size_t apart = 0;
    // An 'e' between "1" and "5" gives 1e5, a blank gives 15, and a letter such as x ends the
    // number at 1.
    everyCharacter([&](const QString &c) {
        for (const auto &[before, after] : around) {
            const QString text = QString::fromUtf16(before) + c + QString::fromUtf16(after);
            const double old = utf16::leadingNumber(text);
            const double now = leadingNumber(text.toStdString());
            if (!same(old, now) && ++apart <= 10)
                ADD_FAILURE() << "U+" << std::hex << c.toUcs4().front() << std::dec << " in \"" << text.toStdString() << "\" read " << old
                              << " before, " << now << " now";
        }
    });
    EXPECT_EQ(apart, 0u);
}

TEST(TextPorts, LeadingNumberReadsLongAndExtremeTextsAsBefore)
{
    // Mostly texts at the edge of what a double holds. 400 nines and "1.8e308" overflow, while
    // "2e-324" lies under half the smallest double and goes to zero. 9007199254740993 is 2^53 + 1,
    // a tie between two doubles. A 1 with 300 zeros and "e-300" is simply 1, so neither the digits
    // nor the exponent may be judged alone.
    const QString cases[] = {
        QString(400, u'9'),
        QStringLiteral("0.") + QString(400, u'0') + u'1',
        QStringLiteral("1e308"),
        QStringLiteral("1.8e308"),
        QStringLiteral("-1.8e308"),
        QStringLiteral("4.9e-324"),
        QStringLiteral("2e-324"),
        QStringLiteral("1e-400"),
        QStringLiteral("-1e-400"),
        QStringLiteral("0e999999999999999999"),
        QStringLiteral("1e-999999999999999999"),
        QStringLiteral("1e999999999999999999"),
        QStringLiteral("00000000000000000000001"),
        QStringLiteral("9007199254740993"),
        QStringLiteral("0.1e1"),
        QStringLiteral("  -  0 . 5 e 1  "),
        QString(300, u' ') + QStringLiteral("3"),
        QStringLiteral("1") + QString(300, u'0') + QStringLiteral("e-300"),
        QStringLiteral(".e1"),
        QStringLiteral("-.e1"),
    };
    for (const QString &text : cases) {
        // Cut to 40 characters, since some cases are hundreds long.
        SCOPED_TRACE(text.left(40).toStdString());
        EXPECT_TRUE(same(utf16::leadingNumber(text), leadingNumber(text.toStdString())));
    }
}

TEST(TextPorts, MosaicSizeIsValidWhereItWasBefore)
{
    std::size_t apart = 0;
    everyText(u" +-.e0123459,x\u00A0", 4, [&](const QString &text) {
        if (utf16::validMosaicSize(text) != validMosaicSize(text.toStdString()) && ++apart <= 10)
            ADD_FAILURE() << '"' << text.toStdString() << '"';
    });
    // Values on both sides of each limit: 0.5 and 4.5 are ties that go to the even 0 and 4, and
    // 32767.5 rounds to a number beyond 16 bits. The short texts above have no room for most of
    // them.
    for (const char *text : {"0.5", "0.50001", "4.4999", "4.5", "4.50001", "32767", "32767.5", "-32768.5", "1e5", "1e-5"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(utf16::validMosaicSize(QString::fromUtf8(text)), validMosaicSize(text));
    }
    EXPECT_EQ(apart, 0u);
}

} // namespace

// ---------------------------------------------------------------- the laboratory's texts compared

namespace {

bool sameGrid(const LaboratoryGrid &a, const LaboratoryGrid &b)
{
    // Compares every place of the weights, including those a 3 x 3 grid does not use.
    return a.size == b.size && std::equal(a.weights.begin(), a.weights.end(), b.weights.begin(), same);
}

bool sameRule(const ThresholdRule &a, const ThresholdRule &b)
{
    // Both ends of both lists are given, so rules with different numbers of conditions are unequal
    // and nothing is read past the shorter one.
    return a.joinedByAnd == b.joinedByAnd
           && std::equal(a.conditions.begin(), a.conditions.end(), b.conditions.begin(), b.conditions.end(),
                         [](const ThresholdCondition &x, const ThresholdCondition &y) {
                             return x.channel == y.channel && x.greater == y.greater && same(x.value, y.value);
                         });
}

// Whether a reading now is the reading before: the same value, or a refusal
// told in the same words. `why` says how they differ.
template <typename T, typename Same>
bool agree(const std::variant<T, utf16lab::OldRefusal> &before, const std::variant<T, LaboratoryRefusal> &now, Same sameValue,
           std::string &why)
{
    // In both variants index 0 is a value and index 1 a refusal, so different indices mean that
    // one side read what the other refused.
    if (before.index() != now.index()) {
        why = std::holds_alternative<T>(before)
                  ? "read before, refused now: " + refusalWords(std::get<LaboratoryRefusal>(now)).toStdString()
                  : "refused before (" + std::get<utf16lab::OldRefusal>(before).message.toStdString() + "), read now";
        return false;
    }
    if (const auto *refusal = std::get_if<utf16lab::OldRefusal>(&before)) {
        const QString words = refusalWords(std::get<LaboratoryRefusal>(now));
        // Filled in before the comparison, so why also holds text when the two sides agree;
        // callers use it only after a false.
        why = refusal->message.toStdString() + " | " + words.toStdString();
        return refusal->message == words;
    }
    why = "another value";
    return sameValue(std::get<T>(before), std::get<T>(now));
}

// Compares every reader that takes a weight, a divisor or an offset.
struct NumberReaders
{
    std::size_t apart = 0;
    // Gives one text to three pairs of readers. Each difference counts by itself, so a single text
    // can raise apart by up to three.
    void compare(const QString &text)
    {
        const std::string utf8 = text.toStdString();
        std::string why;
        // Captures why by reference and so prints what the latest agree has written.
        const auto fail = [&](const char *reader) {
            if (++apart <= 10)
                ADD_FAILURE() << reader << " \"" << utf8 << "\": " << why;
        };
        if (!agree(utf16lab::readWeight(text), readWeight(utf8), same, why))
            fail("readWeight");
        if (!agree(utf16lab::parseDivisor(text), parseDivisor(utf8), same, why))
            fail("parseDivisor");
        if (!agree(utf16lab::parseOffset(text), parseOffset(utf8), std::equal_to<int>(), why))
            fail("parseOffset");
    }
};

// Compares the grid readers and the preset names.
struct GridReaders
{
    std::size_t apart = 0;
    void compare(const QString &text)
    {
        const std::string utf8 = text.toStdString();
        std::string why;
        const auto fail = [&](const char *reader) {
            if (++apart <= 10)
                ADD_FAILURE() << reader << " \"" << utf8 << "\": " << why;
        };
        if (!agree(utf16lab::parseGrid(text), parseGrid(utf8), sameGrid, why))
            fail("parseGrid");
        // parseGrid's comparison leaves its words in why even when both sides agree. The two
        // checks below compare plain results and would otherwise print them.
        why.clear();
        if (utf16lab::namesNoWeight(text) != namesNoWeight(utf8))
            fail("namesNoWeight");
        if (utf16lab::gridPresetNamed(text) != gridPresetNamed(utf8))
            fail("gridPresetNamed");
    }
};

// Compares the threshold rule's reader, and the rule read written back.
struct RuleReader
{
    std::size_t apart = 0;
    void compare(const QString &text)
    {
        const std::string utf8 = text.toStdString();
        std::string why;
        const auto before = utf16lab::parseThresholdRule(text);
        if (!agree(before, parseThresholdRule(utf8), sameRule, why) && ++apart <= 10)
            ADD_FAILURE() << "parseThresholdRule \"" << utf8 << "\": " << why;
        // Both writers get the same rule, the one the UTF-16 reader gave, so a difference here
        // comes from the writing and not from the reading.
        if (const auto *rule = std::get_if<ThresholdRule>(&before);
            rule && utf16lab::thresholdRuleText(*rule).toStdString() != thresholdRuleText(*rule) && ++apart <= 10) {
            ADD_FAILURE() << "thresholdRuleText of \"" << utf8 << "\": " << thresholdRuleText(*rule);
        }
    }
};

// Blanks of ASCII and of Unicode (a no-break space, the next line, an em
// space), digits, signs, the point and the comma, the exponent, a letter,
// an Arabic-Indic three.
const std::u16string kWeightAlphabet = u"015.,-+eE \tx\u00A0\u0085\u2003\u0663";

TEST(TextPorts, WeightsDivisorsAndOffsetsReadEveryShortTextAsBefore)
{
    NumberReaders readers;
    // 16 characters in texts of up to 4 make 69905 texts, each given to three pairs of readers.
    // The longer numbers at the limits need the list below.
    everyText(kWeightAlphabet, 4, [&](const QString &text) { readers.compare(text); });
    for (const char *text : {"1000000",
                             "1000000.000001",
                             "-1000000",
                             "999999.999999",
                             "0.000001",
                             "0.0000001",
                             "1e6",
                             "1e7",
                             "1e-6",
                             "1e-7",
                             "100000",
                             "100001",
                             "-100000",
                             "-100001",
                             "100000.5",
                             "1e5",
                             "1e999999999",
                             "0e999999999",
                             "00000000000000000001",
                             "1.000000000000000000",
                             "  2,5  ",
                             "2,5,5",
                             "+.5",
                             "-0",
                             "-0.0",
                             "0.5e1",
                             "5e-1",
                             "1E+2",
                             "12345678901234567890"})
        readers.compare(QString::fromUtf8(text));
    EXPECT_EQ(readers.apart, 0u);
}

TEST(TextPorts, WeightsMeetEveryCharacterAsBefore)
{
    NumberReaders readers;
    everyCharacter([&](const QString &c) {
        // The character stands before, after and between digits. A comma between them makes 1.5,
        // while a blank is dropped at either end and refused in the middle.
        readers.compare(c + QStringLiteral("5"));
        readers.compare(QStringLiteral("1") + c);
        readers.compare(QStringLiteral("1") + c + QStringLiteral("5"));
    });
    EXPECT_EQ(readers.apart, 0u);
}

TEST(TextPorts, GridsReadEveryShortTextAsBefore)
{
    GridReaders readers;
    // Five characters cannot hold nine weights, so these texts only reach the refusals; accepted
    // grids come from the lists below.
    everyText(u"10.,;/ \tx-\u00A0\u0085", 5, [&](const QString &text) { readers.compare(text); });
    // Lists of 9 and 25 weights, some one short or one over, parted by
    // every separator and blank there is, blanks of both kinds around them.
    std::mt19937 random(20270103);
    const QString weights[] = {QStringLiteral("1"),         QStringLiteral("-2"),      QStringLiteral("0.5"), QStringLiteral("1e2"),
                               QStringLiteral("0.0000001"), QStringLiteral("2000000"), QStringLiteral("x"),   QStringLiteral("")};
    const QString partings[] = {QStringLiteral(","),       QStringLiteral(";"),  QStringLiteral("/"),      QStringLiteral(" "),
                                QStringLiteral(" , "),     QStringLiteral("\t"), QStringLiteral("\u00A0"), QStringLiteral(",\u0085"),
                                QStringLiteral("\u2003,"), QStringLiteral(",,")};
    for (int n = 0; n < 20000; ++n) {
        // Only 9 and 25 make a grid; the others lie one beside them, or between the two sizes.
        const int count = std::array{8, 9, 10, 24, 25, 26}[random() % 6];
        QString text = random() % 4 == 0 ? QStringLiteral("\u00A0 ") : QString();
        for (int k = 0; k < count; ++k) {
            if (k > 0)
                text += partings[random() % (random() % 8 == 0 ? 10 : 6)];
            // The first four weights are valid and the last four are too fine, too large, no
            // number and empty. All eight are in play only one time in eight, so a weight is bad
            // about once in 16. With an even choice a list of 25 would hardly ever be read to its
            // end. The partings above are chosen in the same way, the rarer ones holding the
            // Unicode blanks and the doubled comma.
            text += weights[random() % (random() % 8 == 0 ? 8 : 4)];
        }
        readers.compare(text);
    }
    EXPECT_EQ(readers.apart, 0u);
}

TEST(TextPorts, PresetNamesMeetEveryCaseAndCharacterAsBefore)
{
    GridReaders readers;
    for (const GridPresetDescription &preset : gridPresets())
        for (const char *word : {preset.word, preset.englishWord}) {
            const QString name = QString::fromLatin1(word);
            // The word as it is, in capitals, with a capital first letter, with a blank before it,
            // with an ideographic space after it, and with an x added, which should make it no
            // name.
            for (const QString &spelt : {name, name.toUpper(), name.left(1).toUpper() + name.mid(1), QStringLiteral(" ") + name,
                                         name + QStringLiteral("\u3000"), name + QStringLiteral("x")})
                readers.compare(spelt);
        }
    // Every character in the place of a letter of "sobel-yatay" and of
    // "keskin": the long s and the Kelvin sign read as s and k.
    everyCharacter([&](const QString &c) {
        readers.compare(c + QStringLiteral("obel-yatay"));
        readers.compare(QStringLiteral("kes") + c + QStringLiteral("in"));
    });
    EXPECT_EQ(readers.apart, 0u);
}

TEST(TextPorts, ThresholdRulesReadEveryShortTextAsBefore)
{
    RuleReader reader;
    // Four characters hold a condition such as "R>15", or one with a join left hanging, but never
    // two conditions; joined rules come from the list below.
    everyText(u"RGBrg><15.E&| -I\u0130\u0131", 4, [&](const QString &text) { reader.compare(text); });
    // Joins in every spelling, with and without blanks, and numbers at the limits. "R>-0" is
    // allowed because -0 is not below 0, and its sign is compared too. "R>255.0000001" is just out
    // of range. Values such as 0.1234567 and 254.99999 have more than six significant digits,
    // which matters when the rule is written back.
    const char *const rules[] = {"R>120&G<80|B>200",
                                 "gri>1 ve g<2 veya b>3",
                                 "GREY<5 AND R>1 OR B<2",
                                 "gray>0",
                                 "GRİ>3",
                                 "grı>3",
                                 "gRi  >  2.5",
                                 "R>1E2",
                                 "R>1e-2",
                                 "R>2.5E+1",
                                 "R>255",
                                 "R>255.0000001",
                                 "R>-0",
                                 "R>+5",
                                 "R>1.2.3",
                                 "R>--1",
                                 "R>٣",
                                 "R>1٣",
                                 "R>1&&G<2",
                                 "R>1||G<2",
                                 "R>1&G>2&B>3|R<4",
                                 "R>1 G>2",
                                 "",
                                 "   ",
                                 "R>",
                                 "R>1&",
                                 "VEYA",
                                 "R>1VEYAG<2",
                                 "R>1VEG<2",
                                 "R>1ORG<2",
                                 "R>1ANDG<2",
                                 "ǅR>1",
                                 "R>1ß",
                                 "ﬁ",
                                 "R>1\u00A0&\u3000G<2",
                                 "R>1\u0085",
                                 "\u2028R>1",
                                 "r>0.1234567",
                                 "r>123.4565",
                                 "r>1e-5",
                                 "r>0.0001",
                                 "r>254.99999",
                                 "r>100000e-3",
                                 "r>1E308",
                                 "r>1E999",
                                 "r>4.9E-324",
                                 "r>2E-324"};
    for (const char *rule : rules)
        reader.compare(QString::fromUtf8(rule));
    EXPECT_EQ(reader.apart, 0u);
}

TEST(TextPorts, ThresholdRulesMeetEveryCharacterAsBefore)
{
    RuleReader reader;
    // Where a blank, a letter, a digit, a capital or a join may stand.
    const char16_t *const around[][2] = {{u"", u"R>1"},    {u"R", u">1"},  {u"R>", u"1"},      {u"R>1", u""},
                                         {u"R>1", u"G<2"}, {u"G", u"I>1"}, {u"R>1", u"ND G<2"}};
    // Each gap has characters that complete it: an R between "G" and "I>1" gives GRI>1, and an A
    // before "ND G<2" gives the join AND.
    everyCharacter([&](const QString &c) {
        for (const auto &[before, after] : around)
            reader.compare(QString::fromUtf16(before) + c + QString::fromUtf16(after));
    });
    EXPECT_EQ(reader.apart, 0u);
}

TEST(TextPorts, RefusedSettingsAreToldAsBefore)
{
    // Settings made otherwise than typed: weights and divisors that are no
    // typed decimals, grids and medians of sizes there are none of.
    std::vector<LaboratorySettings> cases;
    // 0.1 + 0.2 and 1.0 / 3 have more than six places, 1e-7 is finer than a millionth, and 2e6,
    // -3e6 and 1e300 are beyond a million. 0.5 can be typed, so the two sides also have to agree
    // on a number that passes.
    for (const double w : {0.1 + 0.2, 1e-7, 2e6, -3e6, 1.0 / 3, 1e300, 0.5}) {
        LaboratorySettings s;
        s.grid.weights[4] = w;
        cases.push_back(s);
        // Starting afresh gives each case a single departure from the defaults, so the message
        // compared belongs to that one.
        s = {};
        s.divisor = w;
        cases.push_back(s);
        s = {};
        s.secondGrid = LaboratoryGrid{};
        // Place 8 is the last of a 3 x 3 grid, so a check that stopped one short would miss it.
        s.secondGrid->weights[8] = w;
        cases.push_back(s);
    }
    LaboratorySettings s;
    s.divisor = 0;
    cases.push_back(s);
    s = {};
    s.grid.size = 4;
    cases.push_back(s);
    s = {};
    s.secondGrid = LaboratoryGrid{5, {}};
    cases.push_back(s);
    s = {};
    s.medianSize = 7;
    cases.push_back(s);
    s = {};
    s.operation = LaboratoryOperation::Threshold;
    cases.push_back(s);
    s = {};
    s.operation = LaboratoryOperation::Median;
    // One condition needs no join. The rule is well formed, and it is its use with the median that
    // is refused.
    s.threshold = ThresholdRule{{ThresholdCondition{}}, {}};
    cases.push_back(s);
    for (const LaboratorySettings &settings : cases) {
        const std::optional<utf16lab::OldRefusal> before = utf16lab::checkSettings(settings);
        const std::optional<LaboratoryRefusal> now = checkSettings(settings);
        // Has to stop the test: the words below are taken from now, which may be read only when
        // both sides have refused.
        ASSERT_EQ(before.has_value(), now.has_value());
        if (before) {
            EXPECT_EQ(before->message.toStdString(), refusalWords(*now).toStdString());
        }
    }
}

} // namespace
