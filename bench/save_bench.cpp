// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// Writing pictures: a 500 x 500 BMP encoded by Qt's writer and by the
// program's own (alone, and on 15 threads at once, as a folder run's workers
// write), and a folder run's files synced one after another or started
// together and then finished (on the disk of the build folder).
// Run: ./build/bench/save_bench [--benchmark_filter=Bmp]

#include "platform/filereplacement.h"
#include "surface/bitmapfile.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

QImage picture()
{
    QImage image(500, 500, QImage::Format_RGB32);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    return image;
}

void BM_BmpByQtsWriter(benchmark::State &state)
{
    static const QImage image = picture();
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "bmp").write(image);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_BmpByQtsWriter)->Unit(benchmark::kMicrosecond)->UseRealTime()->Threads(1)->Threads(15);

void BM_BmpMadeHere(benchmark::State &state)
{
    static const QImage image = picture();
    for (auto _ : state) {
        const QByteArray bytes = bitmapFileOf(image);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_BmpMadeHere)->Unit(benchmark::kMicrosecond)->UseRealTime()->Threads(1)->Threads(15);

// 32 files of 200 kB each written, then synced and named: one by one
// (range 0), or their data started together first (range 1).
void BM_SyncThirtyTwoFiles(benchmark::State &state)
{
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/save-bench-XXXXXX"));
    const QByteArray data(200 * 1024, 'x');
    holdFolderSyncs(true);
    int round = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<FileReplacement>> files;
        for (int k = 0; k < 32; ++k) {
            auto file = std::make_unique<FileReplacement>(
                QFile::encodeName(QDir(dir.path()).filePath(QStringLiteral("f%1-%2.bmp").arg(round).arg(k))).toStdString());
            if (!file->open().isEmpty() || file->device().write(data) != data.size()) {
                state.SkipWithError("the file could not be written");
                break;
            }
            files.push_back(std::move(file));
        }
        if (state.range(0) == 1)
            for (const auto &file : files)
                file->startSync();
        for (const auto &file : files)
            benchmark::DoNotOptimize(file->commit());
        ++round;
    }
    syncHeldFolders();
    holdFolderSyncs(false);
}
BENCHMARK(BM_SyncThirtyTwoFiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

BENCHMARK_MAIN();
