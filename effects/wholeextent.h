#pragma once

#include "workspace/workspace.h"

#include <cmath>
#include <optional>

// The last column and row of the workspace's extent when both are whole and
// 1..500, as every import leaves them: the case the effects' fast paths take.
struct WholeExtent
{
    int lastX, lastY;
};

inline std::optional<WholeExtent> wholeExtent(const ImageWorkspace &workspace)
{
    const float width = workspace.genislik, height = workspace.yukseklik;
    if (!(width >= 1 && height >= 1 && width <= ImageWorkspace::kLastIndex && height <= ImageWorkspace::kLastIndex)
        || width != std::floor(width) || height != std::floor(height))
        return std::nullopt;
    return WholeExtent{int(width), int(height)};
}
