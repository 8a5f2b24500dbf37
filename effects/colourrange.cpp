#include "effects/effects.h"

// "Renk aralığı": a pixel keeps its adjusted colour when any adjusted channel
// lies within the bounds (both included), and turns white otherwise. The test
// is made after the sliders, so they move pixels into and out of the range.
void colourRangeStep(const RunSettings &settings, const ImageWorkspace &workspace, PictureSurface &picture2)
{
    picture2.Refresh();
    const float lastX = workspace.genislik;
    for (int x = 1; x <= lastX; ++x) {
        const float lastY = workspace.yukseklik;
        for (int y = 1; y <= lastY; ++y) {
            const AdjustedChannels c = adjustedChannels(settings, workspace, x, y);
            if (inColourRange(settings, c.r) || inColourRange(settings, c.g) || inColourRange(settings, c.b))
                picture2.PSet(x, y, c.packed());
            else
                picture2.PSet(x, y, kWhite);
        }
    }
}
