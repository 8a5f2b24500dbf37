// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "core/geometry.h"
#include "effects/effects.h"

#include <optional>
#include <memory>

// "Buzlu cam" by its rule (frostedglass.cpp): a refresh, then every dot
// column after column, each column's from the top down, drawn three pixels
// wide.
void frostedGlassRule(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);

// Its fast path (frostedglass_fast.cpp), where fastExtent lets it: after the
// same refresh, the same dots in the same order, each written straight as
// three rows of three pixels (every dot lies inside the extent, so none is
// clipped). False, having drawn nothing, otherwise.
bool frostedGlassFast(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);

// The centre of the dot that "Buzlu cam" drew last over pixel (x, y) of the
// box, whose adjusted colour the pixel then shows; nothing where no dot
// covers it and the pixel shows what the box showed after its refresh.
std::optional<core::Point> lastDotOver(const RunSettings &settings, const ImageWorkspace &workspace, int x, int y);

// What the lens and practice know of it (its table entry); slow motion
// keeps its run whole.
PixelWorking frostedGlassWorking(const WorkingAt &at);
LoopListing frostedGlassListing();
void frostedGlassDrawnSettings(RunInputs &inputs, PracticeLevel level, PracticeRandom &random);
void frostedGlassSmallerSettings(RunInputs &inputs, PracticeLevel level, int attempt);
