// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The base-2 digit strings: every number of the allowed range goes there and
// back, every text either reads or is refused, every colour splits into its
// bytes, and the tabled version gives what the rule gives for each of them.

#include "workspace/digits.h"
#include "workspace/digits_fast.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void expect(bool holds)
{
    if (!holds)
        std::abort();
}

// Both readings of `text` alike, and a value only for what the digit table holds.
void readBothWays(std::string_view text)
{
    const std::optional<double> value = ikidenon(text);
    expect(ikidenonFast(text) == value);
    expect(!value || (text.size() <= 50 && *value >= 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::int64_t number = 0;
    std::memcpy(&number, data, std::min(size, sizeof number));
    const std::optional<std::string> digits = ondaniki(number);
    expect(digits.has_value() == (number >= 0 && number <= 2147483647));
    const std::optional<DigitString> tabled = ondanikiFast(number);
    expect(tabled.has_value() == digits.has_value());
    if (digits) {
        expect(tabled->view() == *digits);
        expect(*ikidenon(*digits) == double(number));
    }

    const std::string_view text(reinterpret_cast<const char *>(data), size);
    readBothWays(text);
    // The first eight bytes as digits 0 and 1 by their lowest bit, as every
    // part of a colour is, and the same with the input's tenth byte (if any)
    // put in at the place its ninth names.
    std::string eight(8, '0');
    for (std::size_t k = 0; k < std::min<std::size_t>(size, 8); ++k)
        eight[k] = char('0' + (data[k] & 1));
    readBothWays(eight);
    if (size > 9) {
        eight[data[8] % 8] = char(data[9]);
        readBothWays(eight);
    }

    const std::int32_t colour = std::int32_t(number & 0x7FFFFFFF) % 16777216;
    const std::optional<ColourSplit> split = splitColour(colour);
    expect(split && split->redValue == (colour & 255) && split->greenValue == ((colour >> 8) & 255) && split->blueValue == (colour >> 16));
    FastColourSplit fast;
    expect(splitColourFast(colour, fast));
    expect(fast.digits.view() == split->digits && fast.red.view() == split->red && fast.green.view() == split->green
           && fast.blue.view() == split->blue && fast.redValue == split->redValue && fast.greenValue == split->greenValue
           && fast.blueValue == split->blueValue);
    expect(!splitColour(std::int32_t(number)) == !splitColourFast(std::int32_t(number), fast));
    return 0;
}
