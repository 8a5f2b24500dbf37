// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "core/geometry.h"
#include "effects/effects.h"

#include <memory>

// A point rule: every pixel of the workspace once, x outside and y inside
// from 1, in a colour worked out from that pixel alone, drawn at its place
// (x, y) or, for a flip, at column column(x) or row row(y); the box
// refreshed first where the rule does so. The point effects and colour
// range and edge lines are each one; their loop (drawPointRule), their slow
// motion's steps and their working's colour all come from it.
struct PointRule
{
    PackedColour (*colour)(const RunSettings &settings, const ImageWorkspace &workspace, int x, int y);
    // Where the loop's column x and row y are drawn; null for where they are.
    float (*column)(const ImageWorkspace &workspace, float x);
    float (*row)(const ImageWorkspace &workspace, float y);
    bool refreshFirst;

    bool flips() const { return column || row; }
    float columnOf(const ImageWorkspace &workspace, int x) const { return column ? column(workspace, float(x)) : float(x); }
    float rowOf(const ImageWorkspace &workspace, int y) const { return row ? row(workspace, float(y)) : float(y); }
};

// The loop of a point rule:
//   [Picture2.Refresh]
//   For x = 1 To genislik: For y = 1 To yukseklik
//     Picture2.PSet (x, y), colour(x, y)            (at its place)
//     Picture2.PSet (column(x), row(y)), colour(x, y)   (a flip)
//   Here in the header, so that each rule's loop is built with its own colour.
inline void drawPointRule(const PointRule &rule, const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    if (rule.refreshFirst)
        picture2.Refresh();
    const float lastX = workspace.genislik;
    for (int x = 1; x <= lastX; ++x) {
        const float lastY = workspace.yukseklik;
        for (int y = 1; y <= lastY; ++y) {
            const PackedColour colour = rule.colour(settings, workspace, x, y);
            if (rule.flips())
                picture2.PSet(rule.columnOf(workspace, x), rule.rowOf(workspace, y), colour);
            else
                picture2.PSet(x, y, colour);
        }
    }
}

// The working of a point rule at (x, y) of the box, for an effect that draws
// each pixel at its place: the pixel left alone where the loop does not
// reach it, otherwise `numbers` (its steps) and the rule's colour drawn.
PixelWorking pointRuleWorking(const PointRule &rule, const WorkingAt &at, void (*numbers)(PixelWorking &working, const WorkingAt &at));

// The four point effects, each pixel drawn from that one pixel alone: each
// by its rule (pointeffects.cpp), pixel by pixel in the rule's order, and
// by its fast path (pointeffects_fast.cpp), which reaches each column's
// stored planes and drawn pixels once instead of through a tested read and a
// tested write per pixel. A fast path draws where fastExtent lets it and
// returns true; otherwise it returns false, having drawn nothing. The steps
// of effects.h try the fast path and fall back to the rule.
void positiveRule(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);
void negativeRule(const ImageWorkspace &workspace, DrawTarget picture2);
void upsideDownRule(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);
void mirrorRule(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);

bool positiveFast(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);
bool negativeFast(const ImageWorkspace &workspace, DrawTarget picture2);
bool upsideDownFast(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);
bool mirrorFast(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);

// What the lens, slow motion and practice know of the four (the effect
// table's entries).
PixelWorking positiveWorking(const WorkingAt &at);
PixelWorking negativeWorking(const WorkingAt &at);
PixelWorking upsideDownWorking(const WorkingAt &at);
PixelWorking mirrorWorking(const WorkingAt &at);
std::unique_ptr<StepSource> positiveSlowSteps(const SlowRun &run);
std::unique_ptr<StepSource> negativeSlowSteps(const SlowRun &run);
std::unique_ptr<StepSource> upsideDownSlowSteps(const SlowRun &run);
std::unique_ptr<StepSource> mirrorSlowSteps(const SlowRun &run);
LoopListing positiveListing();
LoopListing negativeListing();
LoopListing upsideDownListing();
LoopListing mirrorListing();

// "Negatif" of a stored colour: 16777215 less `renk`, which for a colour
// 0x00BBGGRR takes each channel from 255. The sliders play no part.
constexpr PackedColour negativeColour(std::int32_t renk)
{
    return 16777215 - renk;
}

// Where upside down draws workspace row y: row yukseklik - y, as the rule
// gives it to PSet.
inline float upsideDownRow(const ImageWorkspace &workspace, float y)
{
    return workspace.yukseklik - y;
}

// Where mirror draws workspace column x: column genislik - x.
inline float mirrorColumn(const ImageWorkspace &workspace, float x)
{
    return workspace.genislik - x;
}

// The workspace pixel whose colour a point effect draws at (x, y) of the box,
// for a whole extent, as every import leaves it: a turn about the middle
// undoes itself, so the rule's own sums lead back from a drawn pixel to its
// source. Positive and negative draw each pixel's own.
inline core::Point pointEffectSource(Effect effect, const ImageWorkspace &workspace, core::Point drawn)
{
    if (effect == Effect::UpsideDown)
        return core::Point(drawn.x(), int(upsideDownRow(workspace, float(drawn.y()))));
    if (effect == Effect::Mirror)
        return core::Point(int(mirrorColumn(workspace, float(drawn.x()))), drawn.y());
    return drawn;
}
