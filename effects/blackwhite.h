// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effects.h"
#include "effects/rounding.h"

#include <memory>

// What "Siyah / Beyaz" shows of one pixel: the mean of its adjusted channels,
// rounded, and the colour of each of the five boxes in the window's order,
// the stored colour, grey by the mean, grey by red, by green and by blue.
struct BlackWhitePixel
{
    int mean;
    PackedColour shown[5];
};

// The grey of one level in all three channels.
inline constexpr PackedColour greyColour(int level)
{
    return packColour(level, level, level);
}

// The pixel whose stored colour is `renk` and whose adjusted channels are `adjusted`.
inline BlackWhitePixel blackWhitePixel(std::int32_t renk, const AdjustedChannels &adjusted)
{
    const int mean = meanOfThree(adjusted.r, adjusted.g, adjusted.b);
    return {mean, {renk, greyColour(mean), greyColour(adjusted.r), greyColour(adjusted.g), greyColour(adjusted.b)}};
}

// "Siyah / Beyaz" by its rule (blackwhite.cpp): pixel by pixel, each drawn
// into the five boxes in step; a missing box is passed over.
void blackWhiteRule(const RunSettings &settings, const ImageWorkspace &workspace, const BlackWhiteTargets &boxes);

// Its fast path (blackwhite_fast.cpp), where fastExtent lets it and all five
// boxes are there: each column's stored planes reached once, each box's
// column written straight as far down as the box reaches, and nothing where
// the box ends, as PSet draws nothing there; the pixels past every box are
// not worked out at all. False, having drawn nothing, otherwise.
bool blackWhiteFast(const RunSettings &settings, const ImageWorkspace &workspace, const BlackWhiteTargets &boxes);

// What the lens, slow motion and practice know of it (its table entry).
PixelWorking blackWhiteWorking(const WorkingAt &at);
std::unique_ptr<StepSource> blackWhiteSlowSteps(const SlowRun &run);
LoopListing blackWhiteListing();
