// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "afterqtdraws.h"
#include "fixtures.h"
#include "workspace/digits.h"
#include "workspace/digits_fast.h"
#include "workspace/import.h"
#include "surface/picturefile.h"
#include "surface/qtpicture.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>

namespace {

// The whole import of a side x side picture: capture, digit strings, split;
// with afterFill 1 each import follows a fill, as Qt's drawing before it.
void importPictureOfSide(benchmark::State &state)
{
    const int side = int(state.range(0));
    const bool afterFill = state.range(1) != 0;
    const PictureSurface picture1 = makeOriginalPhoto(makePicture(side, side, variedColour));
    PictureSurface picture2 = makeProcessedPhoto();
    ImageWorkspace workspace;
    NoImportWindows windows;
    NoProgress progress;
    QTemporaryDir dir;
    const QString rgbler = QDir(dir.path()).filePath(kRgblerFileName);
    for (auto _ : state) {
        if (afterFill)
            fillAsQtDraws();
        const ImportOutcome outcome = importPicture(picture1, picture2, progress, workspace, windows, rgbler);
        benchmark::DoNotOptimize(outcome.stoppedEarly);
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(importPictureOfSide)->ArgNames({"side", "afterFill"})->ArgsProduct({{500, 501}, {0, 1}})->Unit(benchmark::kMillisecond);

// A JPEG of side x side read into the workspace's largest picture: shrunk
// by the reader where it halves or more, decoded whole and scaled down here
// where it shrinks by less.
void loadJpegOfSide(benchmark::State &state)
{
    const int side = int(state.range(0));
    QImage source(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            source.setPixel(x, y, qRgb((7 * x + y) & 255, (x * y) & 255, (x ^ y) & 255));
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("resim.jpg"));
    if (!source.save(path, "JPEG", 90)) {
        state.SkipWithError("the JPEG could not be written");
        return;
    }
    for (auto _ : state) {
        const LoadedPicture loaded = loadPicture(path, toQSize(ImageWorkspace::kLargestPicture));
        benchmark::DoNotOptimize(loaded.picture.constBits());
    }
}
BENCHMARK(loadJpegOfSide)->Arg(600)->Arg(1000)->Arg(1100)->Arg(1500)->Unit(benchmark::kMillisecond);

// The import's second pass alone over a captured 501 x 501 picture, through
// the digit-string rule (0), through its tabled version (1) and straight from
// the bytes (2), side by side; the two fast ones also after a fill.
void splitChannelsOf501(benchmark::State &state)
{
    const DigitFunctions functions = std::array{DigitFunctions::Rule, DigitFunctions::Tabled,
                                                DigitFunctions::Bytes}[std::size_t(state.range(0))];
    const bool afterFill = state.range(1) != 0;
    const PictureSurface picture1 = makeOriginalPhoto(makePicture(501, 501, variedColour));
    PictureSurface picture2 = makeProcessedPhoto();
    ImageWorkspace workspace;
    NoImportWindows windows;
    NoProgress progress;
    importPicture(picture1, picture2, progress, workspace, windows, QString());
    for (auto _ : state) {
        if (afterFill)
            fillAsQtDraws();
        benchmark::DoNotOptimize(splitChannels(workspace, progress, functions));
    }
    state.SetItemsProcessed(state.iterations() * 500 * 500);
}
BENCHMARK(splitChannelsOf501)
    ->ArgNames({"functions", "afterFill"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond);

// The next colour of a walk that meets every length of digit string.
std::int32_t nextColour(std::int32_t colour)
{
    return (colour + 40503) & 0xFFFFFF;
}

// The digit-string split of one colour, the import's work per pixel: the rule.
void splitOneColourByRule(benchmark::State &state)
{
    std::int32_t colour = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(splitColour(colour));
        colour = nextColour(colour);
    }
}
BENCHMARK(splitOneColourByRule);

// The same through the tables, one split kept from colour to colour as the import keeps it.
void splitOneColourTabled(benchmark::State &state)
{
    std::int32_t colour = 0;
    FastColourSplit split;
    for (auto _ : state) {
        benchmark::DoNotOptimize(splitColourFast(colour, split));
        benchmark::DoNotOptimize(split.blueValue);
        colour = nextColour(colour);
    }
}
BENCHMARK(splitOneColourTabled);

} // namespace

BENCHMARK_MAIN();
