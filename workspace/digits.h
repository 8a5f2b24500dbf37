// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The base-2 digit strings through which the import splits every colour, in
// the words of the rule: a digit string is a text of "0" and "1", most
// significant digit first. The import itself goes through a tabled version
// of these functions (digits_fast.h), proven equal to them by the tests.

// The digit string of `say10`, by repeated halving: no leading zeros, "0" for
// 0. Refused (no value) for a negative number, whose halving never reaches 0,
// and for one beyond the 32-bit signed range.
std::optional<std::string> ondaniki(std::int64_t say10);

// The value of `say2` read as a base-2 numeral, digit by digit, the first
// digit weighing most; 0 for the empty text. A digit other than 0 or 1 counts
// with its face value ("12" gives 1 x 2 + 2 = 4). Refused for a text longer
// than 50 characters, which the digit table cannot hold, and for one with a
// character that is not a decimal digit.
std::optional<double> ikidenon(std::string_view say2);

// A colour's digit string cut by its length L: the last eight digits are the
// red part, the eight before them the green part, what stands in front the
// blue part. A part that has no digits is the number 0, written "0".
struct ColourParts
{
    std::string red, green, blue;
};
ColourParts cutIntoParts(const std::string &digits);

// A part made exactly eight digits long: its leading zeros dropped (a single
// "0" kept if nothing else remains), then "0" put in front up to eight digits.
// A part that is still longer than eight digits stays as it is.
std::string eightDigits(std::string part);

// One packed colour split through its digit string: the string, its three
// parts each made eight digits long, and the channel values those parts read as.
struct ColourSplit
{
    std::string digits;
    std::string red, green, blue;
    std::int32_t redValue = 0, greenValue = 0, blueValue = 0;
};

// Refused for anything that is not a real pixel colour (0..16,777,215).
std::optional<ColourSplit> splitColour(std::int32_t colour);
