// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effects.h"
#include "workspace/import.h"

#include <QPoint>
#include <vector>

// A run kept step by step, to be shown again at the pace of a lesson: its
// rule drawn on copies of the boxes, every pixel (and every refresh) kept
// in the order the rule drew it. Box 0 is the processed photo, boxes 1 to 5
// those of the black and white window. Drawn again in order onto the boxes
// the run started from, the steps leave them as the run itself does.
struct RecordedRun
{
    std::vector<RecordedStep> steps;
    // More steps than the limit: the run was too long to keep.
    bool overflowed = false;
};

// The run of `inputs` on copies of `picture2` (and of the black and white
// window's boxes, which `windows` brings to the front as the run does),
// kept up to `limit` steps. The messages a run shows are shown through
// `windows`; the boxes themselves are left as they are.
RecordedRun recordProcessingRun(const RunInputs &inputs, const ImageWorkspace &workspace, const PictureSurface &picture2,
                                RunWindowSteps &windows, std::size_t limit);

// The import of `picture1` into `workspace` (a processed photo like
// `picture2` is sized and left aside, no file touched), every pixel its
// capture and then its split reached kept in their order, as the import
// tells them: Capture and Split steps.
std::vector<RecordedStep> recordImport(const PictureSurface &picture1, const PictureSurface &picture2, ImageWorkspace &workspace);

// What the first `taken` steps of a kept run did at pixel `pixel` of box
// `box`: how many of the draws that reach it (a dot reaches every pixel it
// covers) were drawn, of how many in all, the centre of the last one drawn,
// and whether the box was refreshed meanwhile.
struct StepsAtPixel
{
    int done = 0, all = 0;
    QPoint lastDraw{-1, -1};
    bool refreshed = false;
};
StepsAtPixel stepsAtPixel(const std::vector<RecordedStep> &steps, std::size_t taken, int box, QPoint pixel);
