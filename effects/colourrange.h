// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effects.h"

// How "Renk aralığı" judges a pixel: its adjusted channels, and which of
// them (0 red, 1 green, 2 blue) lie within the bounds, both included. The
// test is made after the sliders, so they move pixels into and out of the range.
struct ColourRangePixel
{
    AdjustedChannels adjusted;
    bool inside[3];
    bool anyInside() const { return inside[0] || inside[1] || inside[2]; }
    // The adjusted colour when a channel lies within the bounds, white otherwise.
    PackedColour colour() const { return anyInside() ? adjusted.packed() : kWhite; }
};

inline ColourRangePixel colourRangePixel(const RunSettings &settings, const AdjustedChannels &adjusted)
{
    return {adjusted,
            {inColourRange(settings, adjusted.r), inColourRange(settings, adjusted.g), inColourRange(settings, adjusted.b)}};
}
