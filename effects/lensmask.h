// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/working.h"

#include "core/geometry.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// What the lens draws over its grid for a working, one channel (0 red,
// 1 green, 2 blue) and, for erosion, one pass (1 on; 0 the last): the
// cells the rule reads with a short note each (a weight and a product, a
// value read), how each is read, and a line under the grid. Its numbers are
// the working's; the lens draws it and works nothing out.
struct MaskCell
{
    enum class Role : std::uint8_t { Read, Footprint, Source, Renewed };
    core::Point at;
    Role role = Role::Read;
    QString note;
};
struct LensMask
{
    std::vector<MaskCell> cells;
    // Under the grid: the sum, the mean, the test, in one line or two.
    QString caption;
    // Edge lines' strength, with its threshold: drawn as a bar.
    std::optional<int> strength;
    int threshold = 75;
    // Upside down and mirror: the pixel the colour comes from.
    std::optional<core::Point> arrowFrom;
    // Erosion: the passes there are, and the one shown.
    int passes = 0, pass = 0;
    // A depth with a fraction may draw the pixel more than once in a pass:
    // `passes` and `pass` count its draws then, not the run's passes.
    bool countsDraws = false;
};
LensMask lensMask(const PixelWorking &working, int channel, int pass = 0);
