// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
//
// The parts of the image core that build without a toolkit, run over one
// fixture and summed into a checksum: the digit strings of the import's split
// (the rule and its tabled version, which must agree), the roundings the
// effects make and the whole-number conversions of the counters. The same
// source is built natively and for WebAssembly; the two checksums must be
// equal (tests/web/core_wasm_test.sh), which catches what a 32-bit size_t, a
// different libc or a different float environment would change.
//
// Prints "cases N" and "checksum HEX"; exits 1, naming the case, where the
// rule and the tabled version disagree.

#include "effects/rounding.h"
#include "surface/conversions.h"
#include "workspace/digits.h"
#include "workspace/digits_fast.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// FNV-1a over everything the fixture gives, in order.
class Checksum
{
public:
    void add(std::string_view text)
    {
        for (unsigned char c : text)
            byte(c);
        byte(0xFF); // a text's end, so that "1" "0" differs from "10"
    }
    void add(std::int64_t number)
    {
        for (int k = 0; k < 8; ++k)
            byte(std::uint8_t(std::uint64_t(number) >> (8 * k)));
    }
    void add(double number)
    {
        // A NaN's sign and payload may differ between machines; its name does not.
        if (number != number)
            return add(std::string_view("NaN"));
        std::uint64_t bits;
        static_assert(sizeof bits == sizeof number);
        std::memcpy(&bits, &number, sizeof bits);
        add(std::int64_t(bits));
    }
    std::uint64_t value() const { return hash_; }

private:
    void byte(std::uint8_t b)
    {
        hash_ ^= b;
        hash_ *= 0x100000001B3u;
    }
    std::uint64_t hash_ = 0xCBF29CE484222325u;
};

// The same pseudo-random walk on every machine.
class Walk
{
public:
    std::uint32_t next() { return state_ = state_ * 1664525u + 1013904223u; }

private:
    std::uint32_t state_ = 2002;
};

int failures = 0;

void fail(const char *what, std::int64_t value)
{
    std::fprintf(stderr, "%s: %" PRId64 "\n", what, value);
    ++failures;
}

// The colours of the fixture: the edge cases of the split's table (every
// length of digit string from 1 to 24 at both of its ends), what is not a
// pixel colour, and a walk over the whole range.
std::vector<std::int64_t> fixtureColours()
{
    std::vector<std::int64_t> colours{-1, -2, 16777216, 2147483647, 2147483648LL, -2147483648LL};
    for (int length = 1; length <= 24; ++length) {
        const std::int64_t first = length == 1 ? 0 : std::int64_t(1) << (length - 1);
        colours.push_back(first);
        colours.push_back((std::int64_t(1) << length) - 1);
    }
    Walk walk;
    for (int n = 0; n < 20000; ++n)
        colours.push_back(walk.next() & 0xFFFFFF);
    return colours;
}

void splitOne(std::int64_t colour, Checksum &sum)
{
    const std::optional<std::string> digits = ondaniki(colour);
    sum.add(digits.value_or("refused"));
    if (digits)
        sum.add(ikidenon(*digits).value_or(-1.0));
    if (colour < INT32_MIN || colour > INT32_MAX)
        return;
    const std::optional<ColourSplit> split = splitColour(std::int32_t(colour));
    FastColourSplit fast;
    const bool fastSplit = splitColourFast(std::int32_t(colour), fast);
    if (bool(split) != fastSplit)
        return fail("the rule and the tabled split refuse differently", colour);
    if (!split) {
        sum.add("no pixel");
        return;
    }
    if (fast.digits.view() != split->digits || fast.red.view() != split->red || fast.green.view() != split->green
        || fast.blue.view() != split->blue || fast.redValue != split->redValue || fast.greenValue != split->greenValue
        || fast.blueValue != split->blueValue)
        return fail("the rule and the tabled split differ", colour);
    if (split->redValue != (colour & 0xFF) || split->greenValue != ((colour >> 8) & 0xFF) || split->blueValue != (colour >> 16))
        return fail("the split's channels are not the colour's bytes", colour);
    for (const std::string *text : {&split->digits, &split->blue, &split->green, &split->red})
        sum.add(*text);
    sum.add(std::int64_t(split->redValue));
    sum.add(std::int64_t(split->greenValue));
    sum.add(std::int64_t(split->blueValue));
}

// Texts that are no colour's digit string: a digit above 1 counts with its
// face value, the empty text is 0, more than 50 characters or a letter is refused.
void readOne(std::string_view text, Checksum &sum)
{
    const std::optional<double> rule = ikidenon(text);
    const std::optional<double> fast = ikidenonFast(text);
    if (rule != fast)
        return fail("ikidenon and its tabled version differ on a text of length", std::int64_t(text.size()));
    sum.add(rule.value_or(-1.0));
}

} // namespace

int main()
{
    Checksum sum;
    long cases = 0;
    for (std::int64_t colour : fixtureColours()) {
        splitOne(colour, sum);
        ++cases;
    }
    const std::vector<std::string> texts{"", "0", "1", "12", "2", "10000000", "11111111", "01010101", "1a",
                                         std::string(50, '1'), std::string(51, '1'), std::string(31, '1'), "99999999"};
    for (const std::string &text : texts) {
        readOne(text, sum);
        ++cases;
    }
    // The roundings: every quarter up to erosion's largest sum, means of three
    // of adjusted channels (negative ones too, before their clamp).
    for (int n = 0; n <= 4 * 1020; ++n, ++cases)
        sum.add(std::int64_t(quarterRoundedHalfEven(n)));
    Walk walk;
    for (int n = 0; n < 5000; ++n, ++cases)
        sum.add(std::int64_t(meanOfThree(int(walk.next() % 1021) - 510, int(walk.next() % 1021) - 510,
                                         int(walk.next() % 1021) - 510)));
    // The counters' conversions: halves, values about the 16-bit ends, NaN.
    for (double value : {0.5, 1.5, 2.5, -0.5, -1.5, 32767.4, 32767.5, -32768.5, -32768.6, 499.5, 500.5, 1e300,
                         std::numeric_limits<double>::quiet_NaN()}) {
        sum.add(roundHalfEven(value));
        sum.add(std::int64_t(toInt16(value).value_or(INT16_MIN) + 100000));
        sum.add(std::int64_t(toIndex(value)));
        ++cases;
    }
    std::printf("cases %ld\nchecksum %016" PRIx64 "\n", cases, sum.value());
    return failures == 0 ? 0 : 1;
}
