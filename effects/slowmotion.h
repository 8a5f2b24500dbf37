#pragma once

#include "effects/effects.h"

#include <vector>

// A run kept draw by draw, to be shown again at the pace of a lesson: its
// rule drawn on copies of the boxes, every pixel (and every refresh) kept
// in the order the rule drew it. Box 0 is the processed photo, boxes 1 to 5
// those of the black and white window. Drawn again in order onto the boxes
// the run started from, the draws leave them as the run itself does.
struct RecordedRun
{
    std::vector<PictureSurface::Draw> draws;
    // More draws than the limit: the run was too long to keep.
    bool overflowed = false;
};

// The run of `inputs` on copies of `picture2` (and of the black and white
// window's boxes, which `windows` brings to the front as the run does),
// kept up to `limit` draws. The messages a run shows are shown through
// `windows`; the boxes themselves are left as they are.
RecordedRun recordProcessingRun(const RunInputs &inputs, const ImageWorkspace &workspace, const PictureSurface &picture2,
                                RunWindowSteps &windows, std::size_t limit);
