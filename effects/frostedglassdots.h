// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/runinputs.h"
#include "workspace/workspace.h"

// The dot centres of frosted glass along one axis of the picture: first,
// first + step, ... while at most last. The step's loops and the teaching
// lens both take them from here.
struct DotLine
{
    int first;
    int step;
    float last;
    bool holds(int v) const { return v >= first && v <= last && (v - first) % step == 0; }
};
inline DotLine frostedGlassColumns(const RunSettings &settings, const ImageWorkspace &workspace)
{
    const int a = settings.mosaicSize;
    return {a + 1, a, workspace.genislik - float(a)};
}
inline DotLine frostedGlassRows(const RunSettings &settings, const ImageWorkspace &workspace)
{
    const int a = settings.mosaicSize;
    return {a + 1, a, workspace.yukseklik - float(a)};
}
// The width of a frosted-glass dot.
inline constexpr int kFrostedGlassDotWidth = 3;
