#include "effects/effects.h"
#include "surface/conversions.h"

namespace {

// The stored value of (x, y) less a ninth of the sum of its eight neighbours,
// rounded. Neighbours outside the picture are the workspace cells there:
// column and row 0 are always 0, and past index 500 a cell reads 0 too.
int edgeResponse(const ImageWorkspace &workspace, int x, int y, int c)
{
    const double oneNinth = 1.0 / 9.0;
    const int sum = workspace.kanal(x + 1, y, c) + workspace.kanal(x - 1, y, c) + workspace.kanal(x, y + 1, c)
                    + workspace.kanal(x, y - 1, c) + workspace.kanal(x + 1, y + 1, c)
                    + workspace.kanal(x - 1, y - 1, c) + workspace.kanal(x + 1, y - 1, c)
                    + workspace.kanal(x - 1, y + 1, c);
    return int(roundHalfEven(workspace.kanal(x, y, c) - sum * oneNinth));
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
            const int m = int(roundHalfEven((er + eg + eb) / 3.0));
            picture2.PSet(x, y, m >= 75 ? packColour(0, 0, 0) : packColour(250, 250, 250));
        }
    }
}
