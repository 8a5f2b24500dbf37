// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// Presentation mode at 1920 x 1080: one step of the working (the board drawn
// again with the next term), and the lens saved as a PNG for a slide, through
// the program's own durable save. Erosion 3's 7 x 7 grid, the largest the
// lens shows, and edge lines' 5 x 5.

#include "surface/qtpicture.h"
#include "fixtures.h"
#include "effects/working.h"
#include "surface/picturefile.h"
#include "ui/presentation.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// What the lens shows at (20, 20) after `effect`, as presentation mode takes it.
PresentationContent contentAfter(Effect effect)
{
    static auto workspace = [] {
        auto w = std::make_unique<ImageWorkspace>();
        fillWorkspace(*w, 64, 64, variedColour);
        return w;
    }();
    RunInputs inputs;
    inputs.effect = effect;
    inputs.erosionText = "3";
    const QPoint at(20, 20);
    const PixelWorking working = pixelWorking(inputs, *workspace, at.x(), at.y());
    PresentationContent content;
    content.at = at;
    content.radius = effect == Effect::Erosion ? 3 : 2;
    for (int dy = -content.radius; dy <= content.radius; ++dy)
        for (int dx = -content.radius; dx <= content.radius; ++dx) {
            LensCell cell;
            cell.before = LensCell::Before::Captured;
            cell.beforeColour = workspace->renk(at.x() + dx, at.y() + dy);
            cell.after = cell.beforeColour ^ 0x303030;
            cell.inReach = std::find(working.reach.begin(), working.reach.end(), toPoint(at + QPoint(dx, dy))) != working.reach.end();
            content.cells.push_back(cell);
        }
    content.valueText = [](PackedColour c) { return QString::number(redOf(c)); };
    content.working = presentationWorking(working, at, 0,
                                          effect == Effect::Erosion ? QStringLiteral("Erozyon") : QStringLiteral("Kenar çizgileri"));
    if (effect == Effect::Erosion)
        content.erosion = working;
    return content;
}

// → pressed: the next term lit, and the whole board painted for it.
void presentationStep(benchmark::State &state, Effect effect)
{
    PresentationView view(contentAfter(effect));
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    view.resize(1920, 1080);
    QImage board(view.size(), QImage::Format_RGB32);
    const int terms = int(view.content().working.terms.size());
    for (auto _ : state) {
        view.setStep(view.step() + 1 < terms ? view.step() + 1 : -1);
        view.render(&board);
        benchmark::DoNotOptimize(board.constBits());
    }
    state.counters["terms"] = terms;
}
BENCHMARK_CAPTURE(presentationStep, 8_KenarCizgileri, Effect::EdgeLines)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(presentationStep, 9_Erozyon_3, Effect::Erosion)->Unit(benchmark::kMillisecond);

// "Merceği resim olarak kaydet" once the name is given: the picture drawn,
// encoded as PNG, written beside its name and put in its place, synced.
void saveLensPng(benchmark::State &state, Effect effect)
{
    const PresentationContent content = contentAfter(effect);
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("mercek.png"));
    for (auto _ : state) {
        const QString error = savePicture(lensPicture(content), path, "png");
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));
    }
}
BENCHMARK_CAPTURE(saveLensPng, 8_KenarCizgileri, Effect::EdgeLines)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(saveLensPng, 9_Erozyon_3, Effect::Erosion)->Unit(benchmark::kMillisecond);

// The picture alone, without the file: what of the save is drawing.
void drawLensPicture(benchmark::State &state, Effect effect)
{
    const PresentationContent content = contentAfter(effect);
    for (auto _ : state)
        benchmark::DoNotOptimize(lensPicture(content).constBits());
}
BENCHMARK_CAPTURE(drawLensPicture, 9_Erozyon_3, Effect::Erosion)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
