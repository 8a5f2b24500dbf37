// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/blackwhite.h"
#include "effects/colourrange.h"
#include "effects/edgelines.h"
#include "effects/erosion.h"
#include "effects/fastextent.h"
#include "effects/frostedglass.h"
#include "effects/pointeffects.h"
#include "effects/rounding.h"
#include "effects_fixtures.h"

#include <cmath>
#include <set>
#include <span>
#include <string_view>

namespace {

// The background the processed photo starts with. A pixel that still has this colour counts as
// undrawn, which is how the tests see the rows and columns an effect leaves out.
constexpr PackedColour kBack = 0x00102030;
constexpr PackedColour kLight = 0x00FAFAFA; // (250, 250, 250)

// The processed-photo box as the import sizes it for a width x height picture.
PictureSurface processedPhotoFor(int width, int height)
{
    // Four pixels more than the picture in each direction. Comparing the whole surface therefore
    // also shows when an effect draws past the picture's last row or column.
    return PictureSurface(width + 4, height + 4, {false, false, PictureSurface::Border::None}, kBack);
}

// Only the two bounds are set, and only colour range looks at them; everything else keeps the
// defaults of RunSettings. Tests that change a slider start from these settings and move that one
// value.
RunSettings noAdjustments()
{
    RunSettings settings;
    settings.lowerBound = 64;
    settings.upperBound = 128;
    return settings;
}

// The text is read as a leading number, rounded with ties to even, and only then held against 1 to
// 4. So "4.5" becomes 4 and is accepted, "0.5" becomes 0 and is refused, and "3a" counts as 3.
// "65538" and "-65535" would turn into 2 and 1 if they were cut to 16 bits before the range check,
// so the check has to come first.
TEST(MosaicSize, OnlyRoundedValuesOneToFourAreValid)
{
    const struct
    {
        const char *text;
        // 0 stands for a refused text. No accepted size is 0, so value_or(0) below can't confuse
        // the two.
        int size;
    } cases[] = {
        {"5", 0},     {"4.5", 4},   {"3.5", 4},    {"2.5", 2},   {"0.5", 0}, {"1.5", 2}, {"abc", 0}, {"", 0},     {" 3", 3},   {"3a", 3},
        {"40000", 0}, {"65538", 0}, {"-65535", 0}, {"1e999", 0}, {"-1", 0},  {"1", 1},   {"4", 4},   {"4.49", 4}, {"0.51", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(validMosaicSize(c.text).value_or(0), c.size);
    }
}

// ---------------------------------------------------------------- the run

class Run : public ::testing::Test
{
protected:
    // Runs the whole processing step as the window would, from the texts to the drawing. The photo
    // is not reset between calls, so a second run in the same test draws over the first.
    void run(const RunInputs &inputs) { processingRun(inputs, workspace, picture2, windows); }

    // Left unfilled, the workspace stands for the state before any import; tests that need a
    // picture fill it first.
    ImageWorkspace workspace;
    PictureSurface picture2 = processedPhotoFor(12, 10);
    RecordingRunWindows windows;
};

TEST_F(Run, AMosaicSizeOutsideOneToFourIsAnsweredAndTheRunGoesOnWithTwo)
{
    fillWorkspace(workspace, 12, 10, variedColour);
    bool drawnBeforeMessage = false;
    windows.onMessage = [&] { drawnBeforeMessage = picture2.Point(1, 1) != kBack; };
    RunInputs inputs;
    inputs.mosaicText = "5";
    inputs.effect = Effect::FrostedGlass; // "Buzlu cam" shows which size the run used
    run(inputs);
    // The order counts: the message comes first, then the text box is set to 2, then the main
    // window is refreshed. The run then goes on with that 2.
    EXPECT_EQ(windows.calls,
              (std::vector<std::string>{"message Mozaik büyüklüğü 1...4 arasında olabilir. / Dikkat!", "Text1=2", "refresh Form1"}));
    EXPECT_FALSE(drawnBeforeMessage);
    // With size 2 the dots stand at 3, 5 and so on, each three pixels wide. The dot at 5 is drawn
    // later and covers 4 to 6, so (4, 4) shows the colour of (5, 5) while (3, 3) keeps its own.
    EXPECT_EQ(picture2.Point(3, 3), adjustedColour(noAdjustments(), workspace, 3, 3)); // dot at a + 1 = 3
    EXPECT_EQ(picture2.Point(4, 4), adjustedColour(noAdjustments(), workspace, 5, 5)); // the next one, at 5
}

TEST_F(Run, TheMessageComesForEveryEffectAndEveryBadText)
{
    fillWorkspace(workspace, 12, 10, variedColour);
    for (const char *text : {"", "abc", "0.5", "40000", "-3", "5"}) {
        SCOPED_TRACE(text);
        // The recorder is shared by the loop's runs, so its calls are emptied before each;
        // otherwise the count of three would only hold for the first text.
        windows.calls.clear();
        RunInputs inputs;
        inputs.mosaicText = text;
        inputs.effect = Effect::Positive;
        run(inputs);
        ASSERT_EQ(windows.calls.size(), 3u);
        EXPECT_EQ(picture2.Point(2, 2), variedColour(2, 2)); // "Pozitif" still drawn
    }
    windows.calls.clear();
    RunInputs inputs;
    // "4.5" rounds to the even 4, a valid size, so the run neither shows a message nor touches the
    // text box.
    inputs.mosaicText = "4.5";
    run(inputs);
    EXPECT_TRUE(windows.calls.empty());
}

TEST_F(Run, BeforeAnyImportNothingIsDrawnButTheBlackAndWhiteWindowStillOpens)
{
    // Goes over the table, not a written list, so an effect that a test build adds has to pass
    // too. The workspace is never filled here, so its extent leaves the loops nothing to visit.
    for (const EffectDescription &effect : effectTable()) {
        SCOPED_TRACE(effect.fileWord);
        windows.calls.clear();
        RunInputs inputs;
        inputs.effect = effect.effect;
        inputs.brightness = 100;
        run(inputs);
        expectSurface(picture2, [](int, int) { return kBack; });
        // The five black and white boxes must also keep their own background, even in the run that
        // opens their window.
        for (const auto &box : windows.boxes)
            expectSurface(*box, [](int, int) { return PictureSurface::kDefaultBackColour; });
        EXPECT_EQ(windows.calls, effect.effect == Effect::BlackWhite ? std::vector<std::string>{"show Form4"} : std::vector<std::string>{});
    }
}

TEST_F(Run, AOnePixelPictureDrawsNothing)
{
    // A picture of one pixel has the extent 0, and the effects' loops start at 1, so there is no
    // pixel to visit. The runs share one photo, so the single check after the loop covers what
    // each of them left there.
    fillWorkspace(workspace, 1, 1, [](int, int) { return kWhite; });
    for (const EffectDescription &effect : effectTable()) {
        RunInputs inputs;
        inputs.effect = effect.effect;
        inputs.erosionText = "0";
        run(inputs);
    }
    expectSurface(picture2, [](int, int) { return kBack; });
}

TEST_F(Run, EachOptionRunsItsOwnStep)
{
    fillWorkspace(workspace, 12, 10, variedColour);
    RunInputs inputs;
    inputs.effect = Effect::Negative;
    inputs.brightness = 40;
    run(inputs);
    // Taking a packed colour from 16777215 complements each channel by itself, since no channel
    // exceeds 255 and nothing is borrowed from the next one. The brightness of 40 doesn't show:
    // the negative works on the stored colour.
    EXPECT_EQ(picture2.Point(4, 4), 16777215 - variedColour(4, 4));
    inputs.effect = Effect::EdgeLines;
    run(inputs);
    // The edge effect draws just two colours, black and the light grey, so either one proves that
    // its step ran instead of the negative from before.
    const PackedColour edge = picture2.Point(4, 4);
    EXPECT_TRUE(edge == 0 || edge == kLight);
}

// ---------------------------------------------------------------- adjustments

TEST(AdjustedChannel, AddsBrightnessAndTheChannelsFilterThenCapsAndFloors)
{
    // A channel is the stored value plus the brightness plus that channel's own filter, limited to
    // 0 to 255 once at the end. The last row depends on this: 0 - 255 + 255 is 0, whereas limiting
    // after the brightness would give 0 and then 255.
    const struct
    {
        // c is the channel asked for and v its stored value. In the third row 10 + 30 - 50 is -10,
        // which becomes 0.
        int brightness, red, green, blue, c, v, expected;
    } cases[] = {
        {100, 0, 0, 0, kRed, 200, 255}, {-255, -255, 0, 0, kRed, 255, 0},      {30, 0, -50, 0, kGreen, 10, 0}, {0, 0, 0, 0, kBlue, 77, 77},
        {0, 255, 0, 0, kRed, 3, 255},   {0, 255, 0, 0, kGreen, 3, 3}, // a filter acts on its own channel only
        {0, 0, 0, -10, kBlue, 15, 5},   {255, 255, 255, 255, kBlue, 255, 255}, {-255, 0, 0, 255, kBlue, 0, 0},
    };
    for (const auto &c : cases) {
        RunSettings settings;
        settings.brightness = c.brightness;
        settings.redFilter = c.red;
        settings.greenFilter = c.green;
        settings.blueFilter = c.blue;
        EXPECT_EQ(adjustedChannel(settings, c.c, c.v), c.expected)
            << c.brightness << " " << c.red << " " << c.green << " " << c.blue << " c" << c.c << " v" << c.v;
    }
}

// ---------------------------------------------------------------- point effects

class PointEffects : public ::testing::Test
{
protected:
    // The photo is not part of the fixture: each test makes its own, so one effect's drawing can't
    // hide what another left out.
    ImageWorkspace workspace;
    RunSettings settings = noAdjustments();
};

TEST_F(PointEffects, ThreeByTwoPictureDrawsExactlyTheDocumentedPixels)
{
    // Extent (2, 1): the loops visit (1, 1) and (2, 1) only.
    fillWorkspace(workspace, 3, 2, [](int x, int) { return x == 1 ? 0x00000011 : 0x00000022; });
    const struct
    {
        const char *name;
        void (*step)(const RunSettings &, const ImageWorkspace &, DrawTarget);
        // Pixels not listed must still show the background. Upside down sends row y to 1 - y, so
        // row 1 lands in row 0; mirror sends column x to 2 - x, so column 1 stays and column 2
        // lands in column 0.
        std::map<std::pair<int, int>, PackedColour> drawn;
    } cases[] = {
        {"positive", positiveStep, {{{1, 1}, 0x11}, {{2, 1}, 0x22}}},
        {"upside down", upsideDownStep, {{{1, 0}, 0x11}, {{2, 0}, 0x22}}},
        {"mirror", mirrorStep, {{{1, 1}, 0x11}, {{0, 1}, 0x22}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PictureSurface picture2 = processedPhotoFor(3, 2);
        c.step(settings, workspace, picture2);
        expectSurface(picture2, [&](int x, int y) {
            const auto it = c.drawn.find({x, y});
            return it == c.drawn.end() ? kBack : it->second;
        });
    }
}

TEST_F(PointEffects, FlipsCoverThePictureButOneRowOrColumn)
{
    fillWorkspace(workspace, 6, 5, variedColour);
    PictureSurface upsideDown = processedPhotoFor(6, 5);
    upsideDownStep(settings, workspace, upsideDown);
    // The extent is (5, 4) and the loops read rows 1 to 4, which land in rows 3 to 0. Row 4 could
    // only come from row 0, which is not read, so it keeps the background; for the mirror the same
    // holds for column 5.
    expectSurface(upsideDown, [](int x, int y) { return x >= 1 && x <= 5 && y <= 3 ? variedColour(x, 4 - y) : kBack; });
    PictureSurface mirror = processedPhotoFor(6, 5);
    mirrorStep(settings, workspace, mirror);
    expectSurface(mirror, [](int x, int y) { return x <= 4 && y >= 1 && y <= 4 ? variedColour(5 - x, y) : kBack; });
}

TEST_F(PointEffects, NegativeComplementsTheStoredColourWhateverTheSliders)
{
    const PackedColour colours[] = {255, 0, kWhite, 0x00123456};
    fillWorkspace(workspace, 5, 2, [&](int x, int) { return colours[x - 1]; });
    settings.brightness = 200;
    settings.redFilter = -100;
    PictureSurface picture2 = processedPhotoFor(5, 2);
    // The step takes no settings, so the brightness and the red filter set above have no way in.
    // It complements 0x123456, whose red is the low byte 0x56, to (169, 203, 237).
    negativeStep(workspace, picture2);
    EXPECT_EQ(picture2.Point(1, 1), 16776960); // pure red -> (0, 255, 255)
    EXPECT_EQ(picture2.Point(2, 1), kWhite);
    EXPECT_EQ(picture2.Point(3, 1), 0);
    EXPECT_EQ(picture2.Point(4, 1), packColour(255 - 0x56, 255 - 0x34, 255 - 0x12));
    // Row 0 and column 0 lie outside the loops, which start at 1.
    EXPECT_EQ(picture2.Point(0, 1), kBack);
    EXPECT_EQ(picture2.Point(1, 0), kBack);
}

TEST_F(PointEffects, SlidersAtTheirEndsTurnEveryPixelWhiteOrBlack)
{
    fillWorkspace(workspace, 8, 6, variedColour);
    // At either end the slider outweighs any stored value: even 0 + 255 reaches 255, and even 255
    // - 255 drops to 0. The picture's own colours therefore don't matter here.
    for (auto [brightness, expected] : {std::pair{255, kWhite}, {-255, PackedColour(0)}}) {
        settings.brightness = brightness;
        for (auto step : {positiveStep, upsideDownStep, mirrorStep}) {
            PictureSurface picture2 = processedPhotoFor(8, 6);
            step(settings, workspace, picture2);
            // (3, 3) and (4, 2) are drawn by each of the three steps, although each leaves a
            // different edge of the photo untouched.
            EXPECT_EQ(picture2.Point(3, 3), expected);
            EXPECT_EQ(picture2.Point(4, 2), expected);
        }
    }
    settings.brightness = 0;
    settings.redFilter = 255;
    PictureSurface picture2 = processedPhotoFor(8, 6);
    positiveStep(settings, workspace, picture2);
    // Red is the low byte of a packed colour, so a red filter of 255 sets exactly those eight bits
    // and leaves green and blue alone.
    expectSurface(picture2, [](int x, int y) { return x >= 1 && x <= 7 && y >= 1 && y <= 5 ? (variedColour(x, y) | 0xFF) : kBack; });
}

TEST_F(PointEffects, TheSourceOfADrawnPixelIsThePixelTheRuleDrewThere)
{
    // The lens finds a drawn pixel's source by the same sums the rules draw with.
    for (const core::Size size : {core::Size(2, 2), core::Size(2, 9), core::Size(9, 2), core::Size(40, 30), core::Size(501, 501)}) {
        // The cells beyond the extent hold an earlier picture's values, so a source taken from
        // past the extent would give a plausible colour instead of 0. It still has to be refused.
        ImageWorkspace leftovers;
        fillWithLeftovers(leftovers, size.width(), size.height());
        const struct
        {
            Effect effect;
            void (*rule)(const RunSettings &, const ImageWorkspace &, DrawTarget);
        } rules[] = {{Effect::Positive, positiveRule}, {Effect::UpsideDown, upsideDownRule}, {Effect::Mirror, mirrorRule}};
        for (const auto &r : rules) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " " << describe(r.effect).fileWord);
            PictureSurface picture2 = processedPhotoFor(size.width(), size.height());
            r.rule(settings, leftovers, picture2);
            expectSurface(picture2, [&](int x, int y) {
                // This goes backwards, from a drawn pixel to the stored one. In a mirrored picture
                // 40 wide, column 0 comes from column 39, while column 39 leads back to column 0;
                // captured() must refuse that one, as the rule draws nothing there.
                const core::Point source = pointEffectSource(r.effect, leftovers, core::Point(x, y));
                return leftovers.captured(source.x(), source.y()) ? adjustedColour(settings, leftovers, source.x(), source.y()) : kBack;
            });
        }
    }
}

// ---------------------------------------------------------------- colour range

TEST(ColourRange, KeepsPixelsWithAChannelWithinTheBoundsAndWhitensTheRest)
{
    // One channel within the bounds is enough to keep the whole pixel, and both bounds belong to
    // the range. The adjusted values are judged and drawn: black with a brightness of 100 becomes
    // (100, 100, 100) and is kept. In the 0..255 rows white looks the same kept or whitened, so
    // the black row is the one that tells them apart.
    const struct
    {
        const char *name;
        // The bounds are not rounded to whole numbers: 63.5 to 64.5 lets 64 in and leaves 63 and
        // 65 out.
        double lower, upper;
        int brightness;
        PackedColour stored, drawn;
    } cases[] = {
        {"red in range", 64, 128, 0, packColour(100, 200, 30), packColour(100, 200, 30)},
        {"none in range", 64, 128, 0, packColour(200, 200, 200), kWhite},
        {"lower bound included", 64, 128, 0, packColour(64, 0, 0), packColour(64, 0, 0)},
        {"upper bound included", 64, 128, 0, packColour(0, 0, 128), packColour(0, 0, 128)},
        {"only 64 between 63.5 and 64.5", 63.5, 64.5, 0, packColour(63, 65, 64), packColour(63, 65, 64)},
        {"63 and 65 outside 63.5..64.5", 63.5, 64.5, 0, packColour(63, 65, 63), kWhite},
        {"0..255 keeps all", 0, 255, 0, packColour(255, 255, 255), kWhite},
        {"0..255 keeps all, black", 0, 255, 0, 0, 0},
        {"reversed bounds", 200, 100, 0, packColour(150, 150, 150), kWhite},
        {"brightness moves into range", 64, 128, 100, 0, packColour(100, 100, 100)},
        {"infinite bounds", -HUGE_VAL, HUGE_VAL, 0, packColour(1, 2, 3), packColour(1, 2, 3)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ImageWorkspace workspace;
        fillWorkspace(workspace, 3, 3, [&](int, int) { return c.stored; });
        RunSettings settings;
        settings.lowerBound = c.lower;
        settings.upperBound = c.upper;
        settings.brightness = c.brightness;
        PictureSurface picture2 = processedPhotoFor(3, 3);
        picture2.PSet(0, 0, 7); // the refresh before the loop wipes earlier drawing
        colourRangeStep(settings, workspace, picture2);
        // The picture's extent is (2, 2), so four pixels are drawn. The marker at (0, 0) is
        // outside them and can only go back to the background through the refresh.
        expectSurface(picture2, [&](int x, int y) { return x >= 1 && x <= 2 && y >= 1 && y <= 2 ? c.drawn : kBack; });
    }
}

TEST(ColourRange, BoundTextsAreReadAsLeadingNumbers)
{
    // "64abc" is read as 64 and "  128  " as 128. The two columns test the edges of what was read:
    // 64 is just kept, and 129 is one too many and turns white.
    ImageWorkspace workspace;
    fillWorkspace(workspace, 3, 2, [](int x, int) { return x == 1 ? packColour(64, 0, 0) : packColour(129, 0, 0); });
    PictureSurface picture2 = processedPhotoFor(3, 2);
    RecordingRunWindows windows;
    RunInputs inputs;
    inputs.effect = Effect::ColourRange;
    inputs.lowerText = "64abc";
    inputs.upperText = "  128  ";
    processingRun(inputs, workspace, picture2, windows);
    EXPECT_EQ(picture2.Point(1, 1), packColour(64, 0, 0));
    EXPECT_EQ(picture2.Point(2, 1), kWhite);
}

TEST(ColourRange, SaysWhichAdjustedChannelsLieInTheRange)
{
    // Each channel is judged by itself, and the pixel keeps its adjusted colour as soon as one of
    // the three is inside. With bounds in reverse order no value can be at least 200 and at most
    // 100, so the pixel is white.
    const struct
    {
        const char *name;
        double lower, upper;
        AdjustedChannels adjusted;
        bool red, green, blue;
        PackedColour colour;
    } cases[] = {
        {"red alone", 64, 128, {100, 200, 30}, true, false, false, packColour(100, 200, 30)},
        {"green and blue on the bounds", 64, 128, {0, 64, 128}, false, true, true, packColour(0, 64, 128)},
        {"none", 64, 128, {63, 129, 255}, false, false, false, kWhite},
        {"all", 0, 255, {0, 128, 255}, true, true, true, packColour(0, 128, 255)},
        {"reversed bounds", 200, 100, {150, 150, 150}, false, false, false, kWhite},
        {"a fractional bound", 64.5, 128, {64, 65, 0}, false, true, false, packColour(64, 65, 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RunSettings settings;
        settings.lowerBound = c.lower;
        settings.upperBound = c.upper;
        // The adjusted values go in directly, without workspace or photo, so this checks the
        // decision alone, apart from the loops that use it.
        const ColourRangePixel pixel = colourRangePixel(settings, c.adjusted);
        EXPECT_EQ(pixel.inside[0], c.red);
        EXPECT_EQ(pixel.inside[1], c.green);
        EXPECT_EQ(pixel.inside[2], c.blue);
        EXPECT_EQ(pixel.anyInside(), c.red || c.green || c.blue);
        EXPECT_EQ(pixel.colour(), c.colour);
    }
}

// ---------------------------------------------------------------- black and white

TEST(BlackWhite, DrawsThePictureAndFourGreyRenderingsInStep)
{
    // mean is the average of the adjusted channels, rounded to the nearest whole number: 10 + 20 +
    // 31 gives 20.33 and so 20, while 10 + 20 + 32 gives 20.67 and so 21. Channels are limited
    // before they are averaged, so a red filter of -255 turns (90, 60, 30) into (0, 60, 30) with a
    // mean of 30.
    const struct
    {
        const char *name;
        PackedColour stored;
        int brightness, redFilter;
        int mean, r, g, b;
    } cases[] = {
        {"pure red", packColour(255, 0, 0), 0, 0, 85, 255, 0, 0},
        {"10 20 31", packColour(10, 20, 31), 0, 0, 20, 10, 20, 31},
        {"10 20 32", packColour(10, 20, 32), 0, 0, 21, 10, 20, 32},
        {"white", kWhite, 0, 0, 255, 255, 255, 255},
        {"0 0 1", packColour(0, 0, 1), 0, 0, 0, 0, 0, 1},
        {"0 0 2", packColour(0, 0, 2), 0, 0, 1, 0, 0, 2},
        {"brightness 255", packColour(10, 20, 30), 255, 0, 255, 255, 255, 255},
        {"red filter -255", packColour(90, 60, 30), 0, -255, 30, 0, 60, 30},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ImageWorkspace workspace;
        fillWorkspace(workspace, 4, 3, [&](int, int) { return c.stored; });
        RunSettings settings;
        settings.brightness = c.brightness;
        settings.redFilter = c.redFilter;
        RecordingRunWindows windows;
        blackWhiteStep(settings, workspace, drawTargets(windows.showBlackWhiteWindow()));
        // In box order: the picture, its mean, then red, green and blue, each as a grey. The first
        // box shows the stored colour and ignores the sliders, which is why its value stays the
        // same in the rows with a brightness or a filter.
        const PackedColour expected[] = {c.stored, packColour(c.mean, c.mean, c.mean), packColour(c.r, c.r, c.r), packColour(c.g, c.g, c.g),
                                         packColour(c.b, c.b, c.b)};
        for (int box = 0; box < 5; ++box) {
            SCOPED_TRACE(box + 1);
            expectSurface(*windows.boxes[box], [&](int x, int y) {
                // The picture is 4 x 3, so columns 1 to 3 and rows 1 and 2 are drawn; the rest
                // keeps the box's own background.
                return x >= 1 && x <= 3 && y >= 1 && y <= 2 ? expected[box] : PictureSurface::kDefaultBackColour;
            });
        }
    }
}

TEST(BlackWhite, APictureLargerThanTheBoxesShowsItsTopLeftPart)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 400, 300, variedColour);
    RecordingRunWindows windows;
    blackWhiteStep(noAdjustments(), workspace, drawTargets(windows.showBlackWhiteWindow()));
    const PictureSurface &box = *windows.boxes[0];
    // The picture is cut off and not scaled down: the pixel at (228, 156) is the picture's pixel
    // of the same position. The inner width of 229 makes column 228 the last one in the box.
    EXPECT_EQ(box.ScaleWidth(), 229.0f);
    EXPECT_EQ(box.Point(228, 156), variedColour(228, 156));
    EXPECT_EQ(box.Point(0, 5), PictureSurface::kDefaultBackColour);
}

// ---------------------------------------------------------------- frosted glass

// Pixels covered by 3 x 3 dots at the given centres, clipped to the picture.
std::set<std::pair<int, int>> dotCover(const std::vector<int> &columns, const std::vector<int> &rows)
{
    // Dots closer together than three pixels overlap, and the set keeps each shared pixel once. It
    // says only which pixels are covered, not which dot's colour they end up with.
    std::set<std::pair<int, int>> cover;
    for (int cx : columns)
        for (int cy : rows)
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    cover.insert({cx + dx, cy + dy});
    return cover;
}

TEST(FrostedGlass, DotsStandAtEveryMosaicSizeThPixel)
{
    // The first centre is at a + 1, the next ones follow in steps of a, and the last may not
    // exceed the extent minus a. With a = 3 and the extent 13 that gives 4, 7 and 10. When the
    // first centre already lies past the bound, only the refresh is left to see.
    const struct
    {
        int a, width;
        std::vector<int> centres;
    } cases[] = {
        {1, 8, {2, 3, 4, 5, 6}}, // extent 7: up to 7 - 1
        {2, 11, {3, 5, 7}},      // extent 10: 9 lies beyond the bound 8
        {3, 14, {4, 7, 10}},     // extent 13: up to 10
        {4, 18, {5, 9, 13}},     // extent 17: up to 13; a line stays undrawn between dots
        {4, 9, {}},              // extent 8 < 2a + 1: no dots
        {2, 5, {}},              // extent 4 < 5
        {1, 3, {}},              // extent 2 < 3
        {1, 4, {2}},             // extent 3 = 2a + 1: one dot
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "a=" << c.a << " width=" << c.width);
        ImageWorkspace workspace;
        fillWorkspace(workspace, c.width, c.width, variedColour);
        RunSettings settings = noAdjustments();
        settings.mosaicSize = std::int16_t(c.a);
        PictureSurface picture2 = processedPhotoFor(c.width, c.width);
        // An earlier drawing the refresh has to wipe. For sizes above 1 the first dot doesn't
        // reach (1, 1), so nothing but the refresh can bring the background back there.
        picture2.PSet(1, 1, 7);
        frostedGlassStep(settings, workspace, picture2);
        // Dots are three pixels wide, and the step must put the box back to a width of 1. Left at
        // 3, it would thicken later drawing and make the fast paths decline the box.
        EXPECT_EQ(picture2.DrawWidth(), 1);
        const auto cover = dotCover(c.centres, c.centres);
        expectSurface(picture2, [&](int x, int y) {
            if (!cover.count({x, y}))
                return kBack;
            // The later dot covers the earlier: the last centre at or after x - 1 that covers x.
            int cx = 0, cy = 0;
            // The centres ascend, so the last match is the dot drawn last. With a = 2, pixel 4 is
            // covered by the dots at 3 and at 5 and takes its colour from 5.
            for (int centre : c.centres) {
                if (std::abs(centre - x) <= 1)
                    cx = centre;
                if (std::abs(centre - y) <= 1)
                    cy = centre;
            }
            return variedColour(cx, cy);
        });
    }
}

// The adjustment is made once, for the centre, and fills the whole dot. Red is 128 - 100 + 255 =
// 283, cut to 255; green is 28; blue is 128 - 100 - 100 = -72, raised to 0.
TEST(FrostedGlass, ADotHasTheAdjustedColourOfItsCentre)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 8, 8, [](int, int) { return packColour(128, 128, 128); });
    RunSettings settings = noAdjustments();
    settings.brightness = -100;
    settings.redFilter = 255;
    settings.blueFilter = -100;
    PictureSurface picture2 = processedPhotoFor(8, 8);
    frostedGlassStep(settings, workspace, picture2);
    EXPECT_EQ(picture2.Point(3, 3), packColour(255, 28, 0));
    EXPECT_EQ(picture2.Point(1, 1), kBack);
}

TEST(FrostedGlass, TheLastDotOverEveryPixelIsTheOneTheRunLeftThere)
{
    // A colour of its own at every position, so that a pixel shows which
    // centre's dot it was left with.
    const auto ownColour = [](int x, int y) { return packColour(x % 256, y % 256, x / 256 + 2 * (y / 256)); };
    // The extents stand apart from the picture's size because they are written over after the
    // fill, so that fractions can be tried as well.
    const struct
    {
        const char *name;
        int width, height;
        float genislik, yukseklik;
    } pictures[] = {
        {"1x1", 1, 1, 0, 0},
        {"one column", 2, 30, 1, 29},
        {"3x3", 3, 3, 2, 2},
        {"8x8", 8, 8, 7, 7},
        {"9x4", 9, 4, 8, 3},
        {"12x10", 12, 10, 11, 10},
        {"40x30", 40, 30, 39, 29},
        {"501x501", 501, 501, 500, 500},
        {"a fractional extent", 30, 30, 27.5f, 28.5f},
    };
    for (const auto &p : pictures) {
        ImageWorkspace workspace;
        // The full 501 x 501 is filled first and the extent then made smaller. A centre taken from
        // past the extent thus has a colour of its own and shows up as a difference.
        fillWorkspace(workspace, 501, 501, ownColour);
        workspace.genislik = p.genislik;
        workspace.yukseklik = p.yukseklik;
        // These texts go through the same reading and rounding as in a run: "2.5" becomes 2, "1.5"
        // also 2, "3.5" becomes 4 and "4.49" becomes 4.
        for (const char *mosaic : {"1", "2", "3", "4", "2,5", "2.5", "3.5", "1.5", "4.49"}) {
            SCOPED_TRACE(testing::Message() << p.name << ", mosaic " << mosaic);
            RunInputs inputs;
            inputs.mosaicText = mosaic;
            const RunSettings settings = runSettings(inputs);
            PictureSurface picture2 = processedPhotoFor(p.width, p.height);
            picture2.PSet(2, 2, 7); // wiped by the refresh before the dots
            frostedGlassStep(settings, workspace, picture2);
            int covered = 0;
            expectSurface(picture2, [&](int x, int y) {
                // The answer is worked out for one pixel without drawing, and must name the same
                // centre whose dot the finished run shows there. No centre means that the pixel
                // still has the background.
                const std::optional<core::Point> centre = lastDotOver(settings, workspace, x, y);
                if (!centre)
                    return kBack;
                // Only whether the count is above 0 matters below. It keeps the comparison from
                // passing on an empty photo where dots should stand.
                ++covered;
                return adjustedColour(settings, workspace, centre->x(), centre->y());
            });
            // Dots stand wherever the extent holds 2a + 1 in both directions.
            EXPECT_EQ(covered > 0, p.genislik >= 2 * settings.mosaicSize + 1 && p.yukseklik >= 2 * settings.mosaicSize + 1);
        }
    }
}

// ---------------------------------------------------------------- edge lines

TEST(EdgeLines, AFlatPictureIsLightInsideAndDarkOnlyAtBrightBorders)
{
    // A pixel's response is its value less a ninth of its eight neighbours' sum, taken per channel
    // and added up. Beyond the border the neighbours read 0, so in a flat picture the inside gives
    // v / 9, a side 4v / 9 and a corner 2v / 3. For 112 a corner gives 75 in each channel, 225
    // together and black; for 111 it gives 74, 222 together and light. A side turns at 168 in the
    // same way.
    const struct
    {
        int v;
        bool sideBlack, cornerBlack;
    } cases[] = {
        {100, false, false}, {111, false, false}, {112, false, true}, {167, false, true}, {168, true, true}, {255, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v);
        ImageWorkspace workspace;
        fillWorkspace(workspace, 7, 6, [&](int, int) { return packColour(c.v, c.v, c.v); });
        PictureSurface picture2 = processedPhotoFor(7, 6);
        edgeLinesStep(workspace, picture2);
        expectSurface(picture2, [&](int x, int y) -> PackedColour {
            if (x < 1 || x > 6 || y < 1 || y > 5)
                return kBack;
            const bool onX = x == 1 || x == 6, onY = y == 1 || y == 5;
            if (onX && onY)
                return c.cornerBlack ? 0 : kLight;
            if (onX || onY)
                return c.sideBlack ? 0 : kLight;
            return kLight;
        });
    }
}

TEST(EdgeLines, ALoneBrightPixelAndTheBrightSideOfABoundaryTurnBlack)
{
    ImageWorkspace workspace;
    // The bright pixel has only dark neighbours and keeps its full response of 255 in each
    // channel. Each of those neighbours gets 0 - 255 / 9, about -28, and stays light: a negative
    // response is not an edge.
    fillWorkspace(workspace, 9, 9, [](int x, int y) { return x == 4 && y == 4 ? kWhite : 0; });
    PictureSurface picture2 = processedPhotoFor(9, 9);
    edgeLinesStep(workspace, picture2);
    expectSurface(picture2, [](int x, int y) { return x < 1 || x > 8 || y < 1 || y > 8 ? kBack : x == 4 && y == 4 ? 0 : kLight; });

    // Dark left half, bright right half from column 5.
    ImageWorkspace halves;
    fillWorkspace(halves, 11, 11, [](int x, int) { return x >= 5 ? kWhite : 0; });
    PictureSurface boundary = processedPhotoFor(11, 11);
    edgeLinesStep(halves, boundary);
    // Rows 1 and 10 are left out because the neighbours beyond them read 0. At (7, 1) five bright
    // neighbours would remain, giving 255 - 5 * 255 / 9 = 113 and so black instead of light.
    for (int y = 2; y <= 9; ++y) {
        EXPECT_EQ(boundary.Point(5, y), 0) << y;      // response 113
        EXPECT_EQ(boundary.Point(4, y), kLight) << y; // response -85
        EXPECT_EQ(boundary.Point(7, y), kLight) << y; // response 28
        EXPECT_EQ(boundary.Point(2, y), kLight) << y;
    }
}

TEST(EdgeLines, TheThresholdLiesBetween223And224)
{
    // A pixel with only zero neighbours responds with its own channel values.
    const struct
    {
        PackedColour colour;
        PackedColour drawn;
    } cases[] = {
        {packColour(223, 0, 0), kLight},
        {packColour(224, 0, 0), 0},
        {packColour(100, 100, 23), kLight},
        {packColour(100, 100, 24), 0},
    };
    // The sum of the three responses is judged, not the largest: (100, 100, 23) adds up to 223 and
    // stays light, (100, 100, 24) to 224 and turns black.
    for (const auto &c : cases) {
        ImageWorkspace workspace;
        fillWorkspace(workspace, 4, 4, [&](int x, int y) { return x == 2 && y == 2 ? c.colour : 0; });
        PictureSurface picture2 = processedPhotoFor(4, 4);
        edgeLinesStep(workspace, picture2);
        EXPECT_EQ(picture2.Point(2, 2), c.drawn) << c.colour;
    }
}

TEST(EdgeLines, LeftoversBeyondTheExtentCountAndIndex501CountsAsZero)
{
    ImageWorkspace workspace;
    // The wider picture leaves 200 in columns 5 to 7, and the second fill doesn't clear them. At
    // (4, 2) the eight neighbours are thus all 200 and the response is 22 per channel. If column 5
    // read 0, it would be 89 per channel, 267 together, and the pixel would be black.
    fillWorkspace(workspace, 8, 5, [](int, int) { return packColour(200, 200, 200); });
    fillWorkspace(workspace, 5, 5, [](int, int) { return packColour(200, 200, 200); });
    PictureSurface picture2 = processedPhotoFor(5, 5);
    edgeLinesStep(workspace, picture2);
    EXPECT_EQ(picture2.Point(4, 2), kLight); // the earlier picture's column 5 is its right neighbour

    ImageWorkspace largest;
    fillWorkspace(largest, 501, 501, [](int, int) { return packColour(200, 200, 200); });
    PictureSurface big = processedPhotoFor(501, 501);
    edgeLinesStep(largest, big);
    // At the largest extent there is no column 501 to hold leftovers. The five remaining
    // neighbours give 200 - 5 * 200 / 9, about 89 per channel and 267 together, so this pixel is
    // black while its left neighbour stays light.
    EXPECT_EQ(big.Point(500, 250), 0); // three neighbours at index 501 read 0
    EXPECT_EQ(big.Point(499, 250), kLight);
}

TEST(EdgeLines, TheSlidersChangeNothing)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 20, 20, variedColour);
    // Both photos come from the same workspace; only the sliders differ between the two runs, and
    // the images must be equal in every pixel.
    PictureSurface plain = processedPhotoFor(20, 20), adjusted = processedPhotoFor(20, 20);
    RecordingRunWindows windows;
    RunInputs inputs;
    inputs.effect = Effect::EdgeLines;
    processingRun(inputs, workspace, plain, windows);
    inputs.brightness = 200;
    inputs.blueFilter = -90;
    processingRun(inputs, workspace, adjusted, windows);
    EXPECT_EQ(plain.Image(), adjusted.Image());
}

// ---------------------------------------------------------------- erosion

class Erosion : public ::testing::Test
{
protected:
    // Each call gets a new photo and new grids, so nothing a previous erosion averaged carries
    // over. The depth is passed as text, as the window holds it; the workspace and settings are
    // the fixture's.
    PictureSurface erode(std::string_view depth, int width, int height)
    {
        PictureSurface picture2 = processedPhotoFor(width, height);
        ErosionGrids grids;
        erosionStep(settings, workspace, grids, depth, picture2);
        return picture2;
    }
    ImageWorkspace workspace;
    RunSettings settings = noAdjustments();
};

TEST_F(Erosion, ThePassIsInPlaceAndRoundsTiesToEven)
{
    struct Case
    {
        int value, first, second;
    };
    // Each pixel becomes the mean of its four neighbours, and the next one reads the value just
    // written. With 14, (2, 2) gets 14 / 4 = 3.5, rounded to the even 4, and (3, 2) then gets 4 /
    // 4 = 1; reading the old values it would get 0. With 10 the steps are 2.5 to 2 and 0.5 to 0.
    for (const Case &c : {Case{14, 4, 1}, Case{10, 2, 0}}) {
        const int value = c.value, first = c.first, second = c.second;
        SCOPED_TRACE(value);
        fillWorkspace(workspace, 5, 4, [&](int x, int y) { return x == 1 && y == 2 ? value : 0; });
        const PictureSurface picture2 = erode("1", 5, 4);
        // Extent (4, 3), depth 1: the inner region is (2, 2) and (3, 2).
        expectSurface(picture2, [&](int x, int y) -> PackedColour {
            if (y == 2 && x == 2)
                return first;
            if (y == 2 && x == 3)
                return second;
            return kBack;
        });
    }
}

TEST_F(Erosion, DepthBelowOneOrWithoutANumberDrawsNothing)
{
    fillWorkspace(workspace, 10, 10, variedColour);
    // "0.99" is not rounded up to 1: the depth itself has to reach 1 before anything is drawn.
    for (const char *depth : {"0", "", "abc", "-2", "0.99"}) {
        SCOPED_TRACE(depth);
        expectSurface(erode(depth, 10, 10), [](int, int) { return kBack; });
    }
}

TEST_F(Erosion, TheDepthSetsTheMarginLeftAlone)
{
    fillWorkspace(workspace, 101, 81, variedColour);
    const PictureSurface picture2 = erode("3", 101, 81);
    for (int x = 0; x < 105; ++x)
        for (int y = 0; y < 85; ++y) {
            // The inner region runs from the depth plus 1 to the extent minus the depth. With the
            // extent (100, 80) and depth 3 that is columns 4 to 97 and rows 4 to 77.
            const bool inner = x >= 4 && x <= 97 && y >= 4 && y <= 77;
            ASSERT_EQ(picture2.Point(x, y) != kBack, inner) << x << "," << y;
        }
}

TEST_F(Erosion, AFractionalDepthRoundsGridIndicesAndTheDrawnPoint)
{
    // Depth 1.5: one pass; columns 2.5, 3.5, 4.5, 5.5 land on 2, 4, 4, 6.
    fillWorkspace(workspace, 8, 8, [](int, int) { return packColour(40, 80, 120); });
    const PictureSurface picture2 = erode("1.5", 8, 8);
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 12; ++y) {
            // The loop keeps the fraction and goes from 2.5 up to 7 - 1.5 = 5.5 in whole steps.
            // Ties round to even, so 3 and 5 are never hit and 4 is drawn twice; those odd columns
            // and rows keep the background.
            const bool drawn = (x == 2 || x == 4 || x == 6) && (y == 2 || y == 4 || y == 6);
            ASSERT_EQ(picture2.Point(x, y), drawn ? packColour(40, 80, 120) : kBack) << x << "," << y;
        }
}

TEST_F(Erosion, AnExtentPastTheGridsReadsZeroThereAndWritesNothing)
{
    // Grey 100 on the grids' whole width, the extent then set two columns
    // past their last index 500: column 500 finds nothing to its right,
    // column 501 nothing at all but its left neighbour.
    fillWorkspace(workspace, 501, 6, [](int, int) { return packColour(100, 100, 100); });
    // Has to come after the fill, which sets the extent itself. The photo is made 503 wide, so
    // that column 501 can be drawn although the grids end at 500.
    workspace.genislik = 502;
    const PictureSurface picture2 = erode("1", 503, 6);
    const auto grey = [](int v) { return packColour(v, v, v); };
    expectSurface(picture2, [&](int x, int y) -> PackedColour {
        if (x < 2 || x > 501 || y < 2 || y > 4)
            return kBack;
        if (x < 500)
            return grey(100);
        // (0 + 100 + 100 + 100) / 4 = 75, then (0 + 100 + 100 + 75) / 4 = 68.75, (0 + 100 + 100 + 69) / 4 = 67.25.
        const int column500[] = {75, 69, 67};
        // Only the left neighbour, just replaced: 75 / 4, 69 / 4, 67 / 4.
        const int column501[] = {19, 17, 17};
        // Rows 2 to 4 are indices 0 to 2 of the traces above. Within a column the rows go
        // downwards, so each row already reads the new value of the row above it.
        return grey(x == 500 ? column500[y - 2] : column501[y - 2]);
    });
}

TEST_F(Erosion, AnEmptyInnerRegionDrawsNothingHoweverDeep)
{
    fillWorkspace(workspace, 301, 301, variedColour);
    // The extent is 300, so a depth of 200 would need columns 201 to 100, which is empty. Erosion
    // makes one pass for each whole unit of depth, so the step has to see this before it starts,
    // or "1e12" would keep it looping.
    for (const char *depth : {"200", "1e12", "1e400"}) {
        SCOPED_TRACE(depth);
        expectSurface(erode(depth, 301, 301), [](int, int) { return kBack; });
    }
}

TEST_F(Erosion, OneColourStaysAndFullBrightnessTurnsWhite)
{
    // The mean of four equal values is that value, so a flat picture survives both passes
    // unchanged.
    fillWorkspace(workspace, 12, 12, [](int, int) { return packColour(9, 99, 199); });
    PictureSurface picture2 = erode("2", 12, 12);
    EXPECT_EQ(picture2.Point(5, 5), packColour(9, 99, 199));
    fillWorkspace(workspace, 12, 12, variedColour);
    settings.brightness = 255;
    picture2 = erode("2", 12, 12);
    // Averages can't be below 0, so with a brightness of 255 each drawn pixel is white. The extent
    // 11 and depth 2 leave columns and rows 3 to 9.
    expectSurface(picture2, [](int x, int y) { return x >= 3 && x <= 9 && y >= 3 && y <= 9 ? kWhite : kBack; });
}

// ---------------------------------------------------------------- fast paths

// Each fast path against the plain rule it stands beside, on workspaces that
// also hold leftovers of a larger picture. The pictures: a single pixel
// (extent 0, nothing to draw), one column, one row, strips, the largest
// extent; and extents no import leaves, with a fraction or past the
// workspace, which every fast path leaves to the rule.
struct FastPathCase
{
    const char *name;
    int width, height;         // the picture filled in
    float genislik, yukseklik; // the extent then set
    // Expected for whole extents from 1 to 500 in both directions. Erosion needs a whole depth as
    // well, which its own test adds to this.
    bool taken;                // whether the fast paths take it
};
const FastPathCase kFastPathCases[] = {
    {"1x1", 1, 1, 0, 0, false},
    {"one column", 2, 40, 1, 39, true},
    {"one row", 40, 2, 39, 1, true},
    {"2x3", 2, 3, 1, 2, true},
    {"17x500", 17, 500, 16, 499, true},
    {"40x30", 40, 30, 39, 29, true},
    {"300x2", 300, 2, 299, 1, true},
    {"500x500", 500, 500, 499, 499, true},
    {"501x501", 501, 501, 500, 500, true},
    {"a fractional genislik", 40, 30, 38.5f, 29, false},
    {"a fractional yukseklik", 17, 500, 16, 498.5f, false},
    {"both fractional, near the largest", 501, 501, 499.5f, 499.5f, false},
    {"genislik past the workspace", 501, 501, 501, 500, false},
};

void setUpCase(ImageWorkspace &workspace, const FastPathCase &c)
{
    // The fill sets the extent to that of the picture, so the case's own extent has to be written
    // after it.
    fillWithLeftovers(workspace, c.width, c.height);
    workspace.genislik = c.genislik;
    workspace.yukseklik = c.yukseklik;
}

// The processed photo for a case: sized as the import sizes it, with a
// column to spare for the extent past the workspace.
PictureSurface processedPhotoFor(const FastPathCase &c)
{
    return processedPhotoFor(std::max(c.width, int(c.genislik) + 1), std::max(c.height, int(c.yukseklik) + 1));
}

// The steps that draw into the processed photo alone: rule, fast path, step.
struct PictureFastPath
{
    // The rule is the plain loop and serves as the measure. The fast path returns whether it took
    // the run and must leave the box alone when it returns false. The step is what a run calls,
    // and its result has to equal the rule's either way.
    const char *name;
    void (*rule)(const RunSettings &, const ImageWorkspace &, DrawTarget);
    bool (*fast)(const RunSettings &, const ImageWorkspace &, DrawTarget);
    void (*step)(const RunSettings &, const ImageWorkspace &, DrawTarget);
    // Frosted glass draws no dot where the extent is narrower than two
    // mosaic steps and a dot: its refresh alone shows then.
    bool drawsOnAnyExtent = true;
};
// Negative and edge lines take no settings, so small lambdas drop that argument and give all the
// effects one signature.
const PictureFastPath kPictureFastPaths[] = {
    {"positive", positiveRule, positiveFast, positiveStep},
    {"negative", [](const RunSettings &, const ImageWorkspace &w, DrawTarget p) { negativeRule(w, p); },
     [](const RunSettings &, const ImageWorkspace &w, DrawTarget p) { return negativeFast(w, p); },
     [](const RunSettings &, const ImageWorkspace &w, DrawTarget p) { negativeStep(w, p); }},
    {"upside down", upsideDownRule, upsideDownFast, upsideDownStep},
    {"mirror", mirrorRule, mirrorFast, mirrorStep},
    {"edge lines", [](const RunSettings &, const ImageWorkspace &w, DrawTarget p) { edgeLinesRule(w, p); },
     [](const RunSettings &, const ImageWorkspace &w, DrawTarget p) { return edgeLinesFast(w, p); },
     [](const RunSettings &, const ImageWorkspace &w, DrawTarget p) { edgeLinesStep(w, p); }},
    {"colour range", colourRangeRule, colourRangeFast, colourRangeStep},
    {"frosted glass", frostedGlassRule, frostedGlassFast, frostedGlassStep, false},
};

// Red is moved by -50 in total, green by +70 and blue by +230. Ordinary colours thereby pass both
// limits, such as a red of 20 that ends at 0 and a blue of 100 that ends at 255, so the cutting
// off is compared too.
RunSettings shiftedSettings()
{
    RunSettings settings;
    settings.brightness = -20;
    settings.redFilter = -30;
    settings.greenFilter = 90;
    settings.blueFilter = 250;
    return settings;
}

// Every effect of the table, a test build's own too: its step (by its fast
// path where it takes the run) draws on every box what its rule's loops
// draw, for pictures and settings the fast paths take and a fractional
// depth they do not.
TEST(FastPaths, EveryEffectsStepDrawsWhatItsRuleDraws)
{
    // The depth and mosaic size are texts, as a run receives them. A depth of "2.5" makes erosion
    // fall back on its rule, so that branch of the step is compared as well.
    const struct
    {
        core::Size picture;
        int brightness, blueFilter;
        const char *depth, *mosaic;
    } cases[] = {{{23, 17}, 0, 0, "3", "2"}, {{40, 9}, -35, 120, "2", "3"}, {{12, 30}, 60, -90, "2.5", "1"}};
    for (const EffectDescription &description : effectTable())
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << description.fileWord << " " << c.picture.width() << "x" << c.picture.height());
            ImageWorkspace workspace;
            fillWorkspace(workspace, c.picture.width(), c.picture.height(), variedColour);
            RunInputs inputs;
            inputs.effect = description.effect;
            inputs.brightness = c.brightness;
            inputs.blueFilter = c.blueFilter;
            inputs.erosionText = c.depth;
            inputs.mosaicText = c.mosaic;
            const RunSettings settings = runSettings(inputs);
            // Both photos start as copies of each other, so a difference afterwards can only come
            // from the two ways of drawing.
            PictureSurface stepped = processedPhotoFor(c.picture.width() + 4, c.picture.height() + 4), ruled = stepped;
            // Each way has windows of its own. With shared ones, the black and white effect would
            // draw both results into the same five boxes and the comparison would say nothing.
            QuietRunWindows steppedWindows, ruledWindows;
            description.step(EffectRun{settings, inputs, workspace, stepped, steppedWindows});
            description.byRule(EffectRun{settings, inputs, workspace, ruled, ruledWindows});
            EXPECT_TRUE(stepped.Image() == ruled.Image());
            for (std::size_t k = 0; k < steppedWindows.boxes.size(); ++k)
                EXPECT_TRUE(steppedWindows.boxes[k]->Image() == ruledWindows.boxes[k]->Image()) << k;
        }
}

TEST(FastPaths, OneGuardSaysWhatTheFastPathsMayTake)
{
    // A run is taken when the extent is whole and from 1 to 500 in both directions, the box draws
    // single pixels and nothing is being recorded. For WholeExtent the box must also hold the last
    // column and row: the extent 39 needs a width of 40, as the first row has it and the third
    // doesn't.
    const struct
    {
        const char *name;
        float genislik, yukseklik;
        int boxWidth, boxHeight, drawWidth;
        bool recorded;
        bool whole, clipped; // taken with BoxReach::WholeExtent, with ClippedToEachBox
    } cases[] = {
        {"the box holds the extent", 39, 29, 40, 30, 1, false, true, true},
        {"a box larger", 39, 29, 60, 60, 1, false, true, true},
        {"a box a column short", 39, 29, 39, 30, 1, false, false, true},
        {"a box a row short", 39, 29, 40, 29, 1, false, false, true},
        {"a box far smaller", 39, 29, 10, 10, 1, false, false, true},
        {"dots three pixels wide", 39, 29, 40, 30, 3, false, false, false},
        {"a run being recorded", 39, 29, 40, 30, 1, true, false, false},
        {"extent 1", 1, 1, 2, 2, 1, false, true, true},
        {"extent 0", 0, 0, 40, 30, 1, false, false, false},
        {"a negative extent", -1, 29, 40, 30, 1, false, false, false},
        {"a fractional genislik", 38.5f, 29, 40, 30, 1, false, false, false},
        {"a fractional yukseklik", 39, 28.5f, 40, 30, 1, false, false, false},
        {"not a number", NAN, 29, 40, 30, 1, false, false, false},
        {"the largest extent", 500, 500, 501, 501, 1, false, true, true},
        {"genislik past the workspace", 501, 500, 502, 501, 1, false, false, false},
        {"yukseklik past the workspace", 500, 501, 501, 502, 1, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ImageWorkspace workspace;
        // The extent alone is set, without a picture: the guard judges the size and the boxes, not
        // the colours.
        workspace.genislik = c.genislik;
        workspace.yukseklik = c.yukseklik;
        PictureSurface box(c.boxWidth, c.boxHeight, {false, false, PictureSurface::Border::None});
        box.setDrawWidth(c.drawWidth);
        StepRecord record;
        record.limit = 10;
        const DrawTarget target = c.recorded ? DrawTarget(box, record, 0) : DrawTarget(box);
        const std::optional<WholeExtent> whole = fastExtent(workspace, {target});
        const std::optional<WholeExtent> clipped = fastExtent(workspace, {target}, BoxReach::ClippedToEachBox);
        EXPECT_EQ(whole.has_value(), c.whole);
        EXPECT_EQ(clipped.has_value(), c.clipped);
        // The conversion to int must stay behind this check. In the row with NAN there is no
        // extent, and converting a NaN to int has no defined result.
        if (clipped) {
            EXPECT_EQ(clipped->lastX, int(c.genislik));
            EXPECT_EQ(clipped->lastY, int(c.yukseklik));
        }
        // Without boxes the workspace alone decides; a missing box is refused.
        const bool wholeInWorkspace = c.genislik >= 1 && c.yukseklik >= 1 && c.genislik <= 500 && c.yukseklik <= 500
                                      && c.genislik == std::floor(c.genislik) && c.yukseklik == std::floor(c.yukseklik);
        // The condition above is false for a NaN as well, because every ordered comparison with
        // one is false.
        EXPECT_EQ(fastExtent(workspace, {}).has_value(), wholeInWorkspace);
        EXPECT_FALSE(fastExtent(workspace, {&box, nullptr}, BoxReach::ClippedToEachBox));
    }
}

TEST(FastPaths, EachFastPathDrawsWhatItsRuleDrawsOrDeclinesHavingDrawnNothing)
{
    const RunSettings settings = shiftedSettings();
    for (const FastPathCase &c : kFastPathCases) {
        ImageWorkspace workspace;
        setUpCase(workspace, c);
        for (const PictureFastPath &effect : kPictureFastPaths) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << effect.name);
            // Kept as the measure for a declined run, while the three ways of drawing work on
            // copies of it.
            const PictureSurface untouched = processedPhotoFor(c);
            PictureSurface fast = untouched, rule = untouched, step = untouched;
            EXPECT_EQ(effect.fast(settings, workspace, fast), c.taken);
            effect.rule(settings, workspace, rule);
            effect.step(settings, workspace, step);
            // When the fast path declines, its photo must be exactly as before, without even the
            // refresh, because the rule then starts on that same photo.
            EXPECT_TRUE(fast.Image() == (c.taken ? rule.Image() : untouched.Image()));
            EXPECT_TRUE(step.Image() == rule.Image());
            // Every extent of a column or a row or more draws something.
            if (effect.drawsOnAnyExtent) {
                // Makes sure that the comparisons above have something to compare: the rule leaves
                // the photo blank exactly when the extent is below 1 in a direction.
                EXPECT_EQ(rule.Image() == untouched.Image(), c.genislik < 1 || c.yukseklik < 1);
            }
        }
    }
}

TEST(FastPaths, EachFastPathDeclinesABoxItCannotDrawStraight)
{
    ImageWorkspace workspace;
    // The extent becomes (39, 29), so a box must be at least 40 x 30. The boxes below that are 39
    // wide or 29 high miss it by a single line.
    fillWithLeftovers(workspace, 40, 30);
    const RunSettings settings = shiftedSettings();
    const auto plain = [](int width, int height) { return PictureSurface(width, height, {false, false, PictureSurface::Border::None}); };
    for (const PictureFastPath &effect : kPictureFastPaths) {
        SCOPED_TRACE(effect.name);
        // A dot of three pixels, a run being recorded, a box a column or a row short.
        PictureSurface dots = plain(44, 34);
        dots.setDrawWidth(3);
        StepRecord record;
        record.limit = 100;
        PictureSurface recorded = plain(44, 34);
        PictureSurface narrow = plain(39, 34), low = plain(44, 29);
        for (const DrawTarget &box : {DrawTarget(dots), DrawTarget(recorded, record, 0), DrawTarget(narrow), DrawTarget(low)}) {
            // The recorded photo is taken by name; for the other targets columns() leads to the
            // surface behind them.
            const PictureSurface &surface = box.recording() ? recorded : *box.columns();
            const core::Picture before = surface.Image();
            EXPECT_FALSE(effect.fast(settings, workspace, box));
            EXPECT_TRUE(surface.Image() == before);
        }
        // Declining must not leave a trace in the record either, or the rule that follows would
        // add its steps to a list already begun.
        EXPECT_TRUE(record.steps.empty());
    }
}

TEST(FastPaths, APointEffectsFastPathAdjustsAStoredValueOutside0To255AsTheRuleDoes)
{
    // No import stores such a value; the fast path's look-up of 0..255 must not be trusted with one.
    ImageWorkspace workspace;
    fillWithLeftovers(workspace, 12, 10);
    // With brightness -255 and the red filter -30, a stored 300 gives 15. Cutting it to 255 before
    // adjusting would give -30 and so 0, which is how a look-up limited to 0..255 would show
    // itself.
    workspace.setKanal(3, 4, kRed, 300);
    workspace.setKanal(5, 6, kGreen, -40);
    workspace.setKanal(7, 2, kBlue, 1000000);
    RunSettings settings = shiftedSettings();
    settings.upperBound = 128;
    for (int brightness : {-255, -20, 0, 255}) {
        settings.brightness = brightness;
        // The four point effects and colour range, which judges the adjusted
        // values; edge lines' fast path looks its responses up for the stored
        // values 0..255 alone, all an import stores.
        for (const PictureFastPath &effect : kPictureFastPaths) {
            if (std::string_view(effect.name) == "edge lines")
                continue;
            SCOPED_TRACE(testing::Message() << effect.name << ", brightness " << brightness);
            PictureSurface fast = processedPhotoFor(12, 10), rule = processedPhotoFor(12, 10);
            // The fast path may not escape by declining: it has to take the picture and still
            // handle the odd cells as the rule does.
            ASSERT_TRUE(effect.fast(settings, workspace, fast));
            effect.rule(settings, workspace, rule);
            EXPECT_TRUE(fast.Image() == rule.Image());
        }
    }
}

TEST(FastPaths, TheWholeNumberNinthIsTheRulesRoundingForEverySum)
{
    // A stored value 0..255 and eight neighbours that each read 0..255.
    const double oneNinth = 1.0 / 9.0;
    // Every reachable pair is tried, 256 values with 2041 sums. A ninth is never exactly a half,
    // so no tie can arise, but negative results can: value 0 with sum 5 is -0.56 and must give -1.
    // The lowest is -2040 / 9, which rounds to -227.
    for (int value = 0; value <= 255; ++value)
        for (int sum = 0; sum <= 8 * 255; ++sum)
            ASSERT_EQ(nearestOfANinth(value, sum), int(roundHalfEven(value - sum * oneNinth))) << value << ", " << sum;
}

// Colour range's fast path against its rule for bounds and sliders as the
// window's texts and scroll bars give them, on every picture of the cases.
TEST(FastPaths, TheColourRangeFastPathDrawsWhatTheRuleDrawsForAnyBoundsAndSliders)
{
    // The bounds come from free text, so they may be fractional, reversed, infinite or far outside
    // 0 to 255. NAN is here because every ordered comparison with it is false: testing "not below
    // the lower bound" instead of "at least the lower bound" would give a different answer.
    const struct
    {
        const char *name;
        double lower, upper;
    } bounds[] = {
        {"64 to 128, as the window starts", 64, 128},
        {"a fractional upper bound", 64, 180.5},
        {"a fractional lower bound", 63.5, 200},
        {"only 64 between 63.5 and 64.5", 63.5, 64.5},
        {"one value", 100, 100},
        {"out of order", 200, 100},
        {"all of 0 to 255", 0, 255},
        {"below 0 and past 255", -10, 1000},
        {"nothing but 255 and above", 255, 300},
        {"infinite", -HUGE_VAL, HUGE_VAL},
        {"not a number", NAN, 128},
    };
    // "all dark" takes each channel to 0, since even 255 - 255 is 0. The pixels are then kept only
    // by bounds that include 0.
    const struct
    {
        const char *name;
        int brightness, red, green, blue;
    } sliders[] = {
        {"sliders at rest", 0, 0, 0, 0},
        {"sliders moved", -20, -30, 90, 250},
        {"all dark", -255, 0, 0, -255},
    };
    for (const FastPathCase &c : kFastPathCases) {
        ImageWorkspace workspace;
        setUpCase(workspace, c);
        for (const auto &b : bounds)
            for (const auto &m : sliders) {
                SCOPED_TRACE(testing::Message() << c.name << ", " << b.name << ", " << m.name);
                RunSettings settings;
                settings.lowerBound = b.lower;
                settings.upperBound = b.upper;
                settings.brightness = m.brightness;
                settings.redFilter = m.red;
                settings.greenFilter = m.green;
                settings.blueFilter = m.blue;
                // Drawing from before, which the refresh that opens the step wipes.
                PictureSurface untouched = processedPhotoFor(c);
                untouched.PSet(1, 1, 7);
                // For a whole extent this is the last pixel the loops reach, and (1, 1) is the
                // first, so the refresh is checked at both corners of the drawn area.
                untouched.PSet(int(c.genislik), int(c.yukseklik), 7);
                PictureSurface fast = untouched, rule = untouched;
                EXPECT_EQ(colourRangeFast(settings, workspace, fast), c.taken);
                colourRangeRule(settings, workspace, rule);
                // A declined run must still show both markers. Were the photo refreshed before the
                // guard was asked, they would be gone.
                EXPECT_TRUE(fast.Image() == (c.taken ? rule.Image() : untouched.Image()));
            }
    }
}

// The first cell in which two sets of grids differ, or nothing.
std::optional<std::string> firstDifference(const ErosionGrids &a, const ErosionGrids &b)
{
    // Goes over the whole grids and not just the picture's extent, so a write outside the inner
    // region is found too. The text names column, row and cell of the first difference, which a
    // plain true or false would not.
    for (int x = 0; x <= 500; ++x)
        for (int y = 0; y <= 500; ++y)
            for (int k = 0; k < 3; ++k)
                if (a.cell(k, x, y) != b.cell(k, x, y))
                    return testing::PrintToString(x) + "," + testing::PrintToString(y) + " cell " + testing::PrintToString(k);
    return std::nullopt;
}

TEST(FastPaths, ErosionsFastPathDrawsAndLeavesWhatTheRuleDoes)
{
    RunSettings settings;
    settings.brightness = 9;
    settings.redFilter = -30;
    settings.blueFilter = 250;
    for (const FastPathCase &c : kFastPathCases) {
        ImageWorkspace workspace;
        setUpCase(workspace, c);
        // The smaller direction limits the depth, since the inner region has to be non-empty in
        // both.
        const int extent = int(std::min(c.genislik, c.yukseklik));
        // The region holds something as long as n + 1 is at most the extent minus n, so (extent -
        // 1) / 2 is the largest depth. For the extent 16 that is 7.5: the last two entries are 7
        // and 7.5, and the latter leaves the single position 8.5. Depths that don't fit the case
        // are skipped below.
        for (double n : {1.0, 2.0, 3.0, 1.5, std::floor((extent - 1) / 2.0), std::floor((extent - 1) / 2.0) + 0.5}) {
            SCOPED_TRACE(testing::Message() << c.name << " depth " << n);
            // The step draws nothing once the inner region is empty; neither path is asked.
            if (n < 1 || n + 1 > workspace.genislik - n || n + 1 > workspace.yukseklik - n)
                continue;
            const PictureSurface untouched = processedPhotoFor(c);
            PictureSurface fast = untouched, rule = untouched, nowhere = untouched;
            ErosionGrids fastGrids, ruleGrids, gridsAlone;
            // Erosion writes its averages back into the grids, so each of the three ways needs a
            // copy of its own to start from the same values.
            for (ErosionGrids *grids : {&fastGrids, &ruleGrids, &gridsAlone})
                copyIntoGrids(workspace, *grids);
            const bool taken = c.taken && n == std::floor(n);
            EXPECT_EQ(erosionFast(settings, workspace, fastGrids, n, fast), taken);
            erosionRule(settings, workspace, ruleGrids, n, rule);
            if (taken) {
                EXPECT_TRUE(fast.Image() == rule.Image());
                // Equal pictures are not enough: the averages left in the grids have to agree as
                // well, in each cell.
                EXPECT_EQ(firstDifference(fastGrids, ruleGrids), std::nullopt);
            } else {
                EXPECT_TRUE(fast.Image() == untouched.Image());
                // When the fast path declines, the grids must still hold the plain copy of the
                // workspace. The rule reads them next, and a pass already made would be averaged
                // again.
                ErosionGrids copied;
                copyIntoGrids(workspace, copied);
                EXPECT_EQ(firstDifference(fastGrids, copied), std::nullopt);
            }
            EXPECT_FALSE(rule.Image() == untouched.Image());
            // The passes on the grids alone, as the lens takes them: the same grids, a call after each pass.
            std::vector<int> passes;
            // The callback receives the number of the pass just finished, counted from 1. A depth
            // of 3 thus gives three calls, the last with 3, and leaves the grids as the drawing
            // run does.
            EXPECT_EQ(erosionGridPassesFast(settings, workspace, gridsAlone, n, [&](int k) { passes.push_back(k); }), taken);
            if (taken) {
                EXPECT_EQ(firstDifference(gridsAlone, ruleGrids), std::nullopt);
                EXPECT_EQ(int(passes.size()), int(n));
                EXPECT_EQ(passes.back(), int(n));
            }
        }
    }
}

TEST(FastPaths, ErosionAtADepthThatDrawsNothingLeavesTheGridsAsMade)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 40, 30, variedColour);
    const ErosionGrids made;
    // The extent is (39, 29), so 14 is the deepest that still draws: it leaves row 15 alone. At
    // "14.5" the region would start at 15.5 and end at 14.5, and is empty.
    for (const char *depth : {"0", "", "abc", "-2", "0.99", "14.5", "15", "1000000000"}) {
        SCOPED_TRACE(depth);
        PictureSurface picture2 = processedPhotoFor(40, 30);
        const core::Picture before = picture2.Image();
        ErosionGrids grids;
        erosionStep(shiftedSettings(), workspace, grids, depth, picture2);
        EXPECT_TRUE(picture2.Image() == before);
        // The step has to decide before it copies the picture in, since even an unaveraged copy
        // would differ from new grids.
        EXPECT_EQ(firstDifference(grids, made), std::nullopt);
    }
    // A depth that draws fills them.
    ErosionGrids grids;
    PictureSurface picture2 = processedPhotoFor(40, 30);
    erosionStep(shiftedSettings(), workspace, grids, "14", picture2);
    EXPECT_NE(firstDifference(grids, made), std::nullopt);
}

TEST(FastPaths, ErosionsFastPathDeclinesABoxItCannotDrawStraight)
{
    ImageWorkspace workspace;
    fillWithLeftovers(workspace, 40, 30);
    StepRecord record;
    record.limit = 100;
    // The narrow photo comes out 35 + 4 = 39 wide, one column less than the extent 39 needs.
    PictureSurface dots = processedPhotoFor(40, 30), recorded = processedPhotoFor(40, 30), narrow = processedPhotoFor(35, 30);
    dots.setDrawWidth(3);
    for (const DrawTarget &box : {DrawTarget(dots), DrawTarget(recorded, record, 0), DrawTarget(narrow)}) {
        const PictureSurface &surface = box.recording() ? recorded : *box.columns();
        // Both sets start with the same copy: grids goes through the declined call and copied
        // shows what it must still hold.
        ErosionGrids grids, copied;
        copyIntoGrids(workspace, grids);
        copyIntoGrids(workspace, copied);
        const core::Picture before = surface.Image();
        EXPECT_FALSE(erosionFast(shiftedSettings(), workspace, grids, 3, box));
        EXPECT_TRUE(surface.Image() == before);
        EXPECT_EQ(firstDifference(grids, copied), std::nullopt);
    }
    EXPECT_TRUE(record.steps.empty());
}

TEST(FastPaths, TheBlackAndWhiteFastPathDrawsWhatTheRuleDrawsIntoBoxesOfAnySize)
{
    const RunSettings settings = shiftedSettings();
    // The window's own boxes, and boxes larger than the picture and smaller in one direction or both.
    const struct
    {
        // Outer sizes. Unlike the photo, these boxes may be smaller than the picture: each shows
        // what fits, so a small box is no reason to decline.
        int width, height;
        PictureSurface::Border border;
    } boxSizes[] = {
        {233, 161, PictureSurface::Border::FixedSingle}, {70, 50, PictureSurface::Border::None}, {30, 50, PictureSurface::Border::None},
        {70, 20, PictureSurface::Border::None},          {10, 10, PictureSurface::Border::None},
    };
    for (const FastPathCase &c : kFastPathCases) {
        ImageWorkspace workspace;
        setUpCase(workspace, c);
        for (const auto &size : boxSizes) {
            SCOPED_TRACE(testing::Message() << c.name << ", boxes " << size.width << "x" << size.height);
            const core::Size outer(size.width, size.height);
            // Each way of drawing owns five boxes of the same size and background, so they can be
            // compared one by one.
            QuietRunWindows fast(kBack, outer, size.border), rule(kBack, outer, size.border), step(kBack, outer, size.border);
            const BlackWhiteBoxes fastBoxes = fast.showBlackWhiteWindow(), ruleBoxes = rule.showBlackWhiteWindow();
            EXPECT_EQ(blackWhiteFast(settings, workspace, drawTargets(fastBoxes)), c.taken);
            blackWhiteRule(settings, workspace, drawTargets(ruleBoxes));
            blackWhiteStep(settings, workspace, drawTargets(step.showBlackWhiteWindow()));
            const PictureSurface untouched(size.width, size.height, {false, false, size.border}, kBack);
            for (int k = 0; k < 5; ++k) {
                SCOPED_TRACE(k + 1);
                EXPECT_TRUE(fastBoxes[k]->Image() == (c.taken ? ruleBoxes[k]->Image() : untouched.Image()));
                EXPECT_TRUE(step.boxes[k]->Image() == ruleBoxes[k]->Image());
                // Even the smallest of these boxes reaches past row and column 1, so the rule
                // leaves a box blank only when the extent itself is below 1.
                EXPECT_EQ(ruleBoxes[k]->Image() == untouched.Image(), c.genislik < 1 || c.yukseklik < 1);
            }
        }
    }
}

TEST(FastPaths, TheBlackAndWhiteFastPathDrawsWhatTheRuleDrawsIntoBoxesOfDifferentSizes)
{
    // The fast path leaves out what lies past the widest and the tallest
    // box; here the five boxes differ, the widest or the tallest coming
    // last, and some with no row or no column the run reaches.
    using Outer = std::array<core::Size, 5>;
    // In the first set the widest box is 70 but only 20 high, and the tallest is 50 but only 30
    // wide. The limits for width and height therefore come from different boxes; taking both from
    // one box would cut off part of another.
    const Outer sets[] = {
        {core::Size(70, 20), core::Size(30, 50), core::Size(10, 10), core::Size(1, 1), core::Size(45, 45)},
        {core::Size(5, 70), core::Size(1, 60), core::Size(20, 3), core::Size(2, 2), core::Size(64, 8)},
        {core::Size(1, 1), core::Size(1, 80), core::Size(90, 1), core::Size(3, 3), core::Size(2, 41)},
        {core::Size(233, 161), core::Size(10, 10), core::Size(10, 10), core::Size(10, 10), core::Size(10, 10)},
    };
    const RunSettings settings = shiftedSettings();
    ImageWorkspace workspace;
    fillWithLeftovers(workspace, 60, 40);
    for (const Outer &outer : sets) {
        SCOPED_TRACE(testing::Message() << "first box " << outer[0].width() << "x" << outer[0].height());
        QuietRunWindows fast(kBack, core::Size(1, 1), PictureSurface::Border::None),
            rule(kBack, core::Size(1, 1), PictureSurface::Border::None);
        // The 1 x 1 boxes made with the windows are replaced before the window is shown, so the
        // draw targets below are made from the new ones.
        for (int k = 0; k < 5; ++k)
            for (QuietRunWindows *windows : {&fast, &rule})
                windows->boxes[std::size_t(k)] = std::make_unique<PictureSurface>(
                    outer[std::size_t(k)].width(), outer[std::size_t(k)].height(),
                    PictureSurface::Settings{false, false, PictureSurface::Border::None}, kBack);
        ASSERT_TRUE(blackWhiteFast(settings, workspace, drawTargets(fast.showBlackWhiteWindow())));
        blackWhiteRule(settings, workspace, drawTargets(rule.showBlackWhiteWindow()));
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(k + 1);
            EXPECT_TRUE(fast.boxes[std::size_t(k)]->Image() == rule.boxes[std::size_t(k)]->Image());
        }
        // Drawn where a box reaches past row and column 0: not all background.
        const PictureSurface untouched(outer[4].width(), outer[4].height(), {false, false, PictureSurface::Border::None}, kBack);
        // Drawing starts at (1, 1), so a box needs two columns and two rows to show anything. The
        // fifth box of each set has them, the narrowest being 2 x 41, so agreement can't come from
        // two blank boxes.
        EXPECT_EQ(fast.boxes[4]->Image() == untouched.Image(), outer[4].width() < 2 || outer[4].height() < 2);
    }
}

TEST(FastPaths, TheBlackAndWhiteFastPathDeclinesBoxesItCannotDrawStraight)
{
    ImageWorkspace workspace;
    fillWithLeftovers(workspace, 60, 40);
    const RunSettings settings = shiftedSettings();
    // Five empty targets. The fast path must refuse them before it reaches for a surface.
    BlackWhiteTargets none{};
    EXPECT_FALSE(blackWhiteFast(settings, workspace, none));
    // One box missing, drawing dots or being recorded: none of the five is drawn.
    StepRecord record;
    record.limit = 100;
    // The change falls on the third, the fifth or the second box. All five have to be checked
    // before the first is drawn: with the fifth unsuitable, going box by box would already have
    // filled four when it noticed.
    for (int change = 0; change < 3; ++change) {
        SCOPED_TRACE(change);
        QuietRunWindows windows(kBack);
        BlackWhiteTargets boxes = drawTargets(windows.showBlackWhiteWindow());
        if (change == 0)
            boxes[2] = DrawTarget();
        else if (change == 1)
            boxes[4].setDrawWidth(3);
        else
            boxes[1] = DrawTarget(*windows.boxes[1], record, 2);
        EXPECT_FALSE(blackWhiteFast(settings, workspace, boxes));
        // Looks at the windows' own boxes and not at the targets, because in two of the three
        // changes a target was swapped for another.
        for (const auto &box : windows.boxes)
            expectSurface(*box, [](int, int) { return kBack; });
    }
    EXPECT_TRUE(record.steps.empty());
}

} // namespace
