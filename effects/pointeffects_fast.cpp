// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The fast paths of the four point effects, beside their rules in
// pointeffects.cpp and proven equal to them by the effect and reference
// tests: each column's stored planes are reached once and each drawn column
// is written straight, the box holding the whole extent.

#include "effects/pointeffects.h"

#include "effects/fastextent.h"

namespace {

// The adjusted value of every stored channel value 0..255, already in its
// place in a picture pixel: a look-up in place of an add, a cap and a floor.
struct AdjustedParts
{
    core::Pixel red[256], green[256], blue[256];
    int shift[ImageWorkspace::kPlanes];
};
AdjustedParts adjustedParts(const RunSettings &settings)
{
    AdjustedParts parts;
    parts.shift[0] = 0;
    for (int c = kRed; c <= kBlue; ++c)
        parts.shift[c] = channelShift(settings, c);
    for (int v = 0; v < 256; ++v) {
        parts.red[v] = core::Pixel(clampedChannel(v + parts.shift[kRed])) << 16;
        parts.green[v] = core::Pixel(clampedChannel(v + parts.shift[kGreen])) << 8;
        parts.blue[v] = core::Pixel(clampedChannel(v + parts.shift[kBlue]));
    }
    return parts;
}

// The adjusted colour of a cell's stored planes, as a picture pixel. The
// import stores values 0..255; any other is worked out as the rule does.
core::Pixel adjustedPixel(const std::int32_t *planes, const AdjustedParts &parts)
{
    const std::int32_t r = planes[kRed], g = planes[kGreen], b = planes[kBlue];
    if ((unsigned(r) | unsigned(g) | unsigned(b)) > 255u)
        return core::opaquePixel(clampedChannel(r + parts.shift[kRed]), clampedChannel(g + parts.shift[kGreen]),
                                 clampedChannel(b + parts.shift[kBlue]));
    return 0xFF000000u | parts.red[r] | parts.green[g] | parts.blue[b];
}

constexpr int kStep = ImageWorkspace::kPlanes;

} // namespace

bool positiveFast(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    const std::optional<WholeExtent> extent = fastExtent(workspace, {picture2});
    if (!extent)
        return false;
    const AdjustedParts parts = adjustedParts(settings);
    PictureSurface &box = *picture2.columns();
    const std::ptrdiff_t stride = box.pixelStride();
    for (int x = 1; x <= extent->lastX; ++x) {
        const std::int32_t *planes = workspace.kanalColumn(x);
        core::Pixel *column = box.columnForDrawing(x, extent->lastY);
        for (int y = 1; y <= extent->lastY; ++y)
            column[y * stride] = adjustedPixel(planes + kStep * y, parts);
    }
    return true;
}

bool negativeFast(const ImageWorkspace &workspace, DrawTarget picture2)
{
    const std::optional<WholeExtent> extent = fastExtent(workspace, {picture2});
    if (!extent)
        return false;
    PictureSurface &box = *picture2.columns();
    const std::ptrdiff_t stride = box.pixelStride();
    for (int x = 1; x <= extent->lastX; ++x) {
        // The stored colours, renk as the import left it.
        const std::int32_t *renk = workspace.renkColumn(x);
        core::Pixel *column = box.columnForDrawing(x, extent->lastY);
        for (int y = 1; y <= extent->lastY; ++y)
            column[y * stride] = toPixel(negativeColour(renk[y]));
    }
    return true;
}

bool upsideDownFast(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    const std::optional<WholeExtent> extent = fastExtent(workspace, {picture2});
    if (!extent)
        return false;
    const AdjustedParts parts = adjustedParts(settings);
    PictureSurface &box = *picture2.columns();
    const std::ptrdiff_t stride = box.pixelStride();
    const int lastY = extent->lastY;
    for (int x = 1; x <= extent->lastX; ++x) {
        const std::int32_t *planes = workspace.kanalColumn(x);
        core::Pixel *column = box.columnForDrawing(x, lastY);
        // Row y at row yukseklik - y.
        for (int y = 1; y <= lastY; ++y)
            column[(lastY - y) * stride] = adjustedPixel(planes + kStep * y, parts);
    }
    return true;
}

bool mirrorFast(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    const std::optional<WholeExtent> extent = fastExtent(workspace, {picture2});
    if (!extent)
        return false;
    const AdjustedParts parts = adjustedParts(settings);
    PictureSurface &box = *picture2.columns();
    const std::ptrdiff_t stride = box.pixelStride();
    const int lastX = extent->lastX;
    for (int x = 1; x <= lastX; ++x) {
        const std::int32_t *planes = workspace.kanalColumn(x);
        // Column x at column genislik - x.
        core::Pixel *column = box.columnForDrawing(lastX - x, extent->lastY);
        for (int y = 1; y <= extent->lastY; ++y)
            column[y * stride] = adjustedPixel(planes + kStep * y, parts);
    }
    return true;
}
