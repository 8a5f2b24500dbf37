#include "effects/effects.h"
#include "effects/leadingnumber.h"
#include "surface/conversions.h"

#include <cmath>
#include <type_traits>
#include <utility>

namespace {

// The stored channel values of the picture, unadjusted, into the grids.
void copyIntoGrids(const ImageWorkspace &workspace, ErosionGrids &grids)
{
    const float lastX = workspace.genislik;
    for (int x = 1; x <= lastX; ++x) {
        ErosionGrids::Column column = grids.column(x);
        const float lastY = workspace.yukseklik;
        for (int y = 1; y <= lastY; ++y)
            if (std::int32_t *cells = column.at(y))
                for (int c = kRed; c <= kBlue; ++c)
                    cells[c - kRed] = workspace.kanal(x, y, c);
    }
}

// The counters start at depth + 1. With a fractional depth they carry its
// fraction, and every grid index made from them is the counter value rounded,
// ties to even; with a whole depth they are whole and index the grids as they are.
int gridIndex(int counter) { return counter; }
int gridIndex(double counter) { return toIndex(counter); }

// One pass at distance k over the inner region that the depth n fixes. Each
// pixel is replaced in place, so its left and upper neighbours already hold
// this pass's values.
template <typename Counter>
void erosionPass(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids, Counter n,
                 Counter k, PictureSurface &picture2)
{
    // Whole bounds for whole counters: the extent and a whole depth are whole.
    const Counter lastX = Counter(workspace.genislik - n);
    for (Counter x = n + 1; x <= lastX; x += 1) {
        // The columns this one reads: itself, and those at distance k to the right and left.
        ErosionGrids::Column column = grids.column(gridIndex(x));
        const ErosionGrids::Column rightColumn = grids.column(gridIndex(x + k));
        const ErosionGrids::Column leftColumn = grids.column(gridIndex(x - k));
        const Counter lastY = Counter(workspace.yukseklik - n);
        for (Counter y = n + 1; y <= lastY; y += 1) {
            // The four neighbours at distance k: right, left, below, above.
            const std::int32_t *right = rightColumn.at(gridIndex(y));
            const std::int32_t *left = leftColumn.at(gridIndex(y));
            const std::int32_t *below = std::as_const(column).at(gridIndex(y + k));
            const std::int32_t *above = std::as_const(column).at(gridIndex(y - k));
            int adjusted[3];
            for (int c = kRed; c <= kBlue; ++c) {
                const int i = c - kRed;
                // Their sum times 0.25, rounded ties to even, then the sliders.
                const int mean = quarterRoundedHalfEven(right[i] + left[i] + below[i] + above[i]);
                adjusted[i] = adjustedChannel(settings, c, mean);
            }
            const PackedColour colour = packColour(adjusted[0], adjusted[1], adjusted[2]);
            // PSet takes the counters unrounded; the surface rounds them as the grid indices are.
            if constexpr (std::is_same_v<Counter, int>)
                picture2.PSet(x, y, colour);
            else
                picture2.PSet(float(x), float(y), colour);
            if (std::int32_t *here = column.at(gridIndex(y))) {
                here[0] = adjusted[0];
                here[1] = adjusted[1];
                here[2] = adjusted[2];
            }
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
