// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/frostedglass.h"

#include "effects/leadingnumber.h"
#include "effects/practice.h"
#include "effects/working.h"
#include "core/sourcetext.h"

#include <algorithm>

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
void frostedGlassRule(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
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

void frostedGlassStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    if (!frostedGlassFast(settings, workspace, picture2))
        frostedGlassRule(settings, workspace, picture2);
}

// Dots are drawn column after column, each column's from the top down, so of
// the dots over a pixel the last has the largest centre column and, within
// it, the largest centre row; the dots over it are those of the centre
// columns over its column crossed with those of the centre rows over its row.
std::optional<core::Point> lastDotOver(const RunSettings &settings, const ImageWorkspace &workspace, int x, int y)
{
    const std::optional<int> column = lastCentreOver(frostedGlassColumns(settings, workspace), x);
    const std::optional<int> row = lastCentreOver(frostedGlassRows(settings, workspace), y);
    if (!column || !row)
        return std::nullopt;
    return core::Point(*column, *row);
}

// "Buzlu cam": which dot, if any, covered the pixel last.
// The dot a slow run drew last over the pixel before it paused, when that
// is not yet the run's last one, is where the run stands.
PixelWorking frostedGlassWorking(const WorkingAt &at)
{
    PixelWorking working = at.blank();
    const RunSettings &settings = at.settings;
    const ImageWorkspace &workspace = at.workspace;
    const int x = at.x, y = at.y;
    const std::optional<core::Point> drawnLast = at.stop ? std::optional<core::Point>(at.stop->lastDraw) : std::nullopt;
    const DotLine columns = frostedGlassColumns(settings, workspace), rows = frostedGlassRows(settings, workspace);
    say(working, step::DotCentres{settings.mosaicSize, columns.first, columns.last, rows.last, kFrostedGlassDotWidth});
    const std::optional<core::Point> dot = drawnLast ? drawnLast : lastDotOver(settings, workspace, x, y);
    if (!dot) {
        say(working, step::NoDot{});
        return working;
    }
    const core::Point centre = *dot;
    working.source = centre;
    working.reach = {centre};
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                working.reach.push_back(centre + core::Point(dx, dy));
    say(working, step::LastDot{centre}, {centre});
    const AdjustedChannels c = adjustedWorking(settings, workspace, centre.x(), centre.y(), working);
    drawnAs(working, c.packed());
    return working;
}

LoopListing frostedGlassListing()
{
    LoopListing listing;
    listing.lines = {"Picture2.Refresh", GORUNTU_TEXT("PixelWorking", "For x = ilk merkez To genislik Step mozaik"),
                     GORUNTU_TEXT("PixelWorking", "  For y = ilk merkez To yukseklik Step mozaik"), adjustedListingLine(),
                     "    DrawWidth = 3: Picture2.PSet (x, y), RGB(r, g, b)"};
    listing.refreshLine = 0;
    listing.drawLine = 4;
    return listing;
}

// A mosaic of 1 to 4, and the sliders.
void frostedGlassDrawnSettings(RunInputs &inputs, PracticeLevel, PracticeRandom &random)
{
    inputs.mosaicText = std::to_string(random.between(1, 4));
    drawSliders(inputs, random, 4);
}

// Each new try a smaller mosaic.
void frostedGlassSmallerSettings(RunInputs &inputs, PracticeLevel, int attempt)
{
    inputs.mosaicText = std::to_string(std::max(1, int(leadingNumber(inputs.mosaicText)) - attempt));
}
