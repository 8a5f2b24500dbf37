#include "effects/blackwhite.h"
#include "effects/rounding.h"

namespace {

PackedColour grey(int level)
{
    return packColour(level, level, level);
}

void draw(PictureSurface *box, int x, int y, PackedColour colour)
{
    if (box)
        box->PSet(x, y, colour);
}

} // namespace

// "Siyah / Beyaz": the stored picture, grey by the mean of the adjusted
// channels and grey by each adjusted channel, drawn pixel by pixel into the
// five boxes in step.
void blackWhiteStep(const RunSettings &settings, const ImageWorkspace &workspace, const BlackWhiteBoxes &boxes)
{
    if (blackWhiteFast(settings, workspace, boxes))
        return;
    const float lastX = workspace.genislik;
    for (int x = 1; x <= lastX; ++x) {
        const float lastY = workspace.yukseklik;
        for (int y = 1; y <= lastY; ++y) {
            const AdjustedChannels c = adjustedChannels(settings, workspace, x, y);
            const int mean = meanOfThree(c.r, c.g, c.b);
            draw(boxes[0], x, y, workspace.renk(x, y));
            draw(boxes[1], x, y, grey(mean));
            draw(boxes[2], x, y, grey(c.r));
            draw(boxes[3], x, y, grey(c.g));
            draw(boxes[4], x, y, grey(c.b));
        }
    }
}
