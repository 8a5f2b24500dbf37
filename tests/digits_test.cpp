// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "corefixtures.h"
#include "workspace/digits.h"
#include "workspace/digits_fast.h"
#include "workspace/pictureimport.h"

#include <array>
#include <bit>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace {

// "1" followed by `zeros` zeros.
std::string oneThenZeros(std::size_t zeros)
{
    // All characters start as '0' and the first is then overwritten, so 8 zeros give the nine
    // digits "100000000", which is 256 in base 2.
    std::string digits(zeros + 1, '0');
    digits[0] = '1';
    return digits;
}

// A pseudo-random walk, the same on every run.
class Walk
{
public:
    // Unsigned arithmetic wraps at 2^32, which is well defined, and the new state is also the
    // result. The low bits of such a generator repeat in short cycles, so callers that want a
    // colour or a character shift them away first.
    std::uint32_t next() { return state_ = state_ * 1664525u + 1013904223u; }

private:
    // The seed is fixed, so every new Walk starts the same sequence again. A longer sample
    // therefore begins with exactly the values of a shorter one.
    std::uint32_t state_ = 2002;
};

// A number and the digit string that both ondaniki and ondanikiFast must give for it.
struct OndanikiCase
{
    std::int64_t number;
    std::string digits;
};

TEST(Ondaniki, WritesTheBase2DigitsWithoutLeadingZeros)
{
    // The numbers sit on both sides of a change of length: 8388607 is 2^23 - 1 and has 23 digits,
    // 8388608 has 24. Zero must give one digit, not an empty string, and 2147483647 is the largest
    // number accepted.
    const OndanikiCase cases[] = {
        {0, "0"},
        {1, "1"},
        {2, "10"},
        {6, "110"},
        {255, "11111111"},
        {256, oneThenZeros(8)},
        {65536, oneThenZeros(16)},
        {8388607, std::string(23, '1')},
        {8388608, oneThenZeros(23)},
        {16777215, std::string(24, '1')},
        {2147483647, std::string(31, '1')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        const auto digits = ondaniki(c.number);
        // Reading an empty optional is undefined, so the test has to stop here if the number was
        // refused.
        ASSERT_TRUE(digits.has_value());
        EXPECT_EQ(*digits, c.digits);
        const auto tabled = ondanikiFast(c.number);
        ASSERT_TRUE(tabled.has_value());
        EXPECT_EQ(tabled->view(), c.digits);
    }
}

TEST(Ondaniki, RefusesNumbersOutsideTheSigned32BitRangeInsteadOfLoopingForever)
{
    // Every negative number is refused, even those that fit in 32 signed bits, and 2147483648 is
    // one past the largest accepted. The list is 64 bits wide so that this last one can be written
    // at all.
    for (const std::int64_t number : {std::int64_t(-1), std::int64_t(-2147483648LL), std::int64_t(2147483648LL)}) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(ondaniki(number).has_value());
        EXPECT_FALSE(ondanikiFast(number).has_value());
    }
}

// A text and the number it reads as. In the test of eight-character texts a negative value stands
// for a refusal, which is unambiguous because no text reads as a negative number.
struct IkidenonCase
{
    std::string digits;
    double value;
};

TEST(Ikidenon, ReadsTheTextAsABase2Numeral)
{
    // Each step doubles what has been read and adds the next digit: "12" gives 1 * 2 + 2 = 4 and
    // "29" gives 2 * 2 + 9 = 13. An empty text is accepted and reads as 0.
    const IkidenonCase cases[] = {
        {"", 0},           {"0", 0},
        {"00000000", 0},   {"00010110", 22},
        {"11111111", 255}, {"00000101", 5},
        {"101", 5},        {std::string(50, '1'), 1125899906842623.0}, // 2^50 - 1, exact in a 64-bit float
        {"12", 4},                                                     // a digit other than 0 or 1 counts at face value
        {"9", 9},          {"29", 13},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.digits);
        const auto value = ikidenon(c.digits);
        ASSERT_TRUE(value.has_value());
        // Exact comparison is sound here: the expected values are whole numbers below 2^53, which
        // a double holds without rounding.
        EXPECT_EQ(*value, c.value);
        // An empty optional is unequal to any number, so a refusal by the fast version fails here
        // without a check of its own.
        EXPECT_EQ(ikidenonFast(c.digits), c.value);
    }
}

TEST(Ikidenon, RefusesTextsTheDigitTableCannotHold)
{
    // Fifty digits are still accepted, so 51 is the first length refused. The other texts hold a
    // character that is no decimal digit, at the end or at the start; a sign or a leading space is
    // not skipped.
    for (const std::string &text : {std::string(51, '1'), std::string("1a"), std::string("-1"), std::string(" 1")}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ikidenon(text).has_value());
        EXPECT_FALSE(ikidenonFast(text).has_value());
    }
}

TEST(Ikidenon, UndoesOndanikiOverEveryKindOfColour)
{
    // The listed numbers are the ends of the one-byte, two-byte and three-byte ranges. The loop
    // adds 1, 4, 13, 40 and so on up to 7174453, odd and even in turn.
    std::vector<std::int64_t> numbers = {0, 255, 256, 65535, 65536, 8388607, 8388608, 16777215, 2147483647};
    for (std::int64_t n = 1; n < 16777216; n = n * 3 + 1)
        numbers.push_back(n);
    for (std::int64_t n : numbers) {
        SCOPED_TRACE(n);
        // The results are read without a check because the numbers all lie in 0..2147483647 and
        // give at most 31 digits, within what both directions accept.
        EXPECT_EQ(*ikidenon(*ondaniki(n)), double(n));
        // The view is taken and read within one expression, while the digit string it looks into
        // still exists. Keeping only the view in a variable would leave it dangling.
        EXPECT_EQ(*ikidenonFast(ondanikiFast(n)->view()), double(n));
    }
}

TEST(Ikidenon, EightCharactersThatAreNotAllBinaryStillReadDigitByDigit)
{
    // Eight characters is the length of a colour part, so a shortcut for that length must still
    // notice other digits: "00000012" is 2 + 2 = 4. The characters '/' and ':' stand just before
    // '0' and just after '9', where a range check that is off by one would let them in.
    const IkidenonCase cases[] = {{"00000002", 2},       {"00000012", 4},  {"10000000", 128}, {"01111111", 127},
                                  {"90000000", 9 * 128}, {"1111111/", -1}, {"0000000a", -1},  {"0000000:", -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.digits);
        // Both results go through the same checks; the braced list compiles only while the two
        // functions return the same type.
        for (const auto value : {ikidenon(c.digits), ikidenonFast(c.digits)}) {
            if (c.value < 0)
                EXPECT_FALSE(value.has_value());
            else
                EXPECT_EQ(value, c.value);
        }
    }
}

// A whole digit string and its three parts as cut, before eightDigits brings them to a common
// length.
struct CutCase
{
    std::string digits;
    std::string red, green, blue;
};

TEST(ColourParts, TheLastEightDigitsAreRedTheEightBeforeGreenTheRestBlue)
{
    // The two bytes differ, AB being 10101011 and CD being 11001101, so a cut that swapped green
    // and red would show.
    const std::string sixteen = "1010101111001101"; // 0xABCD
    const CutCase cases[] = {
        {"0", "0", "0", "0"},                                      // L = 1: no green, no blue
        {"101", "101", "0", "0"},                                  // a short red part, as it stands
        {"11111111", "11111111", "0", "0"},                        // L = 8
        {oneThenZeros(8), "00000000", "1", "0"},                   // L = 9: green is the first digit
        {sixteen, "11001101", "10101011", "0"},                    // L = 16
        {oneThenZeros(16), "00000000", "00000000", "1"},           // L = 17: blue is the first digit
        {"11" + sixteen, "11001101", "10101011", "11"},            // L = 18
        {std::string(24, '1'), "11111111", "11111111", "11111111"} // L = 24
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.digits);
        // The cut counts from the right end and does not pad: with 18 digits, red takes the last
        // 8, green the 8 before them and blue the 2 left over. A part with no digits comes back as
        // "0", not as an empty string.
        const ColourParts parts = cutIntoParts(c.digits);
        EXPECT_EQ(parts.red, c.red);
        EXPECT_EQ(parts.green, c.green);
        EXPECT_EQ(parts.blue, c.blue);
    }
}

struct EightDigitsCase
{
    std::string part;
    std::string eight;
};

TEST(ColourParts, EachPartIsMadeEightDigitsLong)
{
    // Leading zeros are dropped first and the rest is then padded on the left to eight. Nothing is
    // cut from a longer part: "0111111111" loses its one zero and keeps nine ones.
    const EightDigitsCase cases[] = {
        {"0", "00000000"}, // the number 0 of a missing part
        {"", "00000000"},
        {"1", "00000001"},
        {"101", "00000101"},
        {"00000101", "00000101"}, // its leading zeros go and come back
        {"10000000", "10000000"}, // eight digits beginning with 1: unchanged
        {"11111111", "11111111"},
        {"000000000101", "00000101"},
        {"0000000000", "00000000"}, // only zeros: a single "0" is kept, then padded
        {"111111111", "111111111"}, // still longer than eight: left as it is
        {"0111111111", "111111111"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.part);
        EXPECT_EQ(eightDigits(c.part), c.eight);
    }
}

// A packed colour with the eight digits and the value expected for each channel. Red is the lowest
// byte, so 0x00123456 has red 0x56, green 0x34 and blue 0x12.
struct SplitCase
{
    std::int32_t colour;
    const char *red;
    const char *green;
    const char *blue;
    int r, g, b;
};

TEST(SplitColour, CutsTheDigitStringIntoEightDigitParts)
{
    const SplitCase cases[] = {
        {0, "00000000", "00000000", "00000000", 0, 0, 0},              // black: one digit
        {255, "11111111", "00000000", "00000000", 255, 0, 0},          // pure red: eight digits
        {256, "00000000", "00000001", "00000000", 0, 1, 0},            // nine digits
        {65280, "00000000", "11111111", "00000000", 0, 255, 0},        // pure green: sixteen digits
        {65536, "00000000", "00000000", "00000001", 0, 0, 1},          // seventeen digits
        {16711680, "00000000", "00000000", "11111111", 0, 0, 255},     // pure blue
        {16777215, "11111111", "11111111", "11111111", 255, 255, 255}, // white
        {5, "00000101", "00000000", "00000000", 5, 0, 0},              // a short red part is padded
        {0x00123456, "01010110", "00110100", "00010010", 0x56, 0x34, 0x12},
        {0x00010203, "00000011", "00000010", "00000001", 3, 2, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.colour);
        const auto split = splitColour(c.colour);
        ASSERT_TRUE(split.has_value());
        // The whole string keeps the form ondaniki gives, without leading zeros; only the three
        // parts are padded.
        EXPECT_EQ(split->digits, *ondaniki(c.colour));
        EXPECT_EQ(split->red, c.red);
        EXPECT_EQ(split->green, c.green);
        EXPECT_EQ(split->blue, c.blue);
        EXPECT_EQ(split->redValue, c.r);
        EXPECT_EQ(split->greenValue, c.g);
        EXPECT_EQ(split->blueValue, c.b);
    }
}

TEST(SplitColour, AgreesWithTheBytesOfEveryColourOfASweep)
{
    // 4099 is 4096 + 3, so each step moves red by 3 and green by 16 or 17, and blue climbs slowly
    // with the carries. The sweep takes 4094 colours and ends at 16777207.
    for (std::int32_t colour = 0; colour <= 16777215; colour += 4099) {
        const auto split = splitColour(colour);
        ASSERT_TRUE(split.has_value());
        // The comparisons are assertions, so the first colour that differs ends the sweep instead
        // of repeating the failure for thousands of others.
        ASSERT_EQ(split->redValue, colour & 255) << colour;
        ASSERT_EQ(split->greenValue, (colour >> 8) & 255) << colour;
        ASSERT_EQ(split->blueValue, colour >> 16) << colour;
    }
}

TEST(SplitColour, RefusesWhatIsNotAPixel)
{
    FastColourSplit tabled;
    // The valid range is 0..16777215, and the first two values are its neighbours on either side.
    // The other two are the ends of the 32-bit type.
    for (const std::int32_t colour : {-1, 16777216, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(colour);
        EXPECT_FALSE(splitColour(colour).has_value());
        EXPECT_FALSE(splitColourFast(colour, tabled));
    }
}

// The digit string by repeated halving, and its parts cut and padded one
// character at a time: the rules read once more, written apart from both
// versions, to hold them to.
std::string digitsByHalving(std::uint32_t n)
{
    std::string reversed;
    // The body runs before the test, so 0 gives "0". The lowest digit comes out first: 6 yields 0,
    // 1, 1, and reading that backwards gives "110".
    do {
        reversed += n % 2 ? '1' : '0';
        n /= 2;
    } while (n);
    return std::string(reversed.rbegin(), reversed.rend());
}

std::string padded(std::string part)
{
    // The last character is kept even when it is a zero, so a part of only zeros shrinks to "0"
    // and is never empty.
    while (part.size() > 1 && part[0] == '0')
        part.erase(0, 1);
    // The size is unsigned, so 8 - size would wrap to a huge count for a part longer than eight;
    // such a part gets no padding.
    return std::string(part.size() < 8 ? 8 - part.size() : 0, '0') + part;
}

// Every red, green and blue value at its place beside a few others, the
// shortest and the longest colour of every length of digit string 1..24 and
// their neighbours, and a pseudo-random sample.
std::vector<std::int32_t> coloursOfEveryKind(int sample)
{
    std::vector<std::int32_t> colours;
    // The other value goes into green when v is red, and into red otherwise. With v = 5 at shift 8
    // and 0x80 beside it, the colour is 0x0580. Some colours come up more than once, which does no
    // harm.
    for (int v = 0; v < 256; ++v)
        for (int shift : {0, 8, 16})
            for (int other : {0, 1, 0x80, 0xFF})
                colours.push_back((v << shift) | (shift == 0 ? other << 8 : other));
    // For length 9 the shortest colour is 256 and the longest 511, so 255, 257, 510 and 512 join
    // them. The bounds drop 16777216, the upper neighbour of the longest colour of 24 digits.
    for (int length = 1; length <= 24; ++length)
        for (const std::int32_t colour : {std::int32_t(1u << (length - 1)), std::int32_t((1u << length) - 1)})
            for (const std::int32_t near : {colour - 1, colour, colour + 1})
                if (near >= 0 && near <= 16777215)
                    colours.push_back(near);
    Walk walk;
    // Shifting out the low 8 bits leaves 24, so each value is a colour in 0..16777215.
    for (int k = 0; k < sample; ++k)
        colours.push_back(std::int32_t(walk.next() >> 8));
    return colours;
}

TEST(SplitColour, TheRuleAndTheTablesGiveWhatHalvingAndCuttingGive)
{
    FastColourSplit tabled;
    for (const std::int32_t colour : coloursOfEveryKind(20000)) {
        SCOPED_TRACE(colour);
        const std::string digits = digitsByHalving(std::uint32_t(colour));
        const std::size_t L = digits.size();
        const std::string red = padded(L <= 8 ? digits : digits.substr(L - 8));
        // Green is what is left of red, at most eight digits. For 256, L is 9: red takes the last
        // eight digits, green the single "1" before them, which is padded to "00000001".
        const std::string green = padded(L <= 8 ? "0" : L <= 16 ? digits.substr(0, L - 8) : digits.substr(L - 16, 8));
        const std::string blue = padded(L <= 16 ? "0" : digits.substr(0, L - 16));

        const auto split = splitColour(colour);
        ASSERT_TRUE(split.has_value());
        ASSERT_TRUE(splitColourFast(colour, tabled));
        // The strings of the rule are turned into views so that both tuples have one type and can
        // share the loop. The views look into split and tabled, which both outlive it.
        const auto both = {std::tuple(std::string_view(split->digits), std::string_view(split->red), std::string_view(split->green),
                                      std::string_view(split->blue), split->redValue, split->greenValue, split->blueValue),
                           std::tuple(tabled.digits.view(), tabled.red.view(), tabled.green.view(), tabled.blue.view(), tabled.redValue,
                                      tabled.greenValue, tabled.blueValue)};
        for (const auto &[d, r, g, b, rv, gv, bv] : both) {
            ASSERT_EQ(d, digits);
            ASSERT_EQ(r, red);
            ASSERT_EQ(g, green);
            ASSERT_EQ(b, blue);
            ASSERT_EQ(rv, colour & 255);
            ASSERT_EQ(gv, (colour >> 8) & 255);
            ASSERT_EQ(bv, colour >> 16);
        }
    }
    // Beyond colours, up to 31 digits.
    for (int length = 25; length <= 31; ++length) {
        // The shift is done in 64 bits, and 31 ones give 2147483647, the largest number accepted.
        // Only ondaniki is tried here, since splitColour refuses anything above 16777215.
        const std::int64_t n = (std::int64_t(1) << length) - 1;
        EXPECT_EQ(*ondaniki(n), std::string(std::size_t(length), '1'));
        EXPECT_EQ(ondanikiFast(n)->view(), std::string(std::size_t(length), '1'));
    }
}

TEST(TabledDigits, OndanikiGivesTheRulesDigitStringForEveryLengthAndBeyondTheRange)
{
    // The low 32 bits of 4294967296 are all zero, so a version that narrowed the number before
    // checking its range would take it for 0.
    std::vector<std::int64_t> numbers = {
        -1, -2, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), 2147483648LL, 4294967296LL};
    // The step at length 31 crosses the limit: 2147483647 is accepted, and the two numbers after
    // it are refused.
    for (int length = 0; length <= 31; ++length)
        for (const std::int64_t n : {(std::int64_t(1) << length) - 1, std::int64_t(1) << length, (std::int64_t(1) << length) + 1})
            numbers.push_back(n);
    Walk walk;
    // The changing shift spreads the sample over all lengths: a shift of 0 keeps 32 bits, so some
    // numbers are too large and must be refused, while a shift of 31 leaves only 0 or 1.
    for (int k = 0; k < 20000; ++k)
        numbers.push_back(std::int64_t(walk.next() >> (k % 32)));
    for (const std::int64_t n : numbers) {
        SCOPED_TRACE(n);
        const auto rule = ondaniki(n);
        const auto tabled = ondanikiFast(n);
        // Both must refuse the same numbers; the digits are compared only where there are any.
        ASSERT_EQ(tabled.has_value(), rule.has_value());
        if (rule) {
            ASSERT_EQ(tabled->view(), *rule);
        }
    }
}

TEST(TabledDigits, TheSplitOfEveryKindOfColourIsTheRules)
{
    FastColourSplit tabled;
    for (const std::int32_t colour : coloursOfEveryKind(200000)) {
        const auto rule = splitColour(colour);
        ASSERT_TRUE(rule.has_value());
        ASSERT_TRUE(splitColourFast(colour, tabled));
        // Views compare by their characters, so the two kinds of string can be held against each
        // other without copying.
        ASSERT_EQ(std::tuple(tabled.digits.view(), tabled.red.view(), tabled.green.view(), tabled.blue.view()),
                  std::tuple(std::string_view(rule->digits), std::string_view(rule->red), std::string_view(rule->green),
                             std::string_view(rule->blue)))
            << colour;
        ASSERT_EQ(std::tuple(tabled.redValue, tabled.greenValue, tabled.blueValue),
                  std::tuple(rule->redValue, rule->greenValue, rule->blueValue))
            << colour;
    }
}

TEST(SplitChannels, ByTheBytesEveryColourIsWhatTheTablesGive)
{
    // Every colour 0 … 16,777,215, a column at a time, through the bytes
    // and through the tables (which the test below holds to the rule for
    // every colour): the same three values.
    auto bytes = std::make_unique<ImageWorkspace>(), tabled = std::make_unique<ImageWorkspace>();
    // Both extents are 500, so columns and rows 1..500 take part, 250000 colours in each round.
    for (ImageWorkspace *workspace : {bytes.get(), tabled.get()}) {
        workspace->genislik = 500;
        workspace->yukseklik = 500;
    }
    NoProgress progress;
    constexpr std::int32_t kPerSplit = 500 * 500;
    // 68 rounds cover the range. The last starts at 16750000 and has 27216 colours left.
    for (std::int32_t first = 0; first <= 16777215; first += kPerSplit) {
        for (int x = 1; x <= 500; ++x)
            for (int y = 1; y <= 500; ++y) {
                // Colours run down a column and on into the next: (1, 1) holds first, (2, 1) holds
                // first + 500 and (500, 500) holds first + 249999. In the last round the cells
                // past the end repeat 16777215, as a larger value would stop the split.
                const std::int32_t colour = std::min(first + (x - 1) * 500 + (y - 1), 16777215);
                bytes->setRenk(x, y, colour);
                tabled->setRenk(x, y, colour);
            }
        ASSERT_TRUE(splitChannels(*bytes, progress, DigitFunctions::Bytes));
        ASSERT_TRUE(splitChannels(*tabled, progress, DigitFunctions::Tabled));
        for (int x = 1; x <= 500; ++x)
            for (int y = 1; y <= 500; ++y)
                for (int c = kRed; c <= kBlue; ++c)
                    ASSERT_EQ(bytes->kanal(x, y, c), tabled->kanal(x, y, c)) << bytes->renk(x, y) << ", plane " << c;
    }
    // What is not a pixel colour stops both alike.
    for (const std::int32_t notAColour : {-1, 16777216}) {
        // The second value overwrites the first in the same cell, so there is one bad cell at a
        // time, and it lies inside the extent.
        bytes->setRenk(3, 4, notAColour);
        tabled->setRenk(3, 4, notAColour);
        EXPECT_FALSE(splitChannels(*bytes, progress, DigitFunctions::Bytes));
        EXPECT_FALSE(splitChannels(*tabled, progress, DigitFunctions::Tabled));
    }
}

TEST(TabledDigits, EveryColourSplitsIntoTheEightDigitsOfItsBytes)
{
    // What the rule gives every colour, by its bytes: each part the byte's
    // eight digits by halving, the digit string the three parts blue, green,
    // red without the leading zeros.
    std::array<std::string, 256> eight;
    for (std::uint32_t v = 0; v < 256; ++v)
        eight[v] = padded(digitsByHalving(v));
    FastColourSplit tabled;
    int wrong = 0;
    // ADD_FAILURE reports without leaving the test, so the count ends the sweep after ten wrong
    // colours instead of printing millions.
    for (std::int32_t colour = 0; colour <= 16777215 && wrong < 10; ++colour) {
        const int r = colour & 255, g = (colour >> 8) & 255, b = colour >> 16;
        char all[24];
        // Blue comes first because it holds the highest digits. The 24 characters have no
        // terminator, so they are read only through a view of known length.
        std::memcpy(all, eight[b].data(), 8);
        std::memcpy(all + 8, eight[g].data(), 8);
        std::memcpy(all + 16, eight[r].data(), 8);
        // bit_width is the number of digits without leading zeros, 9 for 256, but it is 0 for 0,
        // whose digit string still has one digit.
        const std::size_t L = colour == 0 ? 1 : std::size_t(std::bit_width(std::uint32_t(colour)));
        const std::string_view digits(all + 24 - L, L);
        if (!splitColourFast(colour, tabled) || tabled.digits.view() != digits || tabled.red.view() != eight[r]
            || tabled.green.view() != eight[g] || tabled.blue.view() != eight[b] || tabled.redValue != r || tabled.greenValue != g
            || tabled.blueValue != b) {
            ADD_FAILURE() << "colour " << colour << ": " << tabled.digits.view() << " " << tabled.blue.view() << " " << tabled.green.view()
                          << " " << tabled.red.view();
            ++wrong;
        }
    }
}

TEST(TabledDigits, IkidenonReadsEveryTextAsTheRuleDoes)
{
    std::vector<std::string> texts;
    // Every text of eight digits 0 and 1, and each with one character made
    // something else: a digit, a neighbour of "0" and "1", or a byte that
    // differs from them in one bit only.
    const char others[] = {'2', '9', '/', ':', 'a', ' ', '\0', 'p', 'q', char(0xB0), char(0xB1), char(0x10), char(0x11), '8'};
    // Each of the 256 texts comes with 8 * 14 changed ones. Those with '2', '8' or '9' are still
    // numerals, while the other replacements must be refused: 'p', for one, is '0' with a single
    // bit flipped.
    for (int v = 0; v < 256; ++v) {
        std::string text(8, '0');
        for (int k = 0; k < 8; ++k)
            text[k] = (v >> (7 - k)) & 1 ? '1' : '0';
        texts.push_back(text);
        for (int k = 0; k < 8; ++k)
            for (const char other : others) {
                std::string changed = text;
                changed[k] = other;
                texts.push_back(changed);
            }
    }
    // Texts of every length 0..51: of 0 and 1, of any digits, of any bytes.
    Walk walk;
    // Length 51 is one past the longest text accepted, so there even texts of valid digits must be
    // refused by both.
    for (std::size_t length = 0; length <= 51; ++length)
        for (int k = 0; k < 200; ++k) {
            std::string binary, decimal, bytes;
            for (std::size_t p = 0; p < length; ++p) {
                // The upper 16 bits are used because the lowest bit of the walk merely alternates,
                // which would make every binary text a pattern of 0 and 1 in turn.
                const std::uint32_t r = walk.next() >> 16;
                binary += char('0' + r % 2);
                decimal += char('0' + r % 10);
                bytes += char(r % 256);
            }
            texts.insert(texts.end(), {binary, decimal, bytes});
        }
    for (const std::string &text : texts) {
        SCOPED_TRACE(text);
        // Two optionals are equal when both are empty or both hold the same number, so refusals
        // and values are checked at once.
        ASSERT_EQ(ikidenonFast(text), ikidenon(text));
    }
}

TEST(TabledDigits, OneSplitReusedFromColourToColourGivesWhatAFreshOneGives)
{
    // A long string followed by short ones: what the earlier colour left in
    // the buffers must not show through.
    const std::int32_t colours[] = {16777215, 0, 16777215, 1, 0x00FF0000, 0x000100, 255, 0x00800000, 2, 65535, 65536, 0};
    FastColourSplit reused;
    for (const std::int32_t colour : colours) {
        SCOPED_TRACE(colour);
        ASSERT_TRUE(splitColourFast(colour, reused));
        // Declared inside the loop, so it carries nothing over from the colour before.
        FastColourSplit fresh;
        ASSERT_TRUE(splitColourFast(colour, fresh));
        EXPECT_EQ(reused.digits.view(), fresh.digits.view());
        EXPECT_EQ(reused.red.view(), fresh.red.view());
        EXPECT_EQ(reused.green.view(), fresh.green.view());
        EXPECT_EQ(reused.blue.view(), fresh.blue.view());
        EXPECT_EQ(std::tuple(reused.redValue, reused.greenValue, reused.blueValue),
                  std::tuple(colour & 255, (colour >> 8) & 255, colour >> 16));
    }
    // A colour that is not a pixel leaves the split as it was.
    EXPECT_FALSE(splitColourFast(-1, reused));
    // "0" is the digit string of the last colour in the list, so this expectation depends on that
    // list ending with 0.
    EXPECT_EQ(reused.digits.view(), "0");
}

TEST(TabledDigits, EightDigitsOfAPartInPlaceAreWhatEightDigitsGive)
{
    // Strings of every length, their parts of up to eight digits at every
    // place, the near end of the buffer included.
    for (std::size_t length = 1; length <= DigitString::kCapacity; ++length) {
        std::string text;
        // Every third character is a zero, and where the zeros fall shifts with the length: length
        // 4 gives "1101". Parts therefore begin with a zero at some places and with a one at
        // others.
        for (std::size_t k = 0; k < length; ++k)
            text += (k * 7 + length) % 3 == 0 ? '0' : '1';
        const DigitString whole(text);
        // begin may equal the length; the part is then empty and must become eight zeros.
        for (std::size_t begin = 0; begin <= length; ++begin)
            for (std::size_t partLength = 0; partLength <= 8 && begin + partLength <= length; ++partLength) {
                // The target starts out with sixteen ones, longer than any result here, so
                // characters or a length left over from before would show.
                DigitString part(std::string_view("1111111111111111"));
                part.setEightDigitsOf(whole, begin, partLength);
                ASSERT_EQ(part.view(), eightDigits(std::string(whole.view().substr(begin, partLength))))
                    << text << " " << begin << "+" << partLength;
            }
    }
}

// Three workspaces holding the same colours, split by the rule, by the
// tables and by the bytes, and what each split recorded.
struct ThreeSplits
{
    // Each split has its own workspace and its own record of progress, so none can see what
    // another wrote.
    ImageWorkspace byRule, tabled, byBytes;
    RecordingProgress ruleProgress, tabledProgress, bytesProgress;
    bool ruleFinished = false, tabledFinished = false, bytesFinished = false;

    void run()
    {
        ruleFinished = splitChannels(byRule, ruleProgress, DigitFunctions::Rule);
        tabledFinished = splitChannels(tabled, tabledProgress, DigitFunctions::Tabled);
        bytesFinished = splitChannels(byBytes, bytesProgress, DigitFunctions::Bytes);
    }
    // Both bounds are inclusive and the cells start at 0, so a caller can take in cells outside
    // the extent and catch a split that writes where the rule does not.
    void expectTheSame(int lastColumn, int lastRow)
    {
        EXPECT_EQ(ruleFinished, tabledFinished);
        EXPECT_EQ(ruleFinished, bytesFinished);
        // The recorded calls must match in number, order and value, so the faster ways have to
        // report progress exactly as the rule does.
        EXPECT_EQ(ruleProgress.calls, tabledProgress.calls);
        EXPECT_EQ(ruleProgress.calls, bytesProgress.calls);
        for (int x = 0; x <= lastColumn; ++x)
            for (int y = 0; y <= lastRow; ++y)
                for (int c = kRed; c <= kBlue; ++c) {
                    ASSERT_EQ(byRule.kanal(x, y, c), tabled.kanal(x, y, c)) << x << ", " << y << ", plane " << c;
                    ASSERT_EQ(byRule.kanal(x, y, c), byBytes.kanal(x, y, c)) << x << ", " << y << ", plane " << c;
                }
    }
};

TEST(SplitChannels, TheRuleTheTablesAndTheBytesFillTheSamePlanes)
{
    struct Extent
    {
        const char *name;
        float genislik, yukseklik;
        // Both stop cells used below lie inside their extents, so the split is bound to reach
        // them.
        int stopColumn, stopRow; // where a colour of -1 stands; 0 for none
    };
    const Extent extents[] = {
        {"1 x 1", 1, 1, 0, 0},
        {"one column", 1, 40, 0, 0},
        {"40 x 30", 40, 30, 0, 0},
        {"stopped in column 7", 40, 30, 7, 12},
        {"the largest", 500, 500, 0, 0},
        {"rows beyond the workspace", 3, 600, 0, 0},
        {"rows beyond, stopped", 3, 600, 2, 5},
    };
    for (const Extent &e : extents) {
        SCOPED_TRACE(e.name);
        auto splits = std::make_unique<ThreeSplits>();
        // Begun anew for each extent, so the colours do not depend on which cases ran before.
        Walk walk;
        for (ImageWorkspace *workspace : {&splits->byRule, &splits->tabled, &splits->byBytes}) {
            workspace->genislik = e.genislik;
            workspace->yukseklik = e.yukseklik;
        }
        for (int x = 0; x <= ImageWorkspace::kLastIndex; ++x)
            for (int y = 0; y <= ImageWorkspace::kLastIndex; ++y) {
                // The colour is drawn once and stored in all three workspaces. Where no stop is
                // wanted, the -1 lands in cell (0, 0), and the split is still expected to finish,
                // so it must not treat that cell as a pixel.
                const std::int32_t colour = x == e.stopColumn && y == e.stopRow ? -1 : std::int32_t(walk.next() >> 8);
                for (ImageWorkspace *workspace : {&splits->byRule, &splits->tabled, &splits->byBytes}) {
                    workspace->setRenk(x, y, colour);
                    // The planes start out equal, so cells that no split touches compare equal,
                    // and one that only some of them write stands out against the 77.
                    for (int c = kRed; c <= kBlue; ++c)
                        workspace->setKanal(x, y, c, 77);
                }
            }
        splits->run();
        // This pins the result itself, where the comparison that follows would be content with
        // three equal wrong answers. An extent of 600 rows has to finish too, unless a -1 stops
        // it.
        EXPECT_EQ(splits->tabledFinished, e.stopColumn == 0);
        splits->expectTheSame(ImageWorkspace::kLastIndex, ImageWorkspace::kLastIndex);
    }
}

} // namespace
