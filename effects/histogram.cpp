#include "effects/histogram.h"

#include "effects/fastextent.h"

#include <algorithm>

namespace {

void takeMeans(ChannelHistograms &histograms)
{
    if (histograms.pixels == 0)
        return;
    for (int c = 0; c < 3; ++c) {
        long long sum = 0;
        for (int v = 0; v < 256; ++v)
            sum += static_cast<long long>(v) * histograms.counts[c][v];
        histograms.mean[c] = double(sum) / histograms.pixels;
    }
}

} // namespace

ChannelHistograms workspaceHistograms(const ImageWorkspace &workspace)
{
    ChannelHistograms histograms;
    const std::optional<WholeExtent> extent = wholeExtent(workspace);
    if (!extent)
        return histograms;
    for (int x = 1; x <= extent->lastX; ++x) {
        const std::int32_t *cells = workspace.kanalColumn(x);
        for (int y = 1; y <= extent->lastY; ++y) {
            const std::int32_t *cell = cells + ImageWorkspace::kPlanes * y;
            // The import stores parts of eight digits: 0..255 each.
            for (int c = 0; c < 3; ++c)
                ++histograms.counts[c][std::clamp(cell[kRed + c], 0, 255)];
        }
    }
    histograms.pixels = extent->lastX * extent->lastY;
    takeMeans(histograms);
    return histograms;
}

ChannelHistograms surfaceHistograms(const PictureSurface &surface, int lastX, int lastY)
{
    ChannelHistograms histograms;
    lastX = std::min(lastX, int(surface.ScaleWidth()) - 1);
    lastY = std::min(lastY, int(surface.ScaleHeight()) - 1);
    if (lastX < 1 || lastY < 1)
        return histograms;
    const QImage &shown = surface.shownImage();
    for (int y = 1; y <= lastY; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        for (int x = 1; x <= lastX; ++x) {
            const QRgb pixel = line[x];
            ++histograms.counts[0][qRed(pixel)];
            ++histograms.counts[1][qGreen(pixel)];
            ++histograms.counts[2][qBlue(pixel)];
        }
    }
    histograms.pixels = lastX * lastY;
    takeMeans(histograms);
    return histograms;
}
