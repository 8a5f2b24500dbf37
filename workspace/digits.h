#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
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
    explicit DigitString(std::string_view text)
    {
        const std::size_t length = text.size() < kCapacity ? text.size() : kCapacity;
        first_ = kCapacity - length;
        std::memcpy(chars_.data() + first_, text.data(), length);
    }

    std::string_view view() const { return {chars_.data() + first_, kCapacity - first_}; }
    std::size_t size() const { return kCapacity - first_; }

    friend bool operator==(const DigitString &a, std::string_view b) { return a.view() == b; }

    // Becomes the digit string of `n`: no leading zeros, "0" for 0. What
    // ondaniki() gives, written in place.
    void setBase2Of(std::uint32_t n);

    // Becomes the part whole.view().substr(begin, length), length at most 8,
    // made eight digits long with zeros in front: what eightDigits() gives for
    // that part, written in place.
    void setEightDigitsOf(const DigitString &whole, std::size_t begin, std::size_t length);

private:
    friend DigitString eightDigits(std::string_view part);

    // Only the characters from first_ on belong to the text; the ones before
    // it are kept defined so that a word may be read across the text's start.
    std::array<char, kCapacity> chars_{};
    std::size_t first_ = kCapacity;
};

namespace digits_detail {

// The eight digits of every byte value, most significant first.
inline constexpr std::array<std::array<char, 8>, 256> kByteDigits = [] {
    std::array<std::array<char, 8>, 256> table{};
    for (int value = 0; value < 256; ++value)
        for (int k = 0; k < 8; ++k)
            table[value][k] = (value >> (7 - k)) & 1 ? '1' : '0';
    return table;
}();

// The value of eight digits 0 or 1 held one a byte in text order: digit k
// weighs 2^(7 - k). On a little-endian machine the first digit is the lowest
// byte, and the multiplication gathers the eight bits into the top byte
// without carries, since each lands on a place of its own.
constexpr std::uint32_t eightDigitValue(std::uint64_t digits)
{
    if constexpr (std::endian::native == std::endian::little)
        return std::uint32_t((digits * 0x8040201008040201u) >> 56);
    std::uint32_t value = 0;
    for (int k = 0; k < 8; ++k)
        value = value * 2 + std::uint32_t((digits >> (56 - 8 * k)) & 1);
    return value;
}

// ikidenon for any text that is not eight digits 0 or 1.
std::optional<double> ikidenonDigitByDigit(std::string_view say2);

} // namespace digits_detail

// The digit string of `say10`: no leading zeros, "0" for 0. Refused (no value)
// for a negative number or one beyond the 32-bit signed range.
inline std::optional<DigitString> ondaniki(std::int64_t say10)
{
    if (say10 < 0 || say10 > 2147483647)
        return std::nullopt;
    DigitString result;
    result.setBase2Of(static_cast<std::uint32_t>(say10));
    return result;
}

// The value of `say2` read as a base-2 numeral, the first digit weighing most;
// 0 for the empty text. A digit other than 0 or 1 counts with its face value
// ("12" gives 1 x 2 + 2 = 4). Refused for a text longer than 50 characters or
// one with a character that is not a decimal digit.
inline std::optional<double> ikidenon(std::string_view say2)
{
    // Eight digits, each 0 or 1, as every part of a colour is: the eight
    // characters at once, each digit's weight its place.
    if (say2.size() == 8) {
        std::uint64_t chars;
        std::memcpy(&chars, say2.data(), 8);
        // Every byte "0" (0x30) or "1" (0x31): with its lowest bit cleared, 0x30.
        if ((chars & 0xFEFEFEFEFEFEFEFEu) == 0x3030303030303030u)
            return double(digits_detail::eightDigitValue(chars & 0x0101010101010101u));
    }
    return digits_detail::ikidenonDigitByDigit(say2);
}

// A part of the digit string without its leading zeros (one "0" kept if
// nothing else is left), then with zeros in front up to eight digits.
DigitString eightDigitsOfALongPart(std::string_view part);
inline DigitString eightDigits(std::string_view part)
{
    if (part.size() > 8)
        return eightDigitsOfALongPart(part);
    // A part of at most eight digits comes out as itself with zeros in front:
    // its leading zeros go and come back.
    DigitString result;
    result.first_ = DigitString::kCapacity - 8;
    char *eight = result.chars_.data() + result.first_;
    if constexpr (std::endian::native == std::endian::little) {
        // Eight "0" in one word; each digit of the part goes in at the end
        // and moves the ones before it one place to the front.
        std::uint64_t chars = 0x3030303030303030u;
        for (const char c : part)
            chars = chars >> 8 | std::uint64_t(std::uint8_t(c)) << 56;
        std::memcpy(eight, &chars, 8);
    } else {
        std::memset(eight, '0', 8);
        std::memcpy(eight + 8 - part.size(), part.data(), part.size());
    }
    return result;
}

inline void DigitString::setBase2Of(std::uint32_t n)
{
    // The number's four bytes, most significant first, each written as its
    // eight digits from a table, one word a byte; the string begins at the
    // first 1.
    for (int byte = 0; byte < 4; ++byte)
        std::memcpy(chars_.data() + 8 * byte, digits_detail::kByteDigits[(n >> (24 - 8 * byte)) & 0xFF].data(), 8);
    const std::size_t length = n == 0 ? 1 : std::size_t(32 - std::countl_zero(n));
    first_ = kCapacity - length;
}

inline void DigitString::setEightDigitsOf(const DigitString &whole, std::size_t begin, std::size_t length)
{
    const std::size_t end = whole.first_ + begin + length;
    if constexpr (std::endian::native == std::endian::little) {
        if (end >= 8) {
            // The eight characters that end where the part ends, the part's
            // own `length` of them at the top of the word; the ones in front
            // of it become "0".
            static constexpr std::array<std::uint64_t, 9> kPartBytes = [] {
                std::array<std::uint64_t, 9> masks{};
                for (int n = 1; n <= 8; ++n)
                    masks[n] = ~std::uint64_t(0) << (8 * (8 - n));
                return masks;
            }();
            std::uint64_t chars;
            std::memcpy(&chars, whole.chars_.data() + end - 8, 8);
            const std::uint64_t part = kPartBytes[length];
            chars = (chars & part) | (0x3030303030303030u & ~part);
            first_ = kCapacity - 8;
            std::memcpy(chars_.data() + first_, &chars, 8);
            return;
        }
    }
    *this = eightDigits(whole.view().substr(begin, length));
}

// The split of one packed colour through its digit string: the string cut
// into a red, a green and a blue part, each made exactly eight digits long,
// and the channel values those parts read as.
struct ColourSplit
{
    DigitString digits;
    DigitString red, green, blue;
    std::int32_t redValue = 0, greenValue = 0, blueValue = 0;
};

// The same split into `split`, which a loop over many pixels keeps from one
// to the next; false, with `split` as it was, for what is not a pixel colour.
inline bool splitColourInto(std::int32_t colour, ColourSplit &split)
{
    if (colour < 0 || colour > 16777215)
        return false;

    split.digits.setBase2Of(static_cast<std::uint32_t>(colour));
    const std::size_t L = split.digits.size();

    // Cut by length: the last eight digits are red, the eight before them
    // green, what stands in front blue. A missing part has no digits and is
    // the number 0, "00000000" as the one digit "0" would be.
    const std::size_t redLength = std::min<std::size_t>(L, 8);
    const std::size_t greenLength = L > 8 ? std::min<std::size_t>(L - 8, 8) : 0;
    const std::size_t blueLength = L > 16 ? L - 16 : 0;

    split.red.setEightDigitsOf(split.digits, L - redLength, redLength);
    split.green.setEightDigitsOf(split.digits, L - redLength - greenLength, greenLength);
    split.blue.setEightDigitsOf(split.digits, 0, blueLength);
    split.redValue = static_cast<std::int32_t>(*ikidenon(split.red.view()));
    split.greenValue = static_cast<std::int32_t>(*ikidenon(split.green.view()));
    split.blueValue = static_cast<std::int32_t>(*ikidenon(split.blue.view()));
    return true;
}

// Refused for anything that is not a real pixel colour (0..16,777,215).
inline std::optional<ColourSplit> splitColour(std::int32_t colour)
{
    ColourSplit split;
    if (!splitColourInto(colour, split))
        return std::nullopt;
    return split;
}
