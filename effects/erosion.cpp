#include "effects/effects.h"
#include "effects/leadingnumber.h"
#include "surface/conversions.h"

namespace {

// The stored channel values of the picture, unadjusted, into the grids.
void copyIntoGrids(const ImageWorkspace &workspace, ErosionGrids &grids)
{
    const float lastX = workspace.genislik;
    for (int x = 1; x <= lastX; ++x) {
        const float lastY = workspace.yukseklik;
        for (int y = 1; y <= lastY; ++y)
            for (int c = kRed; c <= kBlue; ++c)
                grids.setCell(c, x, y, workspace.kanal(x, y, c));
    }
}

// The rounded mean of the four neighbours at distance k of (x, y), in one
// channel's grid. The counters may carry a fraction of the depth: every grid
// index is the counter value rounded, ties to even.
int neighbourMean(const ErosionGrids &grids, int c, double x, double y, double k)
{
    const int sum = grids.cell(c, toIndex(x + k), toIndex(y)) + grids.cell(c, toIndex(x - k), toIndex(y))
                    + grids.cell(c, toIndex(x), toIndex(y + k)) + grids.cell(c, toIndex(x), toIndex(y - k));
    return int(roundHalfEven(sum * 0.25));
}

// One pass at distance k over the inner region, which the depth n fixes:
// each pixel replaced in place, so the left and upper neighbours are already
// this pass's values.
void erosionPass(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids, double n,
                 double k, PictureSurface &picture2)
{
    const double lastX = workspace.genislik - n;
    for (double x = n + 1; x <= lastX; x += 1) {
        const double lastY = workspace.yukseklik - n;
        for (double y = n + 1; y <= lastY; y += 1) {
            const int r = adjustedChannel(settings, kRed, neighbourMean(grids, kRed, x, y, k));
            const int g = adjustedChannel(settings, kGreen, neighbourMean(grids, kGreen, x, y, k));
            const int b = adjustedChannel(settings, kBlue, neighbourMean(grids, kBlue, x, y, k));
            picture2.PSet(float(x), float(y), packColour(r, g, b));
            grids.setCell(kRed, toIndex(x), toIndex(y), r);
            grids.setCell(kGreen, toIndex(x), toIndex(y), g);
            grids.setCell(kBlue, toIndex(x), toIndex(y), b);
        }
    }
}

} // namespace

// "Erozyon": as many passes as the depth typed into the text, pass k setting
// every inner pixel to the adjusted mean of its neighbours at distance k. The
// sliders are added again in every pass.
void erosionStep(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids,
                 const QString &erosionText, PictureSurface &picture2)
{
    copyIntoGrids(workspace, grids);
    const double n = leadingNumber(erosionText);
    // Once the inner region is empty no pass draws anything; stopping there
    // gives the same picture for a depth in the billions without the wait.
    const bool innerRegionEmpty = n + 1 > workspace.genislik - n || n + 1 > workspace.yukseklik - n;
    if (innerRegionEmpty)
        return;
    for (double k = 1; k <= n; k += 1)
        erosionPass(settings, workspace, grids, n, k, picture2);
}
