// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/blackwhite.h"

namespace {

// A box that is not there is not drawn on.
void draw(const DrawTarget &box, int x, int y, PackedColour colour)
{
    if (box)
        box.PSet(x, y, colour);
}

} // namespace

// "Siyah / Beyaz" by its rule: the stored picture, grey by the mean of the
// adjusted channels and grey by each adjusted channel, drawn pixel by pixel
// into the five boxes in step.
void blackWhiteRule(const RunSettings &settings, const ImageWorkspace &workspace, const BlackWhiteTargets &boxes)
{
    const float lastX = workspace.genislik;
    for (int x = 1; x <= lastX; ++x) {
        const float lastY = workspace.yukseklik;
        for (int y = 1; y <= lastY; ++y) {
            const BlackWhitePixel pixel = blackWhitePixel(workspace.renk(x, y), adjustedChannels(settings, workspace, x, y));
            for (std::size_t box = 0; box < boxes.size(); ++box)
                draw(boxes[box], x, y, pixel.shown[box]);
        }
    }
}

void blackWhiteStep(const RunSettings &settings, const ImageWorkspace &workspace, const BlackWhiteTargets &boxes)
{
    if (!blackWhiteFast(settings, workspace, boxes))
        blackWhiteRule(settings, workspace, boxes);
}
