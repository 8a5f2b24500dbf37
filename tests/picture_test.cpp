// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "corefixtures.h"
#include "core/picture.h"
#include "effects/difference.h"
#include "surface/drawtarget.h"
#include "workspace/pictureimport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// The image core's own pictures and the boxes built on them, without Qt.

namespace {

using core::Picture;
using core::Pixel;

constexpr PackedColour kBack = packColour(0x30, 0x20, 0x10);

// A 1 x 1 picture of `format` whose one pixel is `pixel`.
Picture onePixel(Picture::Format format, Pixel pixel)
{
    Picture picture(1, 1, format);
    picture.setPixel(0, 0, pixel);
    return picture;
}

// What a box with the background kBack shows of a one-pixel picture: the
// fully covered pixel as it is, the uncovered one as the background, the
// alpha byte of an opaque picture never read.
TEST(CorePicture, ABoxShowsCoveredPixelsAndTheBackgroundThroughUncoveredOnes)
{
    const struct
    {
        const char *name;
        Picture::Format format;
        Pixel pixel;
        PackedColour shown;
    } cases[] = {
        {"straight, alpha 255", Picture::Format::Alpha, 0xFFC86432u, packColour(0xC8, 0x64, 0x32)},
        {"straight, alpha 0", Picture::Format::Alpha, 0x00C86432u, kBack},
        {"straight, alpha 0, black", Picture::Format::Alpha, 0x00000000u, kBack},
        {"straight, alpha 0, white", Picture::Format::Alpha, 0x00FFFFFFu, kBack},
        {"premultiplied, alpha 255", Picture::Format::PremultipliedAlpha, 0xFF0A0B0Cu, packColour(0x0A, 0x0B, 0x0C)},
        {"premultiplied, alpha 0", Picture::Format::PremultipliedAlpha, 0x00000000u, kBack},
        {"opaque, alpha byte 255", Picture::Format::Opaque, 0xFF010203u, packColour(1, 2, 3)},
        {"opaque, alpha byte 0", Picture::Format::Opaque, 0x00010203u, packColour(1, 2, 3)},
        // Half covered: 255 * 128 / 255 of its own red, and 127 / 255 of
        // each of the background's channels added, each to the nearest.
        {"straight, alpha 128", Picture::Format::Alpha, 0x80FF0000u, packColour(128 + 0x18, 0x10, 0x08)},
    };
    for (const auto &c : cases) {
        PictureSurface box(3, 2, {true, false, PictureSurface::Border::None}, kBack);
        box.setPicture(onePixel(c.format, c.pixel));
        EXPECT_EQ(box.Point(0, 0), c.shown) << c.name;
        EXPECT_EQ(box.Point(1, 0), kBack) << c.name << ": beside the picture";
        EXPECT_EQ(core::alphaOf(box.shownImage().pixel(0, 0)), 255) << c.name << ": what a box shows is opaque";
        box.PSet(0, 0, packColour(9, 9, 9));
        box.Cls();
        EXPECT_EQ(box.Point(0, 0), c.shown) << c.name << ": after Cls";
    }
}

TEST(CorePicture, MixingByACoverageStaysWithinOneOfTheExactValue)
{
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            const int exact2 = 2 * a * b; // twice a * b, over 2 * 255
            const int mixed = core::multiplyBytes(a, b);
            ASSERT_LE(std::abs(mixed * 510 - exact2), 510) << a << " x " << b;
        }
    // Full coverage keeps a channel, none leaves nothing of it.
    for (int a = 0; a < 256; ++a) {
        EXPECT_EQ(core::multiplyBytes(a, 255), a);
        EXPECT_EQ(core::multiplyBytes(a, 0), 0);
    }
}

TEST(CorePicture, APictureLargerThanTheBoxIsCutAndASmallerOneLeavesTheBackground)
{
    PictureSurface box(4, 3, {true, false, PictureSurface::Border::None}, kBack);
    box.setPicture(pictureOf(6, 2, variedColour));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(box.Point(x, y), y < 2 ? variedColour(x, y) : kBack) << x << ", " << y;
    // With AutoSize the box takes the picture's size, border outside it.
    PictureSurface sized(0, 0, {true, true, PictureSurface::Border::FixedSingle}, kBack);
    sized.setPicture(pictureOf(6, 2, variedColour));
    EXPECT_EQ(sized.shownImage().size(), core::Size(6, 2));
    EXPECT_EQ(sized.Width(), 6.0f + 2 * PictureSurface::kBorderWidth);
    EXPECT_EQ(sized.Point(5, 1), variedColour(5, 1));
}

// A fill reaches every pixel whatever the count: fewer than the pixels
// set one by one, exactly as many, and counts the doubling copies do not
// divide.
TEST(CorePicture, AFillReachesEveryPixel)
{
    const core::Size sizes[] = {{1, 1}, {33, 31}, {32, 32}, {37, 61}, {600, 3}, {1, 2049}};
    for (const core::Size size : sizes) {
        Picture picture(size.width(), size.height(), Picture::Format::Opaque, 0xFF010203u);
        picture.fill(0xFFA0B0C0u);
        int filled = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                filled += picture.pixel(x, y) == 0xFFA0B0C0u;
        EXPECT_EQ(filled, size.width() * size.height()) << size.width() << " x " << size.height();
    }
}

TEST(CorePicture, CopiesAndComparisons)
{
    const Picture picture = pictureOf(3, 2, variedColour);
    // A part reaching outside: the outside pixels are 0.
    const Picture part = picture.copy({1, 1, 3, 2});
    ASSERT_EQ(part.size(), core::Size(3, 2));
    EXPECT_EQ(part.pixel(0, 0), picture.pixel(1, 1));
    EXPECT_EQ(part.pixel(1, 0), picture.pixel(2, 1));
    EXPECT_EQ(part.pixel(2, 0), 0u);
    EXPECT_EQ(part.pixel(0, 1), 0u);
    EXPECT_TRUE(Picture(0, 5).isNull());
    EXPECT_TRUE(Picture(5, -1).isNull());

    // Opaque pictures compare their colours only; pictures with coverage the whole pixel.
    const struct
    {
        const char *name;
        Picture::Format format;
        Pixel a, b;
        bool equal;
    } cases[] = {
        {"opaque, alpha bytes differ", Picture::Format::Opaque, 0xFF102030u, 0x00102030u, true},
        {"opaque, blue differs", Picture::Format::Opaque, 0xFF102030u, 0xFF102031u, false},
        {"straight, alpha differs", Picture::Format::Alpha, 0xFF102030u, 0x00102030u, false},
        {"premultiplied, the same", Picture::Format::PremultipliedAlpha, 0x80102030u, 0x80102030u, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(onePixel(c.format, c.a) == onePixel(c.format, c.b), c.equal) << c.name;
    EXPECT_FALSE(onePixel(Picture::Format::Opaque, 0xFF000000u) == onePixel(Picture::Format::Alpha, 0xFF000000u));
    EXPECT_FALSE(Picture(2, 1) == Picture(1, 2));
}

TEST(CorePicture, ResizingABoxKeepsWhatItShowsAndPaintsTheNewRoom)
{
    PictureSurface box(3, 3, {true, false, PictureSurface::Border::None}, kBack);
    box.setPicture(onePixel(Picture::Format::Alpha, 0x00FFFFFFu));
    box.PSet(2, 2, packColour(1, 2, 3));
    box.setWidth(5);
    EXPECT_EQ(box.Point(2, 2), packColour(1, 2, 3));
    EXPECT_EQ(box.Point(4, 2), kBack);
    EXPECT_EQ(box.Point(0, 0), kBack);
    // A copy draws on pixels of its own.
    PictureSurface copy = box;
    copy.PSet(0, 0, kWhite);
    EXPECT_EQ(box.Point(0, 0), kBack);
    EXPECT_EQ(copy.Point(0, 0), kWhite);
}

// The difference of two pictures: each channel's distance, whichever is
// larger; black where they agree and where the original has no pixel.
TEST(CorePicture, TheDifferenceIsEachChannelsDistanceAndBlackPastTheOriginal)
{
    Picture original(2, 1), processed(3, 2);
    original.fill(core::opaquePixel(10, 200, 30));
    processed.fill(core::opaquePixel(10, 200, 30));
    processed.setPixel(1, 0, core::opaquePixel(0, 255, 31));
    processed.setPixel(2, 0, core::opaquePixel(1, 2, 3));
    const Picture difference = differencePicture(original, processed, processed.size());
    ASSERT_EQ(difference.size(), core::Size(3, 2));
    const struct
    {
        core::Point at;
        Pixel expected;
    } cases[] = {
        {{0, 0}, core::opaquePixel(0, 0, 0)},
        {{1, 0}, core::opaquePixel(10, 55, 1)},
        {{2, 0}, core::opaquePixel(0, 0, 0)}, // no original there
        {{0, 1}, core::opaquePixel(0, 0, 0)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(difference.pixel(c.at), c.expected) << c.at.x() << ", " << c.at.y();
    // The other way round, the same distances.
    EXPECT_EQ(differencePicture(processed, original, original.size()).pixel(1, 0), core::opaquePixel(10, 55, 1));
}

// The window steps, as the import takes them.
struct RecordedWindows : ImportWindowSteps
{
    std::vector<std::string> steps;
    void showMainWindow() override { steps.push_back("show main"); }
    void hideErrorWindow() override { steps.push_back("hide error"); }
    void hideBlackWhiteWindow() override { steps.push_back("hide black and white"); }
    void clearMainWindow() override { steps.push_back("clear main"); }
};

// The import from decoded pixels: a picture made here, shown in the
// original photo's box, into the workspace pixel for pixel.
TEST(CoreImport, ImportsThePixelsOfAPictureItsColumnsAndRowsFromOne)
{
    const struct
    {
        int width, height;
    } sizes[] = {{1, 1}, {2, 3}, {7, 5}, {40, 2}};
    for (const auto size : sizes) {
        PictureSurface picture1(0, 0, {true, true, PictureSurface::Border::FixedSingle});
        picture1.setPicture(pictureOf(size.width, size.height, variedColour));
        PictureSurface picture2 = makeProcessedPhoto();
        picture2.PSet(0, 0, kWhite);
        RecordingProgress progress;
        RecordedWindows windows;
        auto workspace = std::make_unique<ImageWorkspace>();
        const bool stopped = importPixels(picture1, picture2, progress, *workspace, windows);
        const std::string name = std::to_string(size.width) + " x " + std::to_string(size.height);
        EXPECT_FALSE(stopped) << name;
        EXPECT_EQ(workspace->genislik, float(size.width - 1)) << name;
        EXPECT_EQ(workspace->yukseklik, float(size.height - 1)) << name;
        for (int x = 0; x < size.width; ++x)
            for (int y = 0; y < size.height; ++y) {
                const bool inside = x >= 1 && y >= 1;
                const PackedColour colour = inside ? variedColour(x, y) : 0;
                ASSERT_EQ(workspace->renk(x, y), colour) << name << " at " << x << ", " << y;
                ASSERT_EQ(workspace->kanal(x, y, kRed), redOf(colour)) << name;
                ASSERT_EQ(workspace->kanal(x, y, kGreen), greenOf(colour)) << name;
                ASSERT_EQ(workspace->kanal(x, y, kBlue), blueOf(colour)) << name;
            }
        EXPECT_EQ(windows.steps, (std::vector<std::string>{"show main", "hide error", "hide black and white", "clear main"})) << name;
        // The processed photo has the original's outer size and is blank.
        EXPECT_EQ(picture2.Width(), picture1.Width()) << name;
        EXPECT_EQ(picture2.Point(0, 0), picture2.BackColor()) << name;
        EXPECT_FALSE(progress.visible) << name;
    }
}

// A draw kept while slow motion records a run is replayed onto a fresh box
// as it was drawn, wide dots clipped the same way.
TEST(CoreDrawTarget, AKeptRunReplayedDrawsWhatTheRunDrew)
{
    PictureSurface drawn(6, 5, {true, false, PictureSurface::Border::None}, kBack);
    PictureSurface replayed = drawn;
    StepRecord record{{}, 100, false};
    const DrawTarget target(drawn, record, 0);
    target.PSet(1, 1, packColour(10, 20, 30));
    target.setDrawWidth(3);
    target.PSet(5, 4, packColour(40, 50, 60));
    target.PSet(9, 9, kWhite); // outside: nothing kept
    ASSERT_EQ(record.steps.size(), 2u);
    for (const RecordedStep &step : record.steps)
        redraw(replayed, step);
    EXPECT_TRUE(replayed.shownImage() == drawn.shownImage());
    EXPECT_EQ(replayed.Point(4, 3), packColour(40, 50, 60));
    EXPECT_EQ(replayed.Point(3, 3), kBack);
}

} // namespace
