// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "afterqtdraws.h"
#include "effects/blackwhite.h"
#include "effects/colourrange.h"
#include "effects/edgelines.h"
#include "effects/effects.h"
#include "effects/erosion.h"
#include "effects/pointeffects.h"
#include "effects/slowmotion.h"
#include "effects/stepindex.h"
#include "effects/working.h"
#include "fixtures.h"
#include "runwindows.h"

#include <benchmark/benchmark.h>

namespace {

// A 500 x 500 picture in the workspace, a processed-photo box and windows
// that show nothing.
struct PictureOf500
{
    PictureOf500() { fillWorkspace(workspace, 500, 500, variedColour); }
    ImageWorkspace workspace;
    PictureSurface picture2{504, 504, {false, false, PictureSurface::Border::None}};
    QuietRunWindows windows;
};

RunInputs inputsOf(Effect effect, const char *erosionDepth)
{
    RunInputs inputs;
    inputs.effect = effect;
    inputs.erosionText = erosionDepth;
    return inputs;
}

// One whole processing run of an effect on a 500 x 500 picture, the
// erosion grids an erosion run makes included.
// With AfterQtDraws::Yes each run follows a fill, as in the window.
enum class AfterQtDraws { No, Yes };
void drawAsQtBefore(AfterQtDraws after)
{
    if (after == AfterQtDraws::Yes)
        fillAsQtDraws();
}

void processingRunOf(benchmark::State &state, Effect effect, const char *erosionDepth, AfterQtDraws after = AfterQtDraws::No)
{
    PictureOf500 picture;
    RunInputs inputs = inputsOf(effect, erosionDepth);
    inputs.brightness = 10;
    inputs.redFilter = -20;
    for (auto _ : state) {
        drawAsQtBefore(after);
        processingRun(inputs, picture.workspace, picture.picture2, picture.windows);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 499 * 499);
}

BENCHMARK_CAPTURE(processingRunOf, 1_Pozitif, Effect::Positive, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 2_Negatif, Effect::Negative, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 3_AltUst, Effect::UpsideDown, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 4_Ayna, Effect::Mirror, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 5_BuzluCam, Effect::FrostedGlass, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 6_RenkAraligi, Effect::ColourRange, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 7_SiyahBeyaz, Effect::BlackWhite, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 8_KenarCizgileri, Effect::EdgeLines, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 9_Erozyon_3, Effect::Erosion, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 9_Erozyon_50, Effect::Erosion, "50")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 9_Erozyon_1e9, Effect::Erosion, "1000000000")->Unit(benchmark::kMillisecond);
// The same, each run after Qt has drawn.
BENCHMARK_CAPTURE(processingRunOf, 1_Pozitif_afterFill, Effect::Positive, "3", AfterQtDraws::Yes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 2_Negatif_afterFill, Effect::Negative, "3", AfterQtDraws::Yes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 3_AltUst_afterFill, Effect::UpsideDown, "3", AfterQtDraws::Yes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 4_Ayna_afterFill, Effect::Mirror, "3", AfterQtDraws::Yes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 5_BuzluCam_afterFill, Effect::FrostedGlass, "3", AfterQtDraws::Yes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 6_RenkAraligi_afterFill, Effect::ColourRange, "3", AfterQtDraws::Yes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 7_SiyahBeyaz_afterFill, Effect::BlackWhite, "3", AfterQtDraws::Yes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 8_KenarCizgileri_afterFill, Effect::EdgeLines, "3", AfterQtDraws::Yes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 9_Erozyon_3_afterFill, Effect::Erosion, "3", AfterQtDraws::Yes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 9_Erozyon_50_afterFill, Effect::Erosion, "50", AfterQtDraws::Yes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 9_Erozyon_1e9_afterFill, Effect::Erosion, "1000000000", AfterQtDraws::Yes)
    ->Unit(benchmark::kMillisecond);

// Each effect with a fast path, by its plain rule and by the fast path, on
// the same 500 x 500 picture with the sliders moved: what the fast path buys.
RunSettings shiftedSettings()
{
    RunSettings settings;
    settings.brightness = 10;
    settings.redFilter = -20;
    // Colour range's bounds as the window starts.
    settings.lowerBound = 64;
    settings.upperBound = 128;
    return settings;
}

using PictureRule = void (*)(const RunSettings &, const ImageWorkspace &, DrawTarget);
using PictureFast = bool (*)(const RunSettings &, const ImageWorkspace &, DrawTarget);

void byTheRule(benchmark::State &state, PictureRule rule)
{
    PictureOf500 picture;
    const RunSettings settings = shiftedSettings();
    for (auto _ : state) {
        rule(settings, picture.workspace, picture.picture2);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 499 * 499);
}

void byTheFastPath(benchmark::State &state, PictureFast fast, AfterQtDraws after = AfterQtDraws::No)
{
    PictureOf500 picture;
    const RunSettings settings = shiftedSettings();
    for (auto _ : state) {
        drawAsQtBefore(after);
        if (!fast(settings, picture.workspace, picture.picture2)) {
            state.SkipWithError("the fast path declined the picture");
            break;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 499 * 499);
}

// Negative and edge lines read no settings.
void negativeRuleOf(const RunSettings &, const ImageWorkspace &workspace, DrawTarget picture2)
{
    negativeRule(workspace, picture2);
}
bool negativeFastOf(const RunSettings &, const ImageWorkspace &workspace, DrawTarget picture2)
{
    return negativeFast(workspace, picture2);
}
void edgeLinesRuleOf(const RunSettings &, const ImageWorkspace &workspace, DrawTarget picture2)
{
    edgeLinesRule(workspace, picture2);
}
bool edgeLinesFastOf(const RunSettings &, const ImageWorkspace &workspace, DrawTarget picture2)
{
    return edgeLinesFast(workspace, picture2);
}

BENCHMARK_CAPTURE(byTheRule, 1_Pozitif, positiveRule)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(byTheFastPath, 1_Pozitif, positiveFast)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(byTheRule, 2_Negatif, negativeRuleOf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(byTheFastPath, 2_Negatif, negativeFastOf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(byTheRule, 3_AltUst, upsideDownRule)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(byTheFastPath, 3_AltUst, upsideDownFast)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(byTheRule, 4_Ayna, mirrorRule)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(byTheFastPath, 4_Ayna, mirrorFast)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(byTheRule, 6_RenkAraligi, colourRangeRule)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(byTheFastPath, 6_RenkAraligi, colourRangeFast)->Unit(benchmark::kMillisecond);

// Black and white into the window's own five boxes, which show the top left
// of a picture this large.
void blackWhiteByTheRule(benchmark::State &state)
{
    PictureOf500 picture;
    const RunSettings settings = shiftedSettings();
    const BlackWhiteTargets boxes = drawTargets(picture.windows.showBlackWhiteWindow());
    for (auto _ : state) {
        blackWhiteRule(settings, picture.workspace, boxes);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 499 * 499);
}
void blackWhiteByTheFastPath(benchmark::State &state, AfterQtDraws after)
{
    PictureOf500 picture;
    const RunSettings settings = shiftedSettings();
    const BlackWhiteTargets boxes = drawTargets(picture.windows.showBlackWhiteWindow());
    for (auto _ : state) {
        drawAsQtBefore(after);
        if (!blackWhiteFast(settings, picture.workspace, boxes)) {
            state.SkipWithError("the fast path declined the picture");
            break;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 499 * 499);
}
BENCHMARK(blackWhiteByTheRule)->Name("byTheRule/7_SiyahBeyaz")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(blackWhiteByTheFastPath, 7_SiyahBeyaz, AfterQtDraws::No)
    ->Name("byTheFastPath/7_SiyahBeyaz")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(byTheRule, 8_KenarCizgileri, edgeLinesRuleOf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(byTheFastPath, 8_KenarCizgileri, edgeLinesFastOf)->Unit(benchmark::kMillisecond);

// Erosion's passes after the step's copy into the grids, which both make.
void erosionByTheRule(benchmark::State &state, double depth)
{
    PictureOf500 picture;
    const RunSettings settings = shiftedSettings();
    ErosionGrids grids;
    for (auto _ : state) {
        copyIntoGrids(picture.workspace, grids);
        erosionRule(settings, picture.workspace, grids, depth, picture.picture2);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 499 * 499);
}
void erosionByTheFastPath(benchmark::State &state, double depth, AfterQtDraws after = AfterQtDraws::No)
{
    PictureOf500 picture;
    const RunSettings settings = shiftedSettings();
    ErosionGrids grids;
    for (auto _ : state) {
        drawAsQtBefore(after);
        copyIntoGrids(picture.workspace, grids);
        if (!erosionFast(settings, picture.workspace, grids, depth, picture.picture2)) {
            state.SkipWithError("the fast path declined the picture");
            break;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 499 * 499);
}
BENCHMARK_CAPTURE(erosionByTheRule, 9_Erozyon_3, 3.0)->Name("byTheRule/9_Erozyon_3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(erosionByTheFastPath, 9_Erozyon_3, 3.0)->Name("byTheFastPath/9_Erozyon_3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(erosionByTheRule, 9_Erozyon_16, 16.0)->Name("byTheRule/9_Erozyon_16")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(erosionByTheFastPath, 9_Erozyon_16, 16.0)->Name("byTheFastPath/9_Erozyon_16")->Unit(benchmark::kMillisecond);

// Every fast path after Qt has drawn, as the window and the batch renderer
// call them: the figure a fast path that left the vector state as Qt left it
// would give away.
BENCHMARK_CAPTURE(byTheFastPath, 1_Pozitif_afterFill, positiveFast, AfterQtDraws::Yes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(byTheFastPath, 2_Negatif_afterFill, negativeFastOf, AfterQtDraws::Yes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(byTheFastPath, 3_AltUst_afterFill, upsideDownFast, AfterQtDraws::Yes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(byTheFastPath, 4_Ayna_afterFill, mirrorFast, AfterQtDraws::Yes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(byTheFastPath, 6_RenkAraligi_afterFill, colourRangeFast, AfterQtDraws::Yes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(blackWhiteByTheFastPath, 7_SiyahBeyaz_afterFill, AfterQtDraws::Yes)
    ->Name("byTheFastPath/7_SiyahBeyaz_afterFill")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(byTheFastPath, 8_KenarCizgileri_afterFill, edgeLinesFastOf, AfterQtDraws::Yes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(erosionByTheFastPath, 9_Erozyon_3_afterFill, 3.0, AfterQtDraws::Yes)
    ->Name("byTheFastPath/9_Erozyon_3_afterFill")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(erosionByTheFastPath, 9_Erozyon_16_afterFill, 16.0, AfterQtDraws::Yes)
    ->Name("byTheFastPath/9_Erozyon_16_afterFill")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(erosionByTheFastPath, 9_Erozyon_50_afterFill, 50.0, AfterQtDraws::Yes)
    ->Name("byTheFastPath/9_Erozyon_50_afterFill")
    ->Unit(benchmark::kMillisecond);

// The run by its rules on copies of the boxes, every draw kept: what "İŞLE"
// with slow motion cost before its first step while every run was kept
// whole first (frosted glass's still is).
void recordedRunOf(benchmark::State &state, Effect effect, const char *erosionDepth)
{
    PictureOf500 picture;
    const RunInputs inputs = inputsOf(effect, erosionDepth);
    for (auto _ : state)
        benchmark::DoNotOptimize(recordProcessingRun(inputs, picture.workspace, picture.picture2, picture.windows, std::size_t(1) << 22));
}
BENCHMARK_CAPTURE(recordedRunOf, 1_Pozitif, Effect::Positive, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recordedRunOf, 7_SiyahBeyaz, Effect::BlackWhite, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recordedRunOf, 8_KenarCizgileri, Effect::EdgeLines, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recordedRunOf, 9_Erozyon_3, Effect::Erosion, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recordedRunOf, 9_Erozyon_16, Effect::Erosion, "16")->Unit(benchmark::kMillisecond);

// What the lens keeps of an erosion run once the window is idle after it:
// the grids after each pass for a whole depth, every draw for one with a
// fraction (or deeper than 32). A pin then reads them.
void erosionWorkingKept(benchmark::State &state, const char *erosionDepth)
{
    PictureOf500 picture;
    const RunInputs inputs = inputsOf(Effect::Erosion, erosionDepth);
    for (auto _ : state) {
        const RunWorking working(inputs, picture.workspace);
        working.prepare();
        benchmark::DoNotOptimize(working.at(250, 250, RunWorking::Words::Left).colour);
    }
}
BENCHMARK_CAPTURE(erosionWorkingKept, 3, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(erosionWorkingKept, 16, "16")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(erosionWorkingKept, 1_5, "1.5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(erosionWorkingKept, 2_5, "2.5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(erosionWorkingKept, 15_5, "15.5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(erosionWorkingKept, 17_5, "17.5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(erosionWorkingKept, 40, "40")->Unit(benchmark::kMillisecond);

// The draws of a kept slow run sorted by pixel, once the window is idle
// after the run starts, for the lens of a paused run.
void stepIndexOf(benchmark::State &state, const char *erosionDepth)
{
    PictureOf500 picture;
    const RunInputs inputs = inputsOf(Effect::Erosion, erosionDepth);
    const RecordedRun recorded = recordProcessingRun(inputs, picture.workspace, picture.picture2, picture.windows, std::size_t(1) << 22);
    for (auto _ : state) {
        const StepIndex index(recorded.steps, 0);
        benchmark::DoNotOptimize(index.at(recorded.steps.size() / 2, core::Point(250, 250)).done);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(recorded.steps.size()));
}
BENCHMARK_CAPTURE(stepIndexOf, 9_Erozyon_3, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stepIndexOf, 9_Erozyon_15_5, "15.5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stepIndexOf, 9_Erozyon_17_5, "17.5")->Unit(benchmark::kMillisecond);

// The same as slow motion makes its steps now: the source of the run's steps
// and its first part, a column (erosion's a column of its first pass).
void firstPartOf(benchmark::State &state, Effect effect, const char *erosionDepth)
{
    PictureOf500 picture;
    const RunInputs inputs = inputsOf(effect, erosionDepth);
    for (auto _ : state) {
        const std::unique_ptr<StepSource> steps = processingRunSteps(inputs, picture.workspace, picture.picture2, picture.windows,
                                                                     std::size_t(1) << 22);
        benchmark::DoNotOptimize(steps->next());
    }
}
BENCHMARK_CAPTURE(firstPartOf, 1_Pozitif, Effect::Positive, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPartOf, 8_KenarCizgileri, Effect::EdgeLines, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPartOf, 9_Erozyon_3, Effect::Erosion, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPartOf, 9_Erozyon_16, Effect::Erosion, "16")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPartOf, 9_Erozyon_2_5, Effect::Erosion, "2.5")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
