#pragma once

#include "effects/effects.h"

// The two ways erosion's passes are worked out, for the step and its tests.

// The passes as the rule gives them: pass k = 1, 2, ... while k <= n, each
// over columns n + 1 .. genislik - n and within them rows n + 1 .. yukseklik - n,
// in place, every pixel drawn. Any depth, any extent.
void erosionPassesByTheRule(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids,
                            double n, PictureSurface &picture2);

// The same passes for a whole depth n >= 1 on an extent within the grids,
// which is every picture an import leaves: no read then leaves the filled
// cells, so the cells are reached through plain pointers, the three channels
// together, and only what the last pass leaves is drawn, the only pass the
// box keeps.
// Returns false, having done nothing, where these conditions do not hold.
bool erosionPassesFast(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids,
                       double n, PictureSurface &picture2);
