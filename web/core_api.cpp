// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
//
// What the page calls in the image core, compiled to WebAssembly: the import
// of a picture the browser has decoded (its pixels as red, green, blue,
// alpha bytes, row after row from the top-left) and the digit strings of
// one colour for the lens. The capture and the split follow the program's
// import: x = 1 … genislik outside, y = 1 … yukseklik inside, genislik and
// yukseklik one less than the picture's width and height, column 0 and row 0
// never captured; every colour through its digit string into the channel
// planes. The page reads the planes through the exported cells.
//
// The workspace here is a plain pair of arrays in the program's layout
// (columns contiguous, 501 positions an axis); the program's own workspace
// class comes to the page once the core builds without the toolkit.

#include "web/core_api.h"

#include "workspace/digits.h"
#include "workspace/digits_fast.h"

#include <cstdint>
#include <optional>
#include <string>

// Kept in the WebAssembly for the page's calls; natively (the benchmark) an
// ordinary function.
#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#else
#define EMSCRIPTEN_KEEPALIVE
#endif

namespace {

constexpr int kLastIndex = 500;
constexpr int kSize = kLastIndex + 1;
constexpr int kPlanes = 4;

std::int32_t renk[kSize * kSize];
std::int32_t kanal[kSize * kSize * kPlanes];
int genislik = 0;
int yukseklik = 0;

std::size_t cell(int x, int y) { return std::size_t(x) * kSize + std::size_t(y); }

// The lens's text of the last colour asked for.
std::string splitText;

} // namespace

extern "C" {

// 1 when every pixel was split, as every pixel a browser decodes is a colour.
EMSCRIPTEN_KEEPALIVE int importPixels(const std::uint8_t *pixels, int width, int height)
{
    if (width < 1 || height < 1 || width > kSize || height > kSize)
        return 0;
    genislik = width - 1;
    yukseklik = height - 1;
    for (int x = 1; x <= genislik; ++x)
        for (int y = 1; y <= yukseklik; ++y) {
            const std::uint8_t *p = pixels + 4 * (std::size_t(y) * width + x);
            renk[cell(x, y)] = p[0] + 256 * p[1] + 65536 * p[2];
        }
    FastColourSplit split;
    for (int x = 1; x <= genislik; ++x)
        for (int y = 1; y <= yukseklik; ++y) {
            if (!splitColourFast(renk[cell(x, y)], split))
                return 0;
            std::int32_t *planes = &kanal[cell(x, y) * kPlanes];
            planes[1] = split.redValue;
            planes[2] = split.greenValue;
            planes[3] = split.blueValue;
        }
    return 1;
}

EMSCRIPTEN_KEEPALIVE int extentWidth() { return genislik; }
EMSCRIPTEN_KEEPALIVE int extentHeight() { return yukseklik; }
EMSCRIPTEN_KEEPALIVE const std::int32_t *renkCells() { return renk; }
EMSCRIPTEN_KEEPALIVE const std::int32_t *kanalCells() { return kanal; }

EMSCRIPTEN_KEEPALIVE const char *colourSplitText(std::int32_t colour)
{
    const std::optional<ColourSplit> split = splitColour(colour);
    splitText.clear();
    if (split)
        splitText = split->digits + ' ' + split->blue + ' ' + split->green + ' ' + split->red + ' '
                    + std::to_string(split->redValue) + ' ' + std::to_string(split->greenValue) + ' '
                    + std::to_string(split->blueValue);
    return splitText.c_str();
}

} // extern "C"
