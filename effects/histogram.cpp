// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/histogram.h"

#include "effects/fastextent.h"
#include "effects/rounding.h"

#include <algorithm>
#include <cmath>

namespace {

// Means come from the counts rather than from the pixels again: value times count, summed, over
// the number of pixels. Counts 1 at 10 and 1 at 20 give 30 / 2 = 15. Callers must set `pixels`
// first.
void takeMeans(ChannelHistograms &histograms)
{
    // An empty histogram keeps its means of 0; dividing here would give 0.0 / 0, not a number.
    if (histograms.pixels == 0)
        return;
    for (int c = 0; c < 3; ++c) {
        // Wide because 255 times the pixel count passes a 32-bit int from about 8.4 million pixels
        // on.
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
    // Each pixel added one to each channel, so this equals the sum of any channel's counts, which
    // the means rely on.
    histograms.pixels = extent->lastX * extent->lastY;
    takeMeans(histograms);
    return histograms;
}

ChannelHistograms surfaceHistograms(const PictureSurface &surface, int lastX, int lastY)
{
    ChannelHistograms histograms;
    // Coordinates start at 0, so a box 100 wide ends at x = 99; a larger request is cut to that
    // before rows are read.
    lastX = std::min(lastX, int(surface.ScaleWidth()) - 1);
    lastY = std::min(lastY, int(surface.ScaleHeight()) - 1);
    if (lastX < 1 || lastY < 1)
        return histograms;
    const core::Picture &shown = surface.shownImage();
    for (int y = 1; y <= lastY; ++y) {
        const core::Pixel *line = shown.row(y);
        for (int x = 1; x <= lastX; ++x) {
            const core::Pixel pixel = line[x];
            ++histograms.counts[0][core::redOfPixel(pixel)];
            ++histograms.counts[1][core::greenOfPixel(pixel)];
            ++histograms.counts[2][core::blueOfPixel(pixel)];
        }
    }
    histograms.pixels = lastX * lastY;
    takeMeans(histograms);
    return histograms;
}

ChannelHistograms blackWhiteHistograms(const RunSettings &settings, const ImageWorkspace &workspace)
{
    ChannelHistograms histograms;
    const std::optional<WholeExtent> extent = wholeExtent(workspace);
    if (!extent)
        return histograms;
    // Each adjusted channel looked up once per stored value.
    std::array<std::array<int, 256>, 3> adjusted;
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v)
            adjusted[std::size_t(c)][std::size_t(v)] = adjustedChannel(settings, kRed + c, v);
    // One count serves for all three channels, since a grey pixel has equal red, green and blue.
    std::array<int, 256> grey{};
    for (int x = 1; x <= extent->lastX; ++x) {
        const std::int32_t *cells = workspace.kanalColumn(x);
        for (int y = 1; y <= extent->lastY; ++y) {
            const std::int32_t *cell = cells + ImageWorkspace::kPlanes * y;
            const int r = adjusted[0][std::size_t(std::clamp(cell[kRed], 0, 255))];
            const int g = adjusted[1][std::size_t(std::clamp(cell[kGreen], 0, 255))];
            const int b = adjusted[2][std::size_t(std::clamp(cell[kBlue], 0, 255))];
            // The channels are adjusted and capped before the mean is taken; averaging first would
            // give other greys wherever a slider cuts a value.
            ++grey[std::size_t(meanOfThree(r, g, b))];
        }
    }
    histograms.counts = {grey, grey, grey};
    histograms.pixels = extent->lastX * extent->lastY;
    takeMeans(histograms);
    return histograms;
}

std::optional<std::pair<double, double>> rangeOnStoredValues(const RunSettings &settings, int c)
{
    // Adjusted values lie in 0..255 and grow with the stored one: the
    // stored values kept are those between the bounds moved back by the
    // shift, reaching to an end where the cap or the floor keeps them.
    const double lower = settings.lowerBound, upper = settings.upperBound;
    // Must come before the ends are opened below: bounds -20..-5 with a shift of -50 would
    // otherwise give 0..45, though no adjusted value is negative.
    if (lower > upper || upper < 0 || lower > 255)
        return std::nullopt;
    const int shift = channelShift(settings, kRed + c);
    // With bounds 50..200 and a shift of 30, stored 20..170 are kept. A lower bound of 0 or less
    // also keeps the values floored to 0, so the interval starts at 0.
    const double from = lower <= 0 ? 0.0 : lower - shift;
    const double to = upper >= 255 ? 255.0 : upper - shift;
    // Nothing between them, or all of it outside 0..255.
    if (std::ceil(std::max(from, 0.0)) > std::floor(std::min(to, 255.0)))
        return std::nullopt;
    // The ends are neither rounded nor cut to 0..255: bounds 50..200 with a shift of -100 return
    // 150..300.
    return std::pair(from, to);
}

ClippedValues clippedBySliders(const ChannelHistograms &stored, const RunSettings &settings)
{
    ClippedValues clipped;
    for (int c = 0; c < 3; ++c) {
        const int shift = channelShift(settings, kRed + c);
        for (int v = 0; v < 256; ++v) {
            const int count = stored.counts[std::size_t(c)][std::size_t(v)];
            // A sum of exactly 255 or 0 is not cut: with a shift of 30, stored 225 stays out and
            // 226 counts.
            if (v + shift > 255)
                clipped.atTop[std::size_t(c)] += count;
            else if (v + shift < 0)
                clipped.atBottom[std::size_t(c)] += count;
        }
    }
    return clipped;
}

bool drawsEveryAdjustedColour(Effect effect)
{
    return describe(effect).drawsAdjustedColoursInPlace;
}
