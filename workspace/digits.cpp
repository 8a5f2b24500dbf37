#include "workspace/digits.h"

#include <algorithm>
#include <limits>

namespace {

// 2^q as a 64-bit float for every digit weight of a 50-digit text.
constexpr std::array<double, 50> kPowersOfTwo = [] {
    std::array<double, 50> powers{};
    double power = 1.0;
    for (double &p : powers) {
        p = power;
        power *= 2.0;
    }
    return powers;
}();

// Drops leading zeros (keeping one "0" if nothing else is left), then puts
// zeros in front up to eight digits.
DigitString eightDigits(std::string_view part)
{
    while (part.size() > 1 && part.front() == '0')
        part.remove_prefix(1);
    DigitString result;
    char *digits = result.data();
    const std::size_t length = std::min(part.size(), DigitString::kCapacity);
    const std::size_t zeros = length < 8 ? 8 - length : 0;
    for (std::size_t k = 0; k < zeros; ++k)
        digits[k] = '0';
    for (std::size_t k = 0; k < length; ++k)
        digits[zeros + k] = part[k];
    result.resize(zeros + length);
    return result;
}

} // namespace

DigitString::DigitString(std::string_view text)
    : length_(std::min(text.size(), kCapacity))
{
    std::copy_n(text.begin(), length_, chars_.begin());
}

std::optional<DigitString> ondaniki(std::int64_t say10)
{
    if (say10 < 0 || say10 > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;

    // Digits come out least significant first...
    char s[DigitString::kCapacity];
    std::size_t length = 0;
    std::uint32_t n = static_cast<std::uint32_t>(say10);
    do {
        s[length++] = n % 2 == 0 ? '0' : '1';
        n = n / 2;
    } while (n != 0);

    // ...and are read back from the last to the first.
    DigitString result;
    char *digits = result.data();
    for (std::size_t k = length; k > 0; --k)
        digits[length - k] = s[k - 1];
    result.resize(length);
    return result;
}

std::optional<double> ikidenon(std::string_view say2)
{
    const std::size_t L = say2.size();
    if (L > 50)
        return std::nullopt;

    // Positions 1..L are filled before they are read; 0 is never used.
    std::array<std::int16_t, 51> table;
    for (std::size_t i = 1; i <= L; ++i) {
        const char c = say2[i - 1];
        if (c < '0' || c > '9')
            return std::nullopt;
        table[i] = static_cast<std::int16_t>(c - '0');
    }

    double total = 0.0;
    for (std::size_t q = L; q-- > 0;)
        total = total + table[L - q] * kPowersOfTwo[q];
    return total;
}

std::optional<ColourSplit> splitColour(std::int32_t colour)
{
    if (colour < 0 || colour > 16777215)
        return std::nullopt;

    ColourSplit split;
    split.digits = *ondaniki(colour);
    const std::string_view s = split.digits.view();
    const std::size_t L = s.size();

    // Cut by length: the last eight digits are red, the eight before them
    // green, what stands in front blue. A missing part is the number 0.
    std::string_view red = s, green = "0", blue = "0";
    if (L >= 9 && L <= 16) {
        red = s.substr(L - 8);
        green = s.substr(0, L - 8);
    } else if (L >= 17) {
        red = s.substr(L - 8);
        green = s.substr(L - 16, 8);
        blue = s.substr(0, L - 16);
    }

    split.red = eightDigits(red);
    split.green = eightDigits(green);
    split.blue = eightDigits(blue);
    split.redValue = static_cast<std::int32_t>(*ikidenon(split.red.view()));
    split.greenValue = static_cast<std::int32_t>(*ikidenon(split.green.view()));
    split.blueValue = static_cast<std::int32_t>(*ikidenon(split.blue.view()));
    return split;
}
