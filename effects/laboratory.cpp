// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/laboratory.h"

#include "core/charconv.h"
#include "core/sourcetext.h"
#include "effects/rounding.h"
#include "surface/conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <system_error>

namespace {

// Expects 9 or 25 weights, row by row from the top: 25 make a 5 x 5 grid, and another count is
// taken as 3 x 3. A 3 x 3 grid fills the first 9 slots and leaves the other 16 at 0.
LaboratoryGrid gridOf(std::initializer_list<double> weights)
{
    LaboratoryGrid grid;
    grid.size = weights.size() == 25 ? 5 : 3;
    std::copy(weights.begin(), weights.end(), grid.weights.begin());
    return grid;
}

// The size must be 3 or 5, since size * size slots are written into an array of 25. With weight 1
// the default divisor becomes the number of cells, 9 or 25, which makes the grid a plain mean.
LaboratoryGrid filledGrid(int size, double weight)
{
    LaboratoryGrid grid;
    grid.size = size;
    std::fill_n(grid.weights.begin(), size * size, weight);
    return grid;
}

// ---------------------------------------------------------------- text as typed
// The boxes' texts come in UTF-8 and are read as their Unicode text is: the
// blanks around a text are those of Unicode, those between a grid's weights
// ASCII's; a rule is read in capitals, as Unicode writes them.

// A character of the text, and the bytes it takes. A byte that begins none
// (never so in a box's text) is a character of its own, U+FFFD.
struct Character
{
    char32_t code;
    std::size_t size;
};

Character characterAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return {lead, 1};
    const std::size_t size = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (size == 0 || at + size > text.size())
        return {0xFFFD, 1};
    char32_t code = lead & (0x7F >> size);
    for (std::size_t k = 1; k < size; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80)
            return {0xFFFD, 1};
        code = (code << 6) | (byte(at + k) & 0x3F);
    }
    return {code, size};
}

void appendUtf8(std::string &text, char32_t c)
{
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | (c >> 18));
        text += char(0x80 | ((c >> 12) & 0x3F));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}

// Unicode's blanks: the ASCII ones, the next line, and the separators
// (spaces, the line and the paragraph separator).
bool isBlank(char32_t c)
{
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028
           || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// ASCII's blanks, which part a grid's weights.
bool isAsciiBlank(char c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0D);
}

// The text without the blanks before and after it.
std::string_view trimmed(std::string_view text)
{
    std::size_t first = text.size(), end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Character c = characterAt(text, at);
        if (!isBlank(c.code)) {
            first = std::min(first, at);
            end = at + c.size;
        }
        at += c.size;
    }
    return first < end ? text.substr(first, end - first) : std::string_view();
}

// A decimal digit of any script of the Basic Multilingual Plane: each
// script's ten follow each other from these.
bool isDecimalDigit(char32_t c)
{
    static constexpr char32_t zeros[] = {0x30,   0x660,  0x6F0,  0x7C0,  0x966,  0x9E6,  0xA66,  0xAE6,  0xB66,  0xBE6,
                                         0xC66,  0xCE6,  0xD66,  0xDE6,  0xE50,  0xED0,  0xF20,  0x1040, 0x1090, 0x17E0,
                                         0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
                                         0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};
    return std::any_of(std::begin(zeros), std::end(zeros), [c](char32_t zero) { return c >= zero && c < zero + 10; });
}

// The text in capitals, character by character, as far as a rule's words
// can tell: a to z, and the letters whose capitals hold Latin ones (ı is I,
// ß is SS, the ligature ﬁ is FI). The others are kept as they are: their
// capitals match no word of a rule, nor a blank, nor a digit.
std::u32string capitals(std::string_view text)
{
    static constexpr struct
    {
        char32_t letter;
        char32_t capitals[4];
    } kSpecial[] = {
        {0xDF, {'S', 'S'}},        {0x131, {'I'}},
        {0x149, {0x2BC, 'N'}},     {0x17F, {'S'}},
        {0x1F0, {'J', 0x30C}},     {0x1E96, {'H', 0x331}},
        {0x1E97, {'T', 0x308}},    {0x1E98, {'W', 0x30A}},
        {0x1E99, {'Y', 0x30A}},    {0x1E9A, {'A', 0x2BE}},
        {0xFB00, {'F', 'F'}},      {0xFB01, {'F', 'I'}},
        {0xFB02, {'F', 'L'}},      {0xFB03, {'F', 'F', 'I'}},
        {0xFB04, {'F', 'F', 'L'}}, {0xFB05, {'S', 'T'}},
        {0xFB06, {'S', 'T'}},
    };
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) {
        const Character c = characterAt(text, at);
        at += c.size;
        if (c.code >= 'a' && c.code <= 'z') {
            out += char32_t(c.code - 'a' + 'A');
            continue;
        }
        const auto *special = std::find_if(std::begin(kSpecial), std::end(kSpecial), [&](const auto &s) { return s.letter == c.code; });
        if (special == std::end(kSpecial)) {
            out += c.code;
            continue;
        }
        for (const char32_t capital : special->capitals)
            if (capital)
                out += capital;
    }
    return out;
}

// Whether the text is `word` (ASCII) in any case: a to z either way, and
// the long s and the Kelvin sign for s and k.
bool sameWordInAnyCase(std::string_view text, std::string_view word)
{
    const auto folded = [](char32_t c) -> char32_t {
        if (c >= 'A' && c <= 'Z')
            return c - 'A' + 'a';
        return c == 0x17F ? U's' : c == 0x212A ? U'k' : c;
    };
    std::size_t at = 0, k = 0;
    for (; at < text.size() && k < word.size(); ++k) {
        const Character c = characterAt(text, at);
        at += c.size;
        if (folded(c.code) != folded(char32_t(static_cast<unsigned char>(word[k]))))
            return false;
    }
    return at == text.size() && k == word.size();
}

// The text's words parted by any run of the characters `apart` says.
template <typename Apart>
std::vector<std::string_view> wordsOf(std::string_view text, Apart apart)
{
    std::vector<std::string_view> words;
    std::size_t begin = 0;
    for (std::size_t at = 0; at <= text.size(); ++at)
        if (at == text.size() || apart(text[at])) {
            if (at > begin)
                words.push_back(text.substr(begin, at - begin));
            begin = at + 1;
        }
    return words;
}

// A number as the batch renderer and the boxes read it, in any locale: a
// sign, digits with a point among, before or after them, an exponent.
std::optional<double> numberOf(std::string_view typed)
{
    const std::string_view text = trimmed(typed);
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at - from;
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const std::size_t whole = digits();
    std::size_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        fraction = digits();
    }
    if (whole + fraction == 0)
        return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        if (digits() == 0)
            return std::nullopt;
    }
    if (at != text.size())
        return std::nullopt;
    // std::from_chars takes no plus sign; it reads the same in every locale.
    const std::string_view number = text.front() == '+' ? text.substr(1) : text;
    double value = 0;
    const core::ReadNumber read = core::readDouble(number, value);
    if (read.error != std::errc() || read.used != number.size() || !std::isfinite(value))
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

Decimal decimalOf(std::string_view typed)
{
    const std::string_view text = trimmed(typed);
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    std::string digits;     // the significant digits, the point left out
    long long exponent = 0; // of the last digit
    bool anyDigit = false;
    for (bool afterPoint = false; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (!digits.empty() || c != '0')
                digits += c;
            if (afterPoint)
                --exponent;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return {};
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool minus = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            minus = text[at++] == '-';
        long long written = 0;
        bool anyExponentDigit = false;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            anyExponentDigit = true;
            written = std::min(written * 10 + (text[at] - '0'), 1000000LL);
        }
        if (!anyExponentDigit)
            return {};
        exponent += minus ? -written : written;
    }
    if (at != text.size())
        return {};
    // Zeros at the end are no places: 0.500 is 0.5.
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    if (digits.empty())
        return {Decimal::Fault::None, 0};
    // Digits before the point: more than seven is more than a million.
    if (std::int64_t(digits.size()) + exponent > 7)
        return {Decimal::Fault::TooLarge, 0};
    if (exponent < -kWeightPlaces)
        return {Decimal::Fault::TooFine, 0};
    std::int64_t millionths = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), millionths);
    for (long long e = 0; e < exponent + kWeightPlaces; ++e)
        millionths *= 10;
    if (millionths > kMillionths * kMillionths)
        return {Decimal::Fault::TooLarge, 0};
    return {Decimal::Fault::None, negative ? -millionths : millionths};
}

using Reason = LaboratoryRefusal::Reason;

// Why a weight as typed is none: in a box of its own, or in a grid's list.
LaboratoryRefusal weightFault(Decimal::Fault fault, std::string_view typed, bool inGrid)
{
    const Reason reason = fault == Decimal::Fault::TooLarge  ? (inGrid ? Reason::GridWeightTooLarge : Reason::WeightTooLarge)
                          : fault == Decimal::Fault::TooFine ? (inGrid ? Reason::GridWeightTooFine : Reason::WeightTooFine)
                                                             : (inGrid ? Reason::GridWeightNotANumber : Reason::WeightNotANumber);
    return LaboratoryRefusal{reason, std::string(typed), {}, 0, 0};
}

LaboratoryRefusal refused(Reason reason, std::string_view typed = {}, int count = 0)
{
    return LaboratoryRefusal{reason, std::string(typed), {}, count, 0};
}

// The text with every comma a point: a box takes either before a fraction.
std::string withPoints(std::string_view text)
{
    std::string written(text);
    std::replace(written.begin(), written.end(), ',', '.');
    return written;
}

// The range is tested on the double, before the cast, because converting a double that does not
// fit an int is undefined. The cast drops a fraction, so the rounding has to come first, as in
// gridChannelWorking.
int clampedToChannel(double value)
{
    return value < 0 ? 0 : value > 255 ? 255 : int(value);
}

double fromMillionths(std::int64_t millionths)
{
    return double(millionths) / double(kMillionths);
}

} // namespace

// Copies the channels out of the workspace, so that noise and the operations work on their own
// picture and leave the workspace as it was. Sizes are floored and held to 0..kLastIndex, which
// keeps the reads within the workspace's indexes; a size below 1 gives an empty picture that draws
// nothing.
LaboratoryPicture LaboratoryPicture::captured(const ImageWorkspace &workspace)
{
    LaboratoryPicture picture;
    // The loops' own bounds: x from 1 while x <= genislik.
    picture.width_ = std::clamp(int(std::floor(workspace.genislik)), 0, ImageWorkspace::kLastIndex);
    picture.height_ = std::clamp(int(std::floor(workspace.yukseklik)), 0, ImageWorkspace::kLastIndex);
    // The storage must have its full size before the loops, since setValue writes by index and
    // does not grow the vector. It also narrows to a byte, so each value is clamped to 0..255
    // first: unclamped, 256 would be stored as 0.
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

// Sets the width of the border that laboratoryDraws leaves out. Integer division gives 1 for size
// 3 and 2 for size 5. Only the first grid is asked, which is enough because checkSettings refuses
// a second grid of another size.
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

std::variant<double, LaboratoryRefusal> readWeight(std::string_view text)
{
    const Decimal weight = decimalOf(withPoints(trimmed(text)));
    if (weight.fault != Decimal::Fault::None)
        return weightFault(weight.fault, trimmed(text), false);
    return fromMillionths(weight.millionths);
}

std::optional<double> parseWeight(std::string_view text)
{
    const auto weight = readWeight(text);
    if (const double *w = std::get_if<double>(&weight))
        return *w;
    return std::nullopt;
}

std::variant<LaboratoryGrid, LaboratoryRefusal> parseGrid(std::string_view text)
{
    const std::string_view whole = trimmed(text);
    if (const std::optional<GridPreset> preset = gridPresetNamed(whole))
        return describe(*preset).grid;
    if (whole.empty())
        return refused(Reason::GridWithoutWeights);
    // Each place between two separators holds one weight or more, parted by
    // blanks; an empty place is a weight left out, which would shift the rest.
    std::vector<double> weights;
    for (std::size_t begin = 0;;) {
        const std::size_t end = std::min(whole.find_first_of(",;/", begin), whole.size());
        const std::vector<std::string_view> words = wordsOf(whole.substr(begin, end - begin), isAsciiBlank);
        if (words.empty())
            return refused(Reason::GridPlaceEmpty, {}, int(weights.size()) + 1);
        for (const std::string_view word : words) {
            const Decimal weight = decimalOf(word);
            if (weight.fault != Decimal::Fault::None)
                return weightFault(weight.fault, word, true);
            weights.push_back(fromMillionths(weight.millionths));
        }
        if (end == whole.size())
            break;
        begin = end + 1;
    }
    if (weights.size() != 9 && weights.size() != 25)
        return refused(Reason::GridWeightCount, {}, int(weights.size()));
    LaboratoryGrid grid;
    grid.size = weights.size() == 25 ? 5 : 3;
    std::copy(weights.begin(), weights.end(), grid.weights.begin());
    return grid;
}

std::variant<double, LaboratoryRefusal> parseDivisor(std::string_view text)
{
    const Decimal divisor = decimalOf(withPoints(trimmed(text)));
    switch (divisor.fault) {
    case Decimal::Fault::None:
        break;
    case Decimal::Fault::NotANumber:
        return refused(Reason::DivisorNotANumber, trimmed(text));
    case Decimal::Fault::TooLarge:
        return refused(Reason::DivisorTooLarge, trimmed(text));
    case Decimal::Fault::TooFine:
        return refused(Reason::DivisorTooFine, trimmed(text));
    }
    if (divisor.millionths == 0)
        return refused(Reason::DivisorZero);
    return fromMillionths(divisor.millionths);
}

std::variant<int, LaboratoryRefusal> parseOffset(std::string_view text)
{
    const Decimal offset = decimalOf(withPoints(trimmed(text)));
    const bool whole = offset.fault != Decimal::Fault::NotANumber && offset.fault != Decimal::Fault::TooFine
                       && (offset.fault == Decimal::Fault::TooLarge || offset.millionths % kMillionths == 0);
    if (!whole)
        return refused(Reason::OffsetNotWhole, trimmed(text));
    if (offset.fault == Decimal::Fault::TooLarge || std::llabs(offset.millionths / kMillionths) > kLargestOffset)
        return refused(Reason::OffsetOutOfRange, trimmed(text));
    return int(offset.millionths / kMillionths);
}

std::optional<LaboratoryRefusal> checkSettings(const LaboratorySettings &settings)
{
    if (settings.divisor && millionthsOf(*settings.divisor) == 0)
        return refused(Reason::DivisorZero);
    // What a window or the batch renderer reads is always a typed decimal;
    // a grid made otherwise is told as the readers tell it.
    if (settings.divisor && !isTypedDecimal(*settings.divisor))
        return LaboratoryRefusal{Reason::DivisorNotTyped, {}, {}, 0, *settings.divisor};
    for (const LaboratoryGrid *grid : {&settings.grid, settings.secondGrid ? &*settings.secondGrid : nullptr})
        for (int i = 0; grid && i < grid->count(); ++i)
            if (const double w = grid->weights[std::size_t(i)]; !isTypedDecimal(w))
                return LaboratoryRefusal{
                    std::fabs(w) > kLargestWeight ? Reason::GridWeightTooLarge : Reason::GridWeightTooFine, {}, {}, 0, w};
    if (settings.grid.size != 3 && settings.grid.size != 5)
        return refused(Reason::GridWeightCount, {}, settings.grid.count());
    if (settings.secondGrid && settings.secondGrid->size != settings.grid.size)
        return refused(Reason::GridSizesDiffer);
    if (settings.medianSize != 3 && settings.medianSize != 5)
        return refused(Reason::MedianSize);
    if (settings.operation == LaboratoryOperation::Threshold && !settings.threshold)
        return refused(Reason::ThresholdMissing);
    if (settings.operation == LaboratoryOperation::Median && settings.threshold)
        return refused(Reason::ThresholdWithMedian);
    return std::nullopt;
}

std::variant<ThresholdRule, LaboratoryRefusal> parseThresholdRule(std::string_view text)
{
    const std::u32string rule = capitals(text);
    ThresholdRule parsed;
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < rule.size() && isBlank(rule[at]))
            ++at;
    };
    const auto takeWord = [&](std::u32string_view word) {
        if (std::u32string_view(rule).substr(at, word.size()) != word)
            return false;
        at += word.size();
        return true;
    };
    const std::string_view shown = trimmed(text);
    const auto refusedAt = [&](Reason reason) { return refused(reason, shown, int(parsed.conditions.size()) + 1); };
    if (shown.empty())
        return refused(Reason::RuleEmpty);
    for (;;) {
        skipBlanks();
        ThresholdCondition condition;
        // The longer words first: GRI before G.
        if (takeWord(U"GREY") || takeWord(U"GRAY") || takeWord(U"GR\u0130") || takeWord(U"GRI"))
            condition.channel = ThresholdCondition::Channel::Grey;
        else if (takeWord(U"R"))
            condition.channel = ThresholdCondition::Channel::Red;
        else if (takeWord(U"G"))
            condition.channel = ThresholdCondition::Channel::Green;
        else if (takeWord(U"B"))
            condition.channel = ThresholdCondition::Channel::Blue;
        else
            return refusedAt(Reason::RuleChannelExpected);
        skipBlanks();
        if (takeWord(U">"))
            condition.greater = true;
        else if (takeWord(U"<"))
            condition.greater = false;
        else
            return refusedAt(Reason::RuleComparisonExpected);
        skipBlanks();
        // The number with its sign, point and exponent ("1e2"): no join
        // begins with E. A digit of another script is taken, and no number.
        std::string written;
        while (at < rule.size()
               && (isDecimalDigit(rule[at]) || rule[at] == U'.' || rule[at] == U'-' || rule[at] == U'+' || rule[at] == U'E'))
            appendUtf8(written, rule[at++]);
        const std::optional<double> value = numberOf(written);
        if (!value)
            return refusedAt(Reason::RuleNumberExpected);
        // A channel and the grey are 0..255: a bound beyond them holds
        // everywhere or nowhere, a mistake rather than a rule.
        if (*value < 0 || *value > 255) {
            LaboratoryRefusal beyond = refusedAt(Reason::RuleValueOutOfRange);
            beyond.detail = written;
            return beyond;
        }
        condition.value = *value;
        parsed.conditions.push_back(condition);
        skipBlanks();
        if (at >= rule.size())
            break;
        // A doubled sign is one typed twice, or a condition left out between.
        for (const std::u32string_view doubled : {U"&&", U"||"})
            if (std::u32string_view(rule).substr(at, 2) == doubled) {
                LaboratoryRefusal twice = refusedAt(Reason::RuleSignDoubled);
                twice.detail = doubled == U"&&" ? "&&" : "||";
                return twice;
            }
        // VEYA before VE, which begins it.
        bool andJoin;
        if (takeWord(U"&") || takeWord(U"AND"))
            andJoin = true;
        else if (takeWord(U"|") || takeWord(U"VEYA") || takeWord(U"OR"))
            andJoin = false;
        else if (takeWord(U"VE"))
            andJoin = true;
        else
            return refusedAt(Reason::RuleJoinExpected);
        if (parsed.conditions.size() == kMostThresholdConditions)
            return refusedAt(Reason::RuleTooManyConditions);
        parsed.joinedByAnd.push_back(andJoin);
    }
    return parsed;
}

std::string thresholdRuleText(const ThresholdRule &rule)
{
    std::string text;
    for (std::size_t i = 0; i < rule.conditions.size(); ++i) {
        if (i > 0)
            text += rule.joinedByAnd[i - 1] ? " & " : " | ";
        const ThresholdCondition &condition = rule.conditions[i];
        static const char *const names[] = {"R", "G", "B", "GRI"};
        text += names[int(condition.channel)];
        text += condition.greater ? '>' : '<';
        // Six significant digits, as "%g" writes them in the C locale; a
        // zero without its sign.
        text += core::sixDigits(condition.value == 0 ? 0.0 : condition.value);
    }
    return text;
}

const std::vector<GridPresetDescription> &gridPresets()
{
    static const std::vector<GridPresetDescription> presets = {
        {GridPreset::Identity, GORUNTU_TEXT("Laboratory", "Birim"),
         GORUNTU_TEXT("Laboratory", "Ortadaki 1, gerisi 0: resim olduğu gibi kalır."), "birim", "identity",
         gridOf({0, 0, 0, 0, 1, 0, 0, 0, 0})},
        {GridPreset::Mean3, GORUNTU_TEXT("Laboratory", "Ortalama 3 × 3"),
         GORUNTU_TEXT("Laboratory", "Dokuz pikselin ortalaması: resmi yumuşatır, gürültüyü azaltır."), "ortalama3", "mean3",
         filledGrid(3, 1)},
        {GridPreset::Mean5, GORUNTU_TEXT("Laboratory", "Ortalama 5 × 5"),
         GORUNTU_TEXT("Laboratory", "Yirmi beş pikselin ortalaması: daha çok yumuşatır."), "ortalama5", "mean5", filledGrid(5, 1)},
        {GridPreset::Gaussian3, GORUNTU_TEXT("Laboratory", "Gauss 3 × 3"),
         GORUNTU_TEXT("Laboratory", "Ortaya yakın pikseller daha ağır: kenarları koruyarak yumuşatır."), "gauss3", "gaussian3",
         gridOf({1, 2, 1, 2, 4, 2, 1, 2, 1})},
        {GridPreset::Gaussian5, GORUNTU_TEXT("Laboratory", "Gauss 5 × 5"),
         GORUNTU_TEXT("Laboratory", "Gauss yumuşatması, daha geniş: ağırlıklar 1 4 6 4 1 satırlarından."), "gauss5", "gaussian5",
         gridOf({1, 4, 6, 4, 1, 4, 16, 24, 16, 4, 6, 24, 36, 24, 6, 4, 16, 24, 16, 4, 1, 4, 6, 4, 1})},
        {GridPreset::Sharpen, GORUNTU_TEXT("Laboratory", "Keskinleştir"),
         GORUNTU_TEXT("Laboratory", "Piksel komşularından ayrılır: ayrıntılar belirginleşir."), "keskin", "sharpen",
         gridOf({0, -1, 0, -1, 5, -1, 0, -1, 0})},
        {GridPreset::Laplacian, GORUNTU_TEXT("Laboratory", "Laplace kenarları"),
         GORUNTU_TEXT("Laboratory", "Ağırlıkların toplamı 0: düz yerler siyah, kenarlar parlak."), "laplace", "laplacian",
         gridOf({0, -1, 0, -1, 4, -1, 0, -1, 0})},
        {GridPreset::SobelHorizontal, GORUNTU_TEXT("Laboratory", "Sobel yatay"),
         GORUNTU_TEXT("Laboratory", "Soldan sağa değişimi ölçer: dikey kenarları bulur."), "sobel-yatay", "sobel-horizontal",
         gridOf({-1, 0, 1, -2, 0, 2, -1, 0, 1})},
        {GridPreset::SobelVertical, GORUNTU_TEXT("Laboratory", "Sobel dikey"),
         GORUNTU_TEXT("Laboratory", "Yukarıdan aşağıya değişimi ölçer: yatay kenarları bulur."), "sobel-dikey", "sobel-vertical",
         gridOf({-1, -2, -1, 0, 0, 0, 1, 2, 1})},
        {GridPreset::Emboss, GORUNTU_TEXT("Laboratory", "Kabartma"),
         GORUNTU_TEXT("Laboratory", "Işık sol üstten vuruyormuş gibi: resim kabartılmış görünür."), "kabartma", "emboss",
         gridOf({-2, -1, 0, -1, 1, 1, 0, 1, 2})},
    };
    return presets;
}

std::optional<GridPreset> gridPresetNamed(std::string_view text)
{
    const std::string_view name = trimmed(text);
    for (const GridPresetDescription &preset : gridPresets())
        if (sameWordInAnyCase(name, preset.word) || sameWordInAnyCase(name, preset.englishWord))
            return preset.preset;
    return std::nullopt;
}

bool namesNoWeight(std::string_view text)
{
    const auto between = [](char c) { return isAsciiBlank(c) || c == ',' || c == ';' || c == '/'; };
    const std::vector<std::string_view> words = wordsOf(trimmed(text), between);
    return !words.empty() && std::none_of(words.begin(), words.end(), [](std::string_view word) {
        return decimalOf(word).fault != Decimal::Fault::NotANumber;
    });
}

const GridPresetDescription &describe(GridPreset preset)
{
    return gridPresets()[std::size_t(preset)];
}

int thresholdGrey(int r, int g, int b)
{
    return meanOfThree(r, g, b);
}

// Comparisons are strict: a value of 120 satisfies neither R>120 nor R<120. A rule without
// conditions does not hold.
bool thresholdHolds(const ThresholdRule &rule, int r, int g, int b)
{
    const auto holds = [&](const ThresholdCondition &condition) {
        // Indexed by the channel's enum value, so the order must stay red, green, blue, grey.
        const int values[] = {r, g, b, thresholdGrey(r, g, b)};
        const int v = values[int(condition.channel)];
        return condition.greater ? v > condition.value : v < condition.value;
    };
    // AND binds first: the rule holds when one run of conditions joined by
    // AND holds throughout.
    bool group = true;
    // For R>120&G<80|B>200 and the pixel 130, 90, 210: R holds and G does not, so the first group
    // ends false at the OR; the group starts again as true, B>200 holds, and the rule holds.
    for (std::size_t i = 0; i < rule.conditions.size(); ++i) {
        group = group && holds(rule.conditions[i]);
        // The test for the last condition comes first, since no join follows it and joinedByAnd
        // has no entry at that index.
        const bool groupEnds = i + 1 == rule.conditions.size() || !rule.joinedByAnd[i];
        if (groupEnds) {
            if (group)
                return true;
            group = true;
        }
    }
    return false;
}

// Leaves out a border as wide as the radius, where cells would fall outside the picture. In a
// picture 10 wide, a 5 x 5 grid draws x from 3 to 8; in one 4 wide it draws nothing, as x would
// have to be at least 3 and at most 2.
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

PreparedLaboratory::PreparedLaboratory(const LaboratorySettings &of) : settings(of), grid(of.grid), divisor(of.divisorInMillionths())
{
    if (of.secondGrid)
        secondGrid.emplace(*of.secondGrid);
}

namespace {

// The sum, absolute where asked, or the two combined, over the divisor,
// rounded exactly: all in millionths.
std::int64_t quotientRounded(const LaboratorySettings &settings, std::int64_t divisor, std::int64_t sum, std::int64_t secondSum)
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

GridChannelWorking gridChannelWorking(const LaboratorySettings &settings, const LaboratoryPicture &picture, int x, int y, int c)
{
    return gridChannelWorking(PreparedLaboratory(settings), picture, x, y, c);
}

GridChannelWorking gridChannelWorking(const PreparedLaboratory &prepared, const LaboratoryPicture &picture, int x, int y, int c)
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
    // Only the cells filled above are sorted; for size 3 the other 16 slots were never given a
    // value.
    std::sort(values.begin(), values.begin() + count);
    // The count is odd, so there is one middle value: index 4 of 9, or 12 of 25.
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
        return thresholdColour(*settings.threshold, picture.value(x, y, 0), picture.value(x, y, 1), picture.value(x, y, 2));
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

// A target that tests false ends the step before either path touches it. Both paths have to give
// the same colours, so a change to the calculation in one must be made in the other.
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
    // A multiplication carries only upwards, so the high bits are folded into the low ones before
    // each of the two. Changing a shift or a constant would give every seed a different sequence,
    // and a shared seed would no longer bring back the same noise.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // Only the returned value is mixed; the state keeps the plain counter, so the next call steps
    // on from there.
    return z ^ (z >> 31);
}

// Neither draw depends on `percent`, so with the same seed and picture size a higher percentage
// keeps the pixels already hit, with their colour, and adds more. Another height moves the noise,
// because pixels take their draws column after column.
LaboratoryPicture withNoise(const LaboratoryPicture &picture, double percent, std::uint64_t seed)
{
    LaboratoryPicture noisy = picture;
    NoiseGenerator generator(seed);
    // 5 percent becomes 0.05. At 0 no pixel is hit, and at 100 each one is, since the fraction
    // drawn stays below 1.
    const double chance = std::clamp(percent, 0.0, 100.0) / 100.0;
    for (int x = 1; x <= picture.width(); ++x)
        for (int y = 1; y <= picture.height(); ++y) {
            // Two draws for every pixel, hit or not, so that a pixel's fate
            // depends on its place alone and not on its neighbours'.
            const double hit = generator.nextFraction();
            // The top bit alone decides between white and black, which gives each an even chance.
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
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    return std::uint64_t(now.count() % 100000) + 1;
}

// Noise goes in before the operation, so a median or a grid works on the noisy picture. The same
// run on the same workspace gives the same input again, because the seed is part of the run.
LaboratoryPicture laboratoryInput(const LaboratoryRun &run, const ImageWorkspace &workspace)
{
    LaboratoryPicture picture = LaboratoryPicture::captured(workspace);
    if (run.noisePercent)
        picture = withNoise(picture, *run.noisePercent, run.seed);
    return picture;
}

// The settings must have passed checkSettings beforehand. The input is built afresh for each call,
// so a change in the workspace shows in the next run.
void laboratoryRun(const LaboratoryRun &run, const ImageWorkspace &workspace, DrawTarget picture2)
{
    laboratoryStep(run.settings, laboratoryInput(run, workspace), picture2);
}
