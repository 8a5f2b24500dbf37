// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "workspace/workspace.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

// Three grids of 501 x 501 cells, one each for red, green and blue, all 0
// when made. Each erosion run makes them and lets them go.
// The cells of one position lie together, since erosion reads and writes
// the three at once, and a column's positions follow each other.
class ErosionGrids
{
public:
    // The red, green and blue cells of one position, and a spare that stays 0.
    using Cells = std::array<std::int32_t, 4>;

    ErosionGrids();

    static bool inGrids(int x, int y) { return ImageWorkspace::inBounds(x, y); }
    // Cell c (0 red, 1 green, 2 blue) of position (x, y); outside the grids 0.
    std::int32_t cell(int c, int x, int y) const { return inGrids(x, y) ? cells_[index(x, y)][c] : 0; }
    // Outside the grids nothing is written.
    void setCell(int c, int x, int y, std::int32_t value)
    {
        if (inGrids(x, y))
            cells_[index(x, y)][c] = value;
    }
    // The cells of column x, element y those of row y; x must lie in the grids.
    Cells *column(int x) { return cells_.get() + index(x, 0); }

private:
    static std::size_t index(int x, int y) { return std::size_t(x) * ImageWorkspace::kSize + std::size_t(y); }
    struct Free
    {
        void operator()(Cells *cells) const;
    };
    std::unique_ptr<Cells[], Free> cells_;
};
