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
