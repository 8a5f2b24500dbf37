#include "workspace/digits.h"

#include <algorithm>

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

} // namespace

std::optional<double> digits_detail::ikidenonDigitByDigit(std::string_view say2)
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

DigitString eightDigitsOfALongPart(std::string_view part)
{
    while (part.size() > 1 && part.front() == '0')
        part.remove_prefix(1);
    if (part.size() <= 8)
        return eightDigits(part);
    return DigitString(part);
}
