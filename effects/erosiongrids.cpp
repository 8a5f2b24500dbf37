// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/erosiongrids.h"

#include <cstddef>
#include <cstdlib>
#include <new>

// calloc rather than a filled vector: fresh zeroed pages from the system
// cost nothing until erosion touches them.
ErosionGrids::ErosionGrids()
    : cells_(static_cast<Cells *>(std::calloc(std::size_t(ImageWorkspace::kSize) * ImageWorkspace::kSize, sizeof(Cells))))
{
    if (!cells_)
        throw std::bad_alloc();
}

void ErosionGrids::Free::operator()(Cells *cells) const
{
    std::free(cells);
}
