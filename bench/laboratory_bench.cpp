// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The laboratory on the largest picture, each draw within a frame (16 ms),
// and the lens's working of one pixel.
#include "effects/laboratory.h"
#include "effects/laboratoryworking.h"
#include "effects/laboratorywords.h"
#include "fixtures.h"

#include <benchmark/benchmark.h>

namespace {

// Members are initialised before the constructor's body runs, so the workspace and picture2
// already exist when the fill and the capture begin. The benchmarks build one of these ahead of
// their loops, which keeps the set-up out of the timing.
struct LargestPicture
{
    LargestPicture()
    {
        // The fill comes first because captured() takes its picture from the workspace.
        fillWorkspace(workspace, 501, 501, variedColour);
        picture = LaboratoryPicture::captured(workspace);
    }
    ImageWorkspace workspace;
    LaboratoryPicture picture;
    PictureSurface picture2{504, 504, {false, false, PictureSurface::Border::None}};
};

// Only the grid is replaced; the operation and the second grid keep their defaults.
LaboratorySettings gridOf(GridPreset preset)
{
    LaboratorySettings settings;
    settings.grid = describe(preset).grid;
    return settings;
}

LaboratorySettings sobelPair()
{
    LaboratorySettings settings = gridOf(GridPreset::SobelHorizontal);
    settings.secondGrid = describe(GridPreset::SobelVertical).grid;
    return settings;
}

// The 5 x 5 Gauss grid in quarters (0.25, 1, 1.5, ...): weights with a
// fraction, summed in millionths.
LaboratorySettings gaussian5InQuarters()
{
    LaboratorySettings settings = gridOf(GridPreset::Gaussian5);
    // The reference makes the scaling land in settings itself. A quarter is exact in binary, so a
    // weight of 6 becomes exactly 1.5; the rest of the grid stays as described.
    for (double &weight : settings.grid.weights)
        weight *= 0.25;
    return settings;
}

LaboratorySettings medianOf(int size)
{
    LaboratorySettings settings;
    settings.operation = LaboratoryOperation::Median;
    settings.medianSize = size;
    return settings;
}

void laboratoryDraw(benchmark::State &state, const LaboratorySettings &settings)
{
    LargestPicture largest;
    for (auto _ : state) {
        laboratoryStep(settings, largest.picture, DrawTarget(largest.picture2));
        // Makes the compiler assume that memory is read here, so the pixels just written count as
        // used and the draw is not optimised away.
        benchmark::ClobberMemory();
    }
    // A draw counts as 500 x 500 = 250,000 items, although the fill covers 501 x 501 = 251,001
    // pixels.
    state.SetItemsProcessed(state.iterations() * 500 * 500);
}

BENCHMARK_CAPTURE(laboratoryDraw, grid3_gauss, gridOf(GridPreset::Gaussian3))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(laboratoryDraw, grid5_gauss, gridOf(GridPreset::Gaussian5))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(laboratoryDraw, grid3_sobel_pair, sobelPair())->Unit(benchmark::kMillisecond);
// Decimal weights: added in millionths.
BENCHMARK_CAPTURE(laboratoryDraw, grid5_decimal, gaussian5InQuarters())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(laboratoryDraw, median3, medianOf(3))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(laboratoryDraw, median5, medianOf(5))->Unit(benchmark::kMillisecond);

// The rule alone, as slow motion draws it, for comparison.
void laboratoryByRule(benchmark::State &state, const LaboratorySettings &settings)
{
    // Same set-up as laboratoryDraw, so cases of the same name differ only in the function called.
    // No items are counted here, so compare the times.
    LargestPicture largest;
    for (auto _ : state) {
        laboratoryRule(settings, largest.picture, DrawTarget(largest.picture2));
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(laboratoryByRule, grid5_gauss, gridOf(GridPreset::Gaussian5))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(laboratoryByRule, grid5_decimal, gaussian5InQuarters())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(laboratoryByRule, grid3_sobel_pair, sobelPair())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(laboratoryByRule, median5, medianOf(5))->Unit(benchmark::kMillisecond);

// The noise and the capture the laboratory starts from.
void noiseOnTheLargest(benchmark::State &state)
{
    // The capture happens in this constructor, before the loop; the loop times withNoise alone.
    LargestPicture largest;
    for (auto _ : state)
        benchmark::DoNotOptimize(withNoise(largest.picture, 10, 1234));
}
BENCHMARK(noiseOnTheLargest)->Unit(benchmark::kMillisecond);

// One pixel's working, with its words, as the lens asks for it.
void pixelWorking(benchmark::State &state, const LaboratorySettings &settings)
{
    LargestPicture largest;
    // x walks from 3 to 497 along row 250 and starts again at 3, so a 5 x 5 grid, reaching two
    // pixels each way, stays within columns 1 to 499.
    int x = 3;
    for (auto _ : state) {
        const LaboratoryWorking working = laboratoryWorking(settings, largest.picture, {}, x, 250);
        benchmark::DoNotOptimize(wordsOf(working));
        x = x == 497 ? 3 : x + 1;
    }
}
BENCHMARK_CAPTURE(pixelWorking, grid5_pair,
                  [] {
                      // Called on the spot, so the pair of grids is ready before pixelWorking is
                      // entered.
                      LaboratorySettings settings = gridOf(GridPreset::Gaussian5);
                      settings.secondGrid = describe(GridPreset::Mean5).grid;
                      return settings;
                  }())
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pixelWorking, median5, medianOf(5))->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
