#include "effects/effects.h"

// "Buzlu cam": every a-th pixel in both directions, from a + 1 and as far as
// a pixels before the picture's last column and row, drawn as a dot three
// pixels wide in its adjusted colour. Nothing between the dots is drawn.
void frostedGlassStep(const RunSettings &settings, const ImageWorkspace &workspace, PictureSurface &picture2)
{
    picture2.Refresh();
    const DotLine columns = frostedGlassColumns(settings, workspace);
    for (int x = columns.first; x <= columns.last; x += columns.step) {
        const DotLine rows = frostedGlassRows(settings, workspace);
        for (int y = rows.first; y <= rows.last; y += rows.step) {
            const PackedColour colour = adjustedColour(settings, workspace, x, y);
            picture2.setDrawWidth(kFrostedGlassDotWidth);
            picture2.PSet(x, y, colour);
        }
    }
    picture2.setDrawWidth(1);
}
