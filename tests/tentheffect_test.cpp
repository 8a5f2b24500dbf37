// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The test build's own effect, "Sepya", as every part of the program meets
// it through its table entry: the run, the working, slow motion, the loop,
// practice. Its colours are worked out here from the rule's words.

#include "effects/practice.h"
#include "effects/slowmotion.h"
#include "effects/working.h"
#include "effects/workingwords.h"
#include "effects_fixtures.h"
#include "runwindows.h"
#include "testeffects.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

namespace {

RunInputs sepiaInputs()
{
    RunInputs inputs;
    inputs.effect = kTestSepia;
    inputs.brightness = 40;
    inputs.redFilter = -70;
    inputs.blueFilter = 25;
    return inputs;
}

// The rule's words: the mean o of the three adjusted channels, rounded, as
// (o + 40, o + 20, o − 20), each within 0..255.
PackedColour sepiaOf(PackedColour stored, const RunInputs &inputs)
{
    const auto adjusted = [](int v, int shift) { return std::clamp(v + shift, 0, 255); };
    const int r = adjusted(redOf(stored), inputs.brightness + inputs.redFilter);
    const int g = adjusted(greenOf(stored), inputs.brightness + inputs.greenFilter);
    const int b = adjusted(blueOf(stored), inputs.brightness + inputs.blueFilter);
    const int o = int(std::nearbyint((r + g + b) / 3.0));
    return packColour(std::clamp(o + 40, 0, 255), std::clamp(o + 20, 0, 255), std::clamp(o - 20, 0, 255));
}

// Dark and bright pixels, so that o - 20 and o + 40 both meet their bounds.
PackedColour darkAndBright(int x, int y)
{
    return (x + y) % 3 == 0 ? packColour(5, 10, 0) : (x + y) % 3 == 1 ? packColour(250, 255, 240) : variedColour(x, y);
}

TEST(TenthEffect, TheTableHasTheNineThenTheTestBuildsOwn)
{
    ASSERT_EQ(effectTable().size(), std::size_t(kEffectCount) + 1);
    for (int k = 0; k < kEffectCount; ++k)
        EXPECT_EQ(effectTable()[std::size_t(k)].effect, Effect(k));
    EXPECT_EQ(describe(kTestSepia).option, kEffectCount + 1);
    EXPECT_EQ(effectOfOption(kEffectCount + 1), std::optional<Effect>(kTestSepia));
    EXPECT_EQ(effectOfOption(kEffectCount + 2), std::nullopt);
}

TEST(TenthEffect, ItDrawsItsRule)
{
    ImportedPicture fixture(makePicture(6, 5, darkAndBright));
    const RunInputs inputs = sepiaInputs();
    RecordingRunWindows windows;
    processingRun(inputs, fixture.workspace, fixture.picture2, windows);
    EXPECT_TRUE(windows.calls.empty());
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 4; ++y)
            EXPECT_EQ(fixture.picture2.Point(x, y), sepiaOf(fixture.workspace.renk(x, y), inputs)) << x << ", " << y;
}

// Slow motion takes its steps from the entry: every pixel once, in the
// rule's order and colour, as the run draws them (never another effect's,
// such as erosion's, which would draw nothing here at depth 3).
TEST(TenthEffect, SlowMotionDrawsItsOwnSteps)
{
    const ImportedPicture fixture(makePicture(6, 5, darkAndBright));
    const RunInputs inputs = sepiaInputs();
    QuietRunWindows windows;
    const std::unique_ptr<StepSource> source = processingRunSteps(inputs, fixture.workspace, fixture.picture2, windows, 1000);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->draws(), 20u);
    EXPECT_EQ(source->passes(), 1);
    std::vector<RecordedStep> steps;
    while (!source->finished())
        for (const RecordedStep &step : source->next())
            steps.push_back(step);
    ASSERT_EQ(steps.size(), 20u);
    for (std::size_t n = 0; n < steps.size(); ++n) {
        const int x = int(n / 4) + 1, y = int(n % 4) + 1;
        EXPECT_EQ(steps[n].x, x);
        EXPECT_EQ(steps[n].y, y);
        EXPECT_EQ(steps[n].colour, sepiaOf(fixture.workspace.renk(x, y), inputs));
    }
    EXPECT_EQ(steps, recordProcessingRun(inputs, fixture.workspace, fixture.picture2, windows, 1000).steps);
}

TEST(TenthEffect, ItsWorkingEndsAtTheColourDrawnAndItsLoopDrawsLast)
{
    const ImportedPicture fixture(makePicture(6, 5, darkAndBright));
    const RunInputs inputs = sepiaInputs();
    const RunWorking run(inputs, fixture.workspace);
    for (const core::Point at : {core::Point(1, 1), core::Point(3, 2), core::Point(5, 4)}) {
        const PixelWorking working = run.at(at.x(), at.y());
        EXPECT_TRUE(working.drawn);
        EXPECT_EQ(working.colour, sepiaOf(fixture.workspace.renk(at.x(), at.y()), inputs));
        EXPECT_EQ(working.reach, std::vector<core::Point>{at});
        // The stored channels, each adjusted, their mean, the colour drawn.
        ASSERT_EQ(working.steps.size(), 6u);
        EXPECT_TRUE(std::holds_alternative<step::MeanOfThree>(working.steps[4].numbers));
        EXPECT_FALSE(lensMask(working, 0).caption.isEmpty());
    }
    EXPECT_FALSE(run.at(6, 1).drawn);
    const LoopListing listing = loopListing(kTestSepia);
    ASSERT_EQ(listing.drawLine, int(listing.lines.size()) - 1);
    EXPECT_TRUE(listingWords(listing)[listing.drawLine].contains(QStringLiteral("o + 40")));
    EXPECT_EQ(listing.refreshLine, -1);
}

TEST(TenthEffect, PracticeAsksWhatItDraws)
{
    const ImportedPicture fixture(makePicture(6, 5, darkAndBright));
    const std::vector<Effect> level = effectsOfLevel(PracticeLevel::PointEffect);
    EXPECT_NE(std::find(level.begin(), level.end(), kTestSepia), level.end());
    for (const std::uint32_t seed : {1u, 7u, 4711u}) {
        PracticeRandom random(seed);
        const std::optional<PracticeQuestion> question = practiceQuestion(fixture.workspace, kTestSepia, PracticeLevel::PointEffect,
                                                                          random);
        ASSERT_TRUE(question);
        EXPECT_EQ(question->form, AnswerForm::Channels);
        const PackedColour expected = sepiaOf(fixture.workspace.renk(question->pixel.x(), question->pixel.y()), question->inputs);
        EXPECT_EQ(question->answer, (std::array<int, 3>{redOf(expected), greenOf(expected), blueOf(expected)}));
        EXPECT_EQ(levelOf(kTestSepia, question->inputs), PracticeLevel::PointEffect);
    }
}

} // namespace
