// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "batch/worksheet.h"
#include "effects/laboratory.h"

// A worksheet of the laboratory: the picture, the noisy picture when noise
// is asked for, the grid (and the second one) drawn as a table of its
// weights, and the result, side by side, so that a class can compare grids
// on paper.
std::vector<SheetPicture> laboratorySheetPictures(const QImage &picture, const LaboratoryRun &run);

// A grid's weights drawn as a table about `side` pixels square (at least
// 44 pixels a cell), for the sheet beside a picture of that size.
QImage gridPicture(const LaboratoryGrid &grid, int side);
