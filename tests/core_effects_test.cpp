// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// Every effect of the table, in the core alone: its step (the fast path
// where it takes the run) draws what its rule draws, and the working of
// every pixel ends at the colour the run drew there. No Qt in this binary.

#include "corefixtures.h"
#include "effects/effect.h"
#include "effects/effects.h"
#include "effects/working.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string_view>

namespace {

// The windows a run reaches, without windows: the message said, the mosaic
// text kept, the black and white window's five boxes of their own.
class NoWindows : public RunWindowSteps
{
public:
    void showMessage(const char *, const char *) override { ++messages; }
    void setMosaicText(const std::string &text) override { mosaicText = text; }
    void refreshMainWindow() override {}
    BlackWhiteBoxes showBlackWhiteWindow() override
    {
        BlackWhiteBoxes shown;
        for (std::size_t k = 0; k < boxes.size(); ++k)
            shown[k] = &boxes[k];
        return shown;
    }
    int messages = 0;
    std::string mosaicText;
    std::array<PictureSurface, 5> boxes{makeBox(), makeBox(), makeBox(), makeBox(), makeBox()};

private:
    static PictureSurface makeBox() { return PictureSurface(21, 17, {false, false, PictureSurface::Border::None}); }
};

struct Settings
{
    const char *name;
    RunInputs inputs;
};

std::vector<Settings> settingsOf(Effect effect)
{
    RunInputs plain;
    plain.effect = effect;
    RunInputs shifted = plain;
    shifted.brightness = -35;
    shifted.redFilter = 120;
    shifted.blueFilter = -60;
    shifted.mosaicText = "3";
    shifted.lowerText = "40";
    shifted.upperText = "170.5";
    shifted.erosionText = "2.5";
    RunInputs refused = plain; // a mosaic of 9: the message, then 2
    refused.mosaicText = "9";
    refused.erosionText = "1";
    return {{"plain", plain}, {"shifted", shifted}, {"mosaic refused", refused}};
}

TEST(CoreEffects, EveryEffectsStepDrawsWhatItsRuleDrawsAndEachPixelsWorkingEndsThere)
{
    // The test build's own effect among them, after the program's nine.
    ASSERT_GT(effectTable().size(), std::size_t(kEffectCount));
    ImageWorkspace workspace;
    fillWorkspace(workspace, 26, 19, variedColour);
    for (const EffectDescription &effect : effectTable())
        for (const Settings &s : settingsOf(effect.effect)) {
            SCOPED_TRACE(std::string(effect.fileWord) + ", " + s.name);
            const RunSettings settings = runSettings(s.inputs);
            PictureSurface stepped = makeProcessedPhoto(), ruled = makeProcessedPhoto();
            NoWindows steppedWindows, ruledWindows;
            effect.step(EffectRun{settings, s.inputs, workspace, stepped, steppedWindows});
            effect.byRule(EffectRun{settings, s.inputs, workspace, ruled, ruledWindows});
            EXPECT_TRUE(stepped.Image() == ruled.Image());
            for (std::size_t k = 0; k < 5; ++k)
                EXPECT_TRUE(steppedWindows.boxes[k].Image() == ruledWindows.boxes[k].Image()) << "box " << k + 1;

            // The working of each pixel the run reached, on the box it drew into.
            const PictureSurface &drawnOn = effect.drawsOnBlackWhiteWindow ? ruledWindows.boxes[1] : ruled;
            const PictureSurface untouched = makeProcessedPhoto();
            const RunWorking working(s.inputs, workspace,
                                     effect.drawsOnBlackWhiteWindow ? std::optional<core::Size>(core::Size(21, 17)) : std::nullopt);
            int drawn = 0;
            for (int x = 0; x < int(drawnOn.ScaleWidth()); ++x)
                for (int y = 0; y < int(drawnOn.ScaleHeight()); ++y) {
                    const PixelWorking at = working.at(x, y, RunWorking::Words::Left);
                    if (at.drawn) {
                        ++drawn;
                        ASSERT_EQ(at.colour, drawnOn.Point(x, y)) << "(" << x << ", " << y << ")";
                    } else if (!effect.drawsOnBlackWhiteWindow) {
                        ASSERT_EQ(drawnOn.Point(x, y), untouched.Point(x, y)) << "(" << x << ", " << y << ") not drawn";
                    }
                }
            EXPECT_GT(drawn, 0);
        }
}

// Erosion's passes for the lens made on a thread of their own: the first
// pixel's working is what it would be made at once, and the making takes
// the picture as it was when it was asked for, whatever the workspace holds
// by the time it runs. Whole depths by the fast passes, a fraction and a
// depth past the deepest kept history by the kept draws.
TEST(CoreEffects, ErosionsPassesMadeMeanwhileAreThoseOfThePictureAsked)
{
    const auto otherColour = [](int x, int y) { return packColour((x * 7 + y) % 256, (y * 11) % 256, (x * y) % 256); };
    constexpr int kWidth = 80, kHeight = 75;
    ImageWorkspace asked, other;
    fillWorkspace(asked, kWidth, kHeight, variedColour);
    fillWorkspace(other, kWidth, kHeight, otherColour);
    for (const char *depth : {"1", "3", "2.5", "33", "33.5", "40"}) {
        SCOPED_TRACE(depth);
        RunInputs inputs;
        inputs.effect = Effect::Erosion;
        inputs.erosionText = depth;
        inputs.brightness = 7;
        inputs.blueFilter = -12;
        const RunSettings settings = runSettings(inputs);
        const EffectDescription &erosion = describe(Effect::Erosion);
        const EffectMaking making = erosion.prepare(inputs, settings, asked);
        const RunWorking atOnce(inputs, asked), meanwhile(inputs, asked), ofOther(inputs, other);
        if (std::string_view(depth) == "40") {
            // No inner region is left: nothing to make, and nothing waits.
            EXPECT_FALSE(making);
            meanwhile.prepareInBackground();
            EXPECT_TRUE(meanwhile.prepared());
            EXPECT_FALSE(meanwhile.at(40, 40, RunWorking::Words::Left).drawn);
            continue;
        }
        ASSERT_TRUE(making);
        EXPECT_FALSE(meanwhile.prepared());
        meanwhile.prepareInBackground();
        // The picture changes before the making runs, and back after it.
        fillWorkspace(asked, kWidth, kHeight, otherColour);
        const std::atomic<bool> held{false}, letGo{true};
        // Let go, a making gives up with nothing made.
        EXPECT_EQ(erosion.prepare(inputs, settings, asked)(letGo), nullptr);
        const std::unique_ptr<RunKept> kept = making(held);
        fillWorkspace(asked, kWidth, kHeight, variedColour);
        ASSERT_TRUE(kept);
        int drawn = 0, differFromOther = 0;
        const std::optional<RunStop> noStop;
        for (int x = 0; x <= kWidth; ++x)
            for (int y = 0; y <= kHeight; ++y) {
                const PixelWorking expected = atOnce.at(x, y, RunWorking::Words::Left);
                const PixelWorking fromMaking = erosion.working(WorkingAt{inputs, settings, asked, x, y, noStop, kept.get(), false});
                const PixelWorking fromThread = meanwhile.at(x, y, RunWorking::Words::Left);
                ASSERT_EQ(fromMaking.drawn, expected.drawn) << "(" << x << ", " << y << ")";
                ASSERT_EQ(fromThread.drawn, expected.drawn) << "(" << x << ", " << y << ")";
                if (expected.drawn) {
                    ++drawn;
                    ASSERT_EQ(fromMaking.colour, expected.colour) << "(" << x << ", " << y << ")";
                    ASSERT_EQ(fromThread.colour, expected.colour) << "(" << x << ", " << y << ")";
                    differFromOther += ofOther.at(x, y, RunWorking::Words::Left).colour != expected.colour;
                }
            }
        EXPECT_TRUE(meanwhile.prepared());
        EXPECT_GT(drawn, 0);
        // The other picture erodes to other colours: a making that read the
        // workspace when it ran would have been caught above.
        EXPECT_GT(differFromOther, drawn / 2);
        // The words of one pixel, step by step, the same.
        const PixelWorking written = meanwhile.at(40, 37), expected = atOnce.at(40, 37);
        ASSERT_EQ(written.steps.size(), expected.steps.size());
        EXPECT_FALSE(written.steps.empty());
    }
}

// A working let go while its passes are still being made lets them go too:
// they read nothing of the workspace, which changes next, and the next
// working's passes are the next picture's.
TEST(CoreEffects, AWorkingLetGoWhileItsPassesAreMadeLeavesTheNextOneRight)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 120, 110, variedColour);
    RunInputs inputs;
    inputs.effect = Effect::Erosion;
    inputs.erosionText = "12";
    for (int round = 0; round < 8; ++round) {
        auto working = std::make_unique<RunWorking>(inputs, workspace);
        working->prepareInBackground();
        working.reset();
        if (round % 2)
            fillWorkspace(workspace, 120, 110, variedColour);
        else
            fillWorkspace(workspace, 120, 110, [](int x, int y) { return packColour(x % 256, y % 256, 9); });
    }
    fillWorkspace(workspace, 120, 110, variedColour);
    const RunWorking last(inputs, workspace), atOnce(inputs, workspace);
    last.prepareInBackground();
    EXPECT_EQ(last.at(60, 55).colour, atOnce.at(60, 55).colour);
    EXPECT_TRUE(last.at(60, 55).drawn);
}

// A mosaic size outside 1..4 is said once and set back to 2 in its box.
TEST(CoreEffects, ARefusedMosaicSizeIsSaidAndSetBack)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 8, 6, variedColour);
    for (const char *typed : {"9", "0", "-1", "abc"}) {
        SCOPED_TRACE(typed);
        RunInputs inputs;
        inputs.mosaicText = typed;
        PictureSurface box = makeProcessedPhoto();
        NoWindows windows;
        processingRun(inputs, workspace, box, windows);
        EXPECT_EQ(windows.messages, 1);
        EXPECT_EQ(windows.mosaicText, "2");
    }
}

} // namespace
