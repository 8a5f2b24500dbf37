// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/edgelines.h"

#include "effects/rounding.h"
#include "surface/conversions.h"

namespace {

// The sum of the eight neighbours of (x, y) in plane c, in the rule's order.
// Neighbours outside the picture are the workspace cells there: column and
// row 0 are always 0, and past index 500 a cell reads 0 too.
int neighbourSum(const ImageWorkspace &workspace, int x, int y, int c)
{
    int sum = 0;
    for (const auto &[dx, dy] : kEdgeNeighbours)
        sum += workspace.kanal(x + dx, y + dy, c);
    return sum;
}

} // namespace

EdgeLinesWorking edgeLinesWorking(const ImageWorkspace &workspace, int x, int y)
{
    const double oneNinth = 1.0 / 9.0;
    EdgeLinesWorking working;
    for (int c = 0; c < 3; ++c) {
        // The stored value of the plane less a ninth of its neighbours' sum, rounded.
        working.value[c] = workspace.kanal(x, y, kRed + c);
        working.sum[c] = neighbourSum(workspace, x, y, kRed + c);
        working.exact[c] = working.value[c] - working.sum[c] * oneNinth;
        working.response[c] = int(roundHalfEven(working.exact[c]));
    }
    working.strength = meanOfThree(working.response[0], working.response[1], working.response[2]);
    working.black = working.strength >= 75;
    return working;
}

// "Kenar çizgileri" by its rule: black where a pixel stands out brighter than
// its eight neighbours (mean response of the three channels 75 or more),
// near-white (250, 250, 250) everywhere else. The sliders have no effect.
void edgeLinesRule(const ImageWorkspace &workspace, DrawTarget picture2)
{
    const float lastX = workspace.genislik;
    for (int x = 1; x <= lastX; ++x) {
        const float lastY = workspace.yukseklik;
        for (int y = 1; y <= lastY; ++y)
            picture2.PSet(x, y, edgeLinesColour(workspace, x, y));
    }
}

void edgeLinesStep(const ImageWorkspace &workspace, DrawTarget picture2)
{
    if (!edgeLinesFast(workspace, picture2))
        edgeLinesRule(workspace, picture2);
}
