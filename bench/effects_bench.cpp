#include "effects/effects.h"
#include "effects/slowmotion.h"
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
    inputs.erosionText = QString::fromUtf8(erosionDepth);
    return inputs;
}

// One whole processing run of an effect on a 500 x 500 picture, the
// erosion grids an erosion run makes included.
void processingRunOf(benchmark::State &state, Effect effect, const char *erosionDepth)
{
    PictureOf500 picture;
    RunInputs inputs = inputsOf(effect, erosionDepth);
    inputs.brightness = 10;
    inputs.redFilter = -20;
    for (auto _ : state) {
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

// What "İŞLE" with slow motion costs before its first step: the run by its
// rules on copies of the boxes, every draw kept. The window waits this long.
void recordedRunOf(benchmark::State &state, Effect effect, const char *erosionDepth)
{
    PictureOf500 picture;
    const RunInputs inputs = inputsOf(effect, erosionDepth);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            recordProcessingRun(inputs, picture.workspace, picture.picture2, picture.windows, std::size_t(1) << 22));
}
BENCHMARK_CAPTURE(recordedRunOf, 1_Pozitif, Effect::Positive, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recordedRunOf, 7_SiyahBeyaz, Effect::BlackWhite, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recordedRunOf, 8_KenarCizgileri, Effect::EdgeLines, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recordedRunOf, 9_Erozyon_3, Effect::Erosion, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recordedRunOf, 9_Erozyon_16, Effect::Erosion, "16")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
