// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "workspace/workspace.h"

#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// Fresh memory from the system is zero already, so nothing has to write the
// zeros, and the cells of columns a small picture never reaches are not even
// mapped. On Linux the cells are mapped on their own and asked for in pages
// of 2 MB where the system allows it: the four megabytes of `kanal` then come
// in two page faults instead of a thousand, which is most of what a new
// workspace costs.
ImageWorkspace::Cells ImageWorkspace::zeroedCells(std::size_t count)
{
    const std::size_t bytes = count * sizeof(std::int32_t);
#if defined(__linux__)
    void *mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
    madvise(mapped, bytes, MADV_HUGEPAGE); // a hint: without it, ordinary pages
#endif
    return Cells(static_cast<std::int32_t *>(mapped), Free{bytes});
#else
    auto *cells = static_cast<std::int32_t *>(std::calloc(count, sizeof(std::int32_t)));
    if (!cells)
        throw std::bad_alloc();
    return Cells(cells, Free{bytes});
#endif
}

void ImageWorkspace::Free::operator()(std::int32_t *cells) const
{
#if defined(__linux__)
    munmap(cells, bytes);
#else
    std::free(cells);
#endif
}

ImageWorkspace::ImageWorkspace() : renk_(zeroedCells(std::size_t(kSize) * kSize)), kanal_(zeroedCells(std::size_t(kSize) * kSize * kPlanes))
{}
