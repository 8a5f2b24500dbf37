#include "effects/effects.h"
#include "surface/conversions.h"

namespace {

// The sums of the eight neighbours of (x, y), in the order right, left,
// below, above, lower right, upper left, upper right, lower left, for every
// plane at once. Neighbours outside the picture are the workspace cells
// there: column and row 0 are always 0, and past index 500 a cell reads 0 too.
ImageWorkspace::Planes neighbourSums(const ImageWorkspace &workspace, int x, int y)
{
    // at(dx, dy) is the stored planes of (x + dx, y + dy).
    auto at = [&](int dx, int dy) { return workspace.planes(x + dx, y + dy); };
    return at(+1, 0) + at(-1, 0) + at(0, +1) + at(0, -1) + at(+1, +1) + at(-1, -1) + at(+1, -1) + at(-1, +1);
}

// A stored value less a ninth of the sum of its eight neighbours, rounded.
int edgeResponse(int value, int neighbourSum)
{
    const double oneNinth = 1.0 / 9.0;
    return int(roundHalfEven(value - neighbourSum * oneNinth));
}

} // namespace

// "Kenar çizgileri": black where a pixel stands out brighter than its eight
// neighbours (mean response of the three channels 75 or more), near-white
// (250, 250, 250) everywhere else. The sliders have no effect.
void edgeLinesStep(const ImageWorkspace &workspace, PictureSurface &picture2)
{
    const float lastX = workspace.genislik;
    for (int x = 1; x <= lastX; ++x) {
        const float lastY = workspace.yukseklik;
        for (int y = 1; y <= lastY; ++y) {
            const ImageWorkspace::Planes value = workspace.planes(x, y);
            const ImageWorkspace::Planes sum = neighbourSums(workspace, x, y);
            const int er = edgeResponse(value[kRed], sum[kRed]);
            const int eg = edgeResponse(value[kGreen], sum[kGreen]);
            const int eb = edgeResponse(value[kBlue], sum[kBlue]);
            // The mean, rounded.
            const int m = nearestThird(er + eg + eb);
            picture2.PSet(x, y, m >= 75 ? packColour(0, 0, 0) : packColour(250, 250, 250));
        }
    }
}
