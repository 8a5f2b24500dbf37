#include "workspace/digits.h"

#include <gtest/gtest.h>
#include <tuple>
#include <string>
#include <vector>

namespace {

// "1" followed by `zeros` zeros.
std::string oneThenZeros(std::size_t zeros)
{
    std::string digits(zeros + 1, '0');
    digits[0] = '1';
    return digits;
}

struct OndanikiCase
{
    std::int64_t number;
    std::string digits;
};

TEST(Ondaniki, WritesTheBase2DigitsWithoutLeadingZeros)
{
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
        ASSERT_TRUE(digits.has_value());
        EXPECT_EQ(digits->view(), c.digits);
    }
}

TEST(Ondaniki, RefusesNumbersOutsideTheSigned32BitRangeInsteadOfLoopingForever)
{
    EXPECT_FALSE(ondaniki(-1).has_value());
    EXPECT_FALSE(ondaniki(-2147483648LL).has_value());
    EXPECT_FALSE(ondaniki(2147483648LL).has_value());
}

struct IkidenonCase
{
    std::string digits;
    double value;
};

TEST(Ikidenon, ReadsTheTextAsABase2Numeral)
{
    const IkidenonCase cases[] = {
        {"", 0},
        {"0", 0},
        {"00000000", 0},
        {"00010110", 22},
        {"11111111", 255},
        {"00000101", 5},
        {"101", 5},
        {std::string(50, '1'), 1125899906842623.0}, // 2^50 - 1, exact in a 64-bit float
        {"12", 4},                                  // a digit other than 0 or 1 counts at face value
        {"9", 9},
        {"29", 13},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.digits);
        const auto value = ikidenon(c.digits);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.value);
    }
}

TEST(Ikidenon, RefusesTextsTheDigitTableCannotHold)
{
    EXPECT_FALSE(ikidenon(std::string(51, '1')).has_value());
    EXPECT_FALSE(ikidenon("1a").has_value());
    EXPECT_FALSE(ikidenon("-1").has_value());
    EXPECT_FALSE(ikidenon(" 1").has_value());
}

TEST(Ikidenon, UndoesOndanikiOverEveryKindOfColour)
{
    std::vector<std::int64_t> numbers = {0, 255, 256, 65535, 65536, 8388607, 8388608, 16777215, 2147483647};
    for (std::int64_t n = 1; n < 16777216; n = n * 3 + 1)
        numbers.push_back(n);
    for (std::int64_t n : numbers) {
        SCOPED_TRACE(n);
        EXPECT_EQ(*ikidenon(ondaniki(n)->view()), double(n));
    }
}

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
        {0, "00000000", "00000000", "00000000", 0, 0, 0},             // black: one digit
        {255, "11111111", "00000000", "00000000", 255, 0, 0},         // pure red: eight digits
        {256, "00000000", "00000001", "00000000", 0, 1, 0},           // nine digits
        {65280, "00000000", "11111111", "00000000", 0, 255, 0},       // pure green: sixteen digits
        {65536, "00000000", "00000000", "00000001", 0, 0, 1},         // seventeen digits
        {16711680, "00000000", "00000000", "11111111", 0, 0, 255},    // pure blue
        {16777215, "11111111", "11111111", "11111111", 255, 255, 255}, // white
        {5, "00000101", "00000000", "00000000", 5, 0, 0},             // a short red part is padded
        {0x00123456, "01010110", "00110100", "00010010", 0x56, 0x34, 0x12},
        {0x00010203, "00000011", "00000010", "00000001", 3, 2, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.colour);
        const auto split = splitColour(c.colour);
        ASSERT_TRUE(split.has_value());
        EXPECT_EQ(split->digits.view(), ondaniki(c.colour)->view());
        EXPECT_EQ(split->red.view(), c.red);
        EXPECT_EQ(split->green.view(), c.green);
        EXPECT_EQ(split->blue.view(), c.blue);
        EXPECT_EQ(split->redValue, c.r);
        EXPECT_EQ(split->greenValue, c.g);
        EXPECT_EQ(split->blueValue, c.b);
    }
}

TEST(SplitColour, AgreesWithTheBytesOfEveryColourOfASweep)
{
    for (std::int32_t colour = 0; colour <= 16777215; colour += 4099) {
        const auto split = splitColour(colour);
        ASSERT_TRUE(split.has_value());
        ASSERT_EQ(split->redValue, colour & 255) << colour;
        ASSERT_EQ(split->greenValue, (colour >> 8) & 255) << colour;
        ASSERT_EQ(split->blueValue, colour >> 16) << colour;
    }
}

// The digit string by repeated halving, and its parts cut and padded one
// character at a time: the plain reading of the rules, to hold the
// table-driven functions to.
std::string digitsByHalving(std::uint32_t n)
{
    std::string reversed;
    do {
        reversed += n % 2 ? '1' : '0';
        n /= 2;
    } while (n);
    return std::string(reversed.rbegin(), reversed.rend());
}

std::string padded(std::string part)
{
    while (part.size() > 1 && part[0] == '0')
        part.erase(0, 1);
    return std::string(part.size() < 8 ? 8 - part.size() : 0, '0') + part;
}

TEST(SplitColour, TheTablesGiveWhatHalvingAndCuttingGive)
{
    // Every red, green and blue value, and every length of digit string 1..24.
    std::vector<std::int32_t> colours;
    for (int v = 0; v < 256; ++v)
        for (int shift : {0, 8, 16})
            for (int other : {0, 1, 0x80, 0xFF})
                colours.push_back((v << shift) | (shift == 0 ? other << 8 : other));
    for (int length = 1; length <= 24; ++length) {
        colours.push_back(std::int32_t((1u << length) - 1));
        colours.push_back(std::int32_t(1u << (length - 1)));
    }
    std::uint32_t random = 2002;
    for (int k = 0; k < 20000; ++k)
        colours.push_back(std::int32_t((random = random * 1664525u + 1013904223u) >> 8));
    for (const std::int32_t colour : colours) {
        SCOPED_TRACE(colour);
        const std::string digits = digitsByHalving(std::uint32_t(colour));
        const auto split = splitColour(colour);
        ASSERT_TRUE(split.has_value());
        ASSERT_EQ(split->digits.view(), digits);
        const std::size_t L = digits.size();
        const std::string red = padded(L <= 8 ? digits : digits.substr(L - 8));
        const std::string green = padded(L <= 8 ? "0" : L <= 16 ? digits.substr(0, L - 8) : digits.substr(L - 16, 8));
        const std::string blue = padded(L <= 16 ? "0" : digits.substr(0, L - 16));
        ASSERT_EQ(split->red.view(), red);
        ASSERT_EQ(split->green.view(), green);
        ASSERT_EQ(split->blue.view(), blue);
        ASSERT_EQ(split->redValue, colour & 255);
        ASSERT_EQ(split->greenValue, (colour >> 8) & 255);
        ASSERT_EQ(split->blueValue, colour >> 16);
    }
    // Beyond colours, up to 31 digits.
    for (int length = 25; length <= 31; ++length)
        EXPECT_EQ(ondaniki((std::int64_t(1) << length) - 1)->view(), std::string(std::size_t(length), '1'));
}

TEST(SplitColour, OneSplitReusedFromColourToColourGivesWhatAFreshOneGives)
{
    // A long string followed by short ones: what the earlier colour left in
    // the buffers must not show through.
    const std::int32_t colours[] = {16777215, 0, 16777215, 1, 0x00FF0000, 0x000100, 255, 0x00800000, 2, 65535, 65536, 0};
    ColourSplit reused;
    for (const std::int32_t colour : colours) {
        SCOPED_TRACE(colour);
        ASSERT_TRUE(splitColourInto(colour, reused));
        const ColourSplit fresh = *splitColour(colour);
        EXPECT_EQ(reused.digits.view(), fresh.digits.view());
        EXPECT_EQ(reused.red.view(), fresh.red.view());
        EXPECT_EQ(reused.green.view(), fresh.green.view());
        EXPECT_EQ(reused.blue.view(), fresh.blue.view());
        EXPECT_EQ(std::tuple(reused.redValue, reused.greenValue, reused.blueValue),
                  std::tuple(colour & 255, (colour >> 8) & 255, colour >> 16));
    }
    // A colour that is not a pixel leaves the split as it was.
    EXPECT_FALSE(splitColourInto(-1, reused));
    EXPECT_EQ(reused.digits.view(), "0");
}

TEST(DigitString, EightDigitsOfAPartInPlaceAreWhatEightDigitsGive)
{
    // Strings of every length, their parts of up to eight digits at every
    // place, the near end of the buffer included.
    for (std::size_t length = 1; length <= DigitString::kCapacity; ++length) {
        std::string text;
        for (std::size_t k = 0; k < length; ++k)
            text += (k * 7 + length) % 3 == 0 ? '0' : '1';
        const DigitString whole(text);
        for (std::size_t begin = 0; begin <= length; ++begin)
            for (std::size_t partLength = 0; partLength <= 8 && begin + partLength <= length; ++partLength) {
                DigitString part(std::string_view("1111111111111111"));
                part.setEightDigitsOf(whole, begin, partLength);
                ASSERT_EQ(part.view(), eightDigits(whole.view().substr(begin, partLength)).view())
                    << text << " " << begin << "+" << partLength;
            }
    }
}

TEST(Ikidenon, EightCharactersThatAreNotAllBinaryStillReadDigitByDigit)
{
    const IkidenonCase cases[] = {{"00000002", 2}, {"00000012", 4}, {"10000000", 128}, {"01111111", 127},
                                  {"90000000", 9 * 128}, {"1111111/", -1}, {"0000000a", -1}, {"0000000:", -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.digits);
        const auto value = ikidenon(c.digits);
        if (c.value < 0)
            EXPECT_FALSE(value.has_value());
        else
            EXPECT_EQ(value, c.value);
    }
}

TEST(SplitColour, RefusesWhatIsNotAPixel)
{
    EXPECT_FALSE(splitColour(-1).has_value());
    EXPECT_FALSE(splitColour(16777216).has_value());
}

} // namespace
