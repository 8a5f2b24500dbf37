// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/colourrange.h"

// "Renk aralığı" by its rule: a pixel keeps its adjusted colour when any
// adjusted channel lies within the bounds (both included), and turns white
// otherwise.
void colourRangeRule(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    picture2.Refresh();
    const float lastX = workspace.genislik;
    for (int x = 1; x <= lastX; ++x) {
        const float lastY = workspace.yukseklik;
        for (int y = 1; y <= lastY; ++y)
            picture2.PSet(x, y, colourRangePixel(settings, adjustedChannels(settings, workspace, x, y)).colour());
    }
}

void colourRangeStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    if (!colourRangeFast(settings, workspace, picture2))
        colourRangeRule(settings, workspace, picture2);
}
