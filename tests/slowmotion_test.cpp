// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// A run kept draw by draw: drawn again in order onto the boxes it started
// from, it leaves them as the run does, and the draws come in the rule's
// order, x outside, y inside, erosion pass after pass.

#include "effects/slowmotion.h"
#include "effects/working.h"
#include "effects/workingwords.h"
#include "effects_fixtures.h"
#include "runwindows.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string_view>

namespace {

RunInputs inputsFor(Effect effect, const char *depth = "3", const char *mosaic = "2")
{
    RunInputs inputs;
    inputs.effect = effect;
    inputs.brightness = 40;
    inputs.redFilter = -70;
    inputs.erosionText = depth;
    inputs.mosaicText = mosaic;
    return inputs;
}

// The cases given, and for every effect of the table that none of them
// names one more like `plain`: each test below meets every effect, a test
// build's own too.
template <typename Case>
std::vector<Case> withEveryEffect(std::vector<Case> cases, const Case &plain)
{
    for (const EffectDescription &description : effectTable())
        if (std::none_of(cases.begin(), cases.end(), [&](const Case &c) { return c.effect == description.effect; })) {
            cases.push_back(plain);
            cases.back().effect = description.effect;
        }
    return cases;
}

TEST(SlowMotion, TheDrawsReplayedLeaveEveryBoxAsTheRunDoes)
{
    const ImportedPicture fixture(makePicture(23, 17, variedColour));
    struct ReplayCase
    {
        Effect effect;
        const char *depth, *mosaic;
    };
    const std::vector<ReplayCase> cases = withEveryEffect<ReplayCase>({{Effect::Positive, "3", "2"},
                                                                       {Effect::Negative, "3", "2"},
                                                                       {Effect::UpsideDown, "3", "2"},
                                                                       {Effect::Mirror, "3", "2"},
                                                                       {Effect::FrostedGlass, "3", "2"},
                                                                       {Effect::FrostedGlass, "3", "3,5"},
                                                                       {Effect::FrostedGlass, "3", "9"},
                                                                       {Effect::ColourRange, "3", "2"},
                                                                       {Effect::BlackWhite, "3", "2"},
                                                                       {Effect::EdgeLines, "3", "2"},
                                                                       {Effect::Erosion, "3", "2"},
                                                                       {Effect::Erosion, "2.5", "2"},
                                                                       {Effect::Erosion, "0", "2"}},
                                                                      {Effect::Positive, "3", "2"});
    for (const auto &[effect, depth, mosaic] : cases) {
        SCOPED_TRACE(testing::Message() << describe(effect).fileWord << " depth " << depth << " mosaic " << mosaic);
        const RunInputs inputs = inputsFor(effect, depth, mosaic);
        // Boxes that show something before the run, as after an earlier one.
        const auto shownBefore = [](int x, int y) { return PackedColour(0x00123456 + x * 7 + y); };
        PictureSurface before = fixture.picture2;
        for (int x = 0; x < before.ScaleWidth(); ++x)
            for (int y = 0; y < before.ScaleHeight(); ++y)
                before.PSet(x, y, shownBefore(x, y));
        QuietRunWindows run, kept, replayed;
        const core::Picture beforeRun = before.Image();

        PictureSurface normal = before;
        processingRun(inputs, fixture.workspace, normal, run);
        const RecordedRun recorded = recordProcessingRun(inputs, fixture.workspace, before, kept, 1u << 20);
        ASSERT_FALSE(recorded.overflowed);
        // The run drew on copies: the boxes it was handed are untouched.
        EXPECT_EQ(before.Image(), beforeRun);
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(kept.boxes[k]->Image(), replayed.boxes[k]->Image()) << "box " << k;

        PictureSurface again = before;
        PictureSurface *targets[6] = {&again,
                                      replayed.boxes[0].get(),
                                      replayed.boxes[1].get(),
                                      replayed.boxes[2].get(),
                                      replayed.boxes[3].get(),
                                      replayed.boxes[4].get()};
        for (const RecordedStep &step : recorded.steps)
            redraw(*targets[step.box], step);
        EXPECT_EQ(again.Image(), normal.Image());
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(replayed.boxes[k]->Image(), run.boxes[k]->Image()) << "box " << k;
        // The run drew on a copy: a pixel it drew on the processed photo, in
        // a colour other than the box showed there, still shows the old one.
        const auto drawnAnew = std::find_if(recorded.steps.begin(), recorded.steps.end(), [&](const RecordedStep &draw) {
            return draw.box == 0 && draw.kind == RecordedStep::Kind::Draw && draw.colour != shownBefore(draw.x, draw.y);
        });
        const bool drawsOnThePhoto = !describe(effect).drawsOnBlackWhiteWindow
                                     && !(effect == Effect::Erosion && std::string_view(depth) == "0");
        EXPECT_EQ(drawnAnew != recorded.steps.end(), drawsOnThePhoto);
        if (drawnAnew != recorded.steps.end()) {
            EXPECT_EQ(before.Point(drawnAnew->x, drawnAnew->y), shownBefore(drawnAnew->x, drawnAnew->y));
        }
    }
}

TEST(SlowMotion, TheDrawsComeInTheRulesOrder)
{
    const ImportedPicture fixture(makePicture(9, 7, variedColour)); // genislik 8, yukseklik 6
    QuietRunWindows windows;
    // Pozitif: column 1 top to bottom, then column 2 ...
    const RecordedRun positive = recordProcessingRun(inputsFor(Effect::Positive), fixture.workspace, fixture.picture2, windows, 1000);
    ASSERT_EQ(positive.steps.size(), 48u);
    for (std::size_t n = 0; n < positive.steps.size(); ++n) {
        EXPECT_EQ(positive.steps[n].x, int(n / 6) + 1);
        EXPECT_EQ(positive.steps[n].y, int(n % 6) + 1);
    }
    // Alt üst: the loop's row y lands at yukseklik - y, so row 0 at the last step.
    const RecordedRun flipped = recordProcessingRun(inputsFor(Effect::UpsideDown), fixture.workspace, fixture.picture2, windows, 1000);
    EXPECT_EQ(flipped.steps[0].y, 5);
    EXPECT_EQ(flipped.steps[5].y, 0);
    // Erosion at depth 2: two passes over the inner region 3..6 x 3..4.
    const RecordedRun eroded = recordProcessingRun(inputsFor(Effect::Erosion, "2"), fixture.workspace, fixture.picture2, windows, 1000);
    ASSERT_EQ(eroded.steps.size(), 2u * 4 * 2);
    EXPECT_EQ(eroded.steps[0].x, 3);
    EXPECT_EQ(eroded.steps[7].x, 6);
    EXPECT_EQ(eroded.steps[8].x, 3); // the second pass starts again
    // Buzlu cam refreshes the box before its first dot, and its dots are 3 wide.
    const RecordedRun glass = recordProcessingRun(inputsFor(Effect::FrostedGlass), fixture.workspace, fixture.picture2, windows, 1000);
    ASSERT_FALSE(glass.steps.empty());
    EXPECT_EQ(glass.steps[0].kind, RecordedStep::Kind::Refresh);
    EXPECT_EQ(glass.steps[1].width, 3);
    // Past the limit the run is said to be too long.
    const RecordedRun cut = recordProcessingRun(inputsFor(Effect::Positive), fixture.workspace, fixture.picture2, windows, 10);
    EXPECT_TRUE(cut.overflowed);
    EXPECT_TRUE(cut.steps.empty());
    // An erosion too long to keep is given up from inside its passes.
    const RecordedRun deep = recordProcessingRun(inputsFor(Effect::Erosion, "2"), fixture.workspace, fixture.picture2, windows, 15);
    EXPECT_TRUE(deep.overflowed);
}

TEST(SlowMotion, AnImportTellsItsPixelsInTheOrderOfItsTwoPasses)
{
    // A picture that fits the workspace (captured by whole columns) and one
    // whose box reaches past it (captured pixel by pixel).
    for (const core::Size size : {core::Size(6, 4), core::Size(3, 505)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const ImportedPicture normal(makePicture(size.width(), size.height(), variedColour));
        ImageWorkspace workspace;
        const std::vector<RecordedStep> steps = recordImport(normal.picture1, normal.picture2, workspace);
        // The capture, x outside and y inside from 1, then the split the same way.
        const int lastX = int(normal.workspace.genislik), lastY = int(normal.workspace.yukseklik);
        ASSERT_EQ(steps.size(), std::size_t(2 * lastX * lastY));
        std::size_t n = 0;
        for (const RecordedStep::Kind kind : {RecordedStep::Kind::Capture, RecordedStep::Kind::Split})
            for (int x = 1; x <= lastX; ++x)
                for (int y = 1; y <= lastY; ++y, ++n) {
                    EXPECT_EQ(steps[n].kind, kind);
                    EXPECT_EQ(core::Point(steps[n].x, steps[n].y), core::Point(x, y)) << n;
                }
        // And it is the import itself: the same workspace as without the watch.
        for (int x = 0; x <= lastX + 1; ++x)
            for (int y = 0; y <= lastY; ++y) {
                EXPECT_EQ(workspace.renk(x, y), normal.workspace.renk(x, y));
                for (int c = kRed; c <= kBlue; ++c)
                    EXPECT_EQ(workspace.kanal(x, y, c), normal.workspace.kanal(x, y, c));
            }
    }
}

// A slow run stopped (or paused) after some of its steps: at every pixel of
// the box its result shows in, the working ends at what the box shows then,
// and a pixel not reached yet is said to show what it showed before.
TEST(SlowMotion, AStoppedRunsWorkingEndsAtWhatTheBoxShows)
{
    struct StopCase
    {
        Effect effect;
        const char *depth, *mosaic;
        core::Size picture;
        double stoppedAt; // the share of the steps drawn
    };
    const std::vector<StopCase> cases = withEveryEffect<StopCase>(
        {
            {Effect::Erosion, "3", "2", {23, 17}, 0.0},
            {Effect::Erosion, "3", "2", {23, 17}, 0.5},
            {Effect::Erosion, "3", "2", {23, 17}, 0.9},
            {Effect::Erosion, "2.5", "2", {15, 12}, 0.4},
            {Effect::Erosion, "1.5", "2", {15, 12}, 0.7},
            {Effect::Positive, "3", "2", {23, 17}, 0.3},
            {Effect::Negative, "3", "2", {23, 17}, 0.6},
            {Effect::UpsideDown, "3", "2", {23, 17}, 0.5},
            {Effect::Mirror, "3", "2", {23, 17}, 0.5},
            {Effect::FrostedGlass, "3", "1", {23, 17}, 0.5},
            {Effect::FrostedGlass, "3", "2", {23, 17}, 0.35},
            {Effect::FrostedGlass, "3", "4", {23, 17}, 0.8},
            {Effect::ColourRange, "3", "2", {23, 17}, 0.0},
            {Effect::ColourRange, "3", "2", {23, 17}, 0.5},
            {Effect::EdgeLines, "3", "2", {23, 17}, 0.5},
            {Effect::BlackWhite, "3", "2", {23, 17}, 0.45},
            // Past the black and white window's boxes, which are 229 x 157.
            {Effect::BlackWhite, "3", "2", {240, 20}, 0.97},
        },
        {Effect::Positive, "3", "2", {23, 17}, 0.5});
    for (const StopCase &c : cases) {
        SCOPED_TRACE(testing::Message() << describe(c.effect).fileWord << " depth " << c.depth << " mosaic " << c.mosaic << " "
                                        << c.picture.width() << "x" << c.picture.height() << " stopped at " << c.stoppedAt);
        const ImportedPicture fixture(makePicture(c.picture.width(), c.picture.height(), variedColour));
        const RunInputs inputs = inputsFor(c.effect, c.depth, c.mosaic);
        const auto shownBefore = [](int x, int y) { return PackedColour(0x00123456 + x * 7 + y); };
        QuietRunWindows windows;
        PictureSurface before = fixture.picture2;
        for (PictureSurface *box : {&before, windows.boxes[0].get(), windows.boxes[1].get(), windows.boxes[2].get(), windows.boxes[3].get(),
                                    windows.boxes[4].get()})
            for (int x = 0; x < box->ScaleWidth(); ++x)
                for (int y = 0; y < box->ScaleHeight(); ++y)
                    box->PSet(x, y, shownBefore(x, y));
        const RecordedRun recorded = recordProcessingRun(inputs, fixture.workspace, before, windows, 1u << 22);
        ASSERT_FALSE(recorded.overflowed);
        // The box the result shows in: the processed photo, or the mean box.
        const int boxNumber = describe(c.effect).drawsOnBlackWhiteWindow ? 2 : 0;
        PictureSurface shown = boxNumber == 0 ? before : *windows.boxes[1];
        PictureSurface undrawn = shown; // with the refreshes alone
        const std::size_t taken = std::size_t(double(recorded.steps.size()) * c.stoppedAt);
        for (std::size_t i = 0; i < taken; ++i) {
            const RecordedStep &step = recorded.steps[i];
            if (step.box != boxNumber)
                continue;
            redraw(shown, step);
            if (step.kind == RecordedStep::Kind::Refresh)
                redraw(undrawn, step);
        }
        const RunWorking working(inputs, fixture.workspace,
                                 boxNumber == 2 ? std::optional(core::Size(int(shown.ScaleWidth()), int(shown.ScaleHeight())))
                                                : std::nullopt);
        int failures = 0, drawnSeen = 0, waitingSeen = 0;
        for (int x = 0; x < shown.ScaleWidth() && failures < 5; ++x)
            for (int y = 0; y < shown.ScaleHeight() && failures < 5; ++y) {
                const StepsAtPixel at = stepsAtPixel(recorded.steps, taken, boxNumber, core::Point(x, y));
                const RunStop stop{true, at.done, at.all, at.lastDraw, at.refreshed};
                const bool words = (x * 5 + y) % 37 == 0;
                const PixelWorking pixel = working.at(x, y, stop, words ? RunWorking::Words::Written : RunWorking::Words::Left);
                const PackedColour colour = boxNumber == 2 ? pixel.blackWhite[1] : pixel.colour;
                const bool right = pixel.drawn ? colour == shown.Point(x, y) : shown.Point(x, y) == undrawn.Point(x, y);
                drawnSeen += pixel.drawn;
                waitingSeen += at.done < at.all;
                const QString text = wordsOf(pixel).join('\n');
                if (!right || (words && !text.contains(QStringLiteral("durduruldu")))) {
                    ADD_FAILURE() << "(" << x << ", " << y << "): the box shows " << shown.Point(x, y) << ", the working says drawn "
                                  << pixel.drawn << " as " << colour << " (" << at.done << " of " << at.all << " draws):\n"
                                  << text.toStdString();
                    ++failures;
                }
            }
        // Each case has pixels on both sides of the stop, but the one stopped before any step.
        EXPECT_EQ(drawnSeen > 0, taken > 0);
        if (c.stoppedAt < 0.95) {
            EXPECT_GT(waitingSeen, 0);
        }
    }
}

// The steps a slow run is shown with, made part by part as they are shown,
// are those of the run kept whole: the same steps in the same order, the
// same draws and passes in all and at every pixel told before the first
// part, the same messages, the same limit; drawn again they leave the boxes
// as the normal run does.
TEST(SlowMotion, TheStepsMadeAsShownAreThoseOfTheRunKeptWhole)
{
    struct StreamCase
    {
        Effect effect;
        const char *depth, *mosaic;
        core::Size picture;
        // The processed photo's size and draw width; an empty size is the
        // one the import gives it.
        core::Size box;
        int drawWidth;
    };
    const std::vector<StreamCase> cases = withEveryEffect<StreamCase>(
        {
            {Effect::Positive, "3", "2", {23, 17}, {}, 1},
            {Effect::Negative, "3", "2", {23, 17}, {}, 1},
            {Effect::UpsideDown, "3", "2", {23, 17}, {}, 1},
            {Effect::Mirror, "3", "2", {23, 17}, {}, 1},
            {Effect::FrostedGlass, "3", "2", {23, 17}, {}, 1},
            {Effect::ColourRange, "3", "2", {23, 17}, {}, 1},
            {Effect::BlackWhite, "3", "2", {23, 17}, {}, 1},
            {Effect::EdgeLines, "3", "2", {23, 17}, {}, 1},
            {Effect::Erosion, "1", "2", {23, 17}, {}, 1},
            {Effect::Erosion, "3", "2", {23, 17}, {}, 1},
            {Effect::Erosion, "2.5", "2", {23, 17}, {}, 1},
            {Effect::Erosion, "1.5", "2", {15, 12}, {}, 1},
            // A mosaic size out of range: its message, then the run.
            {Effect::Erosion, "3", "9", {23, 17}, {}, 1},
            {Effect::Positive, "3", "9", {23, 17}, {}, 1},
            // Nothing to draw: no inner region, or no pass.
            {Effect::Erosion, "0", "2", {23, 17}, {}, 1},
            {Effect::Erosion, "0.5", "2", {23, 17}, {}, 1},
            {Effect::Erosion, "11", "2", {23, 17}, {}, 1},
            // An inner region of one column: its passes do not go back to an earlier column.
            {Effect::Erosion, "3", "2", {8, 17}, {}, 1},
            // A box smaller than the picture, some columns and rows past it; dots two wide.
            {Effect::Erosion, "2", "2", {23, 17}, {12, 9}, 1},
            {Effect::Erosion, "2.5", "2", {23, 17}, {12, 9}, 1},
            {Effect::Erosion, "3", "2", {23, 17}, {}, 2},
            {Effect::Positive, "3", "2", {23, 17}, {12, 9}, 1},
            {Effect::Negative, "3", "2", {23, 17}, {}, 3},
            {Effect::EdgeLines, "3", "2", {23, 17}, {12, 9}, 2},
            {Effect::UpsideDown, "3", "2", {23, 17}, {12, 9}, 1},
            {Effect::Mirror, "3", "2", {23, 17}, {12, 9}, 2},
            {Effect::ColourRange, "3", "2", {23, 17}, {12, 9}, 1},
            {Effect::ColourRange, "3", "9", {1, 1}, {}, 1},
            // Past the black and white window's boxes, which are 229 x 157.
            {Effect::BlackWhite, "3", "9", {240, 20}, {}, 1},
            {Effect::BlackWhite, "3", "2", {23, 170}, {}, 1},
        },
        {Effect::Positive, "3", "2", {23, 17}, {}, 1});
    for (const StreamCase &c : cases) {
        SCOPED_TRACE(testing::Message() << describe(c.effect).fileWord << " depth " << c.depth << " mosaic " << c.mosaic << " "
                                        << c.picture.width() << "x" << c.picture.height() << " box " << c.box.width() << "x"
                                        << c.box.height() << " width " << c.drawWidth);
        const ImportedPicture fixture(makePicture(c.picture.width(), c.picture.height(), variedColour));
        const RunInputs inputs = inputsFor(c.effect, c.depth, c.mosaic);
        PictureSurface before = c.box.isEmpty()
                                    ? fixture.picture2
                                    : PictureSurface(c.box.width(), c.box.height(), {false, false, PictureSurface::Border::None});
        for (int x = 0; x < before.ScaleWidth(); ++x)
            for (int y = 0; y < before.ScaleHeight(); ++y)
                before.PSet(x, y, PackedColour(0x00123456 + x * 7 + y));
        before.setDrawWidth(c.drawWidth);
        const core::Picture beforeRun = before.Image();
        RecordingRunWindows keptWindows, madeWindows, normalWindows;

        const RecordedRun whole = recordProcessingRun(inputs, fixture.workspace, before, keptWindows, 1u << 20);
        ASSERT_FALSE(whole.overflowed);
        const std::unique_ptr<StepSource> source = processingRunSteps(inputs, fixture.workspace, before, madeWindows, 1u << 20);
        ASSERT_TRUE(source);
        EXPECT_EQ(madeWindows.calls, keptWindows.calls);

        // What is told before any part is made.
        PassStarts starts;
        std::size_t draws = 0;
        int passes = 0;
        for (const RecordedStep &step : whole.steps) {
            draws += step.kind != RecordedStep::Kind::Refresh;
            passes += starts.startsPass(step);
        }
        EXPECT_EQ(source->draws(), draws);
        EXPECT_EQ(source->passes(), passes);
        EXPECT_EQ(source->finished(), whole.steps.empty() && c.effect == Effect::Erosion);
        int mismatches = 0;
        for (int box = 0; box <= 5; ++box)
            for (int x = -1; x <= c.picture.width() + 1 && mismatches < 5; ++x)
                for (int y = -1; y <= c.picture.height() + 1 && mismatches < 5; ++y)
                    if (source->drawsAt(box, core::Point(x, y)) != stepsAtPixel(whole.steps, 0, box, core::Point(x, y)).all) {
                        ADD_FAILURE() << "draws at (" << x << ", " << y << ") of box " << box << ": "
                                      << source->drawsAt(box, core::Point(x, y)) << ", kept whole "
                                      << stepsAtPixel(whole.steps, 0, box, core::Point(x, y)).all;
                        ++mismatches;
                    }
        if (c.effect == Effect::Erosion && draws > 0) {
            EXPECT_GT(source->drawsAt(0, core::Point(whole.steps.back().x, whole.steps.back().y)), 0);
        }

        // The parts one after the other are the steps kept whole.
        std::vector<RecordedStep> made;
        std::size_t parts = 0;
        while (!source->finished()) {
            const std::vector<RecordedStep> part = source->next();
            ASSERT_FALSE(part.empty()) << "part " << parts;
            made.insert(made.end(), part.begin(), part.end());
            ++parts;
        }
        EXPECT_TRUE(source->next().empty());
        ASSERT_EQ(made.size(), whole.steps.size());
        const auto differs = std::mismatch(made.begin(), made.end(), whole.steps.begin());
        EXPECT_TRUE(differs.first == made.end()) << "step " << (differs.first - made.begin()) << " differs";
        // Erosion's are made a column of a pass at a time, those of the
        // effects that draw every pixel once a column at a time (colour
        // range's refresh goes with its first).
        if (c.effect == Effect::Erosion && passes > 0) {
            EXPECT_GT(parts, std::size_t(passes));
        }
        if (c.effect != Effect::FrostedGlass && c.effect != Effect::Erosion && draws > 0) {
            EXPECT_GT(parts, std::size_t(1));
        }

        // The boxes it was handed are untouched; drawn again, the steps made
        // leave every box as the normal run does.
        EXPECT_EQ(before.Image(), beforeRun);
        PictureSurface normal = before, again = before;
        processingRun(inputs, fixture.workspace, normal, normalWindows);
        QuietRunWindows replayed;
        PictureSurface *targets[6] = {&again,
                                      replayed.boxes[0].get(),
                                      replayed.boxes[1].get(),
                                      replayed.boxes[2].get(),
                                      replayed.boxes[3].get(),
                                      replayed.boxes[4].get()};
        for (const RecordedStep &step : made)
            redraw(*targets[step.box], step);
        EXPECT_EQ(again.Image(), normal.Image());
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(replayed.boxes[k]->Image(), normalWindows.boxes[k]->Image()) << "box " << k;
        if (draws > 0 && !describe(c.effect).drawsOnBlackWhiteWindow) {
            EXPECT_NE(again.Image(), beforeRun);
        }

        // Too long to keep, when it is so kept whole.
        if (draws > 0) {
            QuietRunWindows quiet;
            for (const std::size_t limit : {whole.steps.size() - 1, whole.steps.size()})
                EXPECT_EQ(processingRunSteps(inputs, fixture.workspace, before, quiet, limit) == nullptr,
                          recordProcessingRun(inputs, fixture.workspace, before, quiet, limit).overflowed)
                    << "limit " << limit;
        }
    }
}

TEST(SlowMotion, ACopiedSurfaceHasPixelsOfItsOwn)
{
    PictureSurface original(10, 10, {false, false, PictureSurface::Border::None}, 0x00FFFFFF);
    PictureSurface copy(original);
    copy.PSet(2, 3, 0x00000000);
    EXPECT_EQ(original.Point(2, 3), PackedColour(0x00FFFFFF));
    EXPECT_EQ(copy.Point(2, 3), PackedColour(0));
    PictureSurface assigned(3, 3, {false, false, PictureSurface::Border::None});
    assigned = copy;
    copy.PSet(2, 3, 0x00FF0000);
    EXPECT_EQ(assigned.Point(2, 3), PackedColour(0));
}

} // namespace

namespace {

// A step of a box there is not is refused, not taken for another box: box
// 6 read as box 0 would start a pass at its column 1 after column 5.
TEST(SlowMotion, PassStartsRefusesABoxThereIsNot)
{
    const auto draw = [](std::uint8_t box, int x) { return RecordedStep{RecordedStep::Kind::Draw, box, 1, std::int16_t(x), 1, 0}; };
    PassStarts starts;
    EXPECT_TRUE(starts.startsPass(draw(0, 5)));
    for (const std::uint8_t box : {std::uint8_t(6), std::uint8_t(12), std::uint8_t(255)})
        EXPECT_FALSE(starts.startsPass(draw(box, 1))) << int(box);
    // What was seen is as it was: column 6 of box 0 goes on from column 5.
    EXPECT_FALSE(starts.startsPass(draw(0, 6)));
    EXPECT_TRUE(starts.startsPass(draw(0, 2)));
    // Box 5, the last there is, is told apart from box 0.
    EXPECT_FALSE(starts.startsPass(draw(5, 1)));
}

} // namespace
