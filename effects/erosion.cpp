// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/erosion.h"

#include "effects/leadingnumber.h"
#include "surface/conversions.h"
#include "workspace/vectorstate.h"

#include <algorithm>

namespace {

// Cell c of the grids at counters (x, y), which carry the fraction of a
// fractional depth: the index is the counter rounded, ties to even.
std::int32_t cellAt(const ErosionGrids &grids, int c, double x, double y)
{
    return grids.cell(c, toIndex(x), toIndex(y));
}

} // namespace

void copyIntoGrids(const ImageWorkspace &workspace, ErosionGrids &grids)
{
    // A loop of vector moves, run after Qt has drawn (see vectorstate.h).
    clearVectorState();
    // Nothing lies past the grids' last index to copy into.
    const float lastX = std::min(workspace.genislik, float(ImageWorkspace::kLastIndex));
    const float lastY = std::min(workspace.yukseklik, float(ImageWorkspace::kLastIndex));
    for (int x = 1; x <= lastX; ++x) {
        // Column x of the grids and of `kanal` (four planes a row, plane 0 first).
        ErosionGrids::Cells *to = grids.column(x);
        const std::int32_t *from = workspace.kanalColumn(x);
        for (int y = 1; y <= lastY; ++y) {
            const std::int32_t *planes = from + ImageWorkspace::kPlanes * y;
            to[y] = {planes[kRed], planes[kGreen], planes[kBlue], 0};
        }
    }
}

ErodedPixel erodedFrom(const RunSettings &settings, const int neighbours[3][4])
{
    ErodedPixel pixel;
    for (int c = 0; c < 3; ++c) {
        int *around = pixel.neighbours[c];
        std::copy(neighbours[c], neighbours[c] + 4, around);
        pixel.sum[c] = around[0] + around[1] + around[2] + around[3];
        pixel.mean[c] = int(roundHalfEven(pixel.sum[c] * 0.25));
        pixel.value[c] = adjustedChannel(settings, kRed + c, pixel.mean[c]);
    }
    return pixel;
}

ErodedPixel erodedPixel(const RunSettings &settings, const ErosionGrids &grids, double x, double y, double k)
{
    // Right, left, below, above at distance k; the left and upper ones
    // already hold this pass's values, the update being in place.
    int neighbours[3][4];
    for (int c = 0; c < 3; ++c) {
        neighbours[c][0] = cellAt(grids, c, x + k, y);
        neighbours[c][1] = cellAt(grids, c, x - k, y);
        neighbours[c][2] = cellAt(grids, c, x, y + k);
        neighbours[c][3] = cellAt(grids, c, x, y - k);
    }
    return erodedFrom(settings, neighbours);
}

void erosionRuleColumn(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids, double n, double k, double x,
                       DrawTarget picture2, const ErosionWatch *watch)
{
    const double lastY = workspace.yukseklik - n;
    for (double y = n + 1; y <= lastY; y += 1) {
        const ErodedPixel pixel = erodedPixel(settings, grids, x, y, k);
        const int *eroded = pixel.value;
        picture2.PSet(float(x), float(y), packColour(eroded[0], eroded[1], eroded[2]));
        if (watch && toIndex(float(x)) == watch->x && toIndex(float(y)) == watch->y)
            watch->seen(k, pixel);
        for (int c = 0; c < 3; ++c)
            grids.setCell(c, toIndex(x), toIndex(y), eroded[c]);
    }
}

void erosionRule(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids, double n, DrawTarget picture2,
                 const ErosionWatch *watch)
{
    for (double k = 1; k <= n; k += 1) {
        // A run kept for slow motion that has outgrown its record is given
        // up: it would be worked out to its end for nothing.
        if (picture2.full())
            return;
        const double lastX = workspace.genislik - n;
        for (double x = n + 1; x <= lastX; x += 1)
            erosionRuleColumn(settings, workspace, grids, n, k, x, picture2, watch);
    }
}

// "Erozyon": as many passes as the depth typed into the text, pass k setting
// every inner pixel to the adjusted mean of its neighbours at distance k. The
// sliders are added again in every pass.
void erosionStep(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids, std::string_view erosionText,
                 DrawTarget picture2)
{
    const double n = leadingNumber(erosionText);
    // Below depth 1 (or without a number) there is no pass, and once the
    // inner region is empty no pass draws anything: the grids, which nothing
    // reads after the step, are then not filled either, and stopping there
    // gives the same picture for a depth in the billions without the wait.
    if (!(n >= 1) || n + 1 > workspace.genislik - n || n + 1 > workspace.yukseklik - n)
        return;
    copyIntoGrids(workspace, grids);
    if (!erosionFast(settings, workspace, grids, n, picture2))
        erosionRule(settings, workspace, grids, n, picture2);
}
