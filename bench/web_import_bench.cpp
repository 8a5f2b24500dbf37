// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
//
// The page's import and its effects' runs (web/core_api.cpp) built natively,
// on the same 500 x 500 picture that bench/web/page_bench.mjs imports and
// processes in Chromium, so that the WebAssembly's time and the native time
// can be set side by side. A run includes the copy of what it drew into the
// bytes the page's canvas takes.

#include "web/core_api.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

// Red, green, blue, alpha bytes from the walk page_bench.mjs takes too.
std::vector<std::uint8_t> walkedPixels(int width, int height)
{
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    std::uint32_t state = 2002;
    for (std::size_t p = 0; p < pixels.size(); p += 4) {
        state = state * 1664525u + 1013904223u;
        pixels[p] = std::uint8_t(state >> 8);
        pixels[p + 1] = std::uint8_t(state >> 16);
        pixels[p + 2] = std::uint8_t(state >> 24);
        pixels[p + 3] = 255;
    }
    return pixels;
}

void pageImportOf500(benchmark::State &state)
{
    const std::vector<std::uint8_t> pixels = walkedPixels(500, 500);
    for (auto _ : state) {
        benchmark::DoNotOptimize(importPixels(pixels.data(), 500, 500));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 500 * 500);
}
BENCHMARK(pageImportOf500)->Unit(benchmark::kMillisecond);

// Option button n's run with the settings the page starts with.
void pageRunOf500(benchmark::State &state)
{
    const std::vector<std::uint8_t> pixels = walkedPixels(500, 500);
    importPixels(pixels.data(), 500, 500);
    const int option = int(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(runEffect(option, "2", 0, 0, 0, 0, "64", "128", "3"));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 500 * 500);
}
BENCHMARK(pageRunOf500)->DenseRange(1, 9)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
