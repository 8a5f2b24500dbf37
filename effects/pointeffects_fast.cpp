// The fast path of the four point effects, proven equal to their rules by
// the effect and reference tests.

#include "effects/pointeffects.h"

#include "effects/wholeextent.h"

namespace {

// The adjusted colour of a cell's stored planes, as a QImage pixel.
QRgb adjustedPixel(const std::int32_t *planes, const int shift[4])
{
    return toQRgb(packColour(clampedChannel(planes[kRed] + shift[kRed]), clampedChannel(planes[kGreen] + shift[kGreen]),
                             clampedChannel(planes[kBlue] + shift[kBlue])));
}

} // namespace

bool pointEffectFast(Effect effect, const RunSettings &settings, const ImageWorkspace &workspace, PictureSurface &picture2)
{
    // A recorded run is drawn by the rule, pixel by pixel.
    const std::optional<WholeExtent> extent = wholeExtent(workspace);
    if (!extent || picture2.recording())
        return false;
    const int lastX = extent->lastX, lastY = extent->lastY;
    // Every column drawn into (0..lastX) must lie in the box, rows 0..lastY.
    if (!picture2.columnForDrawing(0, lastY) || !picture2.columnForDrawing(lastX, lastY))
        return false;
    const int shift[4] = {0, channelShift(settings, kRed), channelShift(settings, kGreen), channelShift(settings, kBlue)};
    const qsizetype stride = picture2.pixelStride();
    constexpr int kStep = ImageWorkspace::kPlanes;
    for (int x = 1; x <= lastX; ++x) {
        const std::int32_t *planes = workspace.kanalColumn(x);
        // Mirror draws column x at genislik - x; the others at x.
        QRgb *column = picture2.columnForDrawing(effect == Effect::Mirror ? lastX - x : x, lastY);
        switch (effect) {
        case Effect::Positive: // in place
            for (int y = 1; y <= lastY; ++y)
                column[y * stride] = adjustedPixel(planes + kStep * y, shift);
            break;
        case Effect::Negative: { // 16777215 - renk, as renk is stored
            for (int y = 1; y <= lastY; ++y)
                column[y * stride] = toQRgb(16777215 - workspace.renk(x, y));
            break;
        }
        case Effect::UpsideDown: // row y at yukseklik - y
            for (int y = 1; y <= lastY; ++y)
                column[(lastY - y) * stride] = adjustedPixel(planes + kStep * y, shift);
            break;
        case Effect::Mirror:
            for (int y = 1; y <= lastY; ++y)
                column[y * stride] = adjustedPixel(planes + kStep * y, shift);
            break;
        default:
            return false;
        }
    }
    return true;
}
