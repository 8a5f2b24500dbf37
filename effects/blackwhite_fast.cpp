// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The fast path of "Siyah / Beyaz", beside its rule in blackwhite.cpp and
// proven equal to it by the effect and reference tests.

#include "effects/blackwhite.h"
#include "effects/fastextent.h"

#include <algorithm>

bool blackWhiteFast(const RunSettings &settings, const ImageWorkspace &workspace, const BlackWhiteTargets &boxes)
{
    const std::optional<WholeExtent> extent = fastExtent(workspace, {boxes[0], boxes[1], boxes[2], boxes[3], boxes[4]},
                                                         BoxReach::ClippedToEachBox);
    if (!extent)
        return false;
    // The boxes are smaller than the largest picture, and PSet draws nothing
    // past their edges: the columns and rows beyond the widest and tallest
    // box are passed over, as nothing of them would show.
    int lastX = 0, lastY = 0;
    for (const DrawTarget &target : boxes) {
        const PictureSurface &box = *target.columns();
        const int lastRow = std::min(extent->lastY, int(box.ScaleHeight()) - 1);
        if (lastRow < 1)
            continue;
        lastX = std::max(lastX, std::min(extent->lastX, int(box.ScaleWidth()) - 1));
        lastY = std::max(lastY, lastRow);
    }
    const int shift[4] = {0, channelShift(settings, kRed), channelShift(settings, kGreen), channelShift(settings, kBlue)};
    constexpr int kStep = ImageWorkspace::kPlanes;
    for (int x = 1; x <= lastX; ++x) {
        // Each box's column, the last row of it the run reaches; none where the box ends before x.
        core::Pixel *columns[5];
        int lastRows[5];
        std::ptrdiff_t strides[5];
        for (int b = 0; b < 5; ++b) {
            PictureSurface &box = *boxes[b].columns();
            lastRows[b] = std::min(extent->lastY, int(box.ScaleHeight()) - 1);
            columns[b] = lastRows[b] >= 1 ? box.columnForDrawing(x, lastRows[b]) : nullptr;
            strides[b] = box.pixelStride();
        }
        const std::int32_t *planes = workspace.kanalColumn(x);
        const std::int32_t *renk = workspace.renkColumn(x);
        for (int y = 1; y <= lastY; ++y) {
            const std::int32_t *cell = planes + kStep * y;
            const AdjustedChannels adjusted{clampedChannel(cell[kRed] + shift[kRed]), clampedChannel(cell[kGreen] + shift[kGreen]),
                                            clampedChannel(cell[kBlue] + shift[kBlue])};
            const BlackWhitePixel pixel = blackWhitePixel(renk[y], adjusted);
            for (int k = 0; k < 5; ++k)
                if (columns[k] && y <= lastRows[k])
                    columns[k][y * strides[k]] = toPixel(pixel.shown[k]);
        }
    }
    return true;
}
