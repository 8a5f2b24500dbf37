#pragma once

#include "effects/effects.h"

#include <QPoint>

// The fast path of the point effects, beside their rules in
// pointeffects.cpp: for an extent within the workspace whose columns lie in
// the processed photo, each column's stored planes and drawn pixels are
// reached once, not through a tested read and a tested write per pixel.
// `effect` is one of Positive, Negative, UpsideDown and Mirror.
// False, having drawn nothing, where these conditions do not hold.
bool pointEffectFast(Effect effect, const RunSettings &settings, const ImageWorkspace &workspace, PictureSurface &picture2);

// The workspace pixel whose colour a point effect draws at (x, y) of the box:
// upside down draws row y at row yukseklik - y and mirror column x at column
// genislik - x, and a turn about the middle undoes itself, so the same sums
// lead back from a drawn pixel to its source. The others draw each pixel's own.
inline QPoint pointEffectSource(Effect effect, const ImageWorkspace &workspace, QPoint drawn)
{
    if (effect == Effect::UpsideDown)
        return QPoint(drawn.x(), int(workspace.yukseklik) - drawn.y());
    if (effect == Effect::Mirror)
        return QPoint(int(workspace.genislik) - drawn.x(), drawn.y());
    return drawn;
}
