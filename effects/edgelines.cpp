#include "effects/effects.h"
#include "surface/conversions.h"

namespace {

// The stored value of (x, y) less a ninth of the sum of its eight neighbours,
// rounded. Neighbours outside the picture are the workspace cells there:
// column and row 0 are always 0, and past index 500 a cell reads 0 too.
int edgeResponse(const ImageWorkspace &workspace, int x, int y, int c)
{
    const double oneNinth = 1.0 / 9.0;
    // at(dx, dy) is the stored value of (x + dx, y + dy).
    const ImageWorkspace::Block block = workspace.kanalAround(x, y, c);
    auto at = [&](int dx, int dy) { return block[dx + 1][dy + 1]; };
    const int sum = at(+1, 0) + at(-1, 0) + at(0, +1) + at(0, -1) + at(+1, +1) + at(-1, -1) + at(+1, -1) + at(-1, +1);
    return int(roundHalfEven(at(0, 0) - sum * oneNinth));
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
            const int er = edgeResponse(workspace, x, y, kRed);
            const int eg = edgeResponse(workspace, x, y, kGreen);
            const int eb = edgeResponse(workspace, x, y, kBlue);
            // The mean, rounded. A third of a whole number lies at least 1/6 from
            // any half, so multiplying by a third rounds exactly as dividing by 3.
            const int m = int(roundHalfEven((er + eg + eb) * (1.0 / 3.0)));
            picture2.PSet(x, y, m >= 75 ? packColour(0, 0, 0) : packColour(250, 250, 250));
        }
    }
}
