// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The fast path of erosion's passes, beside the rule in erosion.cpp and
// proven equal to it by the effect tests: the three channels of a position
// are worked as four lanes at once.

#include "effects/erosion.h"
#include "effects/fastextent.h"
#include "effects/lanes.h"

#include <cmath>

namespace {

using Cells = ErosionGrids::Cells;

// What one pass makes of a position from its four neighbours, for red, green
// and blue at once (the spare lane stays 0, its shift being 0): the sum times
// 0.25 rounded ties to even (see quarterRoundedHalfEven), then the sliders'
// shift, capped at 255 and floored at 0.
Lanes erodedLanes(Lanes right, Lanes left, Lanes below, Lanes above, Lanes shift)
{
    const Lanes sum = right + left + below + above;
    const Lanes quarter = (sum + splat(1) + ((sum >> 2) & splat(1))) >> 2;
    return maxLanes(minLanes(quarter + shift, splat(255)), splat(0));
}

Lanes load(const Cells &cells)
{
    return loadLanes(cells.data());
}

// Rows firstY..lastY of one column at distance k.
void erodeColumn(Cells *here, const Cells *right, const Cells *left, int k, int firstY, int lastY, Lanes shift)
{
    // At distance 1 the cells above are those just worked out: handing them
    // on in a variable takes a store and a load out of the chain that runs
    // from each pixel to the next.
    if (k == 1) {
        Lanes above = load(here[firstY - 1]);
        for (int y = firstY; y <= lastY; ++y) {
            above = erodedLanes(load(right[y]), load(left[y]), load(here[y + 1]), above, shift);
            storeLanes(here[y].data(), above);
        }
        return;
    }
    for (int y = firstY; y <= lastY; ++y) {
        const Lanes eroded = erodedLanes(load(right[y]), load(left[y]), load(here[y + k]), load(here[y - k]), shift);
        storeLanes(here[y].data(), eroded);
    }
}

// The pass at distance k over kGroup neighbouring columns from firstX on at
// once. Within a column a position waits for the one k rows above it, just
// worked out, so a column alone is k chains of dependent steps; four columns
// side by side give four times as many. Column firstX + g runs g rows behind
// column firstX, so row y of it is worked at step y + g. Every position then
// reads what the rule's order (column after column, row after row) gives it:
// to the left (step y + g - k) and above (step y + g - k) the new values,
// worked out before it; to the right (step y + g + k) and below the old ones,
// not yet written.
constexpr int kGroup = 4;
void erodeGroup(ErosionGrids &grids, int firstX, int k, int firstY, int lastY, Lanes shift)
{
    for (int step = firstY; step <= lastY + kGroup - 1; ++step)
        for (int g = 0; g < kGroup; ++g) {
            const int y = step - g;
            if (y < firstY || y > lastY)
                continue;
            const int x = firstX + g;
            Cells *here = grids.column(x);
            storeLanes(here[y].data(), erodedLanes(load(grids.column(x + k)[y]), load(grids.column(x - k)[y]), load(here[y + k]),
                                                   load(here[y - k]), shift));
        }
}

// The inner region as the grids hold it after the last pass, which is what
// that pass drew: each position is written once a pass, by its own pixel.
void drawInnerRegion(ErosionGrids &grids, int firstX, int lastX, int firstY, int lastY, PictureSurface &picture2)
{
    const std::ptrdiff_t stride = picture2.pixelStride();
    for (int x = firstX; x <= lastX; ++x) {
        const Cells *cells = grids.column(x);
        core::Pixel *drawn = picture2.columnForDrawing(x, lastY);
        for (int y = firstY; y <= lastY; ++y)
            drawn[y * stride] = toPixel(packColour(cells[y][0], cells[y][1], cells[y][2]));
    }
}

// Whether the fast passes take depth n: a whole number, 1 or more.
bool wholeDepth(double n)
{
    return n >= 1 && n == std::floor(n);
}

// Pass k of the passes at whole depth `depth` over the inner region of `extent`.
void gridPass(const RunSettings &settings, WholeExtent extent, ErosionGrids &grids, int depth, int k)
{
    // Within the grids the depth of a non-empty inner region is below 250.
    const int lastX = extent.lastX - depth, lastY = extent.lastY - depth;
    const Lanes shift = lanesOf(channelShift(settings, kRed), channelShift(settings, kGreen), channelShift(settings, kBlue), 0);
    int x = depth + 1;
    // From distance 4 on a column has chains enough of its own.
    if (k <= 3)
        for (; x + kGroup - 1 <= lastX; x += kGroup)
            erodeGroup(grids, x, k, depth + 1, lastY, shift);
    for (; x <= lastX; ++x)
        erodeColumn(grids.column(x), grids.column(x + k), grids.column(x - k), k, depth + 1, lastY, shift);
}

// The passes at whole depth `depth` over the inner region of `extent`.
void gridPasses(const RunSettings &settings, WholeExtent extent, ErosionGrids &grids, int depth,
                const std::function<void(int k)> &afterPass)
{
    for (int k = 1; k <= depth; ++k) {
        gridPass(settings, extent, grids, depth, k);
        if (afterPass)
            afterPass(k);
    }
}

} // namespace

bool erosionGridPassesFast(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids, double n,
                           const std::function<void(int k)> &afterPass)
{
    // Nothing is drawn: the workspace's extent alone decides.
    return erosionGridPassesFast(settings, workspace.genislik, workspace.yukseklik, grids, n, afterPass);
}

bool erosionGridPassesFast(const RunSettings &settings, float genislik, float yukseklik, ErosionGrids &grids, double n,
                           const std::function<void(int k)> &afterPass)
{
    const std::optional<WholeExtent> extent = wholeExtent(genislik, yukseklik);
    if (!extent || !wholeDepth(n))
        return false;
    clearVectorState();
    gridPasses(settings, *extent, grids, int(n), afterPass);
    return true;
}

bool erosionGridPassFast(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids, double n, int k)
{
    const std::optional<WholeExtent> extent = fastExtent(workspace, {});
    if (!extent || !wholeDepth(n) || k < 1 || k > n)
        return false;
    gridPass(settings, *extent, grids, int(n), k);
    return true;
}

bool erosionFastTakes(const ImageWorkspace &workspace, double n, DrawTarget picture2)
{
    return fastExtent(workspace, {picture2}) && wholeDepth(n);
}

bool erosionFast(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids, double n, DrawTarget picture2)
{
    const std::optional<WholeExtent> extent = fastExtent(workspace, {picture2});
    if (!extent || !wholeDepth(n))
        return false;
    const int depth = int(n);
    gridPasses(settings, *extent, grids, depth, {});
    // Every pass draws the same points and the box is not shown before the
    // step ends, so what it keeps is the last pass: that one alone is drawn.
    drawInnerRegion(grids, depth + 1, extent->lastX - depth, depth + 1, extent->lastY - depth, *picture2.columns());
    return true;
}
