// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/pointeffects.h"

#include "effects/slowmotion.h"
#include "effects/working.h"

// Draws positive, negative, upside down and mirror, and explains each one for the lens, the slow
// motion and the listing. One constant PointRule per effect gives the colour and, for a flip, the
// row or column mapping; the loop, the slow steps and the workings take it from there, so a change
// to a rule reaches them all. The fast paths and the listing texts do not read the rule and must
// be changed along with it. Workings start from a blank one and fill it in; negative goes through
// the general working below, the other three through pointWorking, which first finds the source
// pixel.
PixelWorking pointRuleWorking(const PointRule &rule, const WorkingAt &at, void (*numbers)(PixelWorking &working, const WorkingAt &at))
{
    PixelWorking working = at.blank();
    if (!at.workspace.captured(at.x, at.y)) {
        say(working, notVisited(at.workspace, at.x, at.y, rule.refreshFirst));
        return working;
    }
    // Set before the numbers are worked out, since negativeNumbers reads the source back from the
    // working.
    working.source = core::Point(at.x, at.y);
    working.reach = {working.source};
    numbers(working, at);
    // The colour shown comes from the rule itself, not from the steps just told, so it is the one
    // the loop draws.
    drawnAs(working, rule.colour(at.settings, at.workspace, at.x, at.y));
    return working;
}

namespace {

// "Pozitif": the adjusted colour of each pixel, in place.
PackedColour positiveColour(const RunSettings &settings, const ImageWorkspace &workspace, int x, int y)
{
    return adjustedColour(settings, workspace, x, y);
}
// With neither mapping given, flips() is false and the loop draws at the whole-number (x, y).
constexpr PointRule kPositive{positiveColour, nullptr, nullptr, false};

// "Negatif": the complement of each stored colour, in place.
PackedColour negativeOf(const RunSettings &, const ImageWorkspace &workspace, int x, int y)
{
    return negativeColour(workspace.renk(x, y));
}
constexpr PointRule kNegative{negativeOf, nullptr, nullptr, false};

// "Alt üst": the adjusted colours, row y drawn at row yukseklik - y. Since
// y starts at 1, the picture's bottom row is left undrawn.
constexpr PointRule kUpsideDown{positiveColour, nullptr, upsideDownRow, false};

// "Ayna görüntüsü": the adjusted colours, column x drawn at column
// genislik - x. Since x starts at 1, the picture's right-hand column is left
// undrawn.
constexpr PointRule kMirror{positiveColour, mirrorColumn, nullptr, false};

// "Pozitif", "Alt üst", "Ayna görüntüsü": the adjusted colour of the source pixel.
PixelWorking pointWorking(const PointRule &rule, Effect effect, const WorkingAt &at)
{
    PixelWorking working = at.blank();
    const RunSettings &settings = at.settings;
    const ImageWorkspace &workspace = at.workspace;
    const int x = at.x, y = at.y;
    // Cutting off a fraction agrees with the loop's x <= genislik test: for 100.5 both end at 100.
    const int lastX = int(workspace.genislik), lastY = int(workspace.yukseklik);
    // With yukseklik 100, box row 30 comes from workspace row 70, as the loop draws row 70 at 100
    // - 70 = 30.
    const core::Point source = pointEffectSource(effect, workspace, core::Point(x, y));
    // The source is tested, not the drawn pixel: at row 100 of 100 the source is row 0, which a
    // loop starting at 1 never visits.
    if (!workspace.captured(source.x(), source.y())) {
        if (effect == Effect::UpsideDown && x >= 1 && x <= lastX && y == lastY)
            say(working, step::FlipLeavesEdge{effect, y});
        else if (effect == Effect::Mirror && y >= 1 && y <= lastY && x == lastX)
            say(working, step::FlipLeavesEdge{effect, x});
        else
            say(working, notVisited(workspace, x, y));
        return working;
    }
    if (effect != Effect::Positive)
        say(working, step::FlipSource{effect, source, core::Point(x, y)});
    working.source = source;
    working.reach = {source};
    // Both calls take the source's place, as the loop calls the rule with workspace coordinates;
    // the box's (x, y) would give a flip another pixel's colour.
    adjustedWorking(settings, workspace, source.x(), source.y(), working);
    drawnAs(working, rule.colour(settings, workspace, source.x(), source.y()));
    return working;
}

// "Negatif": 16,777,215 less the stored packed colour.
void negativeNumbers(PixelWorking &working, const WorkingAt &at)
{
    // A stored 0x00102030 gives 0x00EFDFCF: no channel borrows from the next.
    const PackedColour renk = at.workspace.renk(at.x, at.y);
    say(working, step::StoredColour{working.source, renk}, {working.source});
    say(working, step::Complement{renk, negativeColour(renk)});
}

} // namespace

void positiveRule(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    drawPointRule(kPositive, settings, workspace, picture2);
}

void negativeRule(const ImageWorkspace &workspace, DrawTarget picture2)
{
    // The loop wants settings, but negativeOf ignores them, so default ones do.
    drawPointRule(kNegative, RunSettings(), workspace, picture2);
}

void upsideDownRule(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    drawPointRule(kUpsideDown, settings, workspace, picture2);
}

void mirrorRule(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    drawPointRule(kMirror, settings, workspace, picture2);
}
void positiveStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    // The rule runs only when the fast path declines, so the pixels are drawn by one of them, not
    // both.
    if (!positiveFast(settings, workspace, picture2))
        positiveRule(settings, workspace, picture2);
}

void negativeStep(const ImageWorkspace &workspace, DrawTarget picture2)
{
    if (!negativeFast(workspace, picture2))
        negativeRule(workspace, picture2);
}

void upsideDownStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    if (!upsideDownFast(settings, workspace, picture2))
        upsideDownRule(settings, workspace, picture2);
}

void mirrorStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    if (!mirrorFast(settings, workspace, picture2))
        mirrorRule(settings, workspace, picture2);
}

PixelWorking positiveWorking(const WorkingAt &at)
{
    return pointWorking(kPositive, Effect::Positive, at);
}

PixelWorking negativeWorking(const WorkingAt &at)
{
    return pointRuleWorking(kNegative, at, negativeNumbers);
}

PixelWorking upsideDownWorking(const WorkingAt &at)
{
    // The rule and the effect must name the same flip: the effect finds the source, the rule its
    // colour.
    return pointWorking(kUpsideDown, Effect::UpsideDown, at);
}

PixelWorking mirrorWorking(const WorkingAt &at)
{
    return pointWorking(kMirror, Effect::Mirror, at);
}

std::unique_ptr<StepSource> positiveSlowSteps(const SlowRun &run)
{
    return pointRuleSteps(kPositive, run);
}

std::unique_ptr<StepSource> negativeSlowSteps(const SlowRun &run)
{
    return pointRuleSteps(kNegative, run);
}

std::unique_ptr<StepSource> upsideDownSlowSteps(const SlowRun &run)
{
    // Slow motion steps through the rule, never the fast path.
    return pointRuleSteps(kUpsideDown, run);
}

std::unique_ptr<StepSource> mirrorSlowSteps(const SlowRun &run)
{
    return pointRuleSteps(kMirror, run);
}

LoopListing positiveListing()
{
    return pointRuleListing(kPositive, {adjustedListingLine(), "    Picture2.PSet (x, y), RGB(r, g, b)"});
}

LoopListing negativeListing()
{
    // listingWords looks each line up by its exact text, the minus sign's character included, so
    // an edit here needs its translations changed too.
    return pointRuleListing(kNegative, {"    Picture2.PSet (x, y), 16777215 − renk(x, y)"});
}

LoopListing upsideDownListing()
{
    return pointRuleListing(kUpsideDown, {adjustedListingLine(), "    Picture2.PSet (x, yukseklik − y), RGB(r, g, b)"});
}

LoopListing mirrorListing()
{
    return pointRuleListing(kMirror, {adjustedListingLine(), "    Picture2.PSet (genislik − x, y), RGB(r, g, b)"});
}
