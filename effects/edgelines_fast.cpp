// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The fast path of edge lines, beside the rule in edgelines.cpp and proven
// equal to it by the effect tests: the stored planes of three columns are
// read straight from the workspace, the four planes of a cell as four lanes.

#include "effects/edgelines.h"

#include "effects/fastextent.h"
#include "effects/lanes.h"
#include "effects/rounding.h"
#include "surface/conversions.h"

#include <algorithm>
#include <array>

namespace {

// nearestOfANinth depends on 9 x value - sum alone, which stored planes
// (0..255) keep within -2040..2295: its every result, looked up rather than
// divided out three times a pixel.
constexpr int kLeastNine = -8 * 255, kMostNine = 9 * 255;
constexpr std::array<std::int16_t, kMostNine - kLeastNine + 1> kNinths = [] {
    std::array<std::int16_t, kMostNine - kLeastNine + 1> table{};
    for (int nine = kLeastNine; nine <= kMostNine; ++nine)
        table[nine - kLeastNine] = std::int16_t(nearestOfANinth(0, -nine));
    return table;
}();

// Lane c of the response, the value less a ninth of the neighbours' sum
// rounded, from 9 x value - sum - kLeastNine: a place in the table.
int response(Lanes place, int c)
{
    return kNinths[std::uint32_t(place[c])];
}

// Rows 1..lastY of column x, all of whose neighbours lie inside the
// workspace, straight into the column's pixels.
void edgeColumn(const std::int32_t *left, const std::int32_t *middle, const std::int32_t *right, int x, int lastY, PictureSurface &picture2)
{
    core::Pixel *drawn = picture2.columnForDrawing(x, lastY);
    const std::ptrdiff_t stride = picture2.pixelStride();
    const core::Pixel black = toPixel(packColour(0, 0, 0)), grey = toPixel(packColour(250, 250, 250));
    constexpr int kStep = ImageWorkspace::kPlanes;
    // The 3 x 3 sum less the centre, as the sum of the left and right cells
    // of three rows plus the middle cells above and below; each row's left
    // and right pair is added once and kept for the three rows it serves.
    const auto sides = [&](int y) { return loadLanes(left + y * kStep) + loadLanes(right + y * kStep); };
    Lanes sidesAbove = sides(0), sidesHere = sides(1);
    Lanes above = loadLanes(middle), here = loadLanes(middle + kStep);
    for (int y = 1; y <= lastY; ++y) {
        const Lanes sidesBelow = sides(y + 1), below = loadLanes(middle + (y + 1) * kStep);
        const Lanes sum = sidesAbove + sidesHere + sidesBelow + above + below;
        const Lanes place = here * splat(9) - sum - splat(kLeastNine);
        const int m = meanOfThree(response(place, kRed), response(place, kGreen), response(place, kBlue));
        drawn[y * stride] = m >= 75 ? black : grey;
        sidesAbove = sidesHere;
        sidesHere = sidesBelow;
        above = here;
        here = below;
    }
}

} // namespace

bool edgeLinesFast(const ImageWorkspace &workspace, DrawTarget picture2)
{
    const std::optional<WholeExtent> extent = fastExtent(workspace, {picture2});
    if (!extent)
        return false;
    const int lastX = extent->lastX, lastY = extent->lastY;
    // Column and row 500 have neighbours past the workspace: the rule reads
    // those as 0, and its own colour is drawn there.
    constexpr int kLastInside = ImageWorkspace::kLastIndex - 1;
    for (int x = 1; x <= lastX; ++x) {
        if (x > kLastInside) {
            for (int y = 1; y <= lastY; ++y)
                picture2.PSet(x, y, edgeLinesColour(workspace, x, y));
            continue;
        }
        edgeColumn(workspace.kanalColumn(x - 1), workspace.kanalColumn(x), workspace.kanalColumn(x + 1), x, std::min(lastY, kLastInside),
                   *picture2.columns());
        if (lastY > kLastInside)
            picture2.PSet(x, lastY, edgeLinesColour(workspace, x, lastY));
    }
    return true;
}
