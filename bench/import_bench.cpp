#include "fixtures.h"
#include "workspace/digits.h"
#include "workspace/import.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The whole import of a side x side picture: capture, digit strings, split.
void importPictureOfSide(benchmark::State &state)
{
    const int side = int(state.range(0));
    const PictureSurface picture1 = makeOriginalPhoto(makePicture(side, side, variedColour));
    PictureSurface picture2 = makeProcessedPhoto();
    ImageWorkspace workspace;
    NoImportWindows windows;
    NoProgress progress;
    QTemporaryDir dir;
    const QString rgbler = QDir(dir.path()).filePath(kRgblerFileName);
    for (auto _ : state) {
        const ImportOutcome outcome = importPicture(picture1, picture2, progress, workspace, windows, rgbler);
        benchmark::DoNotOptimize(outcome.stoppedEarly);
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(importPictureOfSide)->Arg(500)->Arg(501)->Unit(benchmark::kMillisecond);

// The digit-string split of one colour, the import's work per pixel.
void splitOneColour(benchmark::State &state)
{
    std::int32_t colour = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(splitColour(colour));
        colour = (colour + 40503) & 0xFFFFFF;
    }
}
BENCHMARK(splitOneColour);

} // namespace

BENCHMARK_MAIN();
