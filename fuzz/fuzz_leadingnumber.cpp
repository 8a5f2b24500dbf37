// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// Any text typed into a text box: the leading-number reading and the mosaic
// check must answer it, quickly, with a number and never a NaN.

#include "effects/effects.h"
#include "effects/leadingnumber.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Any bytes, not only UTF-8: the reading must answer them all.
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const double value = leadingNumber(text);
    if (std::isnan(value))
        std::abort();
    const std::optional<std::int16_t> mosaic = validMosaicSize(text);
    if (mosaic && (*mosaic < 1 || *mosaic > 4))
        std::abort();
    // A text that is its number and nothing else reads back as that number.
    if (size > 0 && size < 16 && std::all_of(data, data + size, [](std::uint8_t c) { return c >= '0' && c <= '9'; }))
        if (value != std::strtod(std::string(reinterpret_cast<const char *>(data), size).c_str(), nullptr))
            std::abort();
    return 0;
}
