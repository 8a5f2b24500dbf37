// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "core/picture.h"

#include <cstdint>

// A packed colour is 0x00BBGGRR: red in bits 0..7, green 8..15, blue 16..23.
// -1 means "no pixel" (what Point gives outside a surface).
using PackedColour = std::int32_t;

constexpr PackedColour kNoPixel = -1;
constexpr PackedColour kWhite = 16777215;

constexpr PackedColour packColour(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

constexpr int redOf(PackedColour colour)
{
    return colour & 255;
}
constexpr int greenOf(PackedColour colour)
{
    return (colour >> 8) & 255;
}
constexpr int blueOf(PackedColour colour)
{
    return (colour >> 16) & 255;
}

// The opaque picture pixel (0xFFRRGGBB) showing a packed colour.
constexpr core::Pixel toPixel(PackedColour colour)
{
    return core::opaquePixel(redOf(colour), greenOf(colour), blueOf(colour));
}

// The packed colour of a picture pixel, its alpha left out.
constexpr PackedColour fromPixel(core::Pixel pixel)
{
    return packColour(core::redOfPixel(pixel), core::greenOfPixel(pixel), core::blueOfPixel(pixel));
}
