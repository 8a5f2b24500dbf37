// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// "İŞL&E" on a 500 x 500 picture in the real main window (offscreen): the run
// and the repaint of the processed photo, as the user waits for them; and
// "Geri Dön" with the largest picture.

#include "afterqtdraws.h"
#include "fixtures.h"
#include "effects/histogram.h"
#include "ui/blackwhitewindow.h"
#include "ui/errorwindow.h"
#include "ui/histogrampanel.h"
#include "ui/laboratorypanel.h"
#include "ui/lenspanel.h"
#include "ui/lesson.h"
#include "ui/fileselectionwindow.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"
#include "ui/slowmotion.h"
#include "ui/windows.h"

#include <QScrollBar>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QRadioButton>
#include <algorithm>
#include <chrono>
#include <thread>
#include <benchmark/benchmark.h>

namespace {

struct MainWindowWithPicture
{
    MainWindowWithPicture()
    {
        windows.setEndProgram([] {});
        windows.start();
        windows.form2().command1Click();
        form1 = &windows.form1();
        form1->Picture1->surface().setPicture(toPicture(makePicture(500, 500, variedColour)));
        windows.form3().command1Click();
        QApplication::processEvents();
    }
    Windows windows;
    MainWindow *form1 = nullptr;
};

// The effect's option button and the erosion depth, as the user sets them.
void chooseEffect(MainWindow &form1, Effect effect, const char *depth)
{
    form1.optionButton(effect)->setChecked(true);
    form1.Text4->setText(QString::fromUtf8(depth));
}

// Pins one pixel after another across a 500 x 500 picture, the lens painted
// each time; the pin released at the end.
void pinAcrossThePicture(benchmark::State &state, MainWindow &form1)
{
    int n = 0;
    for (auto _ : state) {
        form1.lesson().pinPixel(QPoint(50 + n % 400, 60 + n * 7 % 380));
        form1.lesson().lensPanel()->repaint();
        ++n;
    }
    form1.lesson().releasePin();
}

void pressIsle(benchmark::State &state, Effect effect, const char *depth)
{
    // Never destroyed: it must not outlive the application object at exit.
    static MainWindowWithPicture &program = *new MainWindowWithPicture;
    MainWindow &form1 = *program.form1;
    chooseEffect(form1, effect, depth);
    for (auto _ : state) {
        // The repaint of the click before has drawn; the first click must
        // find Qt's vector state as the later ones do.
        fillAsQtDraws();
        form1.command1Click();
        form1.Picture2->repaint();
    }
}

// "Geri Dön" with a 501 x 501 picture picked: the import through the digit
// strings, the progress bar, and the main window brought back and painted.
void pressGeriDon(benchmark::State &state)
{
    // Never destroyed: it must not outlive the application object at exit.
    static MainWindowWithPicture &program = *new MainWindowWithPicture;
    MainWindow &form1 = *program.form1;
    form1.showLoadedPicture(makePicture(501, 501, variedColour), QStringLiteral("buyuk.bmp"), QString());
    for (auto _ : state) {
        fillAsQtDraws();
        program.windows.form3().command1Click();
        form1.repaint();
    }
}
BENCHMARK(pressGeriDon)->Unit(benchmark::kMillisecond);

// A click that pins a pixel after a run: the lens's grid, its working and
// the repaint of the panel. The pixel moves each time, so that no pixel's
// working is kept from the one before.
void pinLens(benchmark::State &state, Effect effect, const char *depth)
{
    // Never destroyed: it must not outlive the application object at exit.
    static MainWindowWithPicture &program = *new MainWindowWithPicture;
    MainWindow &form1 = *program.form1;
    chooseEffect(form1, effect, depth);
    form1.command1Click();
    // Erosion keeps its passes at the first pin after a run; that one is
    // timed by pinLensFirstAfterErosion.
    form1.lesson().pinPixel(QPoint(100, 100));
    pinAcrossThePicture(state, form1);
}
// A laboratory pixel pinned after "Uygula" on the "Deney" page: its working
// from the laboratory, the lens's grid of weights and products, its lines,
// and the repaint of the panel.
enum class LaboratoryCase { SobelPair, Mean5, Median5, Threshold };
void pinLaboratoryLens(benchmark::State &state, LaboratoryCase which)
{
    // Never destroyed: it must not outlive the application object at exit.
    static MainWindowWithPicture &program = *new MainWindowWithPicture;
    MainWindow &form1 = *program.form1;
    LaboratoryPanel &panel = *form1.laboratoryPanel();
    const auto preset = [&panel](GridPreset chosen) {
        const int index = panel.preset->findData(int(chosen));
        panel.preset->setCurrentIndex(index);
        emit panel.preset->activated(index);
    };
    panel.secondGridOn->setChecked(false);
    switch (which) {
    case LaboratoryCase::SobelPair:
        panel.operation->setCurrentIndex(0);
        panel.gridSize->setCurrentIndex(0);
        preset(GridPreset::SobelHorizontal);
        panel.secondGridOn->setChecked(true);
        break;
    case LaboratoryCase::Mean5:
        panel.operation->setCurrentIndex(0);
        panel.gridSize->setCurrentIndex(1);
        preset(GridPreset::Mean5);
        break;
    case LaboratoryCase::Median5:
        panel.operation->setCurrentIndex(1);
        panel.medianSize->setCurrentIndex(1);
        break;
    case LaboratoryCase::Threshold:
        panel.operation->setCurrentIndex(2);
        panel.rule->setText(QStringLiteral("R>120&G<80|B>200"));
        break;
    }
    panel.apply->click();
    if (!panel.message->text().isEmpty())
        state.SkipWithError(panel.message->text().toUtf8().constData());
    form1.sidePanel->setCurrentWidget(form1.lesson().lensPanel());
    form1.lesson().pinPixel(QPoint(100, 100));
    if (!form1.lesson().workingText().contains(QStringLiteral("Deney — son çalıştırma.")))
        state.SkipWithError("the lens does not explain the laboratory's pixel");
    pinAcrossThePicture(state, form1);
}
BENCHMARK_CAPTURE(pinLaboratoryLens, SobelPair, LaboratoryCase::SobelPair)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pinLaboratoryLens, Mean5, LaboratoryCase::Mean5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pinLaboratoryLens, Median5, LaboratoryCase::Median5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pinLaboratoryLens, Threshold, LaboratoryCase::Threshold)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(pinLens, 1_Pozitif, Effect::Positive, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pinLens, 2_Negatif, Effect::Negative, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pinLens, 3_AltUst, Effect::UpsideDown, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pinLens, 4_Ayna, Effect::Mirror, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pinLens, 5_BuzluCam, Effect::FrostedGlass, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pinLens, 6_RenkAraligi, Effect::ColourRange, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pinLens, 7_SiyahBeyaz, Effect::BlackWhite, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pinLens, 8_KenarCizgileri, Effect::EdgeLines, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pinLens, 9_Erozyon_3, Effect::Erosion, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pinLens, 9_Erozyon_2_5, Effect::Erosion, "2.5")->Unit(benchmark::kMillisecond);
// The deepest the controls are asked about, whole and fractional: within a frame.
BENCHMARK_CAPTURE(pinLens, 9_Erozyon_16, Effect::Erosion, "16")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pinLens, 9_Erozyon_15_5, Effect::Erosion, "15.5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pinLens, 9_Erozyon_1_5, Effect::Erosion, "1.5")->Unit(benchmark::kMillisecond);
// Deeper than the controls are asked about, for information: 40 is deeper
// than the grids of every pass are kept for, and takes the fractions' road.
BENCHMARK_CAPTURE(pinLens, 9_Erozyon_40, Effect::Erosion, "40")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pinLens, 9_Erozyon_40_5, Effect::Erosion, "40.5")->Unit(benchmark::kMillisecond);

// "İŞLE" for a slow erosion run at `depth` with the lens in front, paused or
// not, the step size chosen by its index in the bar's box.
SlowMotionBar &startSlowErosionWithTheLens(MainWindow &form1, const char *depth, bool paused, int stepSizeIndex)
{
    chooseEffect(form1, Effect::Erosion, depth);
    form1.showSidePanel(true);
    form1.sidePanel->setCurrentWidget(form1.lesson().lensPanel());
    SlowMotionBar &slow = *form1.lesson().slowMotionBar();
    slow.enabled->setChecked(true);
    slow.pauseButton->setChecked(paused);
    slow.stepSize->setCurrentIndex(stepSizeIndex);
    form1.command1Click();
    return slow;
}

// One step of a paused slow erosion run with the lens open, as "Adım" (or
// the right arrow) takes it: the pixel drawn, the lens following it with the
// working up to that draw, both painted. Steps of 10 pixels, as the panel
// starts, in the first pass's first columns.
void slowStepWithTheLens(benchmark::State &state, const char *depth)
{
    // Never destroyed: it must not outlive the application object at exit.
    static MainWindowWithPicture &program = *new MainWindowWithPicture;
    MainWindow &form1 = *program.form1;
    SlowMotionBar &slow = startSlowErosionWithTheLens(form1, depth, true, 1);
    QApplication::processEvents();
    for (auto _ : state) {
        slow.stepButton->click();
        form1.Picture2->repaint();
        form1.lesson().lensPanel()->repaint();
    }
    slow.stopButton->click();
    slow.enabled->setChecked(false);
    slow.pauseButton->setChecked(false);
    form1.showSidePanel(false);
}
// A slow erosion run going on by itself with the lens open and following
// the pixel being drawn (ten times a second at most), the timer set to no
// wait at all: each iteration one step from the event loop, painted. The
// longest step is given beside the mean: the gap the window shows.
void slowRunWithTheLens(benchmark::State &state, const char *depth)
{
    // Never destroyed: it must not outlive the application object at exit.
    static MainWindowWithPicture &program = *new MainWindowWithPicture;
    MainWindow &form1 = *program.form1;
    SlowMotionBar &slow = startSlowErosionWithTheLens(form1, depth, false, 0);
    SlowRunPlayer &player = form1.lesson().slowRun();
    player.setInterval(0);
    QApplication::processEvents();
    double longest = 0;
    for (auto _ : state) {
        QElapsedTimer step;
        step.start();
        const std::size_t before = player.taken();
        while (player.taken() == before && player.active())
            QApplication::processEvents();
        form1.Picture2->repaint();
        form1.lesson().lensPanel()->repaint();
        longest = std::max(longest, step.nsecsElapsed() / 1e6);
    }
    state.counters["longest_ms"] = longest;
    slow.stopButton->click();
    slow.enabled->setChecked(false);
    form1.showSidePanel(false);
}
BENCHMARK_CAPTURE(slowRunWithTheLens, 3, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slowRunWithTheLens, 15_5, "15.5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slowRunWithTheLens, 17_5, "17.5")->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(slowStepWithTheLens, 3, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slowStepWithTheLens, 15_5, "15.5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slowStepWithTheLens, 17_5, "17.5")->Unit(benchmark::kMillisecond);

// Erosion's pass selector on a pinned pixel: the grid shows another pass
// and the working scrolls to it.
void erosionPassChange(benchmark::State &state, const char *depth, int passes)
{
    // Never destroyed: it must not outlive the application object at exit.
    static MainWindowWithPicture &program = *new MainWindowWithPicture;
    MainWindow &form1 = *program.form1;
    chooseEffect(form1, Effect::Erosion, depth);
    form1.command1Click();
    form1.lesson().pinPixel(QPoint(250, 250));
    int n = 0;
    for (auto _ : state) {
        form1.lesson().lensPanel()->passChoice->setValue(1 + n++ % passes);
        form1.lesson().lensPanel()->repaint();
    }
    form1.lesson().releasePin();
}
BENCHMARK_CAPTURE(erosionPassChange, 3, "3", 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(erosionPassChange, 15_5, "15.5", 15)->Unit(benchmark::kMillisecond);

// A pin on a slow run stopped halfway through erosion at depth 3: the draws
// kept are counted at the pixel and the working ends where the run stood.
void pinLensStoppedSlowRun(benchmark::State &state)
{
    // Never destroyed: it must not outlive the application object at exit.
    static MainWindowWithPicture &program = *new MainWindowWithPicture;
    MainWindow &form1 = *program.form1;
    chooseEffect(form1, Effect::Erosion, "3");
    SlowMotionBar &slow = *form1.lesson().slowMotionBar();
    slow.enabled->setChecked(true);
    slow.pauseButton->setChecked(true);
    slow.stepSize->setCurrentIndex(3); // a column a step
    form1.command1Click();
    for (int n = 0; n < 700; ++n) // in the second pass
        slow.stepButton->click();
    slow.stopButton->click();
    pinAcrossThePicture(state, form1);
    slow.enabled->setChecked(false);
}
BENCHMARK(pinLensStoppedSlowRun)->Unit(benchmark::kMillisecond);

// The first pin after an erosion run, which needs the grids of every pass:
// they are made on a thread of their own from the end of the run, the
// lesson panel open or closed. The pin comes at once after the run's events
// (what is still being made is waited for), or, with `afterPasses`, once
// they are made, as a hand on the mouse takes longer than that.
void pinLensFirstAfterErosion(benchmark::State &state, bool panelOpen, const char *depth, bool afterPasses = false)
{
    // Never destroyed: it must not outlive the application object at exit.
    static MainWindowWithPicture &program = *new MainWindowWithPicture;
    MainWindow &form1 = *program.form1;
    form1.Option9->setChecked(true);
    form1.Text4->setText(QString::fromUtf8(depth));
    for (auto _ : state) {
        state.PauseTiming();
        form1.lesson().releasePin();
        form1.showSidePanel(panelOpen);
        form1.command1Click();
        QApplication::processEvents();
        if (afterPasses)
            for (const RunWorking *working = form1.lesson().lastRunWorking(); working && !working->prepared();)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        state.ResumeTiming();
        form1.lesson().pinPixel(QPoint(250, 250));
        form1.lesson().lensPanel()->repaint();
    }
}
BENCHMARK_CAPTURE(pinLensFirstAfterErosion, panelOpen, true, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pinLensFirstAfterErosion, panelClosed, false, "3")->Unit(benchmark::kMillisecond);
// The run itself, untimed, takes about 0.3 s at 15.5: a bounded count.
BENCHMARK_CAPTURE(pinLensFirstAfterErosion, panelOpen_15_5, true, "15.5")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(pinLensFirstAfterErosion, panelClosed_15_5, false, "15.5")->Unit(benchmark::kMillisecond)->Iterations(20);
// How long the window is busy after "İşle" with the lesson panel open and
// nothing pinned: the run, its paint and the events that follow it (what
// the lens's first pin needs, where the window makes it).
void pressIsleThenIdle(benchmark::State &state, const char *depth)
{
    // Never destroyed: it must not outlive the application object at exit.
    static MainWindowWithPicture &program = *new MainWindowWithPicture;
    MainWindow &form1 = *program.form1;
    chooseEffect(form1, Effect::Erosion, depth);
    form1.lesson().releasePin();
    form1.showSidePanel(true);
    QApplication::processEvents();
    for (auto _ : state) {
        fillAsQtDraws();
        form1.command1Click();
        form1.Picture2->repaint();
        QApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(pressIsleThenIdle, 9_Erozyon_3, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressIsleThenIdle, 9_Erozyon_16, "16")->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(pinLensFirstAfterErosion, panelOpen_afterPasses, true, "3", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pinLensFirstAfterErosion, panelClosed_afterPasses, false, "3", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pinLensFirstAfterErosion, panelOpen_15_5_afterPasses, true, "15.5", true)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(pinLensFirstAfterErosion, panelClosed_15_5_afterPasses, false, "15.5", true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The histograms of a 501 x 501 picture and its processed photo, worked out
// and painted, after "Pozitif" with brightness +50 (the cut end bars marked)
// and after "Siyah / Beyaz" (its grey counted over the whole picture).
void histograms(benchmark::State &state, Effect effect)
{
    // Never destroyed: it must not outlive the application object at exit.
    static MainWindowWithPicture &program = *new MainWindowWithPicture;
    MainWindow &form1 = *program.form1;
    form1.showLoadedPicture(makePicture(501, 501, variedColour), QStringLiteral("buyuk.bmp"), QString());
    program.windows.form3().command1Click();
    form1.Option1->setChecked(true);
    form1.HScroll1->setValue(50);
    form1.command1Click();
    form1.showSidePanel(true);
    form1.sidePanel->setCurrentWidget(form1.lesson().histogramPanel());
    const ImageWorkspace &workspace = program.windows.workspace();
    RunInputs inputs = form1.runInputs();
    inputs.effect = effect;
    const RunSettings settings = runSettings(inputs);
    for (auto _ : state) {
        const ChannelHistograms original = workspaceHistograms(workspace);
        const ChannelHistograms processed = describe(effect).drawsOnBlackWhiteWindow
                                                ? blackWhiteHistograms(settings, workspace)
                                                : surfaceHistograms(form1.Picture2->surface(), 500, 500);
        form1.lesson().histogramPanel()->showHistograms(original, processed, HistogramPanel::runOf(effect, settings, original));
        form1.lesson().histogramPanel()->repaint();
    }
    form1.HScroll1->setValue(0);
    form1.showSidePanel(false);
}
BENCHMARK_CAPTURE(histograms, Pozitif50, Effect::Positive)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(histograms, SiyahBeyaz, Effect::BlackWhite)->Unit(benchmark::kMillisecond);

// "İŞLE" with slow motion on and paused, then one step (→) of ten pixels:
// from the click until that step is painted on the processed photo (and on
// the black and white window's boxes), which is how long the class waits
// for slow motion to begin. The run before is ended by the next click.
void slowMotionFirstStep(benchmark::State &state, Effect effect, const char *depth)
{
    // Never destroyed: it must not outlive the application object at exit.
    static MainWindowWithPicture &program = *new MainWindowWithPicture;
    MainWindow &form1 = *program.form1;
    chooseEffect(form1, effect, depth);
    SlowMotionBar &slow = *form1.lesson().slowMotionBar();
    slow.enabled->setChecked(true);
    slow.pauseButton->setChecked(true);
    slow.stepSize->setCurrentIndex(1); // ten pixels a step
    for (auto _ : state) {
        form1.command1Click();
        slow.stepButton->click();
        form1.Picture2->repaint();
        if (describe(effect).drawsOnBlackWhiteWindow)
            program.windows.form4().repaint();
    }
    if (form1.lesson().slowRun().drawn() != 10)
        state.SkipWithError("the first step did not draw ten pixels");
    slow.stopButton->click();
    slow.pauseButton->setChecked(false);
    slow.enabled->setChecked(false);
}
BENCHMARK_CAPTURE(slowMotionFirstStep, 1_Pozitif, Effect::Positive, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slowMotionFirstStep, 2_Negatif, Effect::Negative, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slowMotionFirstStep, 3_AltUst, Effect::UpsideDown, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slowMotionFirstStep, 4_Ayna, Effect::Mirror, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slowMotionFirstStep, 5_BuzluCam, Effect::FrostedGlass, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slowMotionFirstStep, 6_RenkAraligi, Effect::ColourRange, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slowMotionFirstStep, 7_SiyahBeyaz, Effect::BlackWhite, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slowMotionFirstStep, 8_KenarCizgileri, Effect::EdgeLines, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slowMotionFirstStep, 9_Erozyon_3, Effect::Erosion, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slowMotionFirstStep, 9_Erozyon_16, Effect::Erosion, "16")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slowMotionFirstStep, 9_Erozyon_2_5, Effect::Erosion, "2.5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slowMotionFirstStep, 9_Erozyon_15_5, Effect::Erosion, "15.5")->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(pressIsle, 1_Pozitif, Effect::Positive, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressIsle, 2_Negatif, Effect::Negative, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressIsle, 3_AltUst, Effect::UpsideDown, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressIsle, 4_Ayna, Effect::Mirror, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressIsle, 5_BuzluCam, Effect::FrostedGlass, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressIsle, 6_RenkAraligi, Effect::ColourRange, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressIsle, 7_SiyahBeyaz, Effect::BlackWhite, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressIsle, 8_KenarCizgileri, Effect::EdgeLines, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressIsle, 9_Erozyon_3, Effect::Erosion, "3")->Unit(benchmark::kMillisecond);

// The offscreen platform says at every window brought to the front that it
// cannot raise one: thousands of lines a run, which would bury the figures.
QtMessageHandler usualHandler = nullptr;

void withoutTheOffscreenPlatformsWords(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    if (usualHandler)
        usualHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    usualHandler = qInstallMessageHandler(withoutTheOffscreenPlatformsWords);
    QApplication app(argc, argv);
    // The settings the window keeps (the lesson panel opened once) go to a
    // folder of the run's own, never the user's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
