// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The draws of a kept run sorted by pixel against stepsAtPixel, which goes
// through every step: the same answer for every pixel of every box at every
// stop, for runs of every kind (dots of several sizes, refreshes, the black
// and white window's boxes, draws past the box).

#include "effects/stepindex.h"
#include "effects_fixtures.h"
#include "runwindows.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <tuple>

namespace {

TEST(StepIndex, AnswersAsEveryStepGoneThroughDoes)
{
    struct IndexCase
    {
        Effect effect;
        const char *depth, *mosaic;
        core::Size picture;
        // Some pixel is drawn on more than once (erosion's passes,
        // overlapping dots).
        bool drawnAgain;
    };
    const IndexCase cases[] = {
        {Effect::Erosion, "3", "2", {23, 17}, true},      {Effect::Erosion, "1.5", "2", {15, 12}, true},
        {Effect::Erosion, "2.5", "2", {15, 12}, true},    {Effect::Positive, "3", "2", {23, 17}, false},
        {Effect::UpsideDown, "3", "2", {9, 7}, false},    {Effect::FrostedGlass, "3", "1", {23, 17}, true},
        {Effect::FrostedGlass, "3", "2", {23, 17}, true}, {Effect::FrostedGlass, "3", "4", {23, 17}, false},
        {Effect::ColourRange, "3", "2", {23, 17}, false}, {Effect::EdgeLines, "3", "2", {12, 9}, false},
        {Effect::BlackWhite, "3", "2", {23, 17}, false},  {Effect::BlackWhite, "3", "2", {240, 20}, false},
    };
    for (const IndexCase &c : cases) {
        SCOPED_TRACE(testing::Message() << describe(c.effect).fileWord << " depth " << c.depth << " mosaic " << c.mosaic << " "
                                        << c.picture.width() << "x" << c.picture.height());
        const ImportedPicture fixture(makePicture(c.picture.width(), c.picture.height(), variedColour));
        RunInputs inputs;
        inputs.effect = c.effect;
        inputs.brightness = 40;
        inputs.erosionText = c.depth;
        inputs.mosaicText = c.mosaic;
        QuietRunWindows windows;
        const RecordedRun recorded = recordProcessingRun(inputs, fixture.workspace, fixture.picture2, windows, 1u << 22);
        ASSERT_FALSE(recorded.overflowed);
        ASSERT_FALSE(recorded.steps.empty());
        const std::size_t all = recorded.steps.size();
        int failures = 0, reached = 0;
        // The boxes the run draws on, and one it does not.
        const bool blackWhite = describe(c.effect).drawsOnBlackWhiteWindow;
        for (int box = 0; box <= (blackWhite ? 5 : 1); ++box) {
            const StepIndex index(recorded.steps, box);
            EXPECT_EQ(index.box(), box);
            EXPECT_TRUE(index.madeFrom(recorded.steps));
            for (const std::size_t taken : {std::size_t(0), std::size_t(1), all / 3, all / 2 + 1, all - 1, all, all + 5})
                for (int x = -3; x <= c.picture.width() + 3 && failures < 5; ++x)
                    for (int y = -3; y <= c.picture.height() + 3 && failures < 5; ++y) {
                        // The wide picture at one column in five, and about the box's edge.
                        if (c.picture.width() > 100 && x % 5 != 0 && std::abs(x - 229) > 2)
                            continue;
                        const StepsAtPixel want = stepsAtPixel(recorded.steps, taken, box, core::Point(x, y));
                        const StepsAtPixel got = index.at(taken, core::Point(x, y));
                        reached += want.done > 0 && want.done < want.all;
                        if (std::tie(got.done, got.all, got.refreshed) != std::tie(want.done, want.all, want.refreshed)
                            || got.lastDraw != want.lastDraw) {
                            ADD_FAILURE() << "box " << box << " after " << taken << " of " << all << " steps at (" << x << ", " << y
                                          << "): " << got.done << "/" << got.all << " last (" << got.lastDraw.x() << ", "
                                          << got.lastDraw.y() << ") refreshed " << got.refreshed << ", not " << want.done << "/" << want.all
                                          << " last (" << want.lastDraw.x() << ", " << want.lastDraw.y() << ") refreshed "
                                          << want.refreshed;
                            ++failures;
                        }
                    }
        }
        // Pixels drawn on and waiting for more at some stop, where they are.
        EXPECT_EQ(reached > 0, c.drawnAgain);
    }
    // Far past any box: asked of the steps themselves.
    std::vector<RecordedStep> far{{RecordedStep::Kind::Draw, 0, 3, 2000, -1500, 0}, {RecordedStep::Kind::Draw, 0, 1, 2, 2, 0}};
    const StepIndex index(far, 0);
    for (const core::Point pixel : {core::Point(2000, -1500), core::Point(2001, -1499), core::Point(2, 2), core::Point(3, 3)}) {
        const StepsAtPixel want = stepsAtPixel(far, 1, 0, pixel), got = index.at(1, pixel);
        EXPECT_EQ(std::tie(got.done, got.all), std::tie(want.done, want.all)) << pixel.x() << ", " << pixel.y();
    }
    // Steps let go or added are no longer the ones it was made from.
    const std::vector<RecordedStep> same = far;
    EXPECT_FALSE(index.madeFrom(same));
    far.push_back(far.back());
    EXPECT_FALSE(index.madeFrom(far));
}

} // namespace
