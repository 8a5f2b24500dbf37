// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "workspace/digits.h"

#include <array>

namespace {

// 2^q as a 64-bit float, by doubling: exact for every weight of a 50-digit text.
double powerOfTwo(int q)
{
    double power = 1.0;
    for (int k = 0; k < q; ++k)
        power = power * 2.0;
    return power;
}

} // namespace

std::optional<std::string> ondaniki(std::int64_t say10)
{
    if (say10 < 0 || say10 > 2147483647)
        return std::nullopt;

    // The remainders of the halving, least significant digit first. Whether
    // n is 0 is asked after the halving, so 0 still gives one digit.
    std::string s;
    std::int64_t n = say10;
    do {
        s += n % 2 == 0 ? '0' : '1';
        n = n / 2;
    } while (n != 0);

    // The same digits read from the last to the first.
    std::string digits;
    for (std::size_t k = s.size(); k > 0; --k)
        digits += s[k - 1];
    return digits;
}

std::optional<double> ikidenon(std::string_view say2)
{
    if (say2.size() > 50)
        return std::nullopt;
    const int L = int(say2.size());

    // Digit p of the text at position p, 1..L; position 0 is never used.
    std::array<std::int16_t, 51> table{};
    for (int p = 1; p <= L; ++p) {
        const char c = say2[p - 1];
        if (c < '0' || c > '9')
            return std::nullopt;
        table[p] = static_cast<std::int16_t>(c - '0');
    }

    // The first digit weighs 2^(L-1), the last 2^0; the sum runs from the
    // most significant digit to the least.
    double total = 0.0;
    for (int q = L - 1; q >= 0; --q)
        total = total + table[L - q] * powerOfTwo(q);
    return total;
}

ColourParts cutIntoParts(const std::string &digits)
{
    const std::size_t L = digits.size();
    if (L <= 8)
        return {digits, "0", "0"};
    if (L <= 16)
        return {digits.substr(L - 8), digits.substr(0, L - 8), "0"};
    return {digits.substr(L - 8), digits.substr(L - 16, 8), digits.substr(0, L - 16)};
}

std::string eightDigits(std::string part)
{
    while (part.size() > 1 && part[0] == '0')
        part.erase(0, 1);
    while (part.size() < 8)
        part.insert(0, 1, '0');
    return part;
}

std::optional<ColourSplit> splitColour(std::int32_t colour)
{
    if (colour < 0 || colour > 16777215)
        return std::nullopt;

    ColourSplit split;
    split.digits = *ondaniki(colour);
    const ColourParts parts = cutIntoParts(split.digits);
    split.red = eightDigits(parts.red);
    split.green = eightDigits(parts.green);
    split.blue = eightDigits(parts.blue);
    // The values are whole, 0 to 255, and become 32-bit integers as they are.
    split.redValue = static_cast<std::int32_t>(*ikidenon(split.red));
    split.greenValue = static_cast<std::int32_t>(*ikidenon(split.green));
    split.blueValue = static_cast<std::int32_t>(*ikidenon(split.blue));
    return split;
}
