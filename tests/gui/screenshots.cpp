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
//   lesson_screenshots OUTPUT-FOLDER SUFFIX tr|en deney-sayfa
//
// The second takes only the lens on a pixel of the laboratory's two Sobel
// grids, with each cell's weights and products. The third takes the "Deney"
// page itself three times: the two Sobel grids finding edges, 10 % noise
// and the 3 x 3 median taking it away, and a threshold rule; each with a
// pixel's working under the controls. An empty SUFFIX names the pictures
// without one (deney-sobel.png).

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
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QPlainTextEdit>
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
#include <optional>

namespace {

// A small landscape: a sky and a meadow, a sun, a blue lake and a white
// peak, whose edges give edge lines and erosion something to show. At
// `scale` 1 it is 360 x 270; the "Deney" page's shots take it larger, so
// that the window and its side panel grow to show the page's controls.
QImage landscape(double scale = 1)
{
    QImage picture(int(360 * scale), int(270 * scale), QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.scale(scale, scale);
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
    MainWindow *open(const QImage &picture = landscape())
    {
        form1 = nullptr;
        program.reset();
        program = std::make_unique<Program>();
        useLanguage(english_ ? Language::English : Language::Turkish);
        form1 = program->openMainWindow();
        form1->showMaximized();
        settle();
        if (!program->importPicture(picture, QStringLiteral("manzara.bmp")))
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
        const QString path = suffix_.isEmpty() ? QStringLiteral("%1/%2.png").arg(folder_, name)
                                               : QStringLiteral("%1/%2-%3.png").arg(folder_, name, suffix_);
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        screen.save(path);
        std::printf("%s%s\n", qPrintable(path), qPrintable(measured(screen)));
    }

    // The digits' height on the screen, measured in the picture taken: the
    // ink of a lens cell's value before the run (digits alone), and the
    // stem of the working's first capital letter, as tall as its digits.
    QString measured(const QImage &screen) const
    {
        if (!form1 || !form1->sidePanel->isVisible() || !form1->lesson().lensPanel()->isVisible())
            return QString();
        const LensPanel &lens = *form1->lesson().lensPanel();
        const LensGrid &grid = *lens.grid;
        int digits = 0;
        for (int dy = -grid.radius(); dy <= grid.radius() && digits == 0 && !grid.cells().empty(); ++dy)
            for (int dx = -grid.radius(); dx <= grid.radius() && digits == 0; ++dx) {
                const LensCell &cell = grid.cell(dx, dy);
                if (cell.before != LensCell::Before::Captured || (dx == 0 && dy == 0))
                    continue;
                const QRect band = grid.bands(dx, dy).before.adjusted(4, 3, -4, -2);
                const QRect onScreen = QRect(grid.mapToGlobal(band.topLeft()), band.size()).intersected(screen.rect());
                if (onScreen.size() != band.size())
                    continue; // scrolled out of sight
                const QColor paper(redOf(cell.beforeColour), greenOf(cell.beforeColour), blueOf(cell.beforeColour));
                QRect ink;
                for (int y = onScreen.top(); y <= onScreen.bottom(); ++y)
                    for (int x = onScreen.left(); x <= onScreen.right(); ++x) {
                        const QColor p = QColor::fromRgb(screen.pixel(x, y));
                        if (std::abs(p.red() - paper.red()) + std::abs(p.green() - paper.green()) + std::abs(p.blue() - paper.blue()) > 200)
                            ink |= QRect(x, y, 1, 1);
                    }
                digits = ink.height();
            }
        // The working: its first line's first letter, a capital.
        const QWidget *view = lens.working->viewport();
        const QRect area = QRect(view->mapToGlobal(QPoint(0, 0)), view->size()).intersected(screen.rect());
        const auto dark = [&screen](int x, int y) { return qGray(screen.pixel(x, y)) < 110; };
        int first = -1, left = area.right() + 1;
        for (int y = area.top(); y <= area.bottom() && first < 0; ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (dark(x, y)) {
                    first = y;
                    break;
                }
        int stem = 0;
        if (first >= 0) {
            int last = first;
            while (last + 1 <= area.bottom()) {
                bool any = false;
                for (int x = area.left(); x <= area.right() && !any; ++x)
                    any = dark(x, last + 1);
                if (!any)
                    break;
                ++last;
            }
            for (int y = first; y <= last; ++y)
                for (int x = area.left(); x < left; ++x)
                    if (dark(x, y))
                        left = x;
            for (int y = first; y <= last; ++y)
                stem += dark(left, y) || dark(left + 1, y);
        }
        return QStringLiteral(": lens digits %1 px, working %2 px").arg(digits).arg(stem);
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

// The "Deney" page driven by its own controls, a pixel clicked after each
// "Uygula" so that its working shows under them.
int laboratoryPage(Shooter &shots)
{
    // The landscape 500 pixels wide; `at` takes a place of the small one to it.
    constexpr double scale = 500.0 / 360;
    auto at = [](int x, int y) { return QPoint(int(x * scale), int(y * scale)); };
    auto pageOf = [&shots]() -> LaboratoryPanel & {
        MainWindow *form1 = shots.open(landscape(scale));
        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        LaboratoryPanel &panel = *form1->laboratoryPanel();
        form1->sidePanel->setCurrentWidget(&panel);
        // The number the class is told, the same in every shot.
        panel.seed->clear();
        QTest::keyClicks(panel.seed, QStringLiteral("98429"));
        settle(200);
        return panel;
    };
    auto choose = [](QComboBox *box, int index) {
        box->setCurrentIndex(index);
        emit box->activated(index);
    };
    auto apply = [](LaboratoryPanel &panel) {
        QTest::mouseClick(panel.apply, Qt::LeftButton);
        settle(200);
    };
    // Where pixel `at` shows in the processed photo, by the box's own
    // reckoning: a fitted photo leaves some pixels without a place of their own.
    auto placeOf = [&shots](QPoint at) -> std::optional<QPoint> {
        PictureBox *photo = shots.form1->Picture2;
        const double zoom = photo->zoom();
        const QPoint near = photo->innerOrigin() - photo->scrollOffset()
                            + QPoint(int(at.x() * zoom + zoom / 2), int(at.y() * zoom + zoom / 2));
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (photo->pixelAt(near + QPoint(dx, dy)) == at)
                    return near + QPoint(dx, dy);
        return std::nullopt;
    };
    // A click on the pixel, and the pointer left over it so that the status
    // bar reads it in both photos.
    auto click = [&shots, &placeOf](QPoint at) {
        PictureBox *photo = shots.form1->Picture2;
        const QPoint where = placeOf(at).value_or(QPoint(1, 1));
        QCursor::setPos(photo->mapToGlobal(where));
        QTest::mouseClick(photo, Qt::LeftButton, {}, where);
        settle(200);
        if (shots.form1->lesson().pinnedPixel() != at)
            std::fprintf(stderr, "pixel (%d, %d) was not clicked\n", at.x(), at.y());
    };

    // The two Sobel grids combined with the root of the sum of squares; the
    // strongest edge pixel of the peak's left side clicked.
    {
        LaboratoryPanel &panel = pageOf();
        choose(panel.operation, 0);
        choose(panel.preset, panel.preset->findData(int(GridPreset::SobelHorizontal)));
        QTest::mouseClick(panel.secondGridOn, Qt::LeftButton);
        choose(panel.secondGrid, panel.secondGrid->findData(int(GridPreset::SobelVertical)));
        choose(panel.combine, 0); // √(a² + b²)
        apply(panel);
        QPoint edge = at(185, 95);
        int strongest = -1;
        for (int y = at(0, 90).y(); y < at(0, 140).y(); ++y)
            for (int x = at(150, 0).x(); x < at(220, 0).x(); ++x)
                if (const int red = redOf(shots.form1->Picture2->surface().Point(x, y));
                    red > strongest && red < 255 && placeOf(QPoint(x, y))) {
                    strongest = red;
                    edge = QPoint(x, y);
                }
        click(edge);
        shots.shoot(QStringLiteral("deney-sobel"));
    }

    // Salt and pepper on a tenth of the pixels, then the 3 x 3 median: a
    // pepper grain of the lake clicked, the median's sorted values under it.
    {
        LaboratoryPanel &panel = pageOf();
        panel.noisePercent->clear();
        QTest::keyClicks(panel.noisePercent, QStringLiteral("10"));
        QTest::mouseClick(panel.addNoise, Qt::LeftButton);
        settle(200);
        choose(panel.operation, 1);  // Ortanca
        choose(panel.medianSize, 0); // 3 × 3
        QPoint grain = at(90, 210);
        for (int y = at(0, 185).y(); y < at(0, 240).y() && grain == at(90, 210); ++y)
            for (int x = at(40, 0).x(); x < at(150, 0).x(); ++x)
                if ((shots.form1->Picture1->surface().Point(x, y) & 0xFFFFFF) == 0 && placeOf(QPoint(x, y))) {
                    grain = QPoint(x, y);
                    break;
                }
        apply(panel);
        click(grain);
        shots.shoot(QStringLiteral("deney-gurultu-ortanca"));
    }

    // The threshold rule: blue and not red, or bright; a pixel of the lake clicked.
    {
        LaboratoryPanel &panel = pageOf();
        choose(panel.operation, 2); // Eşik kuralı
        panel.rule->clear();
        QTest::keyClicks(panel.rule, QStringLiteral("B>150&R<100|GRI>200"));
        apply(panel);
        click(at(90, 210));
        shots.shoot(QStringLiteral("deney-esik"));
    }
    shots.form1 = nullptr;
    shots.program.reset();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 4 && argc != 5) {
        std::fputs("lesson_screenshots OUTPUT-FOLDER SUFFIX tr|en [deney|deney-sayfa]\n", stderr);
        return 2;
    }
    Shooter shots(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]) == "en");
    if (argc == 5 && QByteArray(argv[4]) == "deney")
        return laboratoryLens(shots);
    if (argc == 5 && QByteArray(argv[4]) == "deney-sayfa")
        return laboratoryPage(shots);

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
