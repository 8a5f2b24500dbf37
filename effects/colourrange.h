// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effects.h"

#include <memory>

// "Renk aralığı" by its rule (colourrange.cpp), pixel by pixel in the rule's
// order, and by its fast path (colourrange_fast.cpp), which reaches each
// column's stored planes and drawn pixels once. The fast path draws where
// fastExtent lets it and returns true; otherwise it returns false, having
// drawn nothing. colourRangeStep tries the fast path and falls back to the rule.
void colourRangeRule(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);
bool colourRangeFast(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);

// How "Renk aralığı" judges a pixel: its adjusted channels, and which of
// them (0 red, 1 green, 2 blue) lie within the bounds, both included. The
// test is made after the sliders, so they move pixels into and out of the range.
// Whether a channel value lies in the colour range, both bounds included.
inline bool inColourRange(const RunSettings &settings, int v)
{
    return v >= settings.lowerBound && v <= settings.upperBound;
}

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
    return {adjusted, {inColourRange(settings, adjusted.r), inColourRange(settings, adjusted.g), inColourRange(settings, adjusted.b)}};
}

// What the lens, slow motion and practice know of it (its table entry).
PixelWorking colourRangeWorking(const WorkingAt &at);
std::unique_ptr<StepSource> colourRangeSlowSteps(const SlowRun &run);
LoopListing colourRangeListing();
void colourRangeDrawnSettings(RunInputs &inputs, PracticeLevel level, PracticeRandom &random);
