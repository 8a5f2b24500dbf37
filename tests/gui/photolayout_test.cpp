// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// Where the main window puts its photos, worked out from sizes alone: on
// the screens classrooms have, with pictures of every shape, the zoom a
// picked picture gets shows it whole, nothing covers anything, and the
// whole window is in view, the lesson panel open or closed.

#include "ui/classic.h"
#include "ui/photolayout.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Under the program's look the title bar, the status bar and the pixel
// panel take 97 pixels of a maximized window's height; the canvas has the rest.
QSize viewportOn(QSize screen)
{
    return screen - QSize(0, 97);
}

// The photos' scroll bars: the program's look draws them 14 pixels thick,
// desktop styles up to 17.
constexpr int kScrollBarExtents[] = {14, 17};

// The processed photo before any import: its design size. The import
// gives it the original photo's outer size, border and all.
constexpr QSize kDesignProcessedPhoto(225, 153);
QSize processedAfterImport(QSize picture)
{
    return picture + QSize(4, 4);
}

QSize atZoom(QSize size, double zoom)
{
    return QSize(int(std::lround(size.width() * zoom)), int(std::lround(size.height() * zoom)));
}

QString text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What the window shows, one rectangle each, and where they meet when they do.
struct Shown
{
    const char *name;
    QRect place;
};

std::vector<Shown> everythingShown(const PhotoLayoutSizes &sizes, const PhotoLayout &layout)
{
    std::vector<Shown> shown = {{"Label1", sizes.originalLabel},
                                {"Label2", layout.processedLabel},
                                {"Picture1", layout.originalBox},
                                {"Picture2", layout.processedBox},
                                {"controls below the photos", sizes.belowPhotos.translated(0, layout.controlsDown)}};
    if (layout.horizontal.shown)
        shown.push_back({"photosHorizontal", layout.horizontal.geometry});
    if (layout.vertical.shown)
        shown.push_back({"photosVertical", layout.vertical.geometry});
    if (sizes.sidePanelShown)
        shown.push_back({"sidePanel", layout.sidePanel});
    return shown;
}

QStringList overlaps(const PhotoLayoutSizes &sizes, const PhotoLayout &layout)
{
    const std::vector<Shown> shown = everythingShown(sizes, layout);
    QStringList found;
    for (std::size_t a = 0; a < shown.size(); ++a)
        for (std::size_t b = a + 1; b < shown.size(); ++b)
            if (shown[a].place.intersects(shown[b].place))
                found << QStringLiteral("%1 (%2) over %3 (%4)")
                             .arg(QLatin1String(shown[a].name), text(shown[a].place), QLatin1String(shown[b].name), text(shown[b].place));
    return found;
}

} // namespace

class PhotoLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void theZoomOfAPickedPicture_data()
    {
        QTest::addColumn<double>("choice");
        QTest::addColumn<bool>("fittedForRoom");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<double>("after"); // -1: the choice stays
        // The room is 300 x 200; the original photo's border takes 2 a side.
        QTest::newRow("1:1, fits") << 1.0 << false << QSize(296, 196) << -1.0;
        QTest::newRow("1:1, a pixel too wide") << 1.0 << false << QSize(297, 100) << kFitZoom;
        QTest::newRow("1:1, a pixel too tall") << 1.0 << false << QSize(100, 197) << kFitZoom;
        QTest::newRow("1:1, far too large") << 1.0 << false << QSize(501, 501) << kFitZoom;
        QTest::newRow("fitted for the room, the next fits") << kFitZoom << true << QSize(40, 30) << 1.0;
        QTest::newRow("fitted for the room, the next is too large too") << kFitZoom << true << QSize(500, 60) << -1.0;
        QTest::newRow("the user's fit stays") << kFitZoom << false << QSize(40, 30) << -1.0;
        QTest::newRow("the user's 4x stays, too large") << 4.0 << false << QSize(501, 501) << -1.0;
        QTest::newRow("the user's 2x stays") << 2.0 << true << QSize(40, 30) << -1.0;
    }

    void theZoomOfAPickedPicture()
    {
        QFETCH(double, choice);
        QFETCH(bool, fittedForRoom);
        QFETCH(QSize, picture);
        QFETCH(double, after);
        const std::optional<double> zoom = zoomForPicture(choice, fittedForRoom, picture, QSize(300, 200));
        QCOMPARE(zoom.has_value(), after != -1.0);
        if (zoom)
            QCOMPARE(*zoom, after);
    }

    void theLessonPanelIsWiderOnWideWindows()
    {
        QCOMPARE(sidePanelWidth(1024), 300);
        QCOMPARE(sidePanelWidth(1199), 300);
        QCOMPARE(sidePanelWidth(1200), 360);
        QCOMPARE(sidePanelWidth(2560), 360);
        // The panel takes its room from the photos.
        for (const QSize screen : {QSize(1024, 768), QSize(1920, 1080)})
            QVERIFY(photoRoom(viewportOn(screen), 14, true).width() < photoRoom(viewportOn(screen), 14, false).width());
    }

    void onClassroomScreensAPickedPictureIsWholeAndEverythingInView_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("picture");
        const std::pair<const char *, QSize> screens[] = {{"1024 x 768", {1024, 768}},   {"1280 x 720 projector", {1280, 720}},
                                                          {"1280 x 800", {1280, 800}},   {"1366 x 768", {1366, 768}},
                                                          {"1440 x 900", {1440, 900}},   {"1600 x 900", {1600, 900}},
                                                          {"1920 x 1080", {1920, 1080}}, {"2560 x 1440", {2560, 1440}}};
        // 501 x 501 is the largest a picture is loaded at.
        const std::pair<const char *, QSize> pictures[] = {{"1 x 1", {1, 1}},         {"tiny", {3, 2}},
                                                           {"40 x 30", {40, 30}},     {"300 x 200", {300, 200}},
                                                           {"500 x 500", {500, 500}}, {"tall", {100, 500}},
                                                           {"wide", {500, 100}},      {"a band", {500, 60}},
                                                           {"largest", {501, 501}},   {"800 x 300 as loaded", {501, 187}}};
        for (const auto &[screenName, screen] : screens)
            for (const auto &[pictureName, picture] : pictures)
                QTest::addRow("%s, %s", screenName, pictureName) << screen << picture;
    }

    void onClassroomScreensAPickedPictureIsWholeAndEverythingInView()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, picture);
        const QSize viewport = viewportOn(screen);
        for (const int extent : kScrollBarExtents)
            for (const bool imported : {false, true})
                for (const bool panelAtPick : {false, true})
                    for (const bool panelShown : {false, true}) {
                        const QString where = QStringLiteral("bar %1%2, panel %3 at the pick, %4 now")
                                                  .arg(QString::number(extent), QLatin1String(imported ? ", imported" : ""),
                                                       QLatin1String(panelAtPick ? "open" : "closed"),
                                                       QLatin1String(panelShown ? "open" : "closed"));
                        // Picked at 1:1, the window's zoom at start.
                        const QSize room = photoRoom(viewport, extent, panelAtPick);
                        const bool fits = picture.width() + 4 <= room.width() && picture.height() + 4 <= room.height();
                        const std::optional<double> chosen = zoomForPicture(1.0, false, picture, room);
                        QVERIFY2(fits ? !chosen : chosen == kFitZoom, qPrintable(where));

                        PhotoLayoutSizes sizes = PhotoLayoutSizes::design();
                        sizes.viewport = viewport;
                        sizes.scrollBarExtent = extent;
                        sizes.original = picture;
                        sizes.processed = imported ? processedAfterImport(picture) : kDesignProcessedPhoto;
                        sizes.zoomChoice = chosen.value_or(1.0);
                        sizes.sidePanelShown = panelShown;
                        const PhotoLayout layout = layOutPhotos(sizes);

                        // The picture whole: at 1:1 when it fits, else fitted to the room.
                        if (panelShown == panelAtPick) {
                            QVERIFY2(!layout.horizontal.shown && !layout.vertical.shown, qPrintable(where));
                            QCOMPARE(layout.originalShown, fits ? picture : atZoom(picture, layout.zoom));
                            QCOMPARE(layout.processedShown, atZoom(sizes.processed, layout.zoom));
                        }
                        if (fits)
                            QCOMPARE(layout.zoom, 1.0);
                        QVERIFY2(layout.originalShown.width() <= layout.room.width()
                                     && layout.originalShown.height() <= layout.room.height(),
                                 qPrintable(where));
                        QCOMPARE(layout.originalBox.size(), layout.originalShown + QSize(4, 4));

                        // Nothing covers anything; the window needs no scrolling.
                        const QStringList covered = overlaps(sizes, layout);
                        QVERIFY2(covered.isEmpty(), qPrintable(where + QStringLiteral(": ") + covered.join(u"; ")));
                        QVERIFY2(QRect(QPoint(0, 0), viewport).contains(QRect(QPoint(0, 0), layout.canvas)),
                                 qPrintable(where + QStringLiteral(": canvas ") + text(QRect(QPoint(), layout.canvas))));
                        if (panelShown) {
                            QVERIFY2(QRect(QPoint(0, 0), viewport).contains(layout.sidePanel),
                                     qPrintable(where + QStringLiteral(": panel ") + text(layout.sidePanel)));
                            // At least as wide as the photos leave it, and out to the window's right margin.
                            QVERIFY2(layout.sidePanel.width() >= sidePanelWidth(viewport.width()), qPrintable(where));
                            QCOMPARE(layout.sidePanel.right(), std::max(viewport.width() - px(120) - 1,
                                                                        layout.sidePanel.left() + sidePanelWidth(viewport.width()) - 1));
                        }
                    }
    }

    void atAnyZoomNothingIsCoveredAndTheScrollBarsReachThePicture_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("panelShown");
        QTest::newRow("1024 x 768, largest") << QSize(1024, 768) << QSize(501, 501) << false;
        QTest::newRow("1024 x 768, largest, panel") << QSize(1024, 768) << QSize(501, 501) << true;
        QTest::newRow("1366 x 768, tall, panel") << QSize(1366, 768) << QSize(100, 500) << true;
        QTest::newRow("1280 x 720, wide") << QSize(1280, 720) << QSize(500, 100) << false;
        QTest::newRow("1920 x 1080, 40 x 30, panel") << QSize(1920, 1080) << QSize(40, 30) << true;
        QTest::newRow("2560 x 1440, largest") << QSize(2560, 1440) << QSize(501, 501) << false;
        QTest::newRow("1600 x 900, tiny") << QSize(1600, 900) << QSize(3, 2) << false;
        QTest::newRow("1024 x 768, 480 x 360") << QSize(1024, 768) << QSize(480, 360) << false;
        QTest::newRow("1366 x 768, 480 x 360, panel") << QSize(1366, 768) << QSize(480, 360) << true;
    }

    void atAnyZoomNothingIsCoveredAndTheScrollBarsReachThePicture()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, picture);
        QFETCH(bool, panelShown);
        for (const double zoom : {kFitZoom, 1.0, 2.0, 4.0, 8.0, 16.0, 32.0, 64.0})
            for (const QPoint scrolled : {QPoint(0, 0), QPoint(37, 23), QPoint(1 << 20, 1 << 20)}) {
                const QString where = QStringLiteral("zoom %1, scrolled to %2, %3").arg(zoom).arg(scrolled.x()).arg(scrolled.y());
                PhotoLayoutSizes sizes = PhotoLayoutSizes::design();
                sizes.viewport = viewportOn(screen);
                sizes.scrollBarExtent = 14;
                sizes.original = picture;
                sizes.processed = processedAfterImport(picture);
                sizes.zoomChoice = zoom;
                sizes.scrollOffset = scrolled;
                sizes.sidePanelShown = panelShown;
                const PhotoLayout layout = layOutPhotos(sizes);
                const QStringList covered = overlaps(sizes, layout);
                QVERIFY2(covered.isEmpty(), qPrintable(where + QStringLiteral(": ") + covered.join(u"; ")));

                // Each photo within the room at the one zoom; the bars reach
                // the rest of the larger (the processed one, its box as large
                // as the original's with the border), and no further.
                const QSize zoomed = atZoom(sizes.processed, layout.zoom);
                QCOMPARE(layout.originalShown, atZoom(picture, layout.zoom).boundedTo(layout.room));
                QCOMPARE(layout.processedShown, zoomed.boundedTo(layout.room));
                QCOMPARE(layout.horizontal.maximum, zoomed.width() - layout.processedShown.width());
                QCOMPARE(layout.vertical.maximum, zoomed.height() - layout.processedShown.height());
                QCOMPARE(layout.horizontal.shown, layout.horizontal.maximum > 0);
                QCOMPARE(layout.vertical.shown, layout.vertical.maximum > 0);
                QCOMPARE(layout.horizontal.pageStep, layout.processedShown.width());
                QCOMPARE(layout.scrollOffset,
                         QPoint(std::min(scrolled.x(), layout.horizontal.maximum), std::min(scrolled.y(), layout.vertical.maximum)));
                // The processed photo and its caption stand at their design
                // place (6600 twips) while the original leaves room, else the
                // gap of 240 twips right of it.
                QCOMPARE(layout.processedLabel.left(), layout.processedBox.left());
                QCOMPARE(layout.processedBox.left(), std::max(440, layout.originalBox.right() + 1 + 16));
                // The controls stay at their design place ("Değiştir" at 6120
                // twips) while the photos and their bar end 120 twips above
                // it, and move down only as far as that gap needs.
                const int photosEnd = std::max({layout.originalBox.bottom(), layout.processedBox.bottom(),
                                                layout.horizontal.shown ? layout.horizontal.geometry.bottom() : 0})
                                      + 1;
                const int controlsTop = sizes.belowPhotos.top() + layout.controlsDown;
                if (layout.controlsDown > 0)
                    QCOMPARE(controlsTop - photosEnd, 8);
                else
                    QVERIFY2(controlsTop - photosEnd >= 8, qPrintable(where));
                if (zoom != kFitZoom)
                    QCOMPARE(layout.zoom, zoom);
                // However far it is zoomed, the photos' own bars scroll it:
                // the window itself needs no scrolling.
                QVERIFY2(QRect(QPoint(0, 0), sizes.viewport).contains(QRect(QPoint(0, 0), layout.canvas)),
                         qPrintable(where + QStringLiteral(": canvas ") + text(QRect(QPoint(), layout.canvas))));
            }
    }
    // A pin opens the panel while the pointer is on a photo: the photos
    // keep their zoom, their places and the place of the controls under
    // them, and the panel covers none of it, nor needs the window scrolled.
    void aPinOpensThePanelWhereNothingMoves_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("picture");
        for (const QSize screen :
             {QSize(1024, 768), QSize(1280, 720), QSize(1366, 768), QSize(1600, 900), QSize(1920, 1080), QSize(2560, 1440)})
            for (const QSize picture :
                 {QSize(3, 2), QSize(160, 120), QSize(400, 300), QSize(501, 501), QSize(500, 100), QSize(100, 500), QSize(1200, 900)})
                QTest::addRow("%dx%d, %dx%d", screen.width(), screen.height(), picture.width(), picture.height()) << screen << picture;
    }
    void aPinOpensThePanelWhereNothingMoves()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, picture);
        for (const int bar : kScrollBarExtents)
            for (const double zoom : {kFitZoom, 1.0, 4.0})
                for (const QPoint scrolled : {QPoint(0, 0), QPoint(1 << 20, 1 << 20)}) {
                    const QString where = QStringLiteral("bar %1, zoom %2, scrolled to %3").arg(bar).arg(zoom).arg(scrolled.x());
                    PhotoLayoutSizes sizes = PhotoLayoutSizes::design();
                    sizes.viewport = viewportOn(screen);
                    sizes.scrollBarExtent = bar;
                    sizes.original = picture;
                    sizes.processed = processedAfterImport(picture);
                    sizes.zoomChoice = zoom;
                    sizes.scrollOffset = scrolled;
                    const PhotoLayout before = layOutPhotos(sizes);
                    sizes.sidePanelShown = true;
                    sizes.kept = PhotoLayoutSizes::Kept{before.room, before.zoom, before.horizontal.shown};
                    sizes.scrollOffset = before.scrollOffset;
                    const PhotoLayout after = layOutPhotos(sizes);

                    QCOMPARE(after.zoom, before.zoom);
                    QCOMPARE(after.controlsDown, before.controlsDown);
                    QCOMPARE(after.originalBox.topLeft(), before.originalBox.topLeft());
                    QCOMPARE(after.processedBox.topLeft(), before.processedBox.topLeft());
                    QCOMPARE(after.processedLabel, before.processedLabel);
                    QCOMPARE(after.originalShown.width(), before.originalShown.width());
                    QCOMPARE(after.scrollOffset, before.scrollOffset);
                    // Only the processed photo may show less across, and both
                    // less down only by the bar across that this brings.
                    QVERIFY2(after.processedShown.width() <= before.processedShown.width(), qPrintable(where));
                    if (after.originalShown.height() != before.originalShown.height()) {
                        QVERIFY2(after.horizontal.shown && !before.horizontal.shown, qPrintable(where));
                        QCOMPARE(after.originalShown.height(), before.originalShown.height() - 2 - bar);
                    }
                    const QStringList covered = overlaps(sizes, after);
                    QVERIFY2(covered.isEmpty(), qPrintable(where + QStringLiteral(": ") + covered.join(u"; ")));
                    QVERIFY2(after.sidePanel.width() >= sidePanelWidth(sizes.viewport.width()), qPrintable(where + text(after.sidePanel)));
                    QVERIFY2(QRect(QPoint(0, 0), sizes.viewport).contains(QRect(QPoint(0, 0), after.canvas)),
                             qPrintable(where + QStringLiteral(": canvas ") + text(QRect(QPoint(), after.canvas))));
                    // The bars still reach every pixel of the processed photo, cut or not.
                    const QSize zoomed = atZoom(sizes.processed, after.zoom);
                    QVERIFY2(after.horizontal.maximum >= zoomed.width() - after.processedShown.width(), qPrintable(where));
                    QVERIFY2(after.vertical.maximum >= zoomed.height() - after.processedShown.height(), qPrintable(where));
                    QCOMPARE(after.horizontal.shown, after.horizontal.maximum > 0);
                }
    }
};

QTEST_MAIN(PhotoLayoutTest)
#include "photolayout_test.moc"
