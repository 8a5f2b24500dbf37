// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The README's pictures of the lesson panel, taken from the real windows on
// a real display (Xvfb with a window manager, see scripts/screenshots.sh):
// the edge-lines mask on a pixel, erosion's second pass of three with the
// renewed neighbours tinted, slow motion paused beside the lens with its
// loop, the histograms after "Pozitif" +50 with the cut bar, and the split
// view. Not a test: it asserts nothing, it only drives the windows as a
// teacher would and saves what the screen shows.
//
//   lesson_screenshots OUTPUT-FOLDER SUFFIX tr|en
//   lesson_screenshots OUTPUT-FOLDER SUFFIX tr|en deney
//
// The second takes only the lens on a pixel of the laboratory's two Sobel
// grids, with each cell's weights and products.

#include "guitest.h"

#include "../fixtures.h"
#include "ui/histogrampanel.h"
#include "ui/laboratorypanel.h"
#include "ui/lenspanel.h"
#include "ui/lesson.h"
#include "ui/picturebox.h"
#include "ui/slowmotion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <cstdio>

namespace {

// A small landscape: a sky and a meadow, a sun, a blue lake and a white
// peak, whose edges give edge lines and erosion something to show.
QImage landscape()
{
    QImage picture(360, 270, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 270);
    sky.setColorAt(0, QColor(40, 90, 190));
    sky.setColorAt(0.55, QColor(120, 170, 230));
    sky.setColorAt(0.56, QColor(90, 160, 70));
    sky.setColorAt(1, QColor(40, 110, 40));
    painter.fillRect(picture.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 208, 64));
    painter.drawEllipse(QPoint(290, 55), 30, 30);
    painter.setBrush(QColor(32, 96, 192));
    painter.drawRect(30, 180, 130, 65);
    QPainterPath peak;
    peak.moveTo(150, 150);
    peak.lineTo(220, 40);
    peak.lineTo(300, 150);
    peak.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(peak);
    return picture;
}

void settle(int milliseconds = 400)
{
    QTest::qWait(milliseconds);
    QCoreApplication::processEvents();
}

class Shooter
{
public:
    Shooter(QString folder, QString suffix, bool english) : folder_(std::move(folder)), suffix_(std::move(suffix)), english_(english) {}

    // A fresh program, its window filling the screen, the landscape imported.
    MainWindow *open()
    {
        form1 = nullptr;
        program.reset();
        program = std::make_unique<Program>();
        useLanguage(english_ ? Language::English : Language::Turkish);
        form1 = program->openMainWindow();
        form1->showMaximized();
        settle();
        if (!program->importPicture(landscape(), QStringLiteral("manzara.bmp")))
            std::fputs("the landscape was not imported\n", stderr);
        // The file window closed by its close box, as a teacher would, out of the picture.
        program->windows.form3().close();
        settle();
        return form1;
    }

    void run(QRadioButton *option)
    {
        option->setChecked(true);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        settle(200);
    }

    void clickPixel(PictureBox *photo, QPoint at)
    {
        const double zoom = photo->zoom();
        const QPoint where = photo->innerOrigin() - photo->scrollOffset()
                             + QPoint(int(at.x() * zoom + zoom / 2), int(at.y() * zoom + zoom / 2));
        QTest::mouseClick(photo, Qt::LeftButton, {}, where);
        settle(200);
    }

    void shoot(const QString &name)
    {
        settle();
        const QString path = QStringLiteral("%1/%2-%3.png").arg(folder_, name, suffix_);
        QGuiApplication::primaryScreen()->grabWindow(0).save(path);
        std::printf("%s\n", qPrintable(path));
    }

    std::unique_ptr<Program> program;
    MainWindow *form1 = nullptr;

private:
    QString folder_, suffix_;
    bool english_;
};

// The two Sobel grids applied on the "Deney" page, the strongest edge pixel
// of the peak's left side pinned, and the lens explaining it.
int laboratoryLens(Shooter &shots)
{
    MainWindow *form1 = shots.open();
    form1->showSidePanel(true);
    LaboratoryPanel &panel = *form1->laboratoryPanel();
    form1->sidePanel->setCurrentWidget(&panel);
    const int sobel = panel.preset->findData(int(GridPreset::SobelHorizontal));
    panel.preset->setCurrentIndex(sobel);
    emit panel.preset->activated(sobel);
    panel.secondGridOn->setChecked(true);
    QTest::mouseClick(panel.apply, Qt::LeftButton);
    settle(200);
    QPoint edge(185, 95);
    int strongest = -1;
    for (int y = 90; y < 140; ++y)
        for (int x = 150; x < 220; ++x)
            if (const int red = redOf(form1->Picture2->surface().Point(x, y)); red > strongest && red < 255) {
                strongest = red;
                edge = QPoint(x, y);
            }
    form1->sidePanel->setCurrentWidget(form1->lesson().lensPanel());
    // Pinned by its place: a click on a fitted photo lands a pixel beside it.
    form1->lesson().pinPixel(edge);
    shots.shoot(QStringLiteral("deney-mercek"));
    shots.form1 = nullptr;
    shots.program.reset();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 4 && argc != 5) {
        std::fputs("lesson_screenshots OUTPUT-FOLDER SUFFIX tr|en [deney]\n", stderr);
        return 2;
    }
    Shooter shots(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]) == "en");
    if (argc == 5 && QByteArray(argv[4]) == "deney")
        return laboratoryLens(shots);

    // Edge lines' mask on a pixel of the peak's left edge.
    MainWindow *form1 = shots.open();
    shots.run(form1->Option8);
    // A pixel the rule turned black, on the peak's left edge.
    QPoint edge(185, 95);
    for (int y = 90; y < 140 && edge == QPoint(185, 95); ++y)
        for (int x = 150; x < 220; ++x)
            if (form1->Picture2->surface().Point(x, y) == 0) {
                edge = QPoint(x, y);
                break;
            }
    shots.clickPixel(form1->Picture2, edge);
    shots.shoot(QStringLiteral("ders-maske-kenar"));

    // Erosion at depth 3, its second pass: the neighbours it renewed already tinted.
    form1 = shots.open();
    form1->Text4->setText(QStringLiteral("3"));
    shots.run(form1->Option9);
    shots.clickPixel(form1->Picture2, QPoint(90, 181)); // the lake's top edge
    form1->lesson().lensPanel()->passChoice->setValue(2);
    shots.shoot(QStringLiteral("ders-erozyon-gecis"));

    // Slow motion paused in erosion's second pass, the lens following the
    // pixel drawn last and the loop's drawing line lit.
    form1 = shots.open();
    QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
    SlowMotionBar &bar = *form1->lesson().slowMotionBar();
    bar.enabled->setChecked(true);
    bar.stepSize->setCurrentIndex(3); // a column a step
    bar.pauseButton->setChecked(true);
    form1->Text4->setText(QStringLiteral("3"));
    shots.run(form1->Option9);
    const int columns = int(shots.program->windows.workspace().genislik);
    for (int n = 0; n < columns + 60; ++n)
        QTest::mouseClick(bar.stepButton, Qt::LeftButton);
    // On a short panel (1024 x 768) the lens scrolled down to the bar and the loop, as a teacher would.
    settle();
    auto *lensScroll = form1->lesson().lensPanel()->findChild<QScrollArea *>();
    lensScroll->ensureWidgetVisible(bar.code, 0, 0);
    shots.shoot(QStringLiteral("ders-agir-cekim"));
    bar.stopButton->click();
    bar.enabled->setChecked(false);

    // The histograms after "Pozitif" with brightness +50: the cut bars at
    // 255 with their counts; the red one clicked lights its pixels.
    form1 = shots.open();
    form1->HScroll1->setValue(50);
    shots.run(form1->Option1);
    form1->showSidePanel(true);
    form1->sidePanel->setCurrentWidget(form1->lesson().histogramPanel());
    shots.shoot(QStringLiteral("ders-histogram"));

    // Before and after in one box: "Negatif" split at the middle.
    form1 = shots.open();
    shots.run(form1->Option2);
    form1->compareBox->setCurrentIndex(form1->compareBox->findData(int(PictureBox::Comparison::Split)));
    emit form1->compareBox->activated(form1->compareBox->currentIndex());
    form1->splitSlider->setValue(50);
    shots.shoot(QStringLiteral("ders-bolunmus"));

    shots.form1 = nullptr;
    shots.program.reset();
    return 0;
}
