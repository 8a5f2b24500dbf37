// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/colourrange.h"

#include "effects/pointeffects.h"
#include "effects/practice.h"
#include "effects/slowmotion.h"
#include "effects/working.h"
#include "core/sourcetext.h"

#include <algorithm>

namespace {

// "Renk aralığı": a pixel keeps its adjusted colour when any adjusted
// channel lies within the bounds (both included), and turns white
// otherwise; the box refreshed first.
PackedColour colourRangeColour(const RunSettings &settings, const ImageWorkspace &workspace, int x, int y)
{
    return colourRangePixel(settings, adjustedChannels(settings, workspace, x, y)).colour();
}
constexpr PointRule kColourRange{colourRangeColour, nullptr, nullptr, true};

// The adjusted channels and the test of each against the bounds, as typed.
void colourRangeNumbers(PixelWorking &working, const WorkingAt &at)
{
    const RunSettings &settings = at.settings;
    const ColourRangePixel range = colourRangePixel(settings, adjustedWorking(settings, at.workspace, at.x, at.y, working));
    const AdjustedChannels &c = range.adjusted;
    say(working, step::RangeTest{settings.lowerBound,
                                 settings.upperBound,
                                 at.inputs.lowerText,
                                 at.inputs.upperText,
                                 {c.r, c.g, c.b},
                                 {range.inside[0], range.inside[1], range.inside[2]}});
}

} // namespace

void colourRangeRule(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    drawPointRule(kColourRange, settings, workspace, picture2);
}

void colourRangeStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    if (!colourRangeFast(settings, workspace, picture2))
        colourRangeRule(settings, workspace, picture2);
}

PixelWorking colourRangeWorking(const WorkingAt &at)
{
    return pointRuleWorking(kColourRange, at, colourRangeNumbers);
}

std::unique_ptr<StepSource> colourRangeSlowSteps(const SlowRun &run)
{
    return pointRuleSteps(kColourRange, run);
}

LoopListing colourRangeListing()
{
    return pointRuleListing(
        kColourRange,
        {adjustedListingLine(), GORUNTU_TEXT("PixelWorking", "    bir kanal [alt, üst] içinde: PSet RGB(r, g, b), değilse beyaz")});
}

// Bounds 40 to 100 apart in steps of ten, and the sliders.
void colourRangeDrawnSettings(RunInputs &inputs, PracticeLevel, PracticeRandom &random)
{
    const int lower = random.between(0, 15) * 10;
    inputs.lowerText = std::to_string(lower);
    inputs.upperText = std::to_string(std::min(255, lower + random.between(4, 10) * 10));
    drawSliders(inputs, random, 4);
}
