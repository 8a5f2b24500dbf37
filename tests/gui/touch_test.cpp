// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The lesson by touch on a classroom board: a tap pins a pixel, a drag moves
// the pin, a pinch zooms the photos, a long press shows what the mouse's
// hover shows, and every control of the lesson is tall enough for a finger.

#include "guitest.h"

#include "../fixtures.h"
#include "ui/histogrampanel.h"
#include "ui/lenspanel.h"
#include "ui/lesson.h"
#include "ui/picturebox.h"
#include "ui/touch.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointingDevice>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QToolTip>

namespace {

PackedColour spot(int x, int y)
{
    return x == 3 && y == 2 ? packColour(250, 240, 230) : packColour(40 + x, 50 + y, 60);
}

// The board's screen, registered once for the whole test binary.
QPointingDevice *board()
{
    static QPointingDevice *device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

} // namespace

class Touch : public WindowTest
{
    Q_OBJECT

private:
    // Where inner pixel `at` of a photo lies in the widget, at its zoom.
    QPoint placeOf(PictureBox *photo, QPoint at)
    {
        const double zoom = photo->zoom();
        return photo->innerOrigin() - photo->scrollOffset() + QPoint(int(at.x() * zoom + zoom / 2), int(at.y() * zoom + zoom / 2));
    }

    void start() override
    {
        board();
        WindowTest::start();
    }

    void importAndRunEdges()
    {
        QVERIFY(program->importPicture(makePicture(40, 30, spot)));
        form1->Option8->setChecked(true);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
    }

private slots:
    void aTouchScreenIsSeen() { QVERIFY(touchScreenPresent()); }

    void aTapPinsAPixelAndADragMovesThePin()
    {
        importAndRunEdges();
        // Each pixel 8 screen pixels wide: a finger's step from one to the next is a drag.
        form1->setZoomChoice(8);
        PictureBox *photo = form1->Picture2;
        QTest::touchEvent(photo, board()).press(0, placeOf(photo, QPoint(5, 6)));
        QTest::touchEvent(photo, board()).release(0, placeOf(photo, QPoint(5, 6)));
        QCOMPARE(form1->lesson().pinnedPixel(), std::optional<QPoint>(QPoint(5, 6)));
        QVERIFY(form1->sidePanel->isVisible());

        // The finger drawn across the photo takes the pin along.
        QTest::touchEvent(photo, board()).press(0, placeOf(photo, QPoint(5, 6)));
        for (const QPoint p : {QPoint(8, 6), QPoint(12, 9), QPoint(14, 12)}) {
            QTest::touchEvent(photo, board()).move(0, placeOf(photo, p));
            QCOMPARE(form1->lesson().pinnedPixel(), std::optional<QPoint>(p));
            for (PictureBox *both : {form1->Picture1, form1->Picture2})
                QCOMPARE(both->mark(PictureBox::Mark::Pinned), std::optional<QPoint>(p));
        }
        QTest::touchEvent(photo, board()).release(0, placeOf(photo, QPoint(14, 12)));
        QCOMPARE(form1->lesson().pinnedPixel(), std::optional<QPoint>(QPoint(14, 12)));
    }

    void aPinchZoomsThePhotos()
    {
        // A photo wide enough for two fingers.
        QVERIFY(program->importPicture(makePicture(200, 150, spot)));
        form1->setZoomChoice(1);
        PictureBox *photo = form1->Picture1;
        const QPoint middle(photo->width() / 2, photo->height() / 2);
        const double before = form1->shownZoom();
        // Apart: 40 px to 100 px, more than a quarter at every move.
        QTest::touchEvent(photo, board()).press(0, middle - QPoint(20, 0)).press(1, middle + QPoint(20, 0));
        QTest::touchEvent(photo, board()).move(0, middle - QPoint(30, 0)).move(1, middle + QPoint(30, 0));
        QTest::touchEvent(photo, board()).move(0, middle - QPoint(50, 0)).move(1, middle + QPoint(50, 0));
        QTest::touchEvent(photo, board()).release(0, middle - QPoint(50, 0)).release(1, middle + QPoint(50, 0));
        const double apart = form1->shownZoom();
        QVERIFY2(apart > before, qPrintable(QStringLiteral("%1 → %2").arg(before).arg(apart)));
        // Together again: back out.
        QTest::touchEvent(photo, board()).press(0, middle - QPoint(60, 0)).press(1, middle + QPoint(60, 0));
        QTest::touchEvent(photo, board()).move(0, middle - QPoint(40, 0)).move(1, middle + QPoint(40, 0));
        QTest::touchEvent(photo, board()).move(0, middle - QPoint(20, 0)).move(1, middle + QPoint(20, 0));
        QTest::touchEvent(photo, board()).release(0, middle - QPoint(20, 0)).release(1, middle + QPoint(20, 0));
        QVERIFY2(form1->shownZoom() < apart, qPrintable(QStringLiteral("%1 → %2").arg(apart).arg(form1->shownZoom())));
        // Neither pinch pinned a pixel.
        QCOMPARE(form1->lesson().pinnedPixel(), std::nullopt);
    }

    void aFingerHeldOnAStepLightsTheCellsItReads()
    {
        importAndRunEdges();

        PictureBox *photo = form1->Picture2;
        QTest::touchEvent(photo, board()).press(0, placeOf(photo, QPoint(3, 3)));
        QTest::touchEvent(photo, board()).release(0, placeOf(photo, QPoint(3, 3)));
        LensPanel &lens = *form1->lesson().lensPanel();
        QTest::mouseClick(lens.detailsButton, Qt::LeftButton);
        // A numbered step of a channel's sum, which reads the nine cells.
        QPlainTextEdit *working = lens.working;
        QTextBlock block = working->document()->begin();
        while (block.isValid() && !block.text().contains(QRegularExpression(QStringLiteral("^\\d+\\. .* / 9 = "))))
            block = block.next();
        QVERIFY(block.isValid());
        working->setTextCursor(QTextCursor(block));
        working->ensureCursorVisible();
        if (auto *scroll = qobject_cast<QScrollArea *>(lens.findChild<QScrollArea *>()))
            scroll->ensureWidgetVisible(working);
        QCoreApplication::processEvents();
        const QPoint on = working->cursorRect(QTextCursor(block)).center() + QPoint(20, 0);
        const auto litCells = [&lens] {
            int lit = 0;
            for (const LensCell &cell : lens.grid->cells())
                lit += cell.lit;
            return lit;
        };
        QCOMPARE(litCells(), 0);
        // The finger on the step lights its cells, and they stay lit while it is held.
        QTest::touchEvent(working->viewport(), board()).press(0, on);
        QTRY_COMPARE_WITH_TIMEOUT(litCells(), 9, 3000);
        QTest::qWait(LongPress::kMilliseconds + 200);
        QCOMPARE(litCells(), 9);
        QTest::touchEvent(working->viewport(), board()).release(0, on);
    }

    // What a mouse resting on the lens grid shows, its legend, a finger held
    // there shows too; a short tap does not.
    void aLongPressShowsTheToolTipAHoverWould()
    {
        importAndRunEdges();
        PictureBox *photo = form1->Picture2;
        QTest::touchEvent(photo, board()).press(0, placeOf(photo, QPoint(3, 3)));
        QTest::touchEvent(photo, board()).release(0, placeOf(photo, QPoint(3, 3)));
        LensGrid *grid = form1->lesson().lensPanel()->grid;
        QTRY_VERIFY(grid->isVisible());
        // Tips show in the window in use.
        const QPoint on = grid->cellRect(-grid->radius(), 0).topLeft() + QPoint(6, 6);
        QVERIFY(form1->rect().contains(grid->mapTo(form1, on)));
        QTest::touchEvent(grid, board()).press(0, on);
        QTest::touchEvent(grid, board()).release(0, on);
        QTest::qWait(LongPress::kMilliseconds + 200);
        QVERIFY(!QToolTip::isVisible());
        QTest::touchEvent(grid, board()).press(0, on);
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
        QCOMPARE(QToolTip::text(), LensPanel::legend());
        QTest::touchEvent(grid, board()).release(0, on);
    }

    void aFingerHeldOnAHistogramBarReadsItsCount()
    {
        importAndRunEdges();
        form1->sidePanelButton->click();
        HistogramPanel &histograms = *form1->lesson().histogramPanel();
        form1->sidePanel->setCurrentWidget(&histograms);
        auto *plot = histograms.findChild<HistogramPlot *>();
        QVERIFY(plot);
        QTRY_VERIFY(!plot->isEmpty() && plot->isVisible());
        // The most common value of the plot's channel.
        int most = 0;
        for (int v = 0; v < 256; ++v)
            if (plot->count(v) > plot->count(most))
                most = v;
        const QPoint on = plot->positionOf(most).toPoint();
        QTest::touchEvent(plot, board()).press(0, on);
        QTRY_COMPARE_WITH_TIMEOUT(plot->hoveredValue(), std::optional<int>(most), 3000);
        QVERIFY2(plot->readout().contains(QString::number(plot->count(most))), qPrintable(plot->readout()));
        QTest::touchEvent(plot, board()).release(0, on);
    }

    // A number box without a wheel: a tap on its arrows, each a fingertip's
    // size, steps it, and what an
    // on-screen keyboard types (its keys, as the system sends them) stands in it.
    void aNumberBoxStepsByTapsAndTakesTypedDigits()
    {
        importAndRunEdges();
        form1->sidePanelButton->click();
        auto *count = form1->sidePanel->findChild<QSpinBox *>(QStringLiteral("practiceCount"));
        QVERIFY(count);
        form1->sidePanel->setCurrentWidget(form1->sidePanel->widget(2));
        QTRY_VERIFY(count->isVisible());
        windowOnAScreenOf(form1, QSize(1920, 1080));
        // The whole window on the screen, so that a touch anywhere in it
        // reaches it.
        form1->move(0, 0);
        QCoreApplication::processEvents();
        QVERIFY(count->inputMethodHints() & Qt::ImhDigitsOnly);
        QStyleOptionSpinBox option;
        option.initFrom(count);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        option.frame = true;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect up = count->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, count);
        const QRect down = count->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, count);
        // Each arrow as large as a fingertip.
        for (const QRect &arrow : {up, down})
            QVERIFY2(arrow.width() >= kTouchControlHeight - 2 && arrow.height() >= kTouchControlHeight - 4,
                     qPrintable(QStringLiteral("%1 x %2").arg(arrow.width()).arg(arrow.height())));
        QVERIFY(form1->rect().contains(count->mapTo(form1, up.center())));
        const int before = count->value();
        QTest::touchEvent(count, board()).press(0, up.center());
        QTest::touchEvent(count, board()).release(0, up.center());
        QCOMPARE(count->value(), before + 1);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::touchEvent(count, board()).press(0, down.center());
        QTest::touchEvent(count, board()).release(0, down.center());
        QCOMPARE(count->value(), before);
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("12"));
        QCOMPARE(count->value(), 12);
    }

    // Every control on every page of the lesson at least 40 px high, the tabs
    // too, and the number boxes ask an on-screen keyboard for digits.
    void everyLessonControlIsTallEnoughForAFinger()
    {
        importAndRunEdges();
        form1->sidePanelButton->click();
        QTabWidget *panel = form1->sidePanel;
        QVERIFY(panel->isVisible());
        int checked = 0, boxes = 0;
        for (int page = 0; page < panel->count(); ++page) {
            panel->setCurrentIndex(page);
            QCoreApplication::processEvents();
            QTabBar *tabs = panel->tabBar();
            QVERIFY2(tabs->tabRect(page).height() >= kTouchControlHeight, qPrintable(tabs->tabText(page)));
            for (QWidget *widget : panel->currentWidget()->findChildren<QWidget *>()) {
                if (!widget->isVisible())
                    continue;
                const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget)
                                     || qobject_cast<QAbstractSpinBox *>(widget)
                                     || (qobject_cast<QSlider *>(widget)
                                         && static_cast<QSlider *>(widget)->orientation() == Qt::Horizontal);
                if (!control)
                    continue;
                ++checked;
                const QString name = widget->objectName() + QLatin1Char(' ') + QString::fromLatin1(widget->metaObject()->className());
                QVERIFY2(widget->height() >= kTouchControlHeight, qPrintable(name + QStringLiteral(" %1 px").arg(widget->height())));
                if (auto *box = qobject_cast<QAbstractSpinBox *>(widget)) {
                    ++boxes;
                    QVERIFY2(box->inputMethodHints() & (Qt::ImhDigitsOnly | Qt::ImhFormattedNumbersOnly), qPrintable(name));
                    QVERIFY2(box->buttonSymbols() != QAbstractSpinBox::NoButtons, qPrintable(name));
                }
            }
        }
        QVERIFY(checked > 10);
        QVERIFY(boxes > 0);
    }
};

// The board's screen, 1920 x 1080, for the offscreen platform: the panel's
// controls all within the window, where a finger reaches them.
int main(int argc, char **argv)
{
    QTemporaryDir folder;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && folder.isValid()) {
        const QString path = folder.filePath(QStringLiteral("tahta.json"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({"screens": [{"name": "tahta", "x": 0, "y": 0, "width": 1920, "height": 1080,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
        }
    }
    QApplication app(argc, argv);
    Touch test;
    return QTest::qExec(&test, argc, argv);
}
#include "touch_test.moc"
