#include "effects/effects.h"
#include "effects/leadingnumber.h"
#include "surface/conversions.h"

#include <cmath>
#include <type_traits>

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

// The counters start at depth + 1. With a fractional depth they carry its
// fraction, and every grid index made from them is the counter value rounded,
// ties to even; with a whole depth they are whole and index the grids as they are.
int gridIndex(int counter) { return counter; }
int gridIndex(double counter) { return toIndex(counter); }

// The mean of the four neighbours at distance k of (x, y) in one channel's
// grid (right, left, below, above): their sum times 0.25, rounded ties to even.
template <typename Counter>
int neighbourMean(const ErosionGrids &grids, int c, Counter x, Counter y, Counter k)
{
    const int sum = grids.cell(c, gridIndex(x + k), gridIndex(y)) + grids.cell(c, gridIndex(x - k), gridIndex(y))
                    + grids.cell(c, gridIndex(x), gridIndex(y + k)) + grids.cell(c, gridIndex(x), gridIndex(y - k));
    return quarterRoundedHalfEven(sum);
}

// One pass at distance k over the inner region that the depth n fixes. Each
// pixel is replaced in place, so its left and upper neighbours already hold
// this pass's values.
template <typename Counter>
void erosionPass(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids, Counter n,
                 Counter k, PictureSurface &picture2)
{
    const double lastX = workspace.genislik - n;
    for (Counter x = n + 1; x <= lastX; x += 1) {
        const double lastY = workspace.yukseklik - n;
        for (Counter y = n + 1; y <= lastY; y += 1) {
            const int r = adjustedChannel(settings, kRed, neighbourMean(grids, kRed, x, y, k));
            const int g = adjustedChannel(settings, kGreen, neighbourMean(grids, kGreen, x, y, k));
            const int b = adjustedChannel(settings, kBlue, neighbourMean(grids, kBlue, x, y, k));
            // PSet takes the counters unrounded; the surface rounds them as the grid indices are.
            if constexpr (std::is_same_v<Counter, int>)
                picture2.PSet(x, y, packColour(r, g, b));
            else
                picture2.PSet(float(x), float(y), packColour(r, g, b));
            grids.setCell(kRed, gridIndex(x), gridIndex(y), r);
            grids.setCell(kGreen, gridIndex(x), gridIndex(y), g);
            grids.setCell(kBlue, gridIndex(x), gridIndex(y), b);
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
    // A non-empty inner region means n < 250, so a whole n fits an int.
    const bool wholeDepth = n == std::floor(n);
    for (double k = 1; k <= n; k += 1) {
        if (wholeDepth)
            erosionPass<int>(settings, workspace, grids, int(n), int(k), picture2);
        else
            erosionPass<double>(settings, workspace, grids, n, k, picture2);
    }
}
