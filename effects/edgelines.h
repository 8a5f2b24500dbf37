#pragma once

#include "effects/effects.h"

// The colour that edge lines give pixel (x, y), by the rule: for each channel
// the stored value less a ninth of its eight neighbours' sum, rounded; the
// mean of the three, rounded; black at 75 or more, grey 250 below.
PackedColour edgeLinesColour(const ImageWorkspace &workspace, int x, int y);

// value - sum / 9 rounded to the nearest integer, in integers: the fast
// path's form of the rule's rounding of value - sum x (1.0 / 9.0). A ninth
// never ends in a half, so there is no tie to settle, and for every value
// and sum edge lines meet the two agree exactly (a test goes through them all).
constexpr int nearestOfANinth(int value, int sum)
{
    const int nine = 9 * value - sum;
    return nine >= 0 ? (nine + 4) / 9 : -((4 - nine) / 9);
}

// The whole step for an extent within the workspace, every picture an import
// leaves: the same colours, the neighbours read straight from the stored
// columns, the three channels at once. False, having done nothing, otherwise.
bool edgeLinesFast(const ImageWorkspace &workspace, PictureSurface &picture2);
