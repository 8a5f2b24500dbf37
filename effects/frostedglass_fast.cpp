// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The fast path of "Buzlu cam", beside its rule in frostedglass.cpp and
// proven equal to it by the effect and reference tests.

#include "effects/fastextent.h"
#include "effects/frostedglass.h"

bool frostedGlassFast(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    const std::optional<WholeExtent> extent = fastExtent(workspace, {picture2});
    if (!extent)
        return false;
    PictureSurface &box = *picture2.columns();
    core::Pixel *const origin = box.columnForDrawing(0, extent->lastY);
    if (!origin)
        return false;
    box.Refresh();
    const std::ptrdiff_t stride = box.pixelStride();
    // Centres from a + 1 to a before the last column and row: a dot of three
    // reaches from 1 at the least to the last column and row at the most.
    const DotLine columns = frostedGlassColumns(settings, workspace);
    const DotLine rows = frostedGlassRows(settings, workspace);
    for (int x = columns.first; x <= columns.last; x += columns.step)
        for (int y = rows.first; y <= rows.last; y += rows.step) {
            const core::Pixel colour = toPixel(adjustedColour(settings, workspace, x, y));
            core::Pixel *line = origin + std::ptrdiff_t(y - 1) * stride + (x - 1);
            for (int row = 0; row < kFrostedGlassDotWidth; ++row, line += stride)
                line[0] = line[1] = line[2] = colour;
        }
    return true;
}
