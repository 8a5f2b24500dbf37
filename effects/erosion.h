// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/practice.h"
#include "effects/working.h"

#include "effects/effects.h"

#include "core/sourcetext.h"
#include <functional>
#include <memory>

// The two ways erosion's passes are worked out, for the step and its tests.

// What pass k makes of the position at counters (x, y): for each channel
// (0 red, 1 green, 2 blue) the four neighbours at distance k as the grids
// hold them when it is worked out (right, left, below, above), their sum,
// the sum times 0.25 rounded, and that mean adjusted by the sliders.
struct ErodedPixel
{
    int neighbours[3][4];
    int sum[3];
    int mean[3];
    int value[3];
};
ErodedPixel erodedPixel(const RunSettings &settings, const ErosionGrids &grids, double x, double y, double k);
// The same from the twelve neighbour values, [channel][right, left, below, above].
ErodedPixel erodedFrom(const RunSettings &settings, const int neighbours[3][4]);

// Told of every position the passes work out at pixel (x, y) of the box,
// with the pass and what it made there; for the teaching lens.
struct ErosionWatch
{
    int x, y;
    std::function<void(double k, const ErodedPixel &)> seen;
};

// Erosion's passes by the rule (erosion.cpp), on grids the step has filled
// with copyIntoGrids: pass k = 1, 2, ... while k <= n, each over columns
// n + 1 .. genislik - n and within them rows n + 1 .. yukseklik - n, in
// place, every pixel drawn. Any depth, any extent.
void erosionRule(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids, double n, DrawTarget picture2,
                 const ErosionWatch *watch = nullptr);

// Column x of pass k of erosionRule alone: rows n + 1 .. yukseklik - n, in
// place, every pixel drawn. Pass after pass, column after column, it is the
// whole of erosionRule.
void erosionRuleColumn(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids, double n, double k, double x,
                       DrawTarget picture2, const ErosionWatch *watch = nullptr);

// The stored channel values of the picture, unadjusted, into the grids: the
// step's first part.
void copyIntoGrids(const ImageWorkspace &workspace, ErosionGrids &grids);

// The same passes by the fast path (erosion_fast.cpp), where fastExtent lets
// it and the depth n is whole and at least 1: no read then leaves the filled
// cells, so the cells are reached through plain pointers, the three channels
// together, and only what the last pass leaves is drawn, the only pass the
// box keeps.
// Returns false, having done nothing, where these conditions do not hold.
// The inner region must not be empty.
bool erosionFast(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids, double n, DrawTarget picture2);

// The passes of erosionFast on the grids alone, nothing drawn; `afterPass`
// (if any) is called after each pass k with the grids as that pass leaves
// them. False, having done nothing, where erosionFast would decline for the
// workspace and the depth.
bool erosionGridPassesFast(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids, double n,
                           const std::function<void(int k)> &afterPass);
// The same for grids copied from a workspace of extent genislik x yukseklik,
// the workspace itself not read: for passes made on another thread.
bool erosionGridPassesFast(const RunSettings &settings, float genislik, float yukseklik, ErosionGrids &grids, double n,
                           const std::function<void(int k)> &afterPass);

// Whether erosionFast takes depth n of the workspace drawn into `picture2`.
bool erosionFastTakes(const ImageWorkspace &workspace, double n, DrawTarget picture2);
// Pass k (1 .. n) of erosionGridPassesFast alone, on grids that pass k - 1
// has left; pass after pass it is the whole of it. False, having done
// nothing, where erosionGridPassesFast would decline.
bool erosionGridPassFast(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids, double n, int k);

// What the lens, slow motion and practice know of it (its table entry,
// erosion_lesson.cpp): the passes a run keeps once for the workings of
// its pixels, the working at one, the steps, the loop, and practice's
// level, settings and grid.
EffectMaking erosionPrepared(const RunInputs &inputs, const RunSettings &settings, const ImageWorkspace &workspace);
PixelWorking erosionWorkingAt(const WorkingAt &at);
std::unique_ptr<StepSource> erosionSlowSteps(const SlowRun &run);
LoopListing erosionListing();
PracticeLevel erosionLevel(const RunInputs &inputs);
void erosionDrawnSettings(RunInputs &inputs, PracticeLevel level, PracticeRandom &random);
void erosionSmallerSettings(RunInputs &inputs, PracticeLevel level, int attempt);
bool erosionPracticeGrid(PracticeQuestion &question, const ImageWorkspace &workspace);
// The cells a pass's draw reads, right, left, below, above: k from the
// pixel, or for a counter with a fraction the cells its sums round to.
namespace step {
struct ErosionPass;
}
// A question about erosion at a whole depth drawn from its passes worked
// out once, as a round asks them: the pixel drawn from the inner region by
// `random` as the general way would draw it from the run, the answer, the
// grid and the working from the passes kept. `drew` false when the depth
// is not one the passes are kept for: then the general way asks it.
// Nothing with `drew` true when the picture leaves no inner region.
struct ErosionPracticeDraw
{
    PracticeQuestion question;
    PixelWorking working;
};
std::optional<ErosionPracticeDraw> erosionPracticeDraw(PracticeQuestion question, const ImageWorkspace &workspace, PracticeRandom &random,
                                                       bool &drew);
// The same for the effect table's entry.
bool erosionDrawQuestion(PracticeQuestion &question, PixelWorking &working, const ImageWorkspace &workspace, PracticeRandom &random,
                         bool &drawsNothing);
std::vector<core::Point> erosionReads(const step::ErosionPass &pass);
// The line a question's rule hint adds: the pass works in place.
inline constexpr char kErosionRuleNote[] = GORUNTU_TEXT(
    "Practice", "Geçiş yerindedir: soldaki ve yukarıdaki komşu bu geçişte yenilenmişse yeni değeri okunur.");
