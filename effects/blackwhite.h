#pragma once

#include "effects/effects.h"

// The fast path of "Siyah / Beyaz" for an extent within the workspace, all
// five boxes there and drawing single pixels; false, having drawn nothing,
// otherwise. What falls outside a box is not drawn, as PSet draws nothing there.
bool blackWhiteFast(const RunSettings &settings, const ImageWorkspace &workspace, const BlackWhiteBoxes &boxes);
