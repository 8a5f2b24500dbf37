#include "workspace/workspace.h"

#include <new>

ImageWorkspace::Cells ImageWorkspace::zeroedCells(std::size_t count)
{
    auto *cells = static_cast<std::int32_t *>(std::calloc(count, sizeof(std::int32_t)));
    if (!cells)
        throw std::bad_alloc();
    return Cells(cells);
}

ImageWorkspace::ImageWorkspace()
    : renk_(zeroedCells(std::size_t(kSize) * kSize)), kanal_(zeroedCells(std::size_t(kSize) * kSize * kPlanes))
{
}
