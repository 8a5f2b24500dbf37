// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/lenssquare.h"

#include "effects/laboratory.h"
#include "surface/picturesurface.h"
#include "workspace/workspace.h"

#include <algorithm>
#include <cstdlib>

namespace {

PackedColour workspaceColour(const ImageWorkspace &workspace, core::Point p)
{
    return packColour(workspace.kanal(p.x(), p.y(), kRed), workspace.kanal(p.x(), p.y(), kGreen), workspace.kanal(p.x(), p.y(), kBlue));
}

// What the run reads at `p`.
void before(LensSquareCell &cell, core::Point centre, core::Point p, const LensSquareSources &sources)
{
    const ImageWorkspace &workspace = *sources.workspace;
    // A slow import has captured the pixels before its own, in its order.
    const bool reached = sources.importPass == 2
                         || (sources.importPass == 1 && (p.x() < centre.x() || (p.x() == centre.x() && p.y() <= centre.y())));
    if (sources.importPass != 0 && !reached) {
        if (const PackedColour c = sources.original->Point(p.x(), p.y()); c != kNoPixel) {
            cell.before = LensSquareCell::Before::NotCaptured;
            cell.beforeColour = c;
        }
    } else if (sources.imported) {
        // The workspace's cell, of this picture only where the import captured it.
        if (ImageWorkspace::inBounds(p.x(), p.y())) {
            cell.before = workspace.captured(p.x(), p.y()) ? LensSquareCell::Before::Captured : LensSquareCell::Before::NotCaptured;
            cell.beforeColour = workspaceColour(workspace, p);
        }
        if (const LaboratoryPicture *picture = sources.laboratoryPicture; picture && picture->holds(p.x(), p.y()))
            cell.beforeColour = packColour(picture->value(p.x(), p.y(), 0), picture->value(p.x(), p.y(), 1),
                                           picture->value(p.x(), p.y(), 2));
    } else if (const PackedColour c = sources.original->Point(p.x(), p.y()); c != kNoPixel) {
        cell.before = LensSquareCell::Before::NotCaptured;
        cell.beforeColour = c;
    }
}

} // namespace

LensSquare lensSquare(core::Point centre, const LensSquareSources &sources)
{
    LensSquare grid;
    // The square covers the working's reach, within the widest the lens
    // shows; a flip's source is drawn with its arrow, at the edge when beyond it.
    if (sources.reach)
        for (const core::Point p : *sources.reach) {
            if (sources.arrowFrom && p == *sources.arrowFrom)
                continue;
            const int distance = std::max(std::abs(p.x() - centre.x()), std::abs(p.y() - centre.y()));
            grid.radius = std::max(grid.radius, std::min(distance, kLensWidestRadius));
            grid.reachBeyond = grid.reachBeyond || distance > kLensWidestRadius;
        }
    const int radius = grid.radius;
    grid.cells.reserve(std::size_t(2 * radius + 1) * std::size_t(2 * radius + 1));
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const core::Point p = centre + core::Point(dx, dy);
            LensSquareCell cell;
            before(cell, centre, p, sources);
            if (const PackedColour c = sources.processed->Point(p.x(), p.y()); c != kNoPixel)
                cell.after = c;
            if (sources.reach)
                cell.inReach = std::find(sources.reach->begin(), sources.reach->end(), p) != sources.reach->end();
            grid.cells.push_back(cell);
        }
    if (sources.arrowFrom) {
        grid.arrowOffset = *sources.arrowFrom - centre;
        grid.arrowColour = workspaceColour(*sources.workspace, *sources.arrowFrom);
    }
    return grid;
}
