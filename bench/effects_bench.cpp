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

RunInputs inputsOf(int option, const char *erosionDepth)
{
    RunInputs inputs;
    inputs.selectedOption = option;
    inputs.erosionText = QString::fromUtf8(erosionDepth);
    return inputs;
}

// One whole processing run of an option on a 500 x 500 picture, erosion
// grids included.
void processingRunOf(benchmark::State &state, int option, const char *erosionDepth)
{
    PictureOf500 picture;
    RunInputs inputs = inputsOf(option, erosionDepth);
    inputs.brightness = 10;
    inputs.redFilter = -20;
    for (auto _ : state) {
        processingRun(inputs, picture.workspace, picture.picture2, picture.windows);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 499 * 499);
}

BENCHMARK_CAPTURE(processingRunOf, 1_Pozitif, 1, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 2_Negatif, 2, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 3_AltUst, 3, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 4_Ayna, 4, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 5_BuzluCam, 5, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 6_RenkAraligi, 6, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 7_SiyahBeyaz, 7, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 8_KenarCizgileri, 8, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 9_Erozyon_3, 9, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 9_Erozyon_50, 9, "50")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processingRunOf, 9_Erozyon_1e9, 9, "1000000000")->Unit(benchmark::kMillisecond);

// What "İŞLE" with slow motion costs before its first step: the run by its
// rules on copies of the boxes, every draw kept. The window waits this long.
void recordedRunOf(benchmark::State &state, int option, const char *erosionDepth)
{
    PictureOf500 picture;
    const RunInputs inputs = inputsOf(option, erosionDepth);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            recordProcessingRun(inputs, picture.workspace, picture.picture2, picture.windows, std::size_t(1) << 22));
}
BENCHMARK_CAPTURE(recordedRunOf, 1_Pozitif, 1, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recordedRunOf, 7_SiyahBeyaz, 7, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recordedRunOf, 8_KenarCizgileri, 8, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recordedRunOf, 9_Erozyon_3, 9, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recordedRunOf, 9_Erozyon_16, 9, "16")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
