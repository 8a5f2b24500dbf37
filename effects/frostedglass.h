// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "core/geometry.h"
#include "effects/effects.h"

#include <optional>
#include <memory>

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
