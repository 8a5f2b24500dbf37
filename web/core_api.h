// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// What the page calls in the image core (core_api.cpp): compiled to
// WebAssembly for the page, and natively for the benchmark that sets the two
// side by side.

#include <cstdint>

extern "C" {

// Captures and splits a picture of width × height pixels, `pixels` holding
// four bytes a pixel (red, green, blue, alpha), row after row from the
// top-left, as a browser decodes it. 0 when the picture is larger than the
// workspace (501 × 501) or has no pixel, the workspace then left as it was.
int importPixels(const std::uint8_t *pixels, int width, int height);

// The extent of the last import: genislik and yukseklik.
int extentWidth();
int extentHeight();

// The cells themselves, for reading a whole plane at once: renk(x, y) at
// element 501 x + y, kanal(x, y, c) at 4 (501 x + y) + c.
const std::int32_t *renkCells();
const std::int32_t *kanalCells();

// The digit string of `colour` and its three parts made eight digits long,
// by the rule the lesson teaches: "digits blue green red red-value
// green-value blue-value", or "" for what is not a pixel colour.
const char *colourSplitText(std::int32_t colour);

}
