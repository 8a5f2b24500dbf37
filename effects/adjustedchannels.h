// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/runinputs.h"
#include "surface/packedcolour.h"
#include "workspace/workspace.h"

// Brightness plus the channel's filter: what the sliders add to channel c.
inline int channelShift(const RunSettings &settings, int c)
{
    const int filter = c == kRed ? settings.redFilter : c == kGreen ? settings.greenFilter : settings.blueFilter;
    return settings.brightness + filter;
}

// A shifted channel value capped at 255 and then floored at 0.
constexpr int clampedChannel(int s)
{
    s = s > 255 ? 255 : s;
    s = s < 0 ? 0 : s;
    return s;
}

// v + brightness + the channel's filter, capped at 255 and then floored at 0.
inline int adjustedChannel(const RunSettings &settings, int c, int v)
{
    return clampedChannel(v + channelShift(settings, c));
}

// The three adjusted channel values of pixel (x, y).
struct AdjustedChannels
{
    int r, g, b;
    PackedColour packed() const { return packColour(r, g, b); }
};

inline AdjustedChannels adjustedChannels(const RunSettings &settings, const ImageWorkspace &workspace, int x, int y)
{
    return {adjustedChannel(settings, kRed, workspace.kanal(x, y, kRed)), adjustedChannel(settings, kGreen, workspace.kanal(x, y, kGreen)),
            adjustedChannel(settings, kBlue, workspace.kanal(x, y, kBlue))};
}

// The packed colour of the three adjusted channel values of (x, y).
inline PackedColour adjustedColour(const RunSettings &settings, const ImageWorkspace &workspace, int x, int y)
{
    return adjustedChannels(settings, workspace, x, y).packed();
}
