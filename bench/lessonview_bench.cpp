// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The lesson panel at a classroom board: the main window resized with the
// lesson open on a pinned pixel (the whole relayout, the panel's pages and
// the lens repainted), and a pin with the lens painted at the default
// settings, large print and the details on, as a teacher has them.

#include "surface/qtpicture.h"
#include "fixtures.h"
#include "surface/qtpicture.h"
#include "ui/errorwindow.h"
#include "ui/fileselectionwindow.h"
#include "ui/lenspanel.h"
#include "ui/lesson.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"
#include "ui/windows.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

struct LessonOnABoard
{
    LessonOnABoard()
    {
        windows.setEndProgram([] {});
        windows.start();
        windows.form2().command1Click();
        form1 = &windows.form1();
        form1->setWindowState(Qt::WindowNoState);
        form1->resize(1920, 1050);
        form1->Picture1->surface().setPicture(toPicture(makePicture(160, 120, variedColour)));
        windows.form3().command1Click();
        form1->showSidePanel(true);
        QApplication::processEvents();
    }
    void run(Effect effect, const char *depth)
    {
        form1->optionButton(effect)->setChecked(true);
        form1->Text4->setText(QString::fromUtf8(depth));
        form1->command1Click();
        form1->lesson().pinPixel(QPoint(80, 60));
        QApplication::processEvents();
    }
    Windows windows;
    MainWindow *form1 = nullptr;
};

LessonOnABoard &board()
{
    // Never destroyed: it must not outlive the application object at exit.
    static LessonOnABoard &program = *new LessonOnABoard;
    return program;
}

// One window resize with the lesson open: from a board's 1920 x 1080 to a
// projector's 1024 x 768 and back, each timed as one relayout and paint.
void resizeWithTheLesson(benchmark::State &state, Effect effect, const char *depth, bool largePrint)
{
    LessonOnABoard &program = board();
    MainWindow &form1 = *program.form1;
    program.run(effect, depth);
    LensPanel &lens = *form1.lesson().lensPanel();
    if (lens.largePrintButton->isChecked() != largePrint)
        lens.largePrintButton->click();
    if (lens.detailsButton->isChecked() != largePrint)
        lens.detailsButton->click();
    const QSize sizes[] = {{1920, 1050}, {1024, 738}, {1366, 738}, {1280, 994}};
    int n = 0;
    for (auto _ : state) {
        form1.resize(sizes[n++ % 4]);
        QApplication::processEvents();
        form1.sidePanel->repaint();
    }
    form1.resize(1920, 1050);
    QApplication::processEvents();
}
BENCHMARK_CAPTURE(resizeWithTheLesson, 8_KenarCizgileri, Effect::EdgeLines, "3", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(resizeWithTheLesson, 9_Erozyon_3, Effect::Erosion, "3", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(resizeWithTheLesson, 9_Erozyon_3_large, Effect::Erosion, "3", true)->Unit(benchmark::kMillisecond);

// A pin on another pixel and the lens painted, at the default settings.
void pinWithTheLens(benchmark::State &state, Effect effect, const char *depth)
{
    LessonOnABoard &program = board();
    MainWindow &form1 = *program.form1;
    program.run(effect, depth);
    LensPanel &lens = *form1.lesson().lensPanel();
    if (lens.largePrintButton->isChecked())
        lens.largePrintButton->click();
    if (lens.detailsButton->isChecked())
        lens.detailsButton->click();
    form1.sidePanel->setCurrentWidget(&lens);
    QApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        form1.lesson().pinPixel(QPoint(10 + n % 140, 10 + n * 7 % 100));
        lens.repaint();
        ++n;
    }
    form1.lesson().releasePin();
}
BENCHMARK_CAPTURE(pinWithTheLens, 8_KenarCizgileri, Effect::EdgeLines, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pinWithTheLens, 9_Erozyon_3, Effect::Erosion, "3")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The settings and the files the windows keep go to a folder of the run's own.
    const QTemporaryDir folder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    QDir::setCurrent(folder.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
