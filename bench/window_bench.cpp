// "İŞL&E" on a 500 x 500 picture in the real main window (offscreen): the run
// and the repaint of the processed photo, as the user waits for them; and
// "Geri Dön" with the largest picture.

#include "fixtures.h"
#include "ui/errorwindow.h"
#include "ui/fileselectionwindow.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"
#include "ui/windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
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
        form1->Picture1->surface().setPicture(makePicture(500, 500, variedColour));
        windows.form3().command1Click();
        QApplication::processEvents();
    }
    Windows windows;
    MainWindow *form1 = nullptr;
};

void pressIsle(benchmark::State &state, int option, const char *depth)
{
    static MainWindowWithPicture program;
    MainWindow &form1 = *program.form1;
    QRadioButton *options[] = {form1.Option1, form1.Option2, form1.Option3, form1.Option4, form1.Option5,
                               form1.Option6, form1.Option7, form1.Option8, form1.Option9};
    options[option - 1]->setChecked(true);
    form1.Text4->setText(QString::fromUtf8(depth));
    for (auto _ : state) {
        form1.command1Click();
        form1.Picture2->repaint();
    }
}

// "Geri Dön" with a 501 x 501 picture picked: the import through the digit
// strings, the progress bar, and the main window brought back and painted.
void pressGeriDon(benchmark::State &state)
{
    static MainWindowWithPicture program;
    MainWindow &form1 = *program.form1;
    form1.showLoadedPicture(makePicture(501, 501, variedColour), QStringLiteral("buyuk.bmp"), QString());
    for (auto _ : state) {
        program.windows.form3().command1Click();
        form1.repaint();
    }
}
BENCHMARK(pressGeriDon)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(pressIsle, 1_Pozitif, 1, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressIsle, 2_Negatif, 2, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressIsle, 3_AltUst, 3, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressIsle, 4_Ayna, 4, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressIsle, 5_BuzluCam, 5, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressIsle, 6_RenkAraligi, 6, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressIsle, 7_SiyahBeyaz, 7, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressIsle, 8_KenarCizgileri, 8, "3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressIsle, 9_Erozyon_3, 9, "3")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
