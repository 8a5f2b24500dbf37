// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// "Sepya", an effect of the test build alone: the rounded mean o of the
// three adjusted channels, drawn as (o + 40, o + 20, o − 20), each capped at
// 255 and floored at 0. A point rule, so its loop, its slow motion's steps
// and its working's colour all come from kSepia; everything else the
// program knows of it is in its table entry, sepiaEffect().
#include "tests/testeffects.h"

#include "effects/pointeffects.h"
#include "effects/practice.h"
#include "effects/rounding.h"
#include "effects/slowmotion.h"
#include "effects/working.h"

namespace {

// The mean of the adjusted channels, rounded half to even, as black and
// white rounds it.
int sepiaMean(const AdjustedChannels &c)
{
    return meanOfThree(c.r, c.g, c.b);
}

PackedColour sepiaColour(const RunSettings &settings, const ImageWorkspace &workspace, int x, int y)
{
    const int o = sepiaMean(adjustedChannels(settings, workspace, x, y));
    return packColour(clampedChannel(o + 40), clampedChannel(o + 20), clampedChannel(o - 20));
}
constexpr PointRule kSepia{sepiaColour, nullptr, nullptr, false};

void sepiaStep(const EffectRun &run)
{
    drawPointRule(kSepia, run.settings, run.workspace, run.picture2);
}

// The adjusted channels and their mean.
void sepiaNumbers(PixelWorking &working, const WorkingAt &at)
{
    const AdjustedChannels c = adjustedWorking(at.settings, at.workspace, at.x, at.y, working);
    say(working, step::MeanOfThree{{c.r, c.g, c.b}, sepiaMean(c)});
}

PixelWorking sepiaWorking(const WorkingAt &at)
{
    return pointRuleWorking(kSepia, at, sepiaNumbers);
}

std::unique_ptr<StepSource> sepiaSlowSteps(const SlowRun &run)
{
    return pointRuleSteps(kSepia, run);
}

LoopListing sepiaListing()
{
    return pointRuleListing(
        kSepia, {adjustedListingLine(), "    o = (r + g + b) / 3, yuvarlanır", "    Picture2.PSet (x, y), RGB(o + 40, o + 20, o − 20)"});
}

} // namespace

EffectDescription sepiaEffect(Effect effect)
{
    return {.effect = effect,
            .option = int(effect) + 1,
            .caption = "Sepya",
            .fileWord = "sepya",
            .englishName = "Sepia",
            .otherEnglishWords = {"", ""},
            .rule = "o = (r + g + b) / 3, yuvarlanmış; (o + 40, o + 20, o − 20), 0…255.",
            .settings = std::uint8_t(EffectSetting::Sliders),
            .drawsOnBlackWhiteWindow = false,
            .step = sepiaStep,
            .byRule = sepiaStep,
            .samplePicture = "manzara.jpg",
            .working = sepiaWorking,
            .prepare = nullptr,
            .slowSteps = sepiaSlowSteps,
            .listing = sepiaListing,
            .practice = {.levels = std::uint8_t(1u << unsigned(PracticeLevel::PointEffect)),
                         .place = 4,
                         .level = pointEffectLevel,
                         .drawSettings = slidersAlone,
                         .smallerSettings = nullptr,
                         .form = AnswerForm::Channels,
                         .gridRadius = 0,
                         .marksReads = true,
                         .asksAboutBlack = false,
                         .fillGrid = nullptr,
                         .ruleNote = nullptr}};
}
