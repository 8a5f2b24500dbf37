// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// The lens's square of cells around a pinned pixel, as data: for each cell
// the value the run reads (the workspace's, the laboratory's picture, or
// the box's where nothing is captured yet), what the processed box shows,
// and whether the pixel's working reads it. One model for an effect's
// working and the laboratory's: both give the cells they read and, for a
// flip, the pixel the colour comes from. The window draws it and works
// nothing out.

#include "core/geometry.h"
#include "surface/packedcolour.h"

#include <cstdint>
#include <optional>
#include <vector>

class ImageWorkspace;
class LaboratoryPicture;
class PictureSurface;

// The widest the square reaches from its centre: 7 × 7 cells, erosion's
// cross at depth 3.
inline constexpr int kLensWidestRadius = 3;
// The narrowest: 5 × 5 cells, whatever the working reads.
inline constexpr int kLensNarrowestRadius = 2;

struct LensSquareCell
{
    // What the run reads there: a cell the import captured, a colour not
    // captured (yet), or nothing at all.
    enum class Before : std::uint8_t { Captured, NotCaptured, Outside };
    Before before = Before::Outside;
    PackedColour beforeColour = 0;
    // What the processed box shows there, when the cell lies in it.
    std::optional<PackedColour> after;
    // The pixel's working reads the cell.
    bool inReach = false;
    friend bool operator==(const LensSquareCell &, const LensSquareCell &) = default;
};

struct LensSquare
{
    int radius = kLensNarrowestRadius;
    // The working reads past the widest square.
    bool reachBeyond = false;
    // Row by row from the top (dy = -radius), each left to right.
    std::vector<LensSquareCell> cells;
    const LensSquareCell &cell(int dx, int dy) const
    {
        const int side = 2 * radius + 1;
        return cells[std::size_t((dy + radius) * side + (dx + radius))];
    }
    // A flip: the pixel the centre's colour comes from, as an offset from
    // the centre, and its colour in the workspace.
    std::optional<core::Point> arrowOffset;
    PackedColour arrowColour = 0;
};

struct LensSquareSources
{
    const PictureSurface *original = nullptr;  // the picture's box
    const PictureSurface *processed = nullptr; // the processed photo
    const ImageWorkspace *workspace = nullptr;
    // The workspace holds the picture in the box (it was imported).
    bool imported = false;
    // A slow import under way at the centre: 1 the capture, 2 the split; 0 none.
    int importPass = 0;
    // The cells the pixel's working reads (an effect's or the laboratory's);
    // none when nothing was worked out.
    const std::vector<core::Point> *reach = nullptr;
    // A flip: the pixel the colour comes from; drawn by its arrow, it does
    // not widen the square.
    std::optional<core::Point> arrowFrom;
    // The laboratory's picture it read (noisy, perhaps): its values are
    // what its run read, where it holds them.
    const LaboratoryPicture *laboratoryPicture = nullptr;
};

LensSquare lensSquare(core::Point centre, const LensSquareSources &sources);
