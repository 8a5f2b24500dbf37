#include "effects/effects.h"

// "Buzlu cam": every a-th pixel in both directions, from a + 1 and as far as
// a pixels before the picture's last column and row, drawn as a dot three
// pixels wide in its adjusted colour. Nothing between the dots is drawn.
void frostedGlassStep(const RunSettings &settings, const ImageWorkspace &workspace, PictureSurface &picture2)
{
    const int a = settings.mosaicSize;
    picture2.Refresh();
    const float lastX = workspace.genislik - float(a);
    for (int x = a + 1; x <= lastX; x += a) {
        const float lastY = workspace.yukseklik - float(a);
        for (int y = a + 1; y <= lastY; y += a) {
            const PackedColour colour = adjustedColour(settings, workspace, x, y);
            picture2.setDrawWidth(3);
            picture2.PSet(x, y, colour);
        }
    }
    picture2.setDrawWidth(1);
}
