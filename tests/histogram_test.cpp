// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// What the histograms count beyond the stored channels: black and white over
// the whole picture, the stored values the colour range keeps, the values
// the sliders cut at 0 and 255; and the difference view's picture.

#include "effects/colourrange.h"
#include "effects/difference.h"
#include "effects/histogram.h"
#include "effects_fixtures.h"

#include <gtest/gtest.h>

namespace {

// Channels that reach both ends: 0..255 across, so that a shift cuts some.
PackedColour rampColour(int x, int y)
{
    return packColour((x * 5 + y) % 256, (x * 3 + 2 * y) % 256, (255 - x + y) % 256);
}

struct RangeCase
{
    const char *name;
    int brightness, red, green, blue;
    double lower, upper;
    // The interval expected for red, or {1, 0} for none.
    std::pair<double, double> red_;
};

TEST(Histograms, TheRangeOnTheStoredValuesIsWhatTheTestKeeps)
{
    const RangeCase cases[] = {
        {"brightness +50, [100, 180.5]", 50, 0, 0, 0, 100, 180.5, {50, 130.5}},
        {"no sliders", 0, 0, 0, 0, 64, 128, {64, 128}},
        {"capped at 255 keeps the top", 50, 0, 0, 0, 200, 255, {150, 255}},
        {"floored at 0 keeps the bottom", -40, 0, 0, 0, 0, 30, {0, 70}},
        {"a negative lower bound", 0, -20, 10, 0, -5, 10, {0, 30}},
        {"filters apart", 10, 30, -60, 5, 90, 120, {50, 80}},
        {"bounds crossed", 0, 0, 0, 0, 130, 120, {1, 0}},
        {"above every value", 0, 0, 0, 0, 256, 300, {1, 0}},
        {"between two values", 0, 0, 0, 0, 100.2, 100.8, {1, 0}},
        {"pushed past 255", 255, 0, 0, 0, 10, 100, {1, 0}},
    };
    for (const RangeCase &test : cases) {
        SCOPED_TRACE(test.name);
        RunSettings settings;
        settings.brightness = test.brightness;
        settings.redFilter = test.red;
        settings.greenFilter = test.green;
        settings.blueFilter = test.blue;
        settings.lowerBound = test.lower;
        settings.upperBound = test.upper;
        const std::optional<std::pair<double, double>> red = rangeOnStoredValues(settings, 0);
        if (test.red_.first > test.red_.second)
            EXPECT_FALSE(red);
        else
            EXPECT_EQ(red, std::optional(test.red_));
        // Every stored value of every channel: inside the interval exactly
        // when the range test keeps its adjusted value.
        for (int c = 0; c < 3; ++c) {
            const std::optional<std::pair<double, double>> kept = rangeOnStoredValues(settings, c);
            for (int v = 0; v < 256; ++v) {
                const bool tested = inColourRange(settings, adjustedChannel(settings, kRed + c, v));
                const bool marked = kept && v >= kept->first && v <= kept->second;
                EXPECT_EQ(marked, tested) << "channel " << c << ", value " << v;
            }
        }
    }
}

TEST(Histograms, BlackAndWhiteCountsTheWholePictureNotTheBoxsCorner)
{
    // Larger than the window's 229 x 157 boxes.
    ImportedPicture imported(makePicture(300, 200, rampColour));
    RunInputs inputs;
    inputs.effect = Effect::BlackWhite;
    inputs.brightness = 20;
    inputs.blueFilter = -70;
    const RunSettings settings = runSettings(inputs);
    const ChannelHistograms whole = blackWhiteHistograms(settings, imported.workspace);
    EXPECT_EQ(whole.pixels, 299 * 199);

    // A mean box large enough for the picture shows the same counts ...
    QuietRunWindows large(PictureSurface::kDefaultBackColour, core::Size(304, 204));
    processingRun(inputs, imported.workspace, imported.picture2, large);
    const ChannelHistograms drawn = surfaceHistograms(*large.boxes[1], 299, 199);
    EXPECT_EQ(drawn.pixels, whole.pixels);
    EXPECT_EQ(drawn.counts, whole.counts);
    for (int c = 0; c < 3; ++c)
        EXPECT_DOUBLE_EQ(drawn.mean[std::size_t(c)], whole.mean[std::size_t(c)]);
    // ... and the window's own box only its corner.
    QuietRunWindows window;
    processingRun(inputs, imported.workspace, imported.picture2, window);
    EXPECT_LT(surfaceHistograms(*window.boxes[1], 299, 199).pixels, whole.pixels);
    // Grey: the three channels alike.
    EXPECT_EQ(whole.counts[0], whole.counts[2]);
    EXPECT_EQ(blackWhiteHistograms(settings, ImageWorkspace()).pixels, 0);
}

TEST(Histograms, TheValuesTheSlidersCutAreCountedAndMakeThePositivesEndBars)
{
    ImportedPicture imported(makePicture(120, 90, rampColour));
    const ChannelHistograms stored = workspaceHistograms(imported.workspace);
    for (const EffectDescription &description : effectTable()) {
        SCOPED_TRACE(description.fileWord);
        RunInputs inputs;
        inputs.effect = description.effect;
        inputs.brightness = 50;
        inputs.redFilter = -120;
        inputs.erosionText = "1";
        const RunSettings settings = runSettings(inputs);
        const ClippedValues clipped = clippedBySliders(stored, settings);
        // Counted from the stored values one by one.
        for (int c = 0; c < 3; ++c) {
            int top = 0, bottom = 0;
            for (int x = 1; x <= 119; ++x)
                for (int y = 1; y <= 89; ++y) {
                    const int shifted = imported.workspace.kanal(x, y, kRed + c) + channelShift(settings, kRed + c);
                    top += shifted > 255;
                    bottom += shifted < 0;
                }
            EXPECT_EQ(clipped.atTop[std::size_t(c)], top) << c;
            EXPECT_EQ(clipped.atBottom[std::size_t(c)], bottom) << c;
        }
        EXPECT_GT(clipped.atTop[1], 0);
        EXPECT_GT(clipped.atBottom[0], 0);
        if (!drawsEveryAdjustedColour(description.effect))
            continue;
        // The processed photo holds each adjusted colour where it was: its end bars
        // are the cut values and those that land there exactly.
        QuietRunWindows windows;
        processingRun(inputs, imported.workspace, imported.picture2, windows);
        const ChannelHistograms drawn = surfaceHistograms(imported.picture2, 119, 89);
        for (int c = 0; c < 3; ++c) {
            const int shift = channelShift(settings, kRed + c);
            const auto &counts = stored.counts[std::size_t(c)];
            const int landingOnTop = 255 - shift >= 0 && 255 - shift <= 255 ? counts[std::size_t(255 - shift)] : 0;
            const int landingOnBottom = -shift >= 0 && -shift <= 255 ? counts[std::size_t(-shift)] : 0;
            EXPECT_EQ(drawn.counts[std::size_t(c)][255], clipped.atTop[std::size_t(c)] + landingOnTop) << c;
            EXPECT_EQ(drawn.counts[std::size_t(c)][0], clipped.atBottom[std::size_t(c)] + landingOnBottom) << c;
        }
    }
}

} // namespace

namespace {

TEST(Difference, EachChannelIsHowFarTheProcessedPhotoIsFromTheOriginal)
{
    QImage original(3, 2, QImage::Format_RGB32), processed(4, 3, QImage::Format_RGB32);
    original.fill(qRgb(10, 200, 30));
    processed.fill(qRgb(99, 99, 99));
    processed.setPixel(0, 0, qRgb(10, 200, 30)); // the same: black
    processed.setPixel(1, 0, qRgb(0, 255, 0));
    processed.setPixel(2, 1, qRgb(255, 0, 40));
    const QImage difference = toQImage(differencePicture(toPicture(original), toPicture(processed), toSize(processed.size())));
    ASSERT_EQ(difference.size(), QSize(4, 3));
    const struct
    {
        QPoint at;
        QRgb expected;
    } cases[] = {
        {{0, 0}, qRgb(0, 0, 0)},     {{1, 0}, qRgb(10, 55, 30)}, {{2, 1}, qRgb(245, 200, 10)},
        {{1, 1}, qRgb(89, 101, 69)}, {{3, 0}, qRgb(0, 0, 0)},    {{0, 2}, qRgb(0, 0, 0)}, // no original there
    };
    for (const auto &test : cases)
        EXPECT_EQ(difference.pixel(test.at), test.expected) << test.at.x() << ", " << test.at.y();
    // A negative undone by a second one: no difference anywhere.
    QImage negative = original;
    negative.invertPixels();
    negative.invertPixels();
    const QImage none = toQImage(differencePicture(toPicture(original), toPicture(negative), toSize(original.size())));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(none.pixel(x, y), qRgb(0, 0, 0));
}

} // namespace
