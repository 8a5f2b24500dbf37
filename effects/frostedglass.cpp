// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/frostedglass.h"

namespace {

// The last centre along one axis whose dot covers position p: the dots of a
// line are drawn in the order of their centres, a later one over an earlier.
std::optional<int> lastCentreOver(const DotLine &line, int p)
{
    for (int centre = p + kFrostedGlassDotWidth; centre >= p - kFrostedGlassDotWidth; --centre) {
        const PictureSurface::DotSpan span = PictureSurface::dotSpan(centre, kFrostedGlassDotWidth);
        if (line.holds(centre) && p >= span.first && p <= span.last)
            return centre;
    }
    return std::nullopt;
}

} // namespace

// "Buzlu cam": every a-th pixel in both directions, from a + 1 and as far as
// a pixels before the picture's last column and row, drawn as a dot three
// pixels wide in its adjusted colour. Nothing between the dots is drawn.
void frostedGlassStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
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

// Dots are drawn column after column, each column's from the top down, so of
// the dots over a pixel the last has the largest centre column and, within
// it, the largest centre row; the dots over it are those of the centre
// columns over its column crossed with those of the centre rows over its row.
std::optional<QPoint> lastDotOver(const RunSettings &settings, const ImageWorkspace &workspace, int x, int y)
{
    const std::optional<int> column = lastCentreOver(frostedGlassColumns(settings, workspace), x);
    const std::optional<int> row = lastCentreOver(frostedGlassRows(settings, workspace), y);
    if (!column || !row)
        return std::nullopt;
    return QPoint(*column, *row);
}
