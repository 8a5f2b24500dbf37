// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The photos' zoom and the window on small and large screens: the mouse
// finds the picture's own pixel at every zoom, both photos move together,
// the surfaces and the saved files are as at 1:1, every control stays in
// view on the screens classrooms have, and the window stands where its
// layout (ui/photolayout.h) says.

#include "guitest.h"

#include "../fixtures.h"
#include "surface/picturefile.h"
#include "ui/addresswindow.h"
#include "ui/blackwhitewindow.h"
#include "ui/fileselectionwindow.h"
#include "ui/mainwindow.h"
#include "ui/photolayout.h"
#include "ui/picturebox.h"
#include "ui/pixelpanel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include "ui/lesson.h"
#include <QToolButton>

// Checks the zoom at three levels: a bare PictureBox is given a view and asked for the pixel under
// a point or for its painted digits, the free functions for value size, layout and picked zoom are
// called directly, and the whole main window is driven by keys, wheel, clicks and imports. The
// window tests compare what the widgets show with what those same functions return, so window and
// layout cannot drift apart unnoticed. Order matters in them: the screen size is set before a
// picture is imported, because the zoom is picked from the room there is at that moment. Methods
// ending in _data supply the rows, and the method of the same name runs once for each row.
class Zoom : public WindowTest
{
    Q_OBJECT

private slots:
    // The expected pixel is the whole part of (offset + mouse - border + 0.5) / zoom, worked out
    // for x and y separately. For "16x scrolled", x gives (160 + 5.5) / 16 = 10.3, so 10, and y
    // gives (48 + 20.5) / 16 = 4.3, so 4.
    void theMouseFindsThePicturesOwnPixelAtEveryZoom_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QPoint>("mouse"); // in the original photo, whose border is 2 pixels
        QTest::addColumn<QPoint>("pixel"); // (-1, -1): none
        QTest::newRow("1:1") << 1.0 << QPoint(0, 0) << QPoint(2, 2) << QPoint(0, 0);
        QTest::newRow("1:1, the last pixel") << 1.0 << QPoint(0, 0) << QPoint(2 + 19, 2 + 14) << QPoint(19, 14);
        // The picture is 20 pixels wide, so its last column is 19; a point 20 columns past the
        // border must find nothing and must not be clamped to 19.
        QTest::newRow("1:1, past the last") << 1.0 << QPoint(0, 0) << QPoint(2 + 20, 2 + 5) << QPoint(-1, -1);
        QTest::newRow("the border") << 4.0 << QPoint(0, 0) << QPoint(1, 5) << QPoint(-1, -1);
        QTest::newRow("4x") << 4.0 << QPoint(0, 0) << QPoint(2 + 7, 2 + 8) << QPoint(1, 2);
        QTest::newRow("4x, a pixel's last screen column") << 4.0 << QPoint(0, 0) << QPoint(2 + 11, 2) << QPoint(2, 0);
        QTest::newRow("16x scrolled") << 16.0 << QPoint(160, 48) << QPoint(2 + 5, 2 + 20) << QPoint(10, 4);
        // The largest offset of a 100 x 80 view on a 320 x 240 zoomed picture. The view's last
        // screen column is 220 + 99 = 319, which still belongs to pixel 319 / 16 = 19.
        QTest::newRow("16x, the last pixel") << 16.0 << QPoint(320 - 100, 240 - 80) << QPoint(2 + 99, 2 + 79) << QPoint(19, 14);
        QTest::newRow("a fitted 0.5, the last column") << 0.5 << QPoint(0, 0) << QPoint(2 + 9, 2 + 6) << QPoint(19, 13);
        // At a fractional zoom the pixels' edges fall between screen columns: (3 + 2.5) / 2.5 =
        // 2.2 gives column 2, and 1.5 / 2.5 = 0.6 gives row 0.
        QTest::newRow("2.5, fractional") << 2.5 << QPoint(3, 0) << QPoint(2 + 2, 2 + 1) << QPoint(2, 0);
    }

    void theMouseFindsThePicturesOwnPixelAtEveryZoom()
    {
        QFETCH(double, zoom);
        QFETCH(QPoint, offset);
        QFETCH(QPoint, mouse);
        QFETCH(QPoint, pixel);
        PictureBox box(QRect(0, 0, 10, 10), {true, true, PictureSurface::Border::FixedSingle}, nullptr);
        box.surface().setPicture(toPicture(makePicture(20, 15, variedColour)));
        // Rounded, not cut off, to a whole number of screen pixels: at 0.5 the height of 15
        // becomes 7.5 and so 8, at 2.5 it becomes 37.5 and so 38.
        const QSize zoomed(int(std::lround(20 * zoom)), int(std::lround(15 * zoom)));
        // The view never exceeds the zoomed picture: at 1:1 it is 20 x 15, at 4x 80 x 60, and at
        // 16x the full 100 x 80, which leaves something to scroll.
        box.setView(zoom, offset, QSize(100, 80).boundedTo(zoomed));
        // Half a pixel is added to point at the middle of a screen pixel. It counts when the
        // picture is shrunk: at 0.5 column 9 would give 9 / 0.5 = 18, while 9.5 / 0.5 gives the
        // last column, 19.
        const std::optional<QPoint> found = box.pixelAt(QPointF(mouse) + QPointF(0.5, 0.5));
        if (pixel == QPoint(-1, -1))
            QVERIFY(!found);
        else
            QCOMPARE(found.value_or(QPoint(-1, -1)), pixel);
    }

    // The room for a value is the zoomed pixel less 2, one column free on either side. Three
    // digits of 21 at 16x are narrowed to 14 / 21, about 0.67; the packed colour would need 14 /
    // 45, about 0.31, and is left out. At 32x it has 30 / 45 and is written again.
    void valuesInsideZoomedPixelsReadFromTheBackOfTheRoom_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("advance"); // of the value at its size
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<double>("narrowing"); // 0: not written
        QTest::newRow("16x, one digit") << 16.0 << 7.0 << 11 << 1.0;
        QTest::newRow("16x, three digits") << 16.0 << 21.0 << 11 << 14.0 / 21.0;
        QTest::newRow("16x, the packed colour") << 16.0 << 45.0 << 11 << 0.0;
        QTest::newRow("32x, the packed colour") << 32.0 << 45.0 << 11 << 30.0 / 45.0;
        QTest::newRow("32x, three digits") << 32.0 << 21.0 << 11 << 1.0;
        QTest::newRow("64x, the packed colour") << 64.0 << 80.0 << 19 << 62.0 / 80.0;
        // The boundary case: 62 is exactly 64 - 2, so the value is written at its full width.
        QTest::newRow("64x, just fitting") << 64.0 << 62.0 << 19 << 1.0;
    }

    void valuesInsideZoomedPixelsReadFromTheBackOfTheRoom()
    {
        QFETCH(double, zoom);
        QFETCH(double, advance);
        QFETCH(int, pixelSize);
        QFETCH(double, narrowing);
        // The face's size follows from the zoom alone; the length of the value changes the
        // narrowing, not the height.
        QCOMPARE(valuePixelSize(zoom), pixelSize);
        const std::optional<double> found = valueNarrowing(zoom, advance);
        if (narrowing == 0)
            QVERIFY(!found);
        else
            QCOMPARE(found.value_or(-1), narrowing);
    }

    // One digit is the case without narrowing; 255 at 16x is three digits wide in a pixel of 16
    // columns, where narrowing must not cost height.
    void valuesAreDrawnAtLeastElevenPixelsTallFromSixteenTimes_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("red"); // the value written, red channel
        QTest::newRow("16x, 0") << 16.0 << 0;
        QTest::newRow("16x, 255") << 16.0 << 255;
        QTest::newRow("32x, 188") << 32.0 << 188;
    }

    void valuesAreDrawnAtLeastElevenPixelsTallFromSixteenTimes()
    {
        QFETCH(double, zoom);
        QFETCH(int, red);
        // A dark picture whose value is written in white: the ink of one
        // pixel's digits, measured on the drawn box.
        PictureBox box(QRect(0, 0, 10, 10), {true, true, PictureSurface::Border::None}, nullptr);
        // Three by three, so that the measured pixel (1, 1) has neighbours on all sides, whose own
        // digits stay out of the scanned square.
        QImage picture(3, 3, QImage::Format_RGB32);
        // Green and blue are 0 even when red is 255, so a high green further down can come only
        // from the white digits and not from the fill.
        picture.fill(qRgb(red, 0, 0));
        box.surface().setPicture(toPicture(picture));
        // The view shows the whole picture unscrolled, 48 x 48 at 16x, so pixel (1, 1) covers the
        // screen columns and rows 16 to 31.
        const int side = int(3 * zoom);
        box.setView(zoom, QPoint(), QSize(side, side));
        const QImage drawn = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The bounds start inside out, so that the first inked point sets all four. Without any
        // ink bottom stays -1, which is how a missing value is noticed below.
        int top = side, bottom = -1, left = side, right = -1;
        const int from = int(zoom), to = int(2 * zoom); // pixel (1, 1)
        for (int y = from; y < to; ++y)
            for (int x = from; x < to; ++x)
                if (qGreen(drawn.pixel(x, y)) > 160) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY2(bottom >= 0, "no value written");
        // The digits of an 11 px face are 8 px tall; they stay inside the pixel.
        QVERIFY2(bottom - top + 1 >= 8, qPrintable(QString::number(bottom - top + 1)));
        // One column stays clear at both edges: at 16x the ink must lie within columns 17 to 30,
        // the 14 columns that valueNarrowing allows.
        QVERIFY(left > from && right < to - 1);
    }

    // Goes through the zoom steps by key and wheel, then scrolls, and looks at both boxes after
    // the changes. The steps build on each other: the scroll offsets set here are the ones the
    // pixel named at the end is worked out from.
    void theKeysAndTheWheelZoomBothPhotosTogether()
    {
        QVERIFY(program->importPicture(makePicture(40, 30, variedColour)));
        QCOMPARE(form1->shownZoom(), 1.0);
        const double steps[] = {2, 4, 8, 16, 32};
        for (double step : steps) {
            QTest::keyClick(form1, Qt::Key_Plus, Qt::ControlModifier);
            QCOMPARE(form1->shownZoom(), step);
            QCOMPARE(form1->Picture2->zoom(), step);
            // The zoom box carries the zoom as its item's data, so a change by key must move its
            // selection too.
            QCOMPARE(form1->zoomBox->currentData().toDouble(), step);
        }
        QTest::keyClick(form1, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(form1->shownZoom(), 16.0);
        QTest::keyClick(form1, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(form1->shownZoom(), 1.0);

        // The wheel with Ctrl over a photo zooms; without it, it scrolls both.
        QWheelEvent in(QPointF(10, 10), form1->Picture1->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::ControlModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers at once and returns when the event is handled, so the zoom can be
        // checked on the next line.
        QApplication::sendEvent(form1->Picture1, &in);
        QCOMPARE(form1->shownZoom(), 2.0);
        form1->setZoomChoice(16);
        QVERIFY(form1->photosVertical->isVisible() || form1->photosHorizontal->isVisible());
        // The 40 x 30 picture is 640 x 480 at 16x. The offset of 64 is four whole pixels; the 8 is
        // half a pixel, so the rows start in the middle of one.
        form1->photosHorizontal->setValue(64);
        form1->photosVertical->setValue(8);
        QCOMPARE(form1->Picture1->scrollOffset(), QPoint(64, 8));
        QCOMPARE(form1->Picture2->scrollOffset(), QPoint(64, 8));
        // A condition for the next step: one notch scrolls 60 screen pixels, and with a maximum
        // below 68 the value would be clamped and the expected 8 + 60 missed.
        QVERIFY(form1->photosVertical->maximum() >= 8 + 60);
        QWheelEvent down(QPointF(10, 10), form1->Picture2->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form1->Picture2, &down);
        QCOMPARE(form1->Picture1->scrollOffset().y(), 8 + 60);
        QCOMPARE(form1->Picture2->scrollOffset().y(), 8 + 60);

        // The mouse over either photo names the same pixel: offset (64, 68) at 16x
        // puts pixel (4, 4) at the view's top left, (7, 6) three and two squares on.
        QTest::mouseMove(form1->Picture2, QPoint(16 * 3 + 5, 16 * 2 + 5));
        QVERIFY2(form1->pixelPanel->text().contains(QStringLiteral("(7, 6)")), qPrintable(form1->pixelPanel->text()));
        // The original photo has a border of 2 which the processed one lacks, hence the extra 2.
        // Inside it the sum is the same: (64 + 53) / 16 = 7.3 and (68 + 37) / 16 = 6.6, so pixel
        // (7, 6).
        QTest::mouseMove(form1->Picture1, QPoint(2 + 16 * 3 + 5, 2 + 16 * 2 + 5));
        QVERIFY2(form1->pixelPanel->text().contains(QStringLiteral("(7, 6)")), qPrintable(form1->pixelPanel->text()));
    }

    // Takes the two pictures and the saved file at the first zoom as the reference, then runs and
    // saves again at other zooms. Pictures, surface sizes, colours read back and the file's bytes
    // must all come out the same.
    void zoomIsAViewOnly()
    {
        QVERIFY(program->importPicture(makePicture(30, 20, variedColour)));
        form1->Option2->setChecked(true);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        const core::Picture original = form1->Picture1->surface().Image();
        const core::Picture processed = form1->Picture2->surface().Image();
        QTest::mouseClick(form1->Command7, Qt::LeftButton);
        // The bytes are copied now because the saves in the loop below go to the same file name.
        const QByteArray atOne = [&] {
            QFile f(program->path(QStringLiteral("~~deneme.bmp")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        for (double zoom : {kFitZoom, 4.0, 16.0, 64.0}) {
            form1->setZoomChoice(zoom);
            QVERIFY(form1->Picture1->surface().Image() == original);
            QVERIFY(form1->Picture2->surface().Image() == processed);
            // The surface measures in the picture's own pixels: 30 at every zoom, though at 64x
            // the photo would be 1920 screen pixels wide.
            QCOMPARE(form1->Picture1->surface().ScaleWidth(), 30.0f);
            QCOMPARE(form1->Picture1->surface().Point(29, 19), variedColour(29, 19));
            form1->Picture1->grab(); // paints at that zoom
            // The run and the save are repeated at this zoom, so that a result computed or written
            // from the zoomed view would differ from the reference.
            QTest::mouseClick(form1->Command1, Qt::LeftButton);
            QTest::mouseClick(form1->Command7, Qt::LeftButton);
            QFile f(program->path(QStringLiteral("~~deneme.bmp")));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), atOne);
        }
        QCOMPARE(program->windows.workspace().renk(29, 19), variedColour(29, 19));
    }

    void everyControlIsInViewOnClassroomScreens_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1366 x 768") << QSize(1366, 768);
        QTest::newRow("1024 x 768") << QSize(1024, 768);
    }

    // Imports the largest picture used here, 501 x 501, on a small screen and asks two things of
    // each listed control: that it lies wholly in the visible part of the window, and that neither
    // photo covers it.
    void everyControlIsInViewOnClassroomScreens()
    {
        QFETCH(QSize, screen);
        windowOnAScreenOf(form1, screen);
        QVERIFY(program->importPicture(makePicture(501, 501, variedColour)));
        // The photos took the fit: the window needs no scrolling.
        QCOMPARE(form1->zoomChoice(), kFitZoom);
        auto *scroll = form1->findChild<QScrollArea *>();
        QVERIFY(scroll);
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        const QRect view = scroll->viewport()->rect();
        const QRect photos = QRect(form1->Picture1->geometry()).united(form1->Picture2->geometry());
        QWidget *const controls[] = {form1->Option1,  form1->Option2,  form1->Option3,  form1->Option4,  form1->Option5,
                                     form1->Option6,  form1->Option7,  form1->Option8,  form1->Option9,  form1->HScroll1,
                                     form1->HScroll2, form1->HScroll3, form1->HScroll4, form1->Text1,    form1->Text2,
                                     form1->Text3,    form1->Text4,    form1->Command1, form1->Command2, form1->Command3,
                                     form1->Command4, form1->Command5, form1->Command6, form1->Command7, form1->Command8};
        for (QWidget *control : controls) {
            // Measured in the scroll area's viewport, which is what the user sees; a control's own
            // geometry is relative to its parent, and some may sit inside a frame.
            const QRect place(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
            QVERIFY2(view.contains(place), qPrintable(control->objectName()));
            // Measured again in the canvas that holds the photos, since their geometry is given
            // there; rectangles from two different parents could not be compared.
            const QRect onCanvas(control->mapTo(form1->Picture1->parentWidget(), QPoint(0, 0)), control->size());
            QVERIFY2(!onCanvas.intersects(photos), qPrintable(control->objectName()));
        }
        // A click on the last control still works.
        QTest::mouseClick(form1->Option8, Qt::LeftButton);
        QVERIFY(form1->Option8->isChecked());
        // The other windows fit such a screen too.
        for (QWidget *window :
             std::initializer_list<QWidget *>{&program->windows.form3(), &program->windows.form4(), &program->windows.zuadres()})
            QVERIFY2(window->frameGeometry().width() <= screen.width() && window->geometry().bottom() < screen.height(),
                     qPrintable(window->objectName()));
    }

    // Four screens, five pictures and three panel states, 60 rows in all. The order of opening the
    // panel and importing is a case of its own, because both change the room for the photos.
    void theWindowStandsWhereItsLayoutSays_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("panel"); // 0 closed, 1 open at the pick, 2 opened after it
        const std::pair<const char *, QSize> screens[] = {
            {"1024 x 768", {1024, 768}}, {"1280 x 720", {1280, 720}}, {"1366 x 768", {1366, 768}}, {"1920 x 1080", {1920, 1080}}};
        const std::pair<const char *, QSize> pictures[] = {
            {"tiny", {3, 2}}, {"300 x 200", {300, 200}}, {"tall", {100, 500}}, {"wide", {500, 100}}, {"largest", {501, 501}}};
        const char *panels[] = {"panel closed", "panel open", "panel opened after"};
        for (const auto &[screenName, screen] : screens)
            for (const auto &[pictureName, picture] : pictures)
                for (int panel = 0; panel < 3; ++panel)
                    QTest::addRow("%s, %s, %s", screenName, pictureName, panels[panel]) << screen << picture << panel;
    }

    // Reads from the window the inputs of the layout, lets layOutPhotos work out the places again
    // and compares them with where the widgets really are. A change to the layout function thus
    // moves both sides, while a widget the window places otherwise is caught.
    void theWindowStandsWhereItsLayoutSays()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, picture);
        QFETCH(int, panel);
        windowOnAScreenOf(form1, screen);
        if (panel == 1)
            QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        QVERIFY(program->importPicture(makePicture(picture.width(), picture.height(), variedColour)));
        if (panel == 2)
            QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        // Lets pending resize and layout events be handled before any size is read.
        QCoreApplication::processEvents();

        // What the layout makes of the window's sizes now.
        auto *scroll = form1->findChild<QScrollArea *>();
        QVERIFY(!scroll->horizontalScrollBar()->isVisible() && !scroll->verticalScrollBar()->isVisible());
        // Starts from the design's fixed sizes; the fields that depend on screen, picture or panel
        // are then replaced one by one.
        PhotoLayoutSizes sizes = PhotoLayoutSizes::design();
        sizes.viewport = scroll->viewport()->size();
        sizes.scrollBarExtent = form1->photosHorizontal->sizeHint().height();
        sizes.original = picture;
        // The import gives the processed photo the original's outer size.
        sizes.processed = QSize(int(form1->Picture2->surface().ScaleWidth()), int(form1->Picture2->surface().ScaleHeight()));
        // The original's border of 2 on each side is part of its outer size, so a 300 x 200
        // picture gives a processed photo of 304 x 204.
        QCOMPARE(sizes.processed, picture + QSize(4, 4));
        sizes.zoomChoice = form1->zoomChoice();
        sizes.sidePanelShown = panel != 0;
        const PhotoLayout layout = layOutPhotos(sizes);

        QCOMPARE(form1->shownZoom(), layout.zoom);
        QCOMPARE(form1->Picture2->zoom(), layout.zoom);
        QCOMPARE(form1->Label1->geometry(), sizes.originalLabel);
        QCOMPARE(form1->Picture1->geometry(), layout.originalBox);
        QCOMPARE(form1->Label2->geometry(), layout.processedLabel);
        QCOMPARE(form1->Picture2->geometry(), layout.processedBox);
        QWidget *canvas = form1->Picture1->parentWidget();
        // Asked relative to the canvas, so the answer tells whether the bar itself is hidden,
        // whatever the state of the windows above it.
        QCOMPARE(form1->photosHorizontal->isVisibleTo(canvas), layout.horizontal.shown);
        QCOMPARE(form1->photosVertical->isVisibleTo(canvas), layout.vertical.shown);
        // A hidden bar may keep an old place, so its geometry is compared when it is shown; the
        // maxima below are compared in either case.
        if (layout.horizontal.shown)
            QCOMPARE(form1->photosHorizontal->geometry(), layout.horizontal.geometry);
        if (layout.vertical.shown)
            QCOMPARE(form1->photosVertical->geometry(), layout.vertical.geometry);
        QCOMPARE(form1->photosHorizontal->maximum(), layout.horizontal.maximum);
        QCOMPARE(form1->photosVertical->maximum(), layout.vertical.maximum);
        // The controls below at their design places, moved down together.
        QCOMPARE(form1->Command5->pos(), QPoint(152, 408 + layout.controlsDown));
        QCOMPARE(form1->Command1->pos(), QPoint(608, 478 + layout.controlsDown));
        QCOMPARE(form1->Frame2->pos(), QPoint(56, 453 + layout.controlsDown));
        QCOMPARE(form1->sidePanel->isVisibleTo(canvas), sizes.sidePanelShown);
        if (sizes.sidePanelShown)
            QCOMPARE(form1->sidePanel->geometry(), layout.sidePanel);
        QCOMPARE(canvas->size(), layout.canvas);
    }

    void thePanelOpenedOrClosedGivesTheZoomAPickWouldTake_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("picture");
        const std::pair<const char *, QSize> screens[] = {{"1024 x 768", {1024, 768}},
                                                          {"1366 x 768", {1366, 768}},
                                                          {"1280 x 1024", {1280, 1024}},
                                                          {"1600 x 900", {1600, 900}},
                                                          {"1920 x 1080", {1920, 1080}}};
        const std::pair<const char *, QSize> pictures[] = {{"300 x 200", {300, 200}}, {"largest", {501, 501}}};
        for (const auto &[screenName, screen] : screens)
            for (const auto &[pictureName, picture] : pictures)
                QTest::addRow("%s, %s", screenName, pictureName) << screen << picture;
    }

    // Toggles the side panel around an imported picture and expects the zoom that a fresh pick
    // would get in the room then left. This holds until a zoom is chosen by setZoomChoice; after
    // that the panel must leave it alone.
    void thePanelOpenedOrClosedGivesTheZoomAPickWouldTake()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, picture);
        windowOnAScreenOf(form1, screen);
        auto *scroll = form1->findChild<QScrollArea *>();
        // The zoom a picture picked with the panel open or closed is shown at.
        const auto pickedZoom = [&](bool panel) {
            // The room is read anew at each call, from the viewport as it is now and the panel
            // state passed in, not the one on screen.
            const QSize room = photoRoom(scroll->viewport()->size(), form1->photosHorizontal->sizeHint().height(), panel);
            // An empty result means that no other zoom is called for, so the 1.0 passed in stays.
            return zoomForPicture(1.0, false, picture, room).value_or(1.0);
        };
        // Imported with the panel open, then the panel closed, opened and closed again.
        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        QVERIFY(program->importPicture(makePicture(picture.width(), picture.height(), variedColour)));
        QCOMPARE(form1->zoomChoice(), pickedZoom(true));
        // The panel is open at this point, so the first click closes it; the values are the state
        // expected after each click.
        for (const bool panel : {false, true, false}) {
            QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
            QCOMPARE(form1->sidePanel->isVisible(), panel);
            QCOMPARE(form1->zoomChoice(), pickedZoom(panel));
        }
        // A zoom the user chose stays, the panel opened or closed.
        form1->setZoomChoice(kFitZoom);
        // The loop above ended with the panel closed, so here the first click opens it.
        for (const bool panel : {true, false}) {
            QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
            QCOMPARE(form1->sidePanel->isVisible(), panel);
            QCOMPARE(form1->zoomChoice(), kFitZoom);
        }
    }

    void beforeAndAfterShareTheProcessedPhotosBox_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("1:1") << 1.0;
        QTest::newRow("4x") << 4.0;
    }

    // Takes one processed picture through split, difference and back to side by side, comparing
    // grabbed paintings with the two surfaces. The later parts rely on the earlier ones: the split
    // of 30 is where the drag starts, and the pin set by the click is released before the
    // difference is read.
    void beforeAndAfterShareTheProcessedPhotosBox()
    {
        QFETCH(double, zoom);
        QVERIFY(program->importPicture(makePicture(60, 40, variedColour)));
        form1->Option2->setChecked(true); // Negatif: every pixel differs
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        form1->setZoomChoice(zoom);
        // Taken after the zoom is set, since the zoom changes the box; comparing alone must not.
        const QRect designed = form1->Picture2->geometry();
        const core::Picture original = form1->Picture1->surface().Image();
        const core::Picture processed = form1->Picture2->surface().Image();

        // Split: the original left of the line, the processed photo right of it.
        form1->compareBox->setCurrentIndex(form1->compareBox->findData(int(PictureBox::Comparison::Split)));
        // QComboBox sends activated when a user picks an item, not from setCurrentIndex, so the
        // signal is sent by hand.
        emit form1->compareBox->activated(form1->compareBox->currentIndex());
        QCOMPARE(form1->Picture2->comparison(), PictureBox::Comparison::Split);
        QVERIFY(form1->splitSlider->isVisible());
        // The slider counts in hundredths of the width: 30 is a split of 0.3.
        form1->splitSlider->setValue(30);
        QCOMPARE(form1->Picture2->split(), 0.3);
        QCOMPARE(form1->Picture2->geometry(), designed); // the box stays where it was
        const auto shownAt = [&](const QImage &drawn, QPoint pixel) {
            return drawn.pixel(QPoint(int(pixel.x() * zoom + zoom / 2), int(pixel.y() * zoom + zoom / 2)));
        };
        {
            // Converted to RGB32 so that the colours read back are opaque and compare equal to
            // plain QRgb values.
            const QImage drawn = form1->Picture2->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const int line = form1->Picture2->splitColumn();
            for (const QPoint pixel : {QPoint(2, 20), QPoint(10, 30), QPoint(40, 25), QPoint(55, 35)}) {
                const int column = int(pixel.x() * zoom + zoom / 2);
                // Near the line the painting may show the line itself instead of a photo, so
                // sample points within 6 columns of it are left out.
                if (std::abs(column - line) <= 6)
                    continue;
                const core::Picture &expected = column < line ? original : processed;
                QCOMPARE(shownAt(drawn, pixel), expected.pixel(toPoint(pixel)));
            }
        }
        // The line dragged by the mouse moves the slider; a click beside it still pins.
        const QPoint grip(form1->Picture2->splitColumn(), form1->Picture2->height() / 2);
        QTest::mousePress(form1->Picture2, Qt::LeftButton, {}, grip);
        // A quarter of the width is 25 hundredths, so the slider should go from 30 to 55; the
        // check allows 2 either way for positions rounded to whole screen pixels.
        QTest::mouseMove(form1->Picture2, grip + QPoint(form1->Picture2->width() / 4, 0));
        QTest::mouseRelease(form1->Picture2, Qt::LeftButton, {}, grip + QPoint(form1->Picture2->width() / 4, 0));
        QVERIFY2(std::abs(form1->splitSlider->value() - 55) <= 2, qPrintable(QString::number(form1->splitSlider->value())));
        // The drag began with a press on the photo, yet it must not count as a click that pins.
        QVERIFY(!form1->lesson().pinnedPixel());
        QTest::mouseClick(form1->Picture2, Qt::LeftButton, {}, QPoint(int(3 * zoom), int(3 * zoom)));
        QCOMPARE(form1->lesson().pinnedPixel(), std::optional<QPoint>(QPoint(3, 3)));

        // Difference: each channel |after − before|; the surfaces are as they were.
        form1->compareBox->setCurrentIndex(form1->compareBox->findData(int(PictureBox::Comparison::Difference)));
        emit form1->compareBox->activated(form1->compareBox->currentIndex());
        QVERIFY(!form1->splitSlider->isVisible());
        // The pin set above is released first, so that its mark is not in the painting compared
        // below.
        form1->lesson().releasePin();
        {
            const QImage drawn = form1->Picture2->grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (const QPoint pixel : {QPoint(2, 20), QPoint(40, 25), QPoint(55, 35)}) {
                const QRgb a = original.pixel(toPoint(pixel)), b = processed.pixel(toPoint(pixel));
                // The sign is dropped in each channel: 40 before and 215 after shows 175, and so
                // does 215 before and 40 after.
                QCOMPARE(shownAt(drawn, pixel),
                         qRgb(std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))));
            }
        }
        QVERIFY(form1->Picture2->surface().Image() == processed);
        QVERIFY(form1->Picture1->surface().Image() == original);
        // Worked out once for its pictures, however often it is painted; a
        // pixel drawn into either (as a run draws, without a word to the box)
        // is in the next paint.
        {
            PictureBox &box = *form1->Picture2;
            // The counter is compared with its value from here on, not with a fixed number, as
            // earlier paints may have added to it.
            const int worked = box.differenceComputations();
            QVERIFY(worked >= 1);
            for (int n = 0; n < 3; ++n)
                box.grab();
            QCOMPARE(box.differenceComputations(), worked);
            // Both pictures are tried because a change in either makes the stored difference
            // stale. After the second round both hold the same colour at (10, 30), so the
            // difference there is black.
            for (PictureBox *drawnInto : {form1->Picture2, form1->Picture1}) {
                const int before = box.differenceComputations();
                drawnInto->surface().PSet(10, 30, packColour(1, 2, 3));
                const QImage drawn = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
                // The new work is done in the paint that follows the drawing, and just once; the
                // further grab below must find it stored.
                QCOMPARE(box.differenceComputations(), before + 1);
                // Read from the surfaces again: the copies taken at the start do not have the new
                // pixel.
                const QRgb a = form1->Picture1->surface().Image().pixel(10, 30), b = form1->Picture2->surface().Image().pixel(10, 30);
                QCOMPARE(shownAt(drawn, QPoint(10, 30)),
                         qRgb(std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))));
                box.grab();
                QCOMPARE(box.differenceComputations(), before + 1);
            }
        }
        // Side by side again: as designed.
        form1->compareBox->setCurrentIndex(0);
        emit form1->compareBox->activated(0);
        QCOMPARE(form1->Picture2->comparison(), PictureBox::Comparison::None);
        const QImage drawn = form1->Picture2->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The copy from before the drawing still serves here, as the drawing touched (10, 30) and
        // not (2, 20).
        QCOMPARE(shownAt(drawn, QPoint(2, 20)), processed.pixel(2, 20));
    }

    // The opposite of the small screens: with room to spare the largest picture stays at 1:1 when
    // picked, but a chosen fit enlarges it past its own size.
    void aProjectorsScreenIsUsed()
    {
        windowOnAScreenOf(form1, QSize(1920, 1080));
        QVERIFY(program->importPicture(makePicture(501, 501, variedColour)));
        QCOMPARE(form1->zoomChoice(), 1.0); // it fits at 1:1 ...
        form1->setZoomChoice(kFitZoom);
        QVERIFY2(form1->shownZoom() > 1.0, qPrintable(QString::number(form1->shownZoom()))); // ... and fitted, grows
        const int used = form1->Picture2->geometry().right();
        // In whole numbers 1920 * 2 / 3 is 1280, so the processed photo's right edge must lie
        // beyond column 1280.
        QVERIFY2(used > 1920 * 2 / 3, qPrintable(QString::number(used)));
    }
};

// Supplies main with a QApplication and runs the private slots in the order they are declared. The
// moc file is included after it because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_MAIN(Zoom)
#include "zoom_test.moc"
