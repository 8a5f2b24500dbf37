#include "effects/leadingnumber.h"
#include "effects_fixtures.h"

#include <cmath>
#include <set>

namespace {

constexpr PackedColour kBack = 0x00102030;
constexpr PackedColour kLight = 0x00FAFAFA; // (250, 250, 250)

// The processed-photo box as the import sizes it for a width x height picture.
PictureSurface processedPhotoFor(int width, int height)
{
    return PictureSurface(width + 4, height + 4, {false, false, PictureSurface::Border::None}, kBack);
}

RunSettings noAdjustments()
{
    RunSettings settings;
    settings.lowerBound = 64;
    settings.upperBound = 128;
    return settings;
}

// ---------------------------------------------------------------- leading number

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith)
{
    const struct { const char16_t *text; double value; } cases[] = {
        {u"5", 5}, {u"4.5", 4.5}, {u" 3", 3}, {u"3a", 3}, {u"2,5", 2}, {u"", 0}, {u"abc", 0},
        {u"1 2 3", 123}, {u"\t-\n1.5e2", -150}, {u"1.2.3", 1.2}, {u".5", 0.5}, {u"-.5e1", -5},
        {u"3E", 3}, {u"3e+", 3}, {u"2E-1", 0.2}, {u"1 e 2", 100}, {u"+7", 7}, {u"--1", 0}, {u"-", 0},
        {u".", 0}, {u"64abc", 64}, {u"128   ", 128}, {u"\r3", 0}, {u"1e-400", 0}, {u"0x10", 0},
        {u"٣", 0}, {u"12ş", 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf16(c.text)), c.value);
    }
}

TEST(LeadingNumber, NumbersBeyondTheRangeOfADoubleReadAsInfinity)
{
    EXPECT_EQ(leadingNumber(u"1e400"), HUGE_VAL);
    EXPECT_EQ(leadingNumber(u"-1e400"), -HUGE_VAL);
    EXPECT_EQ(leadingNumber(QString(1000000, u'9')), HUGE_VAL);
    EXPECT_EQ(leadingNumber(QStringLiteral("1e") + QString(100000, u'9')), HUGE_VAL);
    EXPECT_EQ(leadingNumber(QStringLiteral("0.") + QString(1000000, u'0') + u'7'), 0.0);
    EXPECT_EQ(leadingNumber(QString(1000000, u'-')), 0.0);
    EXPECT_EQ(leadingNumber(QString(1000000, u' ') + u'8'), 8.0);
}

TEST(MosaicSize, OnlyRoundedValuesOneToFourAreValid)
{
    const struct { const char *text; int size; } cases[] = {
        {"5", 0}, {"4.5", 4}, {"3.5", 4}, {"2.5", 2}, {"0.5", 0}, {"1.5", 2}, {"abc", 0}, {"", 0},
        {" 3", 3}, {"3a", 3}, {"40000", 0}, {"65538", 0}, {"-65535", 0}, {"1e999", 0}, {"-1", 0},
        {"1", 1}, {"4", 4}, {"4.49", 4}, {"0.51", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(validMosaicSize(QString::fromUtf8(c.text)).value_or(0), c.size);
    }
}

// ---------------------------------------------------------------- the run

class Run : public ::testing::Test
{
protected:
    void run(const RunInputs &inputs) { processingRun(inputs, workspace, picture2, windows); }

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
    inputs.mosaicText = QStringLiteral("5");
    inputs.effect = Effect::FrostedGlass; // "Buzlu cam" shows which size the run used
    run(inputs);
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"message Mozaik büyüklüğü 1...4 arasında olabilir. / Dikkat!",
                                                        "Text1=2", "refresh Form1"}));
    EXPECT_FALSE(drawnBeforeMessage);
    EXPECT_EQ(picture2.Point(3, 3), adjustedColour(noAdjustments(), workspace, 3, 3)); // dot at a + 1 = 3
    EXPECT_EQ(picture2.Point(4, 4), adjustedColour(noAdjustments(), workspace, 5, 5)); // the next one, at 5
}

TEST_F(Run, TheMessageComesForEveryEffectAndEveryBadText)
{
    fillWorkspace(workspace, 12, 10, variedColour);
    for (const char *text : {"", "abc", "0.5", "40000", "-3", "5"}) {
        SCOPED_TRACE(text);
        windows.calls.clear();
        RunInputs inputs;
        inputs.mosaicText = QString::fromUtf8(text);
        inputs.effect = Effect::Positive;
        run(inputs);
        ASSERT_EQ(windows.calls.size(), 3u);
        EXPECT_EQ(picture2.Point(2, 2), variedColour(2, 2)); // "Pozitif" still drawn
    }
    windows.calls.clear();
    RunInputs inputs;
    inputs.mosaicText = QStringLiteral("4.5");
    run(inputs);
    EXPECT_TRUE(windows.calls.empty());
}

TEST_F(Run, BeforeAnyImportNothingIsDrawnButTheBlackAndWhiteWindowStillOpens)
{
    for (const EffectDescription &effect : effectTable()) {
        SCOPED_TRACE(effect.fileWord);
        windows.calls.clear();
        RunInputs inputs;
        inputs.effect = effect.effect;
        inputs.brightness = 100;
        run(inputs);
        expectSurface(picture2, [](int, int) { return kBack; });
        for (const auto &box : windows.boxes)
            expectSurface(*box, [](int, int) { return PictureSurface::kDefaultBackColour; });
        EXPECT_EQ(windows.calls, effect.effect == Effect::BlackWhite ? std::vector<std::string>{"show Form4"} : std::vector<std::string>{});
    }
}

TEST_F(Run, AOnePixelPictureDrawsNothing)
{
    fillWorkspace(workspace, 1, 1, [](int, int) { return kWhite; });
    for (const EffectDescription &effect : effectTable()) {
        RunInputs inputs;
        inputs.effect = effect.effect;
        inputs.erosionText = QStringLiteral("0");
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
    EXPECT_EQ(picture2.Point(4, 4), 16777215 - variedColour(4, 4));
    inputs.effect = Effect::EdgeLines;
    run(inputs);
    const PackedColour edge = picture2.Point(4, 4);
    EXPECT_TRUE(edge == 0 || edge == kLight);
}

// ---------------------------------------------------------------- adjustments

TEST(AdjustedChannel, AddsBrightnessAndTheChannelsFilterThenCapsAndFloors)
{
    const struct { int brightness, red, green, blue, c, v, expected; } cases[] = {
        {100, 0, 0, 0, kRed, 200, 255},
        {-255, -255, 0, 0, kRed, 255, 0},
        {30, 0, -50, 0, kGreen, 10, 0},
        {0, 0, 0, 0, kBlue, 77, 77},
        {0, 255, 0, 0, kRed, 3, 255},
        {0, 255, 0, 0, kGreen, 3, 3},  // a filter acts on its own channel only
        {0, 0, 0, -10, kBlue, 15, 5},
        {255, 255, 255, 255, kBlue, 255, 255},
        {-255, 0, 0, 255, kBlue, 0, 0},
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
    ImageWorkspace workspace;
    RunSettings settings = noAdjustments();
};

TEST_F(PointEffects, ThreeByTwoPictureDrawsExactlyTheDocumentedPixels)
{
    // Extent (2, 1): the loops visit (1, 1) and (2, 1) only.
    fillWorkspace(workspace, 3, 2, [](int x, int) { return x == 1 ? 0x00000011 : 0x00000022; });
    const struct { const char *name; void (*step)(const RunSettings &, const ImageWorkspace &, PictureSurface &);
                   std::map<std::pair<int, int>, PackedColour> drawn; } cases[] = {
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
    expectSurface(upsideDown, [](int x, int y) {
        return x >= 1 && x <= 5 && y <= 3 ? variedColour(x, 4 - y) : kBack;
    });
    PictureSurface mirror = processedPhotoFor(6, 5);
    mirrorStep(settings, workspace, mirror);
    expectSurface(mirror, [](int x, int y) {
        return x <= 4 && y >= 1 && y <= 4 ? variedColour(5 - x, y) : kBack;
    });
}

TEST_F(PointEffects, NegativeComplementsTheStoredColourWhateverTheSliders)
{
    const PackedColour colours[] = {255, 0, kWhite, 0x00123456};
    fillWorkspace(workspace, 5, 2, [&](int x, int) { return colours[x - 1]; });
    settings.brightness = 200;
    settings.redFilter = -100;
    PictureSurface picture2 = processedPhotoFor(5, 2);
    negativeStep(workspace, picture2);
    EXPECT_EQ(picture2.Point(1, 1), 16776960); // pure red -> (0, 255, 255)
    EXPECT_EQ(picture2.Point(2, 1), kWhite);
    EXPECT_EQ(picture2.Point(3, 1), 0);
    EXPECT_EQ(picture2.Point(4, 1), packColour(255 - 0x56, 255 - 0x34, 255 - 0x12));
    EXPECT_EQ(picture2.Point(0, 1), kBack);
    EXPECT_EQ(picture2.Point(1, 0), kBack);
}

TEST_F(PointEffects, SlidersAtTheirEndsTurnEveryPixelWhiteOrBlack)
{
    fillWorkspace(workspace, 8, 6, variedColour);
    for (auto [brightness, expected] : {std::pair{255, kWhite}, {-255, PackedColour(0)}}) {
        settings.brightness = brightness;
        for (auto step : {positiveStep, upsideDownStep, mirrorStep}) {
            PictureSurface picture2 = processedPhotoFor(8, 6);
            step(settings, workspace, picture2);
            EXPECT_EQ(picture2.Point(3, 3), expected);
            EXPECT_EQ(picture2.Point(4, 2), expected);
        }
    }
    settings.brightness = 0;
    settings.redFilter = 255;
    PictureSurface picture2 = processedPhotoFor(8, 6);
    positiveStep(settings, workspace, picture2);
    expectSurface(picture2, [](int x, int y) {
        return x >= 1 && x <= 7 && y >= 1 && y <= 5 ? (variedColour(x, y) | 0xFF) : kBack;
    });
}

// ---------------------------------------------------------------- colour range

TEST(ColourRange, KeepsPixelsWithAChannelWithinTheBoundsAndWhitensTheRest)
{
    const struct { const char *name; double lower, upper; int brightness; PackedColour stored, drawn; } cases[] = {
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
        expectSurface(picture2, [&](int x, int y) { return x >= 1 && x <= 2 && y >= 1 && y <= 2 ? c.drawn : kBack; });
    }
}

TEST(ColourRange, BoundTextsAreReadAsLeadingNumbers)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 3, 2, [](int x, int) { return x == 1 ? packColour(64, 0, 0) : packColour(129, 0, 0); });
    PictureSurface picture2 = processedPhotoFor(3, 2);
    RecordingRunWindows windows;
    RunInputs inputs;
    inputs.effect = Effect::ColourRange;
    inputs.lowerText = QStringLiteral("64abc");
    inputs.upperText = QStringLiteral("  128  ");
    processingRun(inputs, workspace, picture2, windows);
    EXPECT_EQ(picture2.Point(1, 1), packColour(64, 0, 0));
    EXPECT_EQ(picture2.Point(2, 1), kWhite);
}

// ---------------------------------------------------------------- black and white

TEST(BlackWhite, DrawsThePictureAndFourGreyRenderingsInStep)
{
    const struct { const char *name; PackedColour stored; int brightness, redFilter; int mean, r, g, b; } cases[] = {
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
        blackWhiteStep(settings, workspace, windows.showBlackWhiteWindow());
        const PackedColour expected[] = {c.stored, packColour(c.mean, c.mean, c.mean), packColour(c.r, c.r, c.r),
                                         packColour(c.g, c.g, c.g), packColour(c.b, c.b, c.b)};
        for (int box = 0; box < 5; ++box) {
            SCOPED_TRACE(box + 1);
            expectSurface(*windows.boxes[box], [&](int x, int y) {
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
    blackWhiteStep(noAdjustments(), workspace, windows.showBlackWhiteWindow());
    const PictureSurface &box = *windows.boxes[0];
    EXPECT_EQ(box.ScaleWidth(), 229.0f);
    EXPECT_EQ(box.Point(228, 156), variedColour(228, 156));
    EXPECT_EQ(box.Point(0, 5), PictureSurface::kDefaultBackColour);
}

// ---------------------------------------------------------------- frosted glass

// Pixels covered by 3 x 3 dots at the given centres, clipped to the picture.
std::set<std::pair<int, int>> dotCover(const std::vector<int> &columns, const std::vector<int> &rows)
{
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
    const struct { int a, width; std::vector<int> centres; } cases[] = {
        {1, 8, {2, 3, 4, 5, 6}},  // extent 7: up to 7 - 1
        {2, 11, {3, 5, 7}},       // extent 10: 9 lies beyond the bound 8
        {3, 14, {4, 7, 10}},      // extent 13: up to 10
        {4, 18, {5, 9, 13}},      // extent 17: up to 13; a line stays undrawn between dots
        {4, 9, {}},               // extent 8 < 2a + 1: no dots
        {2, 5, {}},               // extent 4 < 5
        {1, 3, {}},               // extent 2 < 3
        {1, 4, {2}},              // extent 3 = 2a + 1: one dot
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "a=" << c.a << " width=" << c.width);
        ImageWorkspace workspace;
        fillWorkspace(workspace, c.width, c.width, variedColour);
        RunSettings settings = noAdjustments();
        settings.mosaicSize = std::int16_t(c.a);
        PictureSurface picture2 = processedPhotoFor(c.width, c.width);
        picture2.PSet(1, 1, 7);
        frostedGlassStep(settings, workspace, picture2);
        EXPECT_EQ(picture2.DrawWidth(), 1);
        const auto cover = dotCover(c.centres, c.centres);
        expectSurface(picture2, [&](int x, int y) {
            if (!cover.count({x, y}))
                return kBack;
            // The later dot covers the earlier: the last centre at or after x - 1 that covers x.
            int cx = 0, cy = 0;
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

// ---------------------------------------------------------------- edge lines

TEST(EdgeLines, AFlatPictureIsLightInsideAndDarkOnlyAtBrightBorders)
{
    const struct { int v; bool sideBlack, cornerBlack; } cases[] = {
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
    fillWorkspace(workspace, 9, 9, [](int x, int y) { return x == 4 && y == 4 ? kWhite : 0; });
    PictureSurface picture2 = processedPhotoFor(9, 9);
    edgeLinesStep(workspace, picture2);
    expectSurface(picture2, [](int x, int y) {
        return x < 1 || x > 8 || y < 1 || y > 8 ? kBack : x == 4 && y == 4 ? 0 : kLight;
    });

    // Dark left half, bright right half from column 5.
    ImageWorkspace halves;
    fillWorkspace(halves, 11, 11, [](int x, int) { return x >= 5 ? kWhite : 0; });
    PictureSurface boundary = processedPhotoFor(11, 11);
    edgeLinesStep(halves, boundary);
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
    const struct { PackedColour colour; PackedColour drawn; } cases[] = {
        {packColour(223, 0, 0), kLight}, {packColour(224, 0, 0), 0},
        {packColour(100, 100, 23), kLight}, {packColour(100, 100, 24), 0},
    };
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
    fillWorkspace(workspace, 8, 5, [](int, int) { return packColour(200, 200, 200); });
    fillWorkspace(workspace, 5, 5, [](int, int) { return packColour(200, 200, 200); });
    PictureSurface picture2 = processedPhotoFor(5, 5);
    edgeLinesStep(workspace, picture2);
    EXPECT_EQ(picture2.Point(4, 2), kLight); // the earlier picture's column 5 is its right neighbour

    ImageWorkspace largest;
    fillWorkspace(largest, 501, 501, [](int, int) { return packColour(200, 200, 200); });
    PictureSurface big = processedPhotoFor(501, 501);
    edgeLinesStep(largest, big);
    EXPECT_EQ(big.Point(500, 250), 0); // three neighbours at index 501 read 0
    EXPECT_EQ(big.Point(499, 250), kLight);
}

TEST(EdgeLines, TheSlidersChangeNothing)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 20, 20, variedColour);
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
    PictureSurface erode(const QString &depth, int width, int height)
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
    struct Case { int value, first, second; };
    for (const Case &c : {Case{14, 4, 1}, Case{10, 2, 0}}) {
        const int value = c.value, first = c.first, second = c.second;
        SCOPED_TRACE(value);
        fillWorkspace(workspace, 5, 4, [&](int x, int y) { return x == 1 && y == 2 ? value : 0; });
        const PictureSurface picture2 = erode(QStringLiteral("1"), 5, 4);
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
    for (const char *depth : {"0", "", "abc", "-2", "0.99"}) {
        SCOPED_TRACE(depth);
        expectSurface(erode(QString::fromUtf8(depth), 10, 10), [](int, int) { return kBack; });
    }
}

TEST_F(Erosion, TheDepthSetsTheMarginLeftAlone)
{
    fillWorkspace(workspace, 101, 81, variedColour);
    const PictureSurface picture2 = erode(QStringLiteral("3"), 101, 81);
    for (int x = 0; x < 105; ++x)
        for (int y = 0; y < 85; ++y) {
            const bool inner = x >= 4 && x <= 97 && y >= 4 && y <= 77;
            ASSERT_EQ(picture2.Point(x, y) != kBack, inner) << x << "," << y;
        }
}

TEST_F(Erosion, AFractionalDepthRoundsGridIndicesAndTheDrawnPoint)
{
    // Depth 1.5: one pass; columns 2.5, 3.5, 4.5, 5.5 land on 2, 4, 4, 6.
    fillWorkspace(workspace, 8, 8, [](int, int) { return packColour(40, 80, 120); });
    const PictureSurface picture2 = erode(QStringLiteral("1.5"), 8, 8);
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 12; ++y) {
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
    workspace.genislik = 502;
    const PictureSurface picture2 = erode(QStringLiteral("1"), 503, 6);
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
        return grey(x == 500 ? column500[y - 2] : column501[y - 2]);
    });
}

TEST_F(Erosion, AnEmptyInnerRegionDrawsNothingHoweverDeep)
{
    fillWorkspace(workspace, 301, 301, variedColour);
    for (const char *depth : {"200", "1e12", "1e400"}) {
        SCOPED_TRACE(depth);
        expectSurface(erode(QString::fromUtf8(depth), 301, 301), [](int, int) { return kBack; });
    }
}

TEST_F(Erosion, OneColourStaysAndFullBrightnessTurnsWhite)
{
    fillWorkspace(workspace, 12, 12, [](int, int) { return packColour(9, 99, 199); });
    PictureSurface picture2 = erode(QStringLiteral("2"), 12, 12);
    EXPECT_EQ(picture2.Point(5, 5), packColour(9, 99, 199));
    fillWorkspace(workspace, 12, 12, variedColour);
    settings.brightness = 255;
    picture2 = erode(QStringLiteral("2"), 12, 12);
    expectSurface(picture2, [](int x, int y) { return x >= 3 && x <= 9 && y >= 3 && y <= 9 ? kWhite : kBack; });
}

} // namespace

#include "effects/edgelines.h"
#include "effects/rounding.h"
#include "effects/erosion.h"

namespace {

// The fast paths against the plain rules they stand beside, on pictures of
// varied sizes whose workspace also holds leftovers of a larger picture.
struct FastPathCase
{
    int width, height;
};
const FastPathCase kFastPathCases[] = {{2, 3}, {17, 500}, {40, 30}, {300, 2}, {501, 501}};

void fillWithLeftovers(ImageWorkspace &workspace, int width, int height)
{
    fillWorkspace(workspace, 501, 501, [](int x, int y) { return packColour(x % 256, (y * 3) % 256, (x + y) % 256); });
    fillWorkspace(workspace, width, height, variedColour);
}

TEST(FastPaths, ErosionsFastPathDrawsAndLeavesWhatTheRuleDoes)
{
    RunSettings settings;
    settings.brightness = 9;
    settings.redFilter = -30;
    settings.blueFilter = 250;
    for (const FastPathCase &c : kFastPathCases) {
        ImageWorkspace workspace;
        fillWithLeftovers(workspace, c.width, c.height);
        const int extent = std::min(c.width, c.height) - 1;
        for (double n : {1.0, 2.0, 3.0, 1.5, std::floor((extent - 1) / 2.0), std::floor((extent - 1) / 2.0) + 0.5}) {
            SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " depth " << n);
            if (n < 1 || n + 1 > extent - n)
                continue;
            PictureSurface fast(c.width + 4, c.height + 4, {false, false, PictureSurface::Border::None});
            PictureSurface rule(c.width + 4, c.height + 4, {false, false, PictureSurface::Border::None});
            ErosionGrids fastGrids, ruleGrids;
            for (ErosionGrids *grids : {&fastGrids, &ruleGrids})
                for (int x = 1; x < c.width; ++x)
                    for (int y = 1; y < c.height; ++y)
                        for (int k = 0; k < 3; ++k)
                            grids->setCell(k, x, y, workspace.kanal(x, y, kRed + k));
            const bool tookFastPath = erosionPassesFast(settings, workspace, fastGrids, n, fast);
            EXPECT_EQ(tookFastPath, n == std::floor(n));
            if (!tookFastPath)
                erosionPassesByTheRule(settings, workspace, fastGrids, n, fast);
            erosionPassesByTheRule(settings, workspace, ruleGrids, n, rule);
            EXPECT_TRUE(fast.Image() == rule.Image());
            for (int x = 0; x <= 500; ++x)
                for (int y = 0; y <= 500; ++y)
                    for (int k = 0; k < 3; ++k)
                        ASSERT_EQ(fastGrids.cell(k, x, y), ruleGrids.cell(k, x, y)) << x << "," << y << " cell " << k;
        }
    }
}

TEST(FastPaths, EdgeLinesFastPathDrawsWhatTheRuleDoes)
{
    for (const FastPathCase &c : kFastPathCases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        ImageWorkspace workspace;
        fillWithLeftovers(workspace, c.width, c.height);
        PictureSurface fast(c.width + 4, c.height + 4, {false, false, PictureSurface::Border::None});
        ASSERT_TRUE(edgeLinesFast(workspace, fast));
        PictureSurface rule(c.width + 4, c.height + 4, {false, false, PictureSurface::Border::None});
        for (int x = 1; x < c.width; ++x)
            for (int y = 1; y < c.height; ++y)
                rule.PSet(x, y, edgeLinesColour(workspace, x, y));
        EXPECT_TRUE(fast.Image() == rule.Image());
    }
    // An extent past the workspace is left to the rule.
    ImageWorkspace workspace;
    workspace.genislik = 501;
    PictureSurface box(10, 10, {false, false, PictureSurface::Border::None});
    EXPECT_FALSE(edgeLinesFast(workspace, box));
}

} // namespace

#include "effects/pointeffects.h"

namespace {

TEST(FastPaths, ThePointEffectsFastPathTakesOnlyWhatItCanDrawWhole)
{
    ImageWorkspace workspace;
    fillWithLeftovers(workspace, 40, 30);
    RunSettings settings;
    settings.brightness = -20;
    settings.greenFilter = 90;
    auto box = [] { return PictureSurface(44, 34, {false, false, PictureSurface::Border::None}); };
    for (const Effect effect : {Effect::Positive, Effect::Negative, Effect::UpsideDown, Effect::Mirror}) {
        SCOPED_TRACE(describe(effect).fileWord);
        PictureSurface fast = box();
        EXPECT_TRUE(pointEffectFast(effect, settings, workspace, fast));
        // What the rules draw, pixel by pixel, into a box the fast path declines
        // (a dot of three pixels), then the same box with the dot put back to one.
        PictureSurface rule = box();
        rule.setDrawWidth(3);
        EXPECT_FALSE(pointEffectFast(effect, settings, workspace, rule));
        rule.setDrawWidth(1);
        for (int x = 1; x <= 39; ++x)
            for (int y = 1; y <= 29; ++y) {
                const PackedColour adjusted = adjustedColour(settings, workspace, x, y);
                switch (effect) {
                case Effect::Positive: rule.PSet(x, y, adjusted); break;
                case Effect::Negative: rule.PSet(x, y, 16777215 - workspace.renk(x, y)); break;
                case Effect::UpsideDown: rule.PSet(x, 29 - y, adjusted); break;
                case Effect::Mirror: rule.PSet(39 - x, y, adjusted); break;
                default: break;
                }
            }
        EXPECT_TRUE(fast.Image() == rule.Image());
    }
    // Where it cannot draw a whole column it leaves the work to the rule.
    PictureSurface narrow(20, 34, {false, false, PictureSurface::Border::None});
    EXPECT_FALSE(pointEffectFast(Effect::Positive, settings, workspace, narrow));
    workspace.genislik = 20.5f;
    PictureSurface any = box();
    EXPECT_FALSE(pointEffectFast(Effect::Positive, settings, workspace, any));
}

} // namespace

namespace {

TEST(FastPaths, TheWholeNumberNinthIsTheRulesRoundingForEverySum)
{
    // A stored value 0..255 and eight neighbours that each read 0..255.
    const double oneNinth = 1.0 / 9.0;
    for (int value = 0; value <= 255; ++value)
        for (int sum = 0; sum <= 8 * 255; ++sum)
            ASSERT_EQ(nearestOfANinth(value, sum), int(roundHalfEven(value - sum * oneNinth))) << value << ", " << sum;
}

} // namespace

#include "effects/blackwhite.h"

namespace {

TEST(FastPaths, TheBlackAndWhiteFastPathDrawsWhatTheRuleDrawsIntoBoxesOfAnySize)
{
    ImageWorkspace workspace;
    fillWithLeftovers(workspace, 60, 40);
    RunSettings settings;
    settings.brightness = 30;
    settings.redFilter = -100;
    // Boxes larger than the picture, and smaller in one direction or both.
    for (const QSize outer : {QSize(70, 50), QSize(30, 50), QSize(70, 20), QSize(10, 10)}) {
        SCOPED_TRACE(testing::Message() << outer.width() << "x" << outer.height());
        QuietRunWindows fast(PictureSurface::kDefaultBackColour, outer), rule(PictureSurface::kDefaultBackColour, outer);
        const BlackWhiteBoxes fastBoxes = fast.showBlackWhiteWindow(), ruleBoxes = rule.showBlackWhiteWindow();
        ASSERT_TRUE(blackWhiteFast(settings, workspace, fastBoxes));
        for (int x = 1; x <= 59; ++x)
            for (int y = 1; y <= 39; ++y) {
                const AdjustedChannels c = adjustedChannels(settings, workspace, x, y);
                const int mean = meanOfThree(c.r, c.g, c.b);
                const PackedColour shown[] = {workspace.renk(x, y), packColour(mean, mean, mean), packColour(c.r, c.r, c.r),
                                              packColour(c.g, c.g, c.g), packColour(c.b, c.b, c.b)};
                for (int k = 0; k < 5; ++k)
                    ruleBoxes[k]->PSet(x, y, shown[k]);
            }
        for (int k = 0; k < 5; ++k)
            EXPECT_TRUE(fastBoxes[k]->Image() == ruleBoxes[k]->Image()) << k;
    }
    BlackWhiteBoxes none{};
    EXPECT_FALSE(blackWhiteFast(settings, workspace, none));
}

} // namespace
