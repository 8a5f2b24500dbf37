// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/edgelines.h"

#include "effects/pointeffects.h"
#include "effects/slowmotion.h"
#include "effects/working.h"

#include "effects/rounding.h"
#include "surface/conversions.h"
#include "core/sourcetext.h"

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

namespace {

// "Kenar çizgileri": black where a pixel stands out brighter than its eight
// neighbours (mean response of the three channels 75 or more), near-white
// (250, 250, 250) everywhere else. The sliders have no effect.
PackedColour edgeLinesOf(const RunSettings &, const ImageWorkspace &workspace, int x, int y)
{
    return edgeLinesColour(workspace, x, y);
}
constexpr PointRule kEdgeLines{edgeLinesOf, nullptr, nullptr, false};

// Each channel's response, their mean and the threshold, and the neighbours
// that lie past the picture.
void edgeLinesNumbers(PixelWorking &working, const WorkingAt &at)
{
    const ImageWorkspace &workspace = at.workspace;
    const int x = at.x, y = at.y;
    for (const auto &[dx, dy] : kEdgeNeighbours)
        working.reach.push_back(core::Point(x + dx, y + dy));
    const EdgeLinesWorking edge = edgeLinesWorking(workspace, x, y);
    for (int c = 0; c < 3 && working.withWords; ++c) {
        step::EdgeChannel channel{c, {}, edge.sum[c], edge.value[c], edge.exact[c], edge.response[c]};
        int n = 0;
        for (const auto &[dx, dy] : kEdgeNeighbours)
            channel.neighbours[n++] = workspace.kanal(x + dx, y + dy, kRed + c);
        say(working, channel, working.reach);
    }
    say(working, step::EdgeStrength{{edge.response[0], edge.response[1], edge.response[2]}, edge.strength});
    say(working, step::EdgeThreshold{edge.strength, edge.black});
    step::EdgeNeighboursPastThePicture outside{0, 0, 0};
    for (const auto &[dx, dy] : kEdgeNeighbours) {
        const int nx = x + dx, ny = y + dy;
        if (!ImageWorkspace::inBounds(nx, ny))
            ++outside.pastTheWorkspace;
        else if (nx == 0 || ny == 0)
            ++outside.inMargin;
        else if (!workspace.captured(nx, ny))
            ++outside.leftOver;
    }
    if (outside.inMargin + outside.pastTheWorkspace + outside.leftOver > 0)
        say(working, outside);
}

} // namespace

void edgeLinesRule(const ImageWorkspace &workspace, DrawTarget picture2)
{
    drawPointRule(kEdgeLines, RunSettings(), workspace, picture2);
}

void edgeLinesStep(const ImageWorkspace &workspace, DrawTarget picture2)
{
    if (!edgeLinesFast(workspace, picture2))
        edgeLinesRule(workspace, picture2);
}

PixelWorking edgeLinesWorkingAt(const WorkingAt &at)
{
    return pointRuleWorking(kEdgeLines, at, edgeLinesNumbers);
}

std::unique_ptr<StepSource> edgeLinesSlowSteps(const SlowRun &run)
{
    return pointRuleSteps(kEdgeLines, run);
}

LoopListing edgeLinesListing()
{
    return pointRuleListing(kEdgeLines, {GORUNTU_TEXT("PixelWorking", "    her kanal: d = kanal(x, y) − 8 komşunun toplamı / 9"),
                                         GORUNTU_TEXT("PixelWorking", "    güç = (d kırmızı + d yeşil + d mavi) / 3"),
                                         GORUNTU_TEXT("PixelWorking", "    PSet (x, y): güç ≥ 75 ise siyah, değilse açık gri")});
}
