// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/difference.h"

#include <algorithm>
#include <cstdlib>

// Starts from an opaque black picture of the asked size and overwrites only the top-left rectangle
// all three sizes share, so the rest stays black.
core::Picture differencePicture(const core::Picture &original, const core::Picture &processed, core::Size size)
{
    core::Picture difference(size.width(), size.height(), core::Picture::Format::Opaque, core::opaquePixel(0, 0, 0));
    // The smallest of the three keeps every index below inside its row: sizes 500, 300 and 500
    // compare columns 0..299.
    const int width = std::min({size.width(), original.width(), processed.width()});
    const int height = std::min({size.height(), original.height(), processed.height()});
    for (int y = 0; y < height; ++y) {
        const core::Pixel *from = original.row(y);
        const core::Pixel *to = processed.row(y);
        core::Pixel *out = difference.row(y);
        // The absolute value drops the direction: 40 to 25 and 25 to 40 both give 15.
        for (int x = 0; x < width; ++x)
            out[x] = core::opaquePixel(std::abs(core::redOfPixel(to[x]) - core::redOfPixel(from[x])),
                                       std::abs(core::greenOfPixel(to[x]) - core::greenOfPixel(from[x])),
                                       std::abs(core::blueOfPixel(to[x]) - core::blueOfPixel(from[x])));
    }
    return difference;
}
