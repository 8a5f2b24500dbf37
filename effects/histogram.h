// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effect.h"
#include "effects/effects.h"
#include "surface/picturesurface.h"
#include "workspace/workspace.h"

#include <array>
#include <optional>
#include <utility>

// How often each value 0..255 of red, green and blue occurs in a picture,
// and each channel's mean: what a slider did to the whole picture shows as
// the distribution moving.
struct ChannelHistograms
{
    std::array<std::array<int, 256>, 3> counts{};
    std::array<double, 3> mean{};
    int pixels = 0;
};

// The channels the import stored (`kanal`) for every pixel it captured:
// what the effects read.
ChannelHistograms workspaceHistograms(const ImageWorkspace &workspace);

// The colours a box shows at x in 1..lastX and y in 1..lastY, within the box:
// the pixels a run draws from.
ChannelHistograms surfaceHistograms(const PictureSurface &surface, int lastX, int lastY);

// "Siyah / Beyaz" over the whole picture: the grey its mean box draws for
// every captured pixel, the rounded mean of the adjusted channels, counted
// in all three channels alike; the window's box shows only its corner.
ChannelHistograms blackWhiteHistograms(const RunSettings &settings, const ImageWorkspace &workspace);

// The values of channel `c` (0 red, 1 green, 2 blue, as in the counts), as the import stored them, whose adjusted
// value (after the sliders, capped at 255 and floored at 0) lies within the
// colour range's bounds: the values the range test really keeps, an
// interval of the stored values, or nothing when none is kept.
std::optional<std::pair<double, double>> rangeOnStoredValues(const RunSettings &settings, int c);

// How many values the sliders cut, channel by channel: stored value plus
// the channel's shift above 255 (cut to 255) or below 0 (cut to 0).
struct ClippedValues
{
    std::array<int, 3> atTop{}, atBottom{};
};
ClippedValues clippedBySliders(const ChannelHistograms &stored, const RunSettings &settings);

// Whether the processed photo of `effect` holds every pixel's adjusted
// colour where the pixel is: its histogram is then the adjusted channels', and
// the values the sliders cut make its end bars.
bool drawsEveryAdjustedColour(Effect effect);
