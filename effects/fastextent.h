// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "surface/drawtarget.h"
#include "workspace/vectorstate.h"
#include "workspace/workspace.h"

#include <cmath>
#include <initializer_list>
#include <optional>

// The last column and row of the workspace's extent when both are whole and
// 1..500, as every import leaves them.
struct WholeExtent
{
    int lastX, lastY;
};

inline std::optional<WholeExtent> wholeExtent(float width, float height)
{
    if (!(width >= 1 && height >= 1 && width <= ImageWorkspace::kLastIndex && height <= ImageWorkspace::kLastIndex)
        || width != std::floor(width) || height != std::floor(height))
        return std::nullopt;
    return WholeExtent{int(width), int(height)};
}

inline std::optional<WholeExtent> wholeExtent(const ImageWorkspace &workspace)
{
    return wholeExtent(workspace.genislik, workspace.yukseklik);
}

// How far the boxes a fast path writes into must reach.
enum class BoxReach {
    // Every column and row of the extent, 0..lastX and 0..lastY, as the
    // import sizes the processed photo: each column drawn lies whole in the box.
    WholeExtent,
    // As far as each box goes: the fast path clips every column to its box,
    // as PSet draws nothing outside it (the black and white window's boxes
    // have a size of their own).
    ClippedToEachBox,
};

// Whether a fast path may take a step, and the extent it then works on: the
// workspace's extent whole and within the workspace, and every box it draws
// into there, set to single pixels (DrawWidth 1) and not kept step by step.
// A kept run is slow motion's, which shows every draw in the rule's order:
// it is drawn by the rule, pixel by pixel. With BoxReach::WholeExtent each
// box also holds the whole extent. Without boxes (erosion's passes on the
// grids alone) the workspace decides. What a fast path needs beyond this it
// tests itself. An extent given is a fast path about to run: the vector
// state Qt's drawing left is cleared for it here (see vectorstate.h).
inline std::optional<WholeExtent> fastExtent(const ImageWorkspace &workspace, std::initializer_list<DrawTarget> targets,
                                             BoxReach reach = BoxReach::WholeExtent)
{
    const std::optional<WholeExtent> extent = wholeExtent(workspace);
    if (!extent)
        return std::nullopt;
    for (const DrawTarget &target : targets) {
        const PictureSurface *box = target.columns();
        if (!box || box->DrawWidth() != 1)
            return std::nullopt;
        if (reach == BoxReach::WholeExtent && !(extent->lastX < box->ScaleWidth() && extent->lastY < box->ScaleHeight()))
            return std::nullopt;
    }
    clearVectorState();
    return extent;
}
