// The fast paths of the four point effects, beside their rules in
// pointeffects.cpp and proven equal to them by the effect and reference
// tests: each column's stored planes are reached once and each drawn column
// is written straight, the box holding the whole extent.

#include "effects/pointeffects.h"

#include "effects/fastextent.h"

namespace {

// What the sliders add to each plane, plane 0 (never used) included.
struct PlaneShift
{
    int plane[ImageWorkspace::kPlanes];
};
PlaneShift planeShift(const RunSettings &settings)
{
    return {{0, channelShift(settings, kRed), channelShift(settings, kGreen), channelShift(settings, kBlue)}};
}

// The adjusted colour of a cell's stored planes, as a QImage pixel.
QRgb adjustedPixel(const std::int32_t *planes, const PlaneShift &shift)
{
    return toQRgb(packColour(clampedChannel(planes[kRed] + shift.plane[kRed]),
                             clampedChannel(planes[kGreen] + shift.plane[kGreen]),
                             clampedChannel(planes[kBlue] + shift.plane[kBlue])));
}

constexpr int kStep = ImageWorkspace::kPlanes;

} // namespace

bool positiveFast(const RunSettings &settings, const ImageWorkspace &workspace, PictureSurface &picture2)
{
    const std::optional<WholeExtent> extent = fastExtent(workspace, {&picture2});
    if (!extent)
        return false;
    const PlaneShift shift = planeShift(settings);
    const qsizetype stride = picture2.pixelStride();
    for (int x = 1; x <= extent->lastX; ++x) {
        const std::int32_t *planes = workspace.kanalColumn(x);
        QRgb *column = picture2.columnForDrawing(x, extent->lastY);
        for (int y = 1; y <= extent->lastY; ++y)
            column[y * stride] = adjustedPixel(planes + kStep * y, shift);
    }
    return true;
}

bool negativeFast(const ImageWorkspace &workspace, PictureSurface &picture2)
{
    const std::optional<WholeExtent> extent = fastExtent(workspace, {&picture2});
    if (!extent)
        return false;
    const qsizetype stride = picture2.pixelStride();
    for (int x = 1; x <= extent->lastX; ++x) {
        // The stored colours, renk as the import left it.
        const std::int32_t *renk = workspace.renkColumn(x);
        QRgb *column = picture2.columnForDrawing(x, extent->lastY);
        for (int y = 1; y <= extent->lastY; ++y)
            column[y * stride] = toQRgb(negativeColour(renk[y]));
    }
    return true;
}

bool upsideDownFast(const RunSettings &settings, const ImageWorkspace &workspace, PictureSurface &picture2)
{
    const std::optional<WholeExtent> extent = fastExtent(workspace, {&picture2});
    if (!extent)
        return false;
    const PlaneShift shift = planeShift(settings);
    const qsizetype stride = picture2.pixelStride();
    const int lastY = extent->lastY;
    for (int x = 1; x <= extent->lastX; ++x) {
        const std::int32_t *planes = workspace.kanalColumn(x);
        QRgb *column = picture2.columnForDrawing(x, lastY);
        // Row y at row yukseklik - y.
        for (int y = 1; y <= lastY; ++y)
            column[(lastY - y) * stride] = adjustedPixel(planes + kStep * y, shift);
    }
    return true;
}

bool mirrorFast(const RunSettings &settings, const ImageWorkspace &workspace, PictureSurface &picture2)
{
    const std::optional<WholeExtent> extent = fastExtent(workspace, {&picture2});
    if (!extent)
        return false;
    const PlaneShift shift = planeShift(settings);
    const qsizetype stride = picture2.pixelStride();
    const int lastX = extent->lastX;
    for (int x = 1; x <= lastX; ++x) {
        const std::int32_t *planes = workspace.kanalColumn(x);
        // Column x at column genislik - x.
        QRgb *column = picture2.columnForDrawing(lastX - x, extent->lastY);
        for (int y = 1; y <= extent->lastY; ++y)
            column[y * stride] = adjustedPixel(planes + kStep * y, shift);
    }
    return true;
}
