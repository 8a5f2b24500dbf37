// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// What a practice question costs on a 500 x 500 picture: the run twice on
// two backgrounds, a flip's source run, the working, erosion's grids. A
// class set of exercise sheets asks hundreds of them.

#include "effects/practice.h"
#include "fixtures.h"

#include <benchmark/benchmark.h>

namespace {

void questionOf(benchmark::State &state, Effect effect, PracticeLevel level)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 500, 500, variedColour);
    PracticeRandom random(4711);
    for (auto _ : state) {
        std::optional<PracticeQuestion> question = practiceQuestion(workspace, effect, level, random);
        benchmark::DoNotOptimize(question);
    }
}

BENCHMARK_CAPTURE(questionOf, 1_Pozitif, Effect::Positive, PracticeLevel::PointEffect)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(questionOf, 2_Negatif, Effect::Negative, PracticeLevel::PointEffect)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(questionOf, 3_AltUst, Effect::UpsideDown, PracticeLevel::PointEffect)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(questionOf, 4_Ayna, Effect::Mirror, PracticeLevel::PointEffect)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(questionOf, 5_BuzluCam, Effect::FrostedGlass, PracticeLevel::ColoursAndDots)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(questionOf, 6_RenkAraligi, Effect::ColourRange, PracticeLevel::ColoursAndDots)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(questionOf, 7_SiyahBeyaz, Effect::BlackWhite, PracticeLevel::ColoursAndDots)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(questionOf, 8_KenarCizgileri, Effect::EdgeLines, PracticeLevel::EdgeLines)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(questionOf, 9_Erozyon_1, Effect::Erosion, PracticeLevel::ErosionOnePass)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(questionOf, 9_Erozyon_2_3, Effect::Erosion, PracticeLevel::ErosionDeep)->Unit(benchmark::kMillisecond);

// A deep erosion asked with the main window's settings: depth 16.
void deepErosionQuestion(benchmark::State &state)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 500, 500, variedColour);
    PracticeRandom random(4711);
    RunInputs inputs;
    inputs.effect = Effect::Erosion;
    inputs.erosionText = "16";
    inputs.brightness = 10;
    for (auto _ : state) {
        std::optional<PracticeQuestion> question = practiceQuestion(workspace, Effect::Erosion, PracticeLevel::ErosionDeep, random, inputs);
        benchmark::DoNotOptimize(question);
    }
}
BENCHMARK(deepErosionQuestion)->Name("questionOf/9_Erozyon_16")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
