// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The fast path of "Renk aralığı", beside its rule in colourrange.cpp and
// proven equal to it by the effect tests: each column's stored planes are
// reached once and each drawn column is written straight, the box holding
// the whole extent.

#include "effects/colourrange.h"

#include "effects/fastextent.h"
#include "workspace/vectorstate.h"

namespace {

// Set in a part when the adjusted channel lies within the bounds; below
// a pixel's alpha, above its colour.
constexpr core::Pixel kInside = 0x01000000u;

// For every stored channel value 0..255: its adjusted value in its place in
// a picture pixel, and kInside when that adjusted value lies in the range.
struct RangeParts
{
    core::Pixel red[256], green[256], blue[256];
};
RangeParts rangeParts(const RunSettings &settings)
{
    RangeParts parts;
    core::Pixel *planes[] = {parts.red, parts.green, parts.blue};
    const int places[] = {16, 8, 0};
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v) {
            const int adjusted = adjustedChannel(settings, kRed + c, v);
            planes[c][v] = core::Pixel(adjusted) << places[c] | (inColourRange(settings, adjusted) ? kInside : 0);
        }
    return parts;
}

constexpr int kStep = ImageWorkspace::kPlanes;

} // namespace

bool colourRangeFast(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    const std::optional<WholeExtent> extent = fastExtent(workspace, {picture2});
    if (!extent)
        return false;
    picture2.Refresh();
    // The refresh paints the box, and in the window Qt repaints it: what
    // that leaves in the vector registers must not slow the loop below.
    clearVectorState();
    const RangeParts parts = rangeParts(settings);
    const core::Pixel white = toPixel(kWhite);
    PictureSurface &box = *picture2.columns();
    const std::ptrdiff_t stride = box.pixelStride();
    for (int x = 1; x <= extent->lastX; ++x) {
        const std::int32_t *planes = workspace.kanalColumn(x);
        core::Pixel *column = box.columnForDrawing(x, extent->lastY);
        for (int y = 1; y <= extent->lastY; ++y) {
            const std::int32_t *cell = planes + kStep * y;
            const std::int32_t r = cell[kRed], g = cell[kGreen], b = cell[kBlue];
            // The import stores values 0..255; any other is judged as the rule judges it.
            if ((unsigned(r) | unsigned(g) | unsigned(b)) > 255u) {
                column[y * stride] = toPixel(colourRangePixel(settings, adjustedChannels(settings, workspace, x, y)).colour());
                continue;
            }
            const core::Pixel pixel = parts.red[r] | parts.green[g] | parts.blue[b];
            column[y * stride] = pixel & kInside ? 0xFF000000u | (pixel & 0x00FFFFFFu) : white;
        }
    }
    return true;
}
