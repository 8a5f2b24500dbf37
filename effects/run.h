// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/erosiongrids.h"
#include "effects/runinputs.h"
#include "effects/runwindows.h"
#include "surface/drawtarget.h"
#include "workspace/workspace.h"

#include <cstdint>
#include <optional>
#include <string_view>

// What an effect's step works with: the settings of the run, its inputs as
// read (erosion reads its depth from the text), the picture and the boxes.
struct EffectRun
{
    const RunSettings &settings;
    const RunInputs &inputs;
    const ImageWorkspace &workspace;
    DrawTarget picture2;
    RunWindowSteps &windows;
};

// The whole run of "İŞL&E": check the mosaic size (message, reset to "2"),
// read the settings, draw the selected effect.
void processingRun(const RunInputs &inputs, const ImageWorkspace &workspace, DrawTarget picture2, RunWindowSteps &windows);

// The settings a run takes from its inputs, a mosaic size outside 1..4
// replaced by 2 (the run also shows its message then).
RunSettings runSettings(const RunInputs &inputs);
// The run's first part: a mosaic size outside 1..4 is told through `windows`
// (its message, the text set to "2", the main window refreshed), and the
// settings read.
RunSettings checkedRunSettings(const RunInputs &inputs, RunWindowSteps &windows);

// The mosaic size of a text when it lies in 1..4, otherwise nothing.
std::optional<std::int16_t> validMosaicSize(std::string_view text);

// The nine effect steps.
void positiveStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);
void negativeStep(const ImageWorkspace &workspace, DrawTarget picture2);
void upsideDownStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);
void mirrorStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);
void frostedGlassStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);
void colourRangeStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);
void blackWhiteStep(const RunSettings &settings, const ImageWorkspace &workspace, const BlackWhiteTargets &boxes);
void edgeLinesStep(const ImageWorkspace &workspace, DrawTarget picture2);
void erosionStep(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids, std::string_view erosionText,
                 DrawTarget picture2);
