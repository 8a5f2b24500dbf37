#pragma once

#include "surface/picturesurface.h"
#include "workspace/workspace.h"

#include <array>

// How often each value 0..255 of red, green and blue occurs in a picture,
// and each channel's mean: what a slider did to the whole picture shows as
// the distribution moving.
struct ChannelHistograms
{
    std::array<std::array<int, 256>, 3> counts{};
    std::array<double, 3> mean{};
    int pixels = 0;
};

// The channels the import stored (`kanal`) for every pixel it captured:
// what the effects read.
ChannelHistograms workspaceHistograms(const ImageWorkspace &workspace);

// The colours a box shows at x in 1..lastX and y in 1..lastY, within the box:
// the pixels a run draws from.
ChannelHistograms surfaceHistograms(const PictureSurface &surface, int lastX, int lastY);
