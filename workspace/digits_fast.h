// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// The tabled version of the digit strings of digits.h, which the import's
// split goes through: the same strings and values, eight digits at a time
// instead of one, and no allocation. The tests hold it to the rule over every
// length of digit string and every kind of part. On a machine that does not
// keep the first character of a text in the lowest byte of a word, every word
// step here gives way to the rule itself. Inline, so that the import's loop
// keeps only the work whose values it uses.

#include "workspace/digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// A text of base-2 digits, most significant first, held without allocation.
// A whole number of the 32-bit signed range has at most 31 digits. The text
// stands at the end of a fixed buffer, so that a string is written from its
// last digit back and a shorter one needs no move.
class DigitString
{
public:
    static constexpr std::size_t kCapacity = 32;

    DigitString() = default;
    // The first kCapacity characters of `text`.
    explicit DigitString(std::string_view text);

    std::string_view view() const { return {chars_.data() + first_, kCapacity - first_}; }
    std::size_t size() const { return kCapacity - first_; }

    // Becomes the digit string of `n`, what ondaniki() gives, written in place.
    void setBase2Of(std::uint32_t n);

    // Becomes the part whole.view().substr(begin, length), length at most 8,
    // made eight digits long: what eightDigits() gives for that part, written
    // in place.
    void setEightDigitsOf(const DigitString &whole, std::size_t begin, std::size_t length);

private:
    // Only the characters from first_ on belong to the text; the ones before
    // it are kept defined so that a word may be read across the text's start.
    std::array<char, kCapacity> chars_{};
    std::size_t first_ = kCapacity;
};

// What ondaniki() gives, as a DigitString.
std::optional<DigitString> ondanikiFast(std::int64_t say10);

// What ikidenon() gives; a text of eight digits 0 and 1, as every part of a
// colour is, is read in one step.
std::optional<double> ikidenonFast(std::string_view say2);

// What splitColour() gives, kept by a loop over many pixels from one to the next.
struct FastColourSplit
{
    DigitString digits;
    DigitString red, green, blue;
    std::int32_t redValue = 0, greenValue = 0, blueValue = 0;
};

// The split of `colour` into `split`; false, with `split` as it was, for what
// is not a pixel colour.
bool splitColourFast(std::int32_t colour, FastColourSplit &split);

namespace digits_fast_detail {

// The word steps take the first character of a text as the lowest byte.
inline constexpr bool kWordsLowByteFirst = std::endian::native == std::endian::little;

// The eight digits of every byte value, most significant first.
inline constexpr std::array<std::array<char, 8>, 256> kByteDigits = [] {
    std::array<std::array<char, 8>, 256> table{};
    for (int value = 0; value < 256; ++value)
        for (int k = 0; k < 8; ++k)
            table[value][k] = (value >> (7 - k)) & 1 ? '1' : '0';
    return table;
}();

// For a part of n characters, 1..8, at the end of a word: the bytes it
// takes, the top n.
inline constexpr std::array<std::uint64_t, 9> kPartBytes = [] {
    std::array<std::uint64_t, 9> masks{};
    for (int n = 1; n <= 8; ++n)
        masks[n] = ~std::uint64_t(0) << (8 * (8 - n));
    return masks;
}();

inline constexpr std::uint64_t kEightZeros = 0x3030303030303030u;

// The value of eight digits 0 or 1 held one a byte in text order, the first
// digit in the lowest byte: digit k weighs 2^(7 - k). The multiplication
// gathers the eight bits into the top byte without carries, since each lands
// on a place of its own.
constexpr std::uint32_t eightDigitValue(std::uint64_t digits)
{
    return std::uint32_t((digits * 0x8040201008040201u) >> 56);
}

} // namespace digits_fast_detail

inline DigitString::DigitString(std::string_view text)
{
    const std::size_t length = std::min(text.size(), kCapacity);
    first_ = kCapacity - length;
    std::memcpy(chars_.data() + first_, text.data(), length);
}

inline void DigitString::setBase2Of(std::uint32_t n)
{
    // The number's four bytes, most significant first, each written as its
    // eight digits from the table; the string begins at the first 1.
    for (int byte = 0; byte < 4; ++byte)
        std::memcpy(chars_.data() + 8 * byte, digits_fast_detail::kByteDigits[(n >> (24 - 8 * byte)) & 0xFF].data(), 8);
    const std::size_t length = n == 0 ? 1 : std::size_t(32 - std::countl_zero(n));
    first_ = kCapacity - length;
}

inline void DigitString::setEightDigitsOf(const DigitString &whole, std::size_t begin, std::size_t length)
{
    using namespace digits_fast_detail;
    const std::size_t end = whole.first_ + begin + length;
    if (!kWordsLowByteFirst || end < 8) {
        *this = DigitString(eightDigits(std::string(whole.view().substr(begin, length))));
        return;
    }
    // The eight characters that end where the part ends, the part's own
    // `length` of them at the top of the word; the ones in front of it
    // become "0". The part's leading zeros stay: dropped and padded back,
    // they would come out the same.
    std::uint64_t chars;
    std::memcpy(&chars, whole.chars_.data() + end - 8, 8);
    const std::uint64_t part = kPartBytes[length];
    chars = (chars & part) | (kEightZeros & ~part);
    first_ = kCapacity - 8;
    std::memcpy(chars_.data() + first_, &chars, 8);
}

inline std::optional<DigitString> ondanikiFast(std::int64_t say10)
{
    if (say10 < 0 || say10 > 2147483647)
        return std::nullopt;
    DigitString digits;
    digits.setBase2Of(static_cast<std::uint32_t>(say10));
    return digits;
}

inline std::optional<double> ikidenonFast(std::string_view say2)
{
    using namespace digits_fast_detail;
    if (kWordsLowByteFirst && say2.size() == 8) {
        std::uint64_t chars;
        std::memcpy(&chars, say2.data(), 8);
        // Every byte "0" (0x30) or "1" (0x31): with its lowest bit cleared, 0x30.
        if ((chars & 0xFEFEFEFEFEFEFEFEu) == kEightZeros)
            return double(eightDigitValue(chars & 0x0101010101010101u));
    }
    return ikidenon(say2);
}

inline bool splitColourFast(std::int32_t colour, FastColourSplit &split)
{
    if (colour < 0 || colour > 16777215)
        return false;

    split.digits.setBase2Of(static_cast<std::uint32_t>(colour));
    const std::size_t L = split.digits.size();

    // The cut of cutIntoParts() as places in the string. A missing part has
    // no digits and comes out "00000000", as the one digit "0" would.
    const std::size_t redLength = std::min<std::size_t>(L, 8);
    const std::size_t greenLength = L > 8 ? std::min<std::size_t>(L - 8, 8) : 0;
    const std::size_t blueLength = L > 16 ? L - 16 : 0;

    split.red.setEightDigitsOf(split.digits, L - redLength, redLength);
    split.green.setEightDigitsOf(split.digits, L - redLength - greenLength, greenLength);
    split.blue.setEightDigitsOf(split.digits, 0, blueLength);
    split.redValue = static_cast<std::int32_t>(*ikidenonFast(split.red.view()));
    split.greenValue = static_cast<std::int32_t>(*ikidenonFast(split.green.view()));
    split.blueValue = static_cast<std::int32_t>(*ikidenonFast(split.blue.view()));
    return true;
}
