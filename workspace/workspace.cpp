#include "workspace/workspace.h"

ImageWorkspace::ImageWorkspace()
    : renk_(std::size_t(kSize) * kSize, 0), kanal_(std::size_t(kSize) * kSize * kPlanes, 0)
{
}
