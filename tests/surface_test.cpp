// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "fixtures.h"
#include "effects/rounding.h"
#include "surface/drawtarget.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// Draws on a PictureSurface through PSet, setPicture and resizing, and reads the result back
// through Point, which gives packed colours, and through the surface's images, which hold QRgb
// pixels. Most tests start from plainSurface, a borderless 10 x 8 box filled with this colour, so
// a pixel nothing has drawn on is easy to tell. Its three channel bytes differ, which lets a
// swapped channel show. Further groups check the rounding behind the coordinates, and DrawTarget,
// which passes draws on to a box and notes them as steps in a StepRecord.
constexpr PackedColour kBack = 0x00102030;

PictureSurface plainSurface(bool autoRedraw)
{
    return PictureSurface(10, 8, {autoRedraw, false, PictureSurface::Border::None}, kBack);
}

TEST(Surface, PointGivesTheColourShownAndMinusOneOutside)
{
    PictureSurface surface = plainSurface(true);
    EXPECT_EQ(surface.ScaleWidth(), 10.0f);
    EXPECT_EQ(surface.ScaleHeight(), 8.0f);
    EXPECT_EQ(surface.Point(0, 0), kBack);
    EXPECT_EQ(surface.Point(9, 7), kBack);
    // Columns run 0..9 and rows 0..7, so 10 and 8 are the first ones outside. The values of 1e30
    // do not fit an int: a conversion before the range check would be undefined.
    for (auto [x, y] : {std::pair{10.0f, 0.0f}, {0.0f, 8.0f}, {-1.0f, 0.0f}, {0.0f, -1.0f}, {1e30f, 1.0f}, {-1e30f, 1.0f}})
        EXPECT_EQ(surface.Point(x, y), kNoPixel) << x << "," << y;
}

TEST(Surface, PSetKeepsTheChannelsOfThePackedColour)
{
    PictureSurface surface = plainSurface(true);
    // Black, each channel alone at 255, white, and a mixed colour: a channel lost or moved shows
    // in one of them.
    for (PackedColour colour : {0, 255, 65280, 16711680, 16777215, 0x00123456}) {
        surface.PSet(3, 4, colour);
        EXPECT_EQ(surface.Point(3, 4), colour);
        EXPECT_EQ(surface.Image().pixel(3, 4), toQRgb(colour));
    }
    // The loop's last colour, 0x00123456, has red in its low byte, 0x56. Written out in channels,
    // this holds even if toQRgb and Point were wrong in the same way.
    EXPECT_EQ(surface.Image().pixel(3, 4), qRgb(0x56, 0x34, 0x12));
}

TEST(Surface, FractionalCoordinatesRoundToTheNearestPixelTiesToEven)
{
    PictureSurface surface = plainSurface(true);
    surface.PSet(2.5f, 1.5f, 1);  // -> (2, 2)
    surface.PSet(3.5f, 0.4f, 2);  // -> (4, 0)
    // -0.5 ties to the even 0, so this dot lands inside the surface; rounding away from zero would
    // put it in column -1 and lose it.
    surface.PSet(-0.5f, 5.6f, 3); // -> (0, 6)
    EXPECT_EQ(surface.Point(2, 2), 1);
    EXPECT_EQ(surface.Point(4, 0), 2);
    EXPECT_EQ(surface.Point(0, 6), 3);
    // Point rounds as PSet does: (2.5, 2.5) reads pixel (2, 2).
    EXPECT_EQ(surface.Point(2.5f, 2.5f), 1);
    // Rounding halves up would have put the first dot here, 2.5 going to 3. Cutting off the
    // fraction would have put the second at (3, 0).
    EXPECT_EQ(surface.Point(3, 2), kBack);
    EXPECT_EQ(surface.Point(3, 0), kBack);
}

TEST(Surface, AWideDotIsASquareCentredOnThePointAndClipped)
{
    PictureSurface surface = plainSurface(true);
    surface.setDrawWidth(3);
    surface.PSet(4, 4, 7);
    surface.PSet(0, 0, 8); // corner: only the inner 2 x 2 part is drawn
    // Back to one pixel, for the dot at (8, 1) below, whose neighbours must stay untouched.
    surface.setDrawWidth(1);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            // A width of 3 reaches one pixel to each side, so the dot at 4 covers 3..5. The one at
            // 0 would cover -1..1, of which 0..1 is on the surface.
            const bool inDot = x >= 3 && x <= 5 && y >= 3 && y <= 5;
            const bool inCorner = x <= 1 && y <= 1;
            EXPECT_EQ(surface.Point(x, y), inDot ? 7 : inCorner ? 8 : kBack) << x << "," << y;
        }
    surface.PSet(8, 1, 9);
    EXPECT_EQ(surface.Point(9, 1), kBack);
    EXPECT_EQ(surface.Point(8, 2), kBack);
}

TEST(Surface, RefreshWipesDrawingsOnlyWithoutAutoRedrawAndClsAlways)
{
    // The picture covers only 4 x 4 pixels, so (1, 1) lies over it and (6, 6) over bare
    // background: a repaint has to restore both kinds.
    const QImage picture = makePicture(4, 4, [](int, int) { return 0x000000FF; });
    for (bool autoRedraw : {false, true}) {
        SCOPED_TRACE(autoRedraw);
        PictureSurface surface = plainSurface(autoRedraw);
        surface.setPicture(toPicture(picture));
        surface.PSet(1, 1, 5);
        surface.PSet(6, 6, 5);
        surface.Refresh();
        EXPECT_EQ(surface.Point(1, 1), autoRedraw ? 5 : 0x000000FF);
        EXPECT_EQ(surface.Point(6, 6), autoRedraw ? 5 : kBack);
        // Drawn again because the Refresh without AutoRedraw has wiped both dots; Cls needs
        // something to remove in either pass.
        surface.PSet(1, 1, 5);
        surface.PSet(6, 6, 5);
        surface.Cls();
        EXPECT_EQ(surface.Point(1, 1), 0x000000FF); // the picture stays
        EXPECT_EQ(surface.Point(6, 6), kBack);
    }
}

TEST(Surface, AutoSizeGivesTheInnerAreaThePictureSizeInsideItsBorder)
{
    PictureSurface original = makeOriginalPhoto();
    // The border takes 4 of the outer 53 pixels, leaving 49. The same 4 come back below, as 300 +
    // 4 = 304 and 200 + 4 = 204.
    EXPECT_EQ(original.ScaleWidth(), 53.0f - 4);
    original.setPicture(toPicture(makePicture(300, 200, variedColour)));
    EXPECT_EQ(original.ScaleWidth(), 300.0f);
    EXPECT_EQ(original.ScaleHeight(), 200.0f);
    EXPECT_EQ(original.Width(), 304.0f);
    EXPECT_EQ(original.Height(), 204.0f);
    EXPECT_EQ(original.Point(299, 199), variedColour(299, 199));

    // Without AutoSize the box keeps its size and shows the top-left part.
    PictureSurface fixed = plainSurface(true);
    fixed.setPicture(toPicture(makePicture(300, 200, variedColour)));
    EXPECT_EQ(fixed.ScaleWidth(), 10.0f);
    EXPECT_EQ(fixed.Point(9, 7), variedColour(9, 7));
}

TEST(Surface, ResizingKeepsWhatIsShownAndFillsNewRoomWithBackground)
{
    PictureSurface surface = plainSurface(true);
    // The last pixel of the old area, to show that growing keeps the drawn pixels up to that
    // corner.
    surface.PSet(9, 7, 4);
    surface.setWidth(20);
    surface.setHeight(12);
    EXPECT_EQ(surface.ScaleWidth(), 20.0f);
    EXPECT_EQ(surface.ScaleHeight(), 12.0f);
    EXPECT_EQ(surface.Point(9, 7), 4);
    EXPECT_EQ(surface.Point(19, 11), kBack);
    // A negative width counts as 0, which leaves no pixel at all: even (0, 0) is then outside.
    surface.setWidth(-5);
    EXPECT_EQ(surface.ScaleWidth(), 0.0f);
    EXPECT_EQ(surface.Point(0, 0), kNoPixel);
    surface.PSet(0, 0, 1); // nothing to draw on, nothing happens
}

TEST(Surface, TransparentPicturePixelsShowTheBackground)
{
    QImage picture(2, 1, QImage::Format_ARGB32);
    // Black with alpha 0: if the alpha were ignored, Point would give 0 here and not the
    // background.
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(1, 0, qRgba(255, 0, 0, 255));
    PictureSurface surface = plainSurface(true);
    surface.setPicture(toPicture(picture));
    EXPECT_EQ(surface.Point(0, 0), kBack);
    EXPECT_EQ(surface.Point(1, 0), 255);
}

// Every coverage 0..255 over two backgrounds, in each format a decoded
// picture may come in: the surface's own mixing gives the pixels Qt's
// painter gives for the same picture drawn over the same background.
TEST(Surface, PicturesOverTheBackgroundMixAsQtsPainterMixesThem)
{
    const QRgb colours[] = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(200, 100, 50), qRgb(1, 128, 254), qRgb(77, 3, 160)};
    // One row for each colour and one column for each alpha value.
    QImage straight(256, int(std::size(colours)), QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y)
        for (int a = 0; a < 256; ++a)
            straight.setPixel(a, y, qRgba(qRed(colours[y]), qGreen(colours[y]), qBlue(colours[y]), a));
    // Entry 0 is wholly transparent and the others opaque, so the alpha has to be taken from the
    // colour table and not from the index.
    QImage indexed(3, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgba(0, 0, 0, 0), qRgb(10, 20, 30), qRgba(250, 5, 90, 255)});
    for (int x = 0; x < 3; ++x)
        indexed.setPixel(x, 0, uint(x));
    const struct
    {
        const char *name;
        QImage picture;
    } cases[] = {
        {"straight alpha", straight},
        {"premultiplied alpha", straight.convertToFormat(QImage::Format_ARGB32_Premultiplied)},
        {"opaque", straight.convertToFormat(QImage::Format_RGB32)},
        {"palette with a transparent entry", indexed},
    };
    for (const PackedColour back : {PackedColour(0x00C8D0D4), PackedColour(0x00FF00FF)})
        for (const auto &c : cases) {
            // The surface has the picture's size, so every picture pixel is compared.
            PictureSurface surface(c.picture.width(), c.picture.height(), {true, false, PictureSurface::Border::None}, back);
            surface.setPicture(toPicture(c.picture));
            QImage painted(c.picture.size(), QImage::Format_RGB32);
            painted.fill(toQRgb(back));
            // The temporary painter ends with this statement, so the painting is finished before
            // the pixels are read.
            QPainter(&painted).drawImage(0, 0, c.picture);
            for (int y = 0; y < painted.height(); ++y)
                for (int x = 0; x < painted.width(); ++x)
                    ASSERT_EQ(surface.Point(x, y), fromQRgb(painted.pixel(x, y)))
                        << c.name << " at (" << x << ", " << y << ") over " << back;
        }
}

// The surface as a QImage for the windows: its own pixels without a copy,
// and a copy with pixels of its own that drawing on the surface leaves.
TEST(Surface, TheWindowsSeeTheSurfacesOwnPixels)
{
    PictureSurface surface = plainSurface(true);
    surface.PSet(2, 3, packColour(9, 8, 7));
    const QImage view = qImageView(surface.shownImage());
    const QImage copy = toQImage(surface.shownImage());
    // Equal addresses prove that the view shares the surface's memory; it depends on that memory
    // staying in place.
    EXPECT_EQ(view.constBits(), reinterpret_cast<const uchar *>(surface.shownImage().bits()));
    EXPECT_EQ(view.format(), QImage::Format_RGB32);
    EXPECT_EQ(view.size(), QSize(10, 8));
    EXPECT_EQ(view.pixel(2, 3), qRgb(9, 8, 7));
    // Drawn after both images were made: the view has to follow, and the copy has to keep the
    // first colour.
    surface.PSet(2, 3, packColour(1, 2, 3));
    EXPECT_EQ(view.pixel(2, 3), qRgb(1, 2, 3));
    EXPECT_EQ(copy.pixel(2, 3), qRgb(9, 8, 7));
    EXPECT_EQ(toPicture(copy).pixel(2, 3), toQRgb(packColour(9, 8, 7)));
}

TEST(Surface, AnnouncesGeometryAndRepaintsButNotSinglePixels)
{
    PictureSurface surface = plainSurface(false);
    std::vector<PictureSurface::Change> changes;
    surface.setChangeListener([&](PictureSurface::Change c) { changes.push_back(c); });
    surface.PSet(1, 1, 1);
    EXPECT_TRUE(changes.empty());
    surface.setWidth(30);
    surface.Refresh();
    surface.setVisible(false);
    // The whole list is compared, so a change announced twice or out of order fails too.
    EXPECT_EQ(changes,
              (std::vector{PictureSurface::Change::Geometry, PictureSurface::Change::Repaint, PictureSurface::Change::Visibility}));
}

} // namespace

namespace {

TEST(Conversions, RoundingGoesToTheNearestIntegerTiesToEven)
{
    // Doubles near 2^51 lie 0.5 apart, so 0x1p51 + 0.5 is a true tie and goes to the even 2^51.
    // From 2^52 on there are no fractions left, and 1e300 would not fit any integer type on the
    // way.
    const struct
    {
        double value, rounded;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {4.5, 4},
        {0.5, 0},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {1.4999999, 1},
        {7.0, 7},
        {0x1p51 + 1, 0x1p51 + 1},
        {0x1p51 + 0.5, 0x1p51},
        {0x1p52 + 2, 0x1p52 + 2},
        {1e300, 1e300},
    };
    for (const auto &c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
    EXPECT_EQ(toInt16(32767.4), 32767);
    EXPECT_FALSE(toInt16(32767.5).has_value()); // rounds to 32768
    // The tie goes to the even -32768, which still fits; rounded away from zero it would be -32769
    // and have no value.
    EXPECT_EQ(toInt16(-32768.5), -32768);
    EXPECT_FALSE(toInt16(HUGE_VAL).has_value());
    EXPECT_FALSE(toInt16(std::nan("")).has_value());
}

// n * 0.25 is exact in a double, ties included: 2 gives 0.5 and goes to 0, while 6 gives 1.5 and
// goes to 2.
TEST(Conversions, TheIntegerQuarterMeanEqualsTheFloatingOne)
{
    // Four channel values sum to at most 1020.
    for (int n = 0; n <= 1020; ++n)
        ASSERT_EQ(quarterRoundedHalfEven(n), int(roundHalfEven(n * 0.25))) << n;
}

TEST(Conversions, TheIntegerMeanOfThreeEqualsTheFloatingOne)
{
    // Three edge responses sum to between 3 x -227 and 3 x 255, three channels to 0..765.
    for (int n = -700; n <= 800; ++n)
        ASSERT_EQ(meanOfThree(n, 0, 0), int(roundHalfEven(n / 3.0))) << n;
    // The loop puts the whole sum in the first argument; here all three count. -300 + 100 + 120 =
    // -80, a third of which is -26.67, rounded to -27.
    EXPECT_EQ(meanOfThree(-300, 100, 120), int(roundHalfEven(-80 / 3.0)));
}

} // namespace

namespace {

TEST(Surface, ASurfaceWithNoRoomKeepsEachSideItIsGiven)
{
    // Sized one side at a time from nothing, as the import sizes the processed photo.
    PictureSurface surface(0, 0, {false, false, PictureSurface::Border::None});
    // With a height of 0 there is still no pixel, but the width must be remembered until setHeight
    // makes room.
    surface.setWidth(12);
    EXPECT_EQ(surface.ScaleWidth(), 12.0f);
    EXPECT_EQ(surface.Point(0, 0), kNoPixel);
    surface.setHeight(5);
    EXPECT_EQ(surface.ScaleHeight(), 5.0f);
    EXPECT_EQ(surface.ScaleWidth(), 12.0f);
    EXPECT_EQ(surface.Point(11, 4), surface.BackColor());
}

} // namespace

namespace {

// A target without a box, as a run meets a window that is not there.
TEST(DrawTarget, ATargetWithoutABoxDrawsAndKeepsNothing)
{
    StepRecord record;
    // There is room for ten steps, so an empty record at the end means that nothing was kept, not
    // that nothing fitted.
    record.limit = 10;
    PictureSurface box = plainSurface(true);
    const DrawTarget kept(box, record, 0);
    // Three ways to have no box; the last is derived from a target that does have a box and a
    // record, neither of which may be touched.
    for (const DrawTarget &target : {DrawTarget(), DrawTarget(static_cast<PictureSurface *>(nullptr)), kept.alongside(nullptr, 3)}) {
        EXPECT_FALSE(target);
        target.setDrawWidth(3);
        target.PSet(2, 2, 0x00FFFFFF);
        target.PSet(2.5f, 1.0f, 0x00FFFFFF);
        target.Refresh();
        // The width set just above is not remembered: without a box it reads 1.
        EXPECT_EQ(target.DrawWidth(), 1);
        EXPECT_EQ(target.ScaleWidth(), 0.0f);
        EXPECT_EQ(target.ScaleHeight(), 0.0f);
        EXPECT_EQ(target.columns(), nullptr);
    }
    EXPECT_TRUE(record.steps.empty());
    EXPECT_FALSE(record.full);
    EXPECT_EQ(box.Point(2, 2), kBack);
}

// A kept target keeps each draw as keptDraw tells it, and nothing of a draw
// past the box.
TEST(DrawTarget, AKeptDrawIsTheStepKeptDrawTells)
{
    StepRecord record;
    record.limit = 10;
    PictureSurface box = plainSurface(true);
    box.setDrawWidth(3);
    const DrawTarget target(box, record, 2);
    const struct
    {
        // With a dot of 3, (10, 3) covers columns 9..11 and touches column 9, and (4, 8) covers
        // rows 7..9 and touches row 7. (11, 3) begins at column 10 and (-2, 3) ends at column -1,
        // both outside.
        int x, y;
    } draws[] = {{0, 0}, {9, 7}, {10, 3}, {11, 3}, {-2, 3}, {4, 8}};
    std::vector<RecordedStep> expected;
    for (const auto &[x, y] : draws) {
        target.PSet(x, y, 0x00123456);
        if (const std::optional<RecordedStep> step = DrawTarget::keptDraw(box, 2, x, y, 0x00123456))
            expected.push_back(*step);
    }
    EXPECT_EQ(record.steps, expected);
    // (10, 3) and (4, 8) reach the box with a dot of 3; (11, 3) and (-2, 3) do not.
    EXPECT_EQ(expected.size(), 4u);
}

} // namespace
