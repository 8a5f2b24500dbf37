#include "effects/effects.h"
#include "effects/leadingnumber.h"
#include "surface/conversions.h"

#include <cmath>
#include <type_traits>
#include <utility>

namespace {

// The last index that a loop from 1 while the index <= extent reaches in
// the grids: the extent rounded down, but no further than the grids' last
// index, since there is nothing past it to copy into; 0 for no index.
int lastIndexInGrids(float extent)
{
    if (extent >= ImageWorkspace::kLastIndex)
        return ImageWorkspace::kLastIndex;
    return extent >= 1 ? int(extent) : 0;
}

// The stored channel values of the picture, unadjusted, into the grids.
void copyIntoGrids(const ImageWorkspace &workspace, ErosionGrids &grids)
{
    const int lastX = lastIndexInGrids(workspace.genislik);
    const int lastY = lastIndexInGrids(workspace.yukseklik);
    for (int x = 1; x <= lastX; ++x) {
        // Both bounds lie in the grids, so the column is there.
        ErosionCells *cells = grids.column(x).rowsInside(1, lastY);
        for (int y = 1; y <= lastY; ++y)
            cells[y] = ErosionCells{workspace.kanal(x, y, kRed), workspace.kanal(x, y, kGreen),
                                    workspace.kanal(x, y, kBlue), 0};
    }
}

// The counters start at depth + 1. With a fractional depth they carry its
// fraction, and every grid index made from them is the counter value rounded,
// ties to even; with a whole depth they are whole and index the grids as they are.
int gridIndex(int counter) { return counter; }
int gridIndex(double counter) { return toIndex(counter); }

// What one pass does to the cells of one position: the four neighbours'
// sum times 0.25, rounded ties to even, then brightness and filter added and
// the value clamped, for red, green and blue at once. `shift` holds what the
// sliders add to each, and 0 for the spare cell, which so stays 0.
ErosionCells erodedCells(ErosionCells right, ErosionCells left, ErosionCells below, ErosionCells above,
                         ErosionCells shift)
{
    const ErosionCells mean = quarterRoundedHalfEven(right + left + below + above);
    return clampedChannel(mean + shift);
}

PackedColour packedColour(ErosionCells cells)
{
    return packColour(cells[0], cells[1], cells[2]);
}

// One column of a pass at distance k over the inner region that the depth n
// fixes, its rows in order. Each pixel is replaced in place, so its left and
// upper neighbours already hold this pass's values. Every cell is tested
// against the grids, which makes this right for any column and any depth.
template <typename Counter>
void erosionColumn(ErosionCells shift, ErosionGrids &grids, Counter x, Counter n, Counter k, Counter lastY,
                   bool drawn, PictureSurface &picture2)
{
    // The columns this one reads: itself, and those at distance k to the right and left.
    ErosionGrids::Column column = grids.column(gridIndex(x));
    const ErosionGrids::Column rightColumn = grids.column(gridIndex(x + k));
    const ErosionGrids::Column leftColumn = grids.column(gridIndex(x - k));
    for (Counter y = n + 1; y <= lastY; y += 1) {
        // The four neighbours at distance k: right, left, below, above.
        const ErosionCells eroded = erodedCells(rightColumn.at(gridIndex(y)), leftColumn.at(gridIndex(y)),
                                                std::as_const(column).at(gridIndex(y + k)),
                                                std::as_const(column).at(gridIndex(y - k)), shift);
        // PSet takes the counters unrounded; the surface rounds them as the grid indices are.
        if (drawn) {
            if constexpr (std::is_same_v<Counter, int>)
                picture2.PSet(x, y, packedColour(eroded));
            else
                picture2.PSet(float(x), float(y), packedColour(eroded));
        }
        if (ErosionCells *here = column.at(gridIndex(y)))
            *here = eroded;
    }
}

// The same column for a whole depth when every cell it reads lies in the
// grids, as it does for every picture the workspace can hold: rows firstY to
// lastY of column x, with the cells of x itself and of x + k and x - k.
void erosionColumnInside(ErosionCells shift, int x, int k, int firstY, int lastY, const ErosionCells *right,
                         const ErosionCells *left, ErosionCells *cells, bool drawn, PictureSurface &picture2)
{
    // At distance 1 the cells above are those just worked out: they are
    // handed on in a variable, not read back from the grid, which takes a
    // store and a load out of the chain from each pixel to the next.
    if (k == 1) {
        ErosionCells above = cells[firstY - 1];
        for (int y = firstY; y <= lastY; ++y) {
            above = cells[y] = erodedCells(right[y], left[y], cells[y + 1], above, shift);
            if (drawn)
                picture2.PSet(x, y, packedColour(above));
        }
        return;
    }
    for (int y = firstY; y <= lastY; ++y) {
        cells[y] = erodedCells(right[y], left[y], cells[y + k], cells[y - k], shift);
        if (drawn)
            picture2.PSet(x, y, packedColour(cells[y]));
    }
}

// One pass at distance k over the inner region that the depth n fixes, its
// columns in order.
template <typename Counter>
void erosionPass(ErosionCells shift, const ImageWorkspace &workspace, ErosionGrids &grids, Counter n, Counter k,
                 bool drawn, PictureSurface &picture2)
{
    // Whole bounds for whole counters: the extent and a whole depth are whole.
    const Counter lastX = Counter(workspace.genislik - n);
    const Counter lastY = Counter(workspace.yukseklik - n);
    for (Counter x = n + 1; x <= lastX; x += 1) {
        if constexpr (std::is_same_v<Counter, int>) {
            const int firstY = n + 1;
            ErosionCells *cells = grids.column(x).rowsInside(firstY - k, lastY + k);
            const ErosionCells *right = grids.column(x + k).rowsInside(firstY, lastY);
            const ErosionCells *left = grids.column(x - k).rowsInside(firstY, lastY);
            if (cells && right && left) {
                erosionColumnInside(shift, x, k, firstY, lastY, right, left, cells, drawn, picture2);
                continue;
            }
        }
        erosionColumn(shift, grids, x, n, k, lastY, drawn, picture2);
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
    const ErosionCells shift{channelShift(settings, kRed), channelShift(settings, kGreen),
                             channelShift(settings, kBlue), 0};
    // A non-empty inner region means n < 250, so a whole n fits an int.
    const bool wholeDepth = n == std::floor(n);
    for (double k = 1; k <= n; k += 1) {
        // Every pass draws the same points and the box is not shown before
        // the step ends, so what it keeps is the last pass: only that one is drawn.
        const bool drawn = k + 1 > n;
        if (wholeDepth)
            erosionPass<int>(shift, workspace, grids, int(n), int(k), drawn, picture2);
        else
            erosionPass<double>(shift, workspace, grids, n, k, drawn, picture2);
    }
}
