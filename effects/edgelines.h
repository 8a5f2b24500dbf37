// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effects.h"

#include <memory>

// The eight neighbours of a pixel in the order the rule adds them: right,
// left, below, above, lower right, upper left, upper right, lower left.
inline constexpr int kEdgeNeighbours[8][2] = {{+1, 0}, {-1, 0}, {0, +1}, {0, -1}, {+1, +1}, {-1, -1}, {+1, -1}, {-1, +1}};

// How edge lines judge pixel (x, y), step by step: for each channel (0 red,
// 1 green, 2 blue) the stored value, its eight neighbours' sum and the
// response (the value less a ninth of the sum, rounded); the strength, the
// mean of the three responses rounded; black at 75 or more.
struct EdgeLinesWorking
{
    int value[3];
    int sum[3];
    double exact[3]; // value - sum x (1.0 / 9.0), before rounding
    int response[3];
    int strength;
    bool black;
    PackedColour colour() const { return black ? packColour(0, 0, 0) : packColour(250, 250, 250); }
};
EdgeLinesWorking edgeLinesWorking(const ImageWorkspace &workspace, int x, int y);

// The colour that edge lines give pixel (x, y), by the rule.
inline PackedColour edgeLinesColour(const ImageWorkspace &workspace, int x, int y)
{
    return edgeLinesWorking(workspace, x, y).colour();
}

// value - sum / 9 rounded to the nearest integer, in integers: the fast
// path's form of the rule's rounding of value - sum x (1.0 / 9.0). A ninth
// never ends in a half, so there is no tie to settle, and for every value
// and sum edge lines meet the two agree exactly (a test goes through them all).
constexpr int nearestOfANinth(int value, int sum)
{
    const int nine = 9 * value - sum;
    return nine >= 0 ? (nine + 4) / 9 : -((4 - nine) / 9);
}

// "Kenar çizgileri" by its rule (edgelines.cpp): edgeLinesColour of every
// pixel, column after column, each from the top down.
void edgeLinesRule(const ImageWorkspace &workspace, DrawTarget picture2);

// Its fast path (edgelines_fast.cpp), where fastExtent lets it: the same
// colours, the neighbours read straight from the stored columns, the three
// channels at once. False, having drawn nothing, otherwise.
bool edgeLinesFast(const ImageWorkspace &workspace, DrawTarget picture2);

// What the lens, slow motion and practice know of it (its table entry).
PixelWorking edgeLinesWorkingAt(const WorkingAt &at);
std::unique_ptr<StepSource> edgeLinesSlowSteps(const SlowRun &run);
LoopListing edgeLinesListing();
