#pragma once

#include "effects/effects.h"

// The colour that edge lines give pixel (x, y), by the rule: for each channel
// the stored value less a ninth of its eight neighbours' sum, rounded; the
// mean of the three, rounded; black at 75 or more, grey 250 below.
PackedColour edgeLinesColour(const ImageWorkspace &workspace, int x, int y);

// The whole step for an extent within the workspace, every picture an import
// leaves: the same colours, the neighbours read straight from the stored
// columns, the three channels at once. False, having done nothing, otherwise.
bool edgeLinesFast(const ImageWorkspace &workspace, PictureSurface &picture2);
