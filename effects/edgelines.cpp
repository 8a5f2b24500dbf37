#include "effects/edgelines.h"

#include "effects/rounding.h"
#include "surface/conversions.h"

namespace {

// The sum of the eight neighbours of (x, y) in plane c, in the order right,
// left, below, above, lower right, upper left, upper right, lower left.
// Neighbours outside the picture are the workspace cells there: column and
// row 0 are always 0, and past index 500 a cell reads 0 too.
int neighbourSum(const ImageWorkspace &workspace, int x, int y, int c)
{
    auto at = [&](int dx, int dy) { return workspace.kanal(x + dx, y + dy, c); };
    return at(+1, 0) + at(-1, 0) + at(0, +1) + at(0, -1) + at(+1, +1) + at(-1, -1) + at(+1, -1) + at(-1, +1);
}

// The stored value of plane c less a ninth of the sum of its eight
// neighbours, rounded.
int edgeResponse(const ImageWorkspace &workspace, int x, int y, int c)
{
    const double oneNinth = 1.0 / 9.0;
    return int(roundHalfEven(workspace.kanal(x, y, c) - neighbourSum(workspace, x, y, c) * oneNinth));
}

} // namespace

PackedColour edgeLinesColour(const ImageWorkspace &workspace, int x, int y)
{
    const int er = edgeResponse(workspace, x, y, kRed);
    const int eg = edgeResponse(workspace, x, y, kGreen);
    const int eb = edgeResponse(workspace, x, y, kBlue);
    const int m = meanOfThree(er, eg, eb);
    return m >= 75 ? packColour(0, 0, 0) : packColour(250, 250, 250);
}

// "Kenar çizgileri": black where a pixel stands out brighter than its eight
// neighbours (mean response of the three channels 75 or more), near-white
// (250, 250, 250) everywhere else. The sliders have no effect.
void edgeLinesStep(const ImageWorkspace &workspace, PictureSurface &picture2)
{
    if (edgeLinesFast(workspace, picture2))
        return;
    const float lastX = workspace.genislik;
    for (int x = 1; x <= lastX; ++x) {
        const float lastY = workspace.yukseklik;
        for (int y = 1; y <= lastY; ++y)
            picture2.PSet(x, y, edgeLinesColour(workspace, x, y));
    }
}
