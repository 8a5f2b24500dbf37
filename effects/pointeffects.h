#pragma once

#include "effects/effects.h"

// The fast path of the point effects, beside their rules in
// pointeffects.cpp: for an extent within the workspace whose columns lie in
// the processed photo, each column's stored planes and drawn pixels are
// reached once, not through a tested read and a tested write per pixel.
// `option` is 1 (Pozitif), 2 (Negatif), 3 (Alt üst) or 4 (Ayna görüntüsü).
// False, having drawn nothing, where these conditions do not hold.
bool pointEffectFast(int option, const RunSettings &settings, const ImageWorkspace &workspace, PictureSurface &picture2);
