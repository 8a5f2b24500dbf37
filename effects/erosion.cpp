#include "effects/erosion.h"

#include "effects/leadingnumber.h"
#include "surface/conversions.h"

namespace {

// Cell c of the grids at counters (x, y), which carry the fraction of a
// fractional depth: the index is the counter rounded, ties to even.
std::int32_t cellAt(const ErosionGrids &grids, int c, double x, double y)
{
    return grids.cell(c, toIndex(x), toIndex(y));
}

// The stored channel values of the picture, unadjusted, into the grids.
void copyIntoGrids(const ImageWorkspace &workspace, ErosionGrids &grids)
{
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

} // namespace

void erosionPassesByTheRule(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids,
                            double n, PictureSurface &picture2)
{
    for (double k = 1; k <= n; k += 1) {
        const double lastX = workspace.genislik - n;
        for (double x = n + 1; x <= lastX; x += 1) {
            const double lastY = workspace.yukseklik - n;
            for (double y = n + 1; y <= lastY; y += 1) {
                // Right, left, below, above at distance k; the left and upper
                // ones already hold this pass's values, the update being in place.
                int eroded[3];
                for (int c = 0; c < 3; ++c) {
                    const int sum = cellAt(grids, c, x + k, y) + cellAt(grids, c, x - k, y)
                                    + cellAt(grids, c, x, y + k) + cellAt(grids, c, x, y - k);
                    eroded[c] = adjustedChannel(settings, kRed + c, int(roundHalfEven(sum * 0.25)));
                }
                picture2.PSet(float(x), float(y), packColour(eroded[0], eroded[1], eroded[2]));
                for (int c = 0; c < 3; ++c)
                    grids.setCell(c, toIndex(x), toIndex(y), eroded[c]);
            }
        }
    }
}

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
    if (n + 1 > workspace.genislik - n || n + 1 > workspace.yukseklik - n)
        return;
    if (!erosionPassesFast(settings, workspace, grids, n, picture2))
        erosionPassesByTheRule(settings, workspace, grids, n, picture2);
}
