// The fast path of "Siyah / Beyaz", beside its rule in blackwhite.cpp and
// proven equal to it by the effect and reference tests: each column's stored
// planes are reached once, and each box's column is written straight, as far
// down as the box reaches.

#include "effects/blackwhite.h"
#include "effects/rounding.h"
#include "effects/wholeextent.h"

#include <algorithm>

bool blackWhiteFast(const RunSettings &settings, const ImageWorkspace &workspace, const BlackWhiteBoxes &boxes)
{
    const std::optional<WholeExtent> extent = wholeExtent(workspace);
    if (!extent)
        return false;
    // A recorded run is drawn by the rule, pixel by pixel.
    for (const PictureSurface *box : boxes)
        if (!box || box->DrawWidth() != 1 || box->recording())
            return false;
    const int lastX = extent->lastX, lastY = extent->lastY;
    const int shift[4] = {0, channelShift(settings, kRed), channelShift(settings, kGreen), channelShift(settings, kBlue)};
    constexpr int kStep = ImageWorkspace::kPlanes;
    for (int x = 1; x <= lastX; ++x) {
        // Each box's column, the last row of it the run reaches; none where the box ends before x.
        QRgb *columns[5];
        int lastRows[5];
        qsizetype strides[5];
        for (int b = 0; b < 5; ++b) {
            lastRows[b] = std::min(lastY, int(boxes[b]->ScaleHeight()) - 1);
            columns[b] = lastRows[b] >= 1 ? boxes[b]->columnForDrawing(x, lastRows[b]) : nullptr;
            strides[b] = boxes[b]->pixelStride();
        }
        const std::int32_t *planes = workspace.kanalColumn(x);
        for (int y = 1; y <= lastY; ++y) {
            const std::int32_t *cell = planes + kStep * y;
            const int r = clampedChannel(cell[kRed] + shift[kRed]);
            const int g = clampedChannel(cell[kGreen] + shift[kGreen]);
            const int b = clampedChannel(cell[kBlue] + shift[kBlue]);
            const int mean = meanOfThree(r, g, b);
            const QRgb shown[5] = {toQRgb(workspace.renk(x, y)), toQRgb(packColour(mean, mean, mean)),
                                   toQRgb(packColour(r, r, r)), toQRgb(packColour(g, g, g)), toQRgb(packColour(b, b, b))};
            for (int k = 0; k < 5; ++k)
                if (columns[k] && y <= lastRows[k])
                    columns[k][y * strides[k]] = shown[k];
        }
    }
    return true;
}
