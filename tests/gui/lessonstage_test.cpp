// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The lesson panel as a teacher drives it at a classroom board and on a
// school projector: large print, details, erosion in slow motion, the
// laboratory and the tabs one after another, the window resized between,
// with no endless layout and no faults in what the lens says.

#include "guitest.h"

#include "../fixtures.h"
#include "effects/laboratory.h"
#include "ui/filelists.h"
#include "ui/histogrampanel.h"
#include "ui/language.h"
#include "ui/fileselectionwindow.h"
#include "ui/laboratorypanel.h"
#include "ui/lenspanel.h"
#include "ui/lesson.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"
#include "ui/practicepanel.h"
#include "ui/slowmotion.h"

#include <QDialog>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QRandomGenerator>
#include <QElapsedTimer>
#include <QAbstractSpinBox>
#include <QWheelEvent>
#include <functional>

Q_DECLARE_METATYPE(PracticeLevel)

namespace {

// Counts the layout passes of the lesson panel's widgets while it lives: a
// layout that never settles asks for passes without end.
class LayoutPasses : public QObject
{
public:
    explicit LayoutPasses(QWidget *top)
    {
        for (QWidget *widget : top->findChildren<QWidget *>())
            widget->installEventFilter(this);
        top->installEventFilter(this);
    }
    int resizes = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            ++resizes;
        return false;
    }
};

} // namespace

class LessonStage : public WindowTest
{
    Q_OBJECT

private:
    LensPanel &lens() { return *form1->lesson().lensPanel(); }
    SlowMotionBar &slowBar() { return *form1->lesson().slowMotionBar(); }
    LaboratoryPanel &laboratory() { return *form1->laboratoryPanel(); }

    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // A click on inner pixel `at` of a photo, at the zoom it is shown at.
    void clickPixel(PictureBox *photo, QPoint at)
    {
        const double zoom = photo->zoom();
        const QPoint where = photo->innerOrigin() - photo->scrollOffset()
                             + QPoint(int(at.x() * zoom + zoom / 2), int(at.y() * zoom + zoom / 2));
        QTest::mouseClick(photo, Qt::LeftButton, {}, where);
    }

    // A click on the lesson panel's tab of `page`.
    void clickTab(QWidget *page)
    {
        QTabBar *bar = form1->sidePanel->tabBar();
        const int index = form1->sidePanel->indexOf(page);
        QVERIFY(index >= 0);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    // A sample picture the build drew, picked and imported by the file window.
    void importSample(const QString &name)
    {
        QTest::mouseClick(form1->Command5, Qt::LeftButton);
        QVERIFY(clickFileIn(windows().form3(), samplePicturesFolder(QCoreApplication::applicationDirPath()), name));
        QTest::mouseClick(windows().form3().Command1, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(form1));
        QVERIFY(windows().workspace().genislik > 0);
    }

private slots:
    // Where the window shows the photos' corners, their captions and the
    // controls under them: what the pointer may stand on. (The processed
    // photo may show less on its right, and both less at the bottom, to
    // give the panel and the bar across them room.)
    QList<QRect> placesOnScreen()
    {
        QList<QRect> places;
        for (QWidget *widget : std::initializer_list<QWidget *>{form1->Picture1, form1->Picture2})
            places << QRect(widget->mapTo(form1, QPoint(0, 0)), QSize(1, 1));
        for (QWidget *widget : std::initializer_list<QWidget *>{form1->Label2, form1->Command5, form1->Command1, form1->zoomBox})
            places << QRect(widget->mapTo(form1, QPoint(0, 0)), widget->size());
        return places;
    }

    // What of `page` the user works with is out of its scroll area's view,
    // and whether the page scrolls across: empty where all of it is in view.
    QStringList outOfView(QWidget *page)
    {
        auto *scroll = page->findChild<QScrollArea *>();
        if (!scroll)
            return {QStringLiteral("no scroll area")};
        QStringList cut;
        if (scroll->horizontalScrollBar()->isVisible())
            cut << QStringLiteral("page %1 wide in a view of %2").arg(scroll->widget()->width()).arg(scroll->viewport()->width());
        const QRect view(QPoint(0, 0), scroll->viewport()->size());
        for (QWidget *control : scroll->widget()->findChildren<QWidget *>()) {
            const bool worked = qobject_cast<QAbstractButton *>(control) || qobject_cast<QAbstractSpinBox *>(control)
                                || qobject_cast<QComboBox *>(control) || qobject_cast<QLineEdit *>(control)
                                || control->objectName() == QLatin1String("practiceGrid");
            if (!worked || !control->isVisibleTo(page) || qobject_cast<QLineEdit *>(control->parentWidget())
                || qobject_cast<QAbstractSpinBox *>(control->parentWidget()))
                continue;
            const QRect at(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
            if (!view.contains(at))
                cut << QStringLiteral("%1 at %2,%3 %4x%5 in a view of %6x%7")
                           .arg(control->objectName())
                           .arg(at.x())
                           .arg(at.y())
                           .arg(at.width())
                           .arg(at.height())
                           .arg(view.width())
                           .arg(view.height());
        }
        return cut;
    }

    // On a school projector's 1024 x 768 a level-4 question shows its
    // table and its answer boxes side by side, with nothing to scroll
    // across, whatever pixel the round asks about: with one-digit values,
    // and with three-digit ones, whose table is wider. (Erosion's tables,
    // whose cells also say what the pass renewed, are often wider still.)
    void atAProjectorAPracticeQuestionFits_data()
    {
        QTest::addColumn<int>("least");
        QTest::addColumn<PracticeLevel>("asked");
        for (const auto &[name, level] :
             {std::pair("one channel", PracticeLevel::OneChannel), std::pair("point effect", PracticeLevel::PointEffect),
              std::pair("colours", PracticeLevel::ColoursAndDots), std::pair("edge lines", PracticeLevel::EdgeLines)}) {
            QTest::addRow("%s, one digit", name) << 0 << level;
            QTest::addRow("%s, three digits", name) << 100 << level;
        }
    }
    void atAProjectorAPracticeQuestionFits()
    {
        QFETCH(int, least);
        QFETCH(PracticeLevel, asked);
        windowOnAScreenOf(form1, QSize(1024, 768));
        QVERIFY(program->importPicture(makePicture(30, 22, [least](int x, int y) {
            const int span = least ? 150 : 10;
            return PackedColour(least + x * 7 % span + (least + y * 5 % span) * 256 + (least + x * y % span) * 65536);
        })));
        click(form1->sidePanelButton);
        auto *practice = form1->findChild<PracticePanel *>(QStringLiteral("practicePanel"));
        QVERIFY(practice);
        clickTab(practice);
        auto *level = practice->findChild<QComboBox *>(QStringLiteral("practiceLevel"));
        {
            for (int round = 0; round < 4; ++round) {
                if (practice->round())
                    click(practice->findChild<QPushButton *>(QStringLiteral("practiceNext")));
                if (!practice->round() || practice->round()->finished()) {
                    level->setCurrentIndex(int(asked));
                    click(practice->findChild<QPushButton *>(QStringLiteral("practiceStart")));
                }
                QVERIFY(practice->round());
                QCoreApplication::processEvents();
                const QStringList cut = outOfView(practice);
                QVERIFY2(cut.isEmpty(),
                         qPrintable(QStringLiteral("level %1, question %2: ").arg(int(asked)).arg(round) + cut.join(QStringLiteral("; "))));
                // The table and the first answer box side by side.
                auto *grid = practice->findChild<QLabel *>(QStringLiteral("practiceGrid"));
                auto *box = practice->findChild<QSpinBox *>(QStringLiteral("practiceAnswer0"));
                QVERIFY(grid->isVisible() && box->isVisible());
                QVERIFY(box->mapTo(practice, QPoint(0, 0)).x() > grid->mapTo(practice, QPoint(grid->width(), 0)).x());
                QVERIFY(box->mapTo(practice, QPoint(0, 0)).y() < grid->mapTo(practice, QPoint(0, grid->height())).y());
            }
        }
    }

    // The laboratory with two grids at 1024 x 768: every control in view.
    void atAProjectorTheLaboratoryFits()
    {
        windowOnAScreenOf(form1, QSize(1024, 768));
        QVERIFY(program->importPicture(makePicture(30, 22, [](int x, int y) { return PackedColour(x * 8 + y * 11 * 256); })));
        click(form1->sidePanelButton);
        clickTab(&laboratory());
        click(laboratory().secondGridOn);
        QCoreApplication::processEvents();
        const QStringList cut = outOfView(&laboratory());
        QEXPECT_FAIL("", "the panel is 384 pixels high at 1024 x 768; the laboratory with two grids needs about 620", Abort);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // A pin opens the lesson panel while the teacher points at the pixel:
    // nothing under the pointer moves, on a projector and on a board, for a
    // picture shown at 1:1 and one fitted to the window, on either photo.
    void aPinOpensThePanelWithoutMovingThePhotos_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("onProcessed");
        // Where across the picture the pixel is, in quarters.
        QTest::addColumn<int>("quarters");
        for (const QSize screen : {QSize(1024, 768), QSize(1920, 1080)})
            for (const QSize picture : {QSize(160, 120), QSize(400, 300), QSize(1200, 900)})
                for (const auto &[onProcessed, quarters] : {std::pair(false, 3), std::pair(true, 1), std::pair(true, 3)})
                    QTest::addRow("%dx%d %dx%d %s %d/4", screen.width(), screen.height(), picture.width(), picture.height(),
                                  onProcessed ? "processed" : "original", quarters)
                        << screen << picture << onProcessed << quarters;
    }
    void aPinOpensThePanelWithoutMovingThePhotos()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, picture);
        QFETCH(bool, onProcessed);
        QFETCH(int, quarters);
        windowOnAScreenOf(form1, screen);
        QVERIFY(program->importPicture(
            makePicture(picture.width(), picture.height(), [](int x, int y) { return PackedColour(x * 7 + y * 3 * 256); })));
        QVERIFY(!form1->sidePanel->isVisible());
        PictureBox *photo = onProcessed ? form1->Picture2 : form1->Picture1;
        const QList<QRect> before = placesOnScreen();
        const double zoom = photo->zoom();
        // The pointer a quarter or three quarters across the photo, half-way down.
        const QPoint where(photo->width() * quarters / 4, photo->height() / 2);
        const std::optional<QPoint> pointed = photo->pixelAt(where);
        QVERIFY(pointed);
        const QPoint at = *pointed;
        const QPoint pointer = photo->mapTo(form1, where);

        QTest::mouseClick(photo, Qt::LeftButton, {}, where);
        QCOMPARE(form1->lesson().pinnedPixel(), std::optional<QPoint>(at));
        QVERIFY(form1->sidePanel->isVisible());
        QCOMPARE(form1->sidePanel->currentWidget(), &lens());
        QCOMPARE(placesOnScreen(), before);
        QCOMPARE(photo->zoom(), zoom);
        // Where this does not hold yet: at 1024 x 768 the processed photo
        // of a wide picture gives the panel its right part.
        QEXPECT_FAIL("1024x768 400x300 processed 3/4", "the processed photo shows less on its right", Abort);
        QEXPECT_FAIL("1024x768 1200x900 processed 3/4", "the processed photo shows less on its right", Abort);
        QCOMPARE(photo->pixelAt(photo->mapFrom(form1, pointer)), std::optional<QPoint>(at));
        // The panel leaves the pixel pointed at in view, and the window
        // does not scroll across to show it.
        const QRect panel(form1->sidePanel->mapTo(form1, QPoint(0, 0)), form1->sidePanel->size());
        QVERIFY2(
            !panel.contains(pointer),
            qPrintable(
                QStringLiteral("panel %1,%2 %3x%4 over the pointer").arg(panel.x()).arg(panel.y()).arg(panel.width()).arg(panel.height())));
        QCOMPARE(form1->childAt(pointer), photo);
        auto *scroll = form1->findChild<QScrollArea *>();
        QVERIFY(scroll);
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(panel.right() < scroll->viewport()->mapTo(form1, QPoint(scroll->viewport()->width(), 0)).x());
        QVERIFY(panel.width() >= 300);
        // A second pin changes nothing either.
        QTest::mouseClick(photo, Qt::LeftButton, {}, where - QPoint(int(zoom), 0));
        QCOMPARE(placesOnScreen(), before);

        // Once the user zooms, the photos make room for the panel: it
        // stands beside them, over neither.
        form1->zoomOut();
        const QRect besideNow(form1->sidePanel->mapTo(form1, QPoint(0, 0)), form1->sidePanel->size());
        for (QWidget *shown : {static_cast<QWidget *>(form1->Picture1), static_cast<QWidget *>(form1->Picture2)})
            QVERIFY(!besideNow.intersects(QRect(shown->mapTo(form1, QPoint(0, 0)), shown->size())));
    }

    // The steps a teacher took to a crash at a classroom board: the lens in
    // large print with its details, erosion shown slowly and stopped, the
    // laboratory's absolute value drawn, a pixel pinned, then the lens's
    // tab. The panel went round between the scroll area and the grid's
    // height for its width until the stack ran out.
    void theLensTabOpensAfterSlowErosionAndTheLaboratory()
    {
        windowOnAScreenOf(form1, QSize(1920, 1080));
        importSample(QStringLiteral("sekiller.bmp"));
        click(form1->sidePanelButton); // F4
        QVERIFY(form1->sidePanel->isVisible());
        click(lens().largePrintButton);
        click(lens().detailsButton);
        QVERIFY(lens().largePrintButton->isChecked() && lens().detailsButton->isChecked());
        form1->Option9->setChecked(true);
        click(form1->Command1);
        clickPixel(form1->Picture2, QPoint(20, 8));
        QCOMPARE(form1->lesson().pinnedPixel(), std::optional<QPoint>(QPoint(20, 8)));

        click(slowBar().enabled);
        click(form1->Command1);
        QVERIFY(form1->lesson().slowRun().active());
        QTest::keyClick(form1, Qt::Key_Escape);
        QVERIFY(!form1->lesson().slowRun().active());
        click(slowBar().enabled);
        QVERIFY(!slowBar().enabled->isChecked());

        clickTab(&laboratory());
        QCOMPARE(form1->sidePanel->currentWidget(), &laboratory());
        click(laboratory().absolute);
        click(laboratory().apply);
        QVERIFY2(laboratory().message->text().isEmpty(), qPrintable(laboratory().message->text()));
        clickPixel(form1->Picture2, QPoint(41, 64));

        // Boards differ in the room their task bars leave: the lens's tab
        // clicked at each of the window's heights the board may give it.
        for (int height = 1050; height >= 1000; --height) {
            clickTab(&laboratory());
            form1->resize(1920, height);
            QCoreApplication::processEvents();
            LayoutPasses passes(form1->sidePanel);
            clickTab(&lens());
            QCoreApplication::processEvents();
            QCOMPARE(form1->sidePanel->currentWidget(), &lens());
            QVERIFY(lens().isVisible());
            // The panel settled in a few passes, not in thousands.
            QVERIFY2(passes.resizes < 200, qPrintable(QStringLiteral("%1 at %2").arg(passes.resizes).arg(height)));
        }
        QVERIFY(lens().title->text().contains(QStringLiteral("(41, 64)")));
    }

    // Erosion 3 shown slowly: while the run goes on by itself the lens
    // shows the pass being drawn, as the status line counts it, not the last.
    void aRunningErosionsLensShowsThePassBeingDrawn()
    {
        QVERIFY(program->importPicture(makePicture(13, 9, variedColour)));
        click(form1->sidePanelButton);
        form1->Option9->setChecked(true);
        form1->Text4->setText(QStringLiteral("3"));
        click(slowBar().enabled);
        slowBar().stepSize->setCurrentIndex(0); // a pixel a step
        form1->lesson().slowRun().setInterval(100);
        click(form1->Command1);
        // A few pixels of the first pass drawn, then the next step long after the test is done.
        QTRY_VERIFY_WITH_TIMEOUT(form1->lesson().slowRun().drawn() >= 2, 5000);
        form1->lesson().slowRun().setInterval(600000);
        QCOMPARE(form1->lesson().slowRun().state(), SlowRunPlayer::State::Running);
        QCOMPARE(form1->lesson().slowRun().pass(), 1);
        QVERIFY2(slowBar().status->text().contains(QStringLiteral("Geçiş 1/3")), qPrintable(slowBar().status->text()));
        QCOMPARE(lens().passChoice->value(), 1);
        QVERIFY2(lens().maskCaption->text().startsWith(QStringLiteral("Geçiş 1/3")), qPrintable(lens().maskCaption->text()));
        // The first pass reads the four neighbours next to the pixel.
        int farthest = 0;
        for (int dy = -lens().grid->radius(); dy <= lens().grid->radius(); ++dy)
            for (int dx = -lens().grid->radius(); dx <= lens().grid->radius(); ++dx)
                if (lens().grid->cell(dx, dy).role && (dx != 0 || dy != 0))
                    farthest = std::max({farthest, std::abs(dx), std::abs(dy)});
        QCOMPARE(farthest, 1);
    }

    // A pin beyond the picture imported (or picked) next is let go: the
    // grid kept the last picture's values there, unhatched, under a text
    // that said there was no pixel.
    void aPinBeyondTheNextPictureIsLetGo_data()
    {
        QTest::addColumn<QPoint>("pin");
        QTest::addColumn<bool>("kept");
        QTest::newRow("right of it") << QPoint(30, 5) << false;
        QTest::newRow("below it") << QPoint(5, 20) << false;
        QTest::newRow("its last pixel") << QPoint(19, 14) << true;
    }

    void aPinBeyondTheNextPictureIsLetGo()
    {
        QFETCH(QPoint, pin);
        QFETCH(bool, kept);
        QVERIFY(program->importPicture(makePicture(40, 30, variedColour)));
        form1->Option2->setChecked(true);
        click(form1->Command1);
        clickPixel(form1->Picture2, pin);
        QCOMPARE(form1->lesson().pinnedPixel(), std::optional<QPoint>(pin));
        QVERIFY(program->importPicture(makePicture(20, 15, [](int x, int y) { return packColour(x * 9, y * 11, 77); }),
                                       QStringLiteral("b.bmp")));
        QCOMPARE(form1->lesson().pinnedPixel().has_value(), kept);
        for (PictureBox *photo : {form1->Picture1, form1->Picture2})
            QCOMPARE(photo->mark(PictureBox::Mark::Pinned).has_value(), kept);
        QCOMPARE(lens().grid->cells().empty(), !kept);
        if (kept)
            QCOMPARE(lens().grid->cell(0, 0).beforeColour, packColour(19 * 9, 14 * 11, 77));
    }

    // A stopped slow erosion, slow motion turned off, then a draw at
    // normal speed (the laboratory's, an effect's): the stopped run's status
    // and its loop are gone with it.
    void aRunAtNormalSpeedClearsTheStoppedRunsStatus_data()
    {
        QTest::addColumn<bool>("laboratory");
        QTest::newRow("the laboratory") << true;
        QTest::newRow("İŞLE") << false;
    }

    void aRunAtNormalSpeedClearsTheStoppedRunsStatus()
    {
        QFETCH(bool, laboratory);
        QVERIFY(program->importPicture(makePicture(13, 9, variedColour)));
        click(form1->sidePanelButton);
        form1->Option9->setChecked(true);
        click(slowBar().enabled);
        click(form1->Command1);
        QTest::keyClick(form1, Qt::Key_Escape);
        QCOMPARE(form1->lesson().slowRun().state(), SlowRunPlayer::State::Stopped);
        QVERIFY(slowBar().status->text().contains(QStringLiteral("Durduruldu")));
        QVERIFY(slowBar().code->isVisibleTo(&slowBar()));
        click(slowBar().enabled);
        if (laboratory) {
            clickTab(form1->laboratoryPanel());
            click(form1->laboratoryPanel()->apply);
        } else {
            form1->Option2->setChecked(true);
            click(form1->Command1);
        }
        clickPixel(form1->Picture2, QPoint(4, 4));
        QVERIFY2(slowBar().status->text().isEmpty(), qPrintable(slowBar().status->text()));
        QVERIFY(!slowBar().code->isVisibleTo(&slowBar()));
        QVERIFY(!slowBar().stopButton->isVisibleTo(&slowBar()));
    }

    // A preset's line holds while its weights do: one weight typed over
    // "Birim" and the grid is the user's own, not a picture left as it is.
    void thePresetsLineHoldsOnlyForItsWeights()
    {
        LaboratoryPanel &page = laboratory();
        click(form1->sidePanelButton);
        clickTab(&page);
        const int identity = page.preset->findData(int(GridPreset::Identity));
        page.preset->setCurrentIndex(identity);
        emit page.preset->activated(identity);
        QCOMPARE(page.preset->currentText(), QStringLiteral("Birim"));
        const QString identityLine = page.presetLine->text();
        QVERIFY2(identityLine.contains(QStringLiteral("olduğu gibi kalır")), qPrintable(identityLine));
        QLineEdit *corner = page.weights[0];
        corner->selectAll();
        QTest::keyClicks(corner, QStringLiteral("2"));
        QCOMPARE(page.preset->currentIndex(), -1);
        QVERIFY(page.preset->currentText().isEmpty());
        QVERIFY2(!page.presetLine->text().contains(QStringLiteral("olduğu gibi kalır")), qPrintable(page.presetLine->text()));
        QVERIFY(!page.presetLine->text().isEmpty());
        // Another preset chosen after the edit says its own line.
        const int mean = page.preset->findData(int(GridPreset::Mean3));
        page.preset->setCurrentIndex(mean);
        emit page.preset->activated(mean);
        QCOMPARE(page.preset->currentIndex(), mean);
        QVERIFY2(!page.presetLine->text().contains(QStringLiteral("Kendi")), qPrintable(page.presetLine->text()));
    }

    // Each operation leaves only what it reads to be changed, and one size selector in sight.
    void eachOperationOffersWhatItReads_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<bool>("weights");
        QTest::addColumn<bool>("rule");
        QTest::addColumn<bool>("gridSize");
        QTest::newRow("Izgara") << 0 << true << false << true;
        QTest::newRow("Ortanca") << 1 << false << false << false;
        QTest::newRow("Eşik kuralı") << 2 << false << true << true;
    }

    void eachOperationOffersWhatItReads()
    {
        QFETCH(int, operation);
        QFETCH(bool, weights);
        QFETCH(bool, rule);
        QFETCH(bool, gridSize);
        LaboratoryPanel &page = laboratory();
        click(form1->sidePanelButton);
        clickTab(&page);
        page.operation->setFocus();
        page.operation->setCurrentIndex(operation);
        for (QWidget *control : std::initializer_list<QWidget *>{page.weights[0], page.weights[12], page.divisor, page.offset,
                                                                 page.absolute, page.preset, page.secondGridOn, page.combine})
            QVERIFY2(control->isEnabled() == weights, qPrintable(control->objectName()));
        QCOMPARE(page.rule->isEnabled(), rule);
        // The grid's size or the median's, never both.
        QCOMPARE(page.gridSize->isVisible(), gridSize);
        QCOMPARE(page.medianSize->isVisible(), !gridSize);
        // A rule on the grid's result takes the rule box.
        if (operation == 0) {
            // On its box: a check box as wide as its row takes a click on
            // its box and words only.
            QTest::mouseClick(page.ruleOnGrid, Qt::LeftButton, {}, QPoint(8, page.ruleOnGrid->height() / 2));
            QVERIFY(page.rule->isEnabled());
        }
    }

    // In English three captions do not say what they do: their tooltips do.
    void theEnglishCaptionsThatMisleadSayWhatTheyDo()
    {
        Program english;
        QVERIFY(useLanguage(Language::English));
        MainWindow *window = english.openMainWindow();
        QVERIFY(window);
        struct Said
        {
            QAbstractButton *button;
            QString caption, says;
        };
        const Said cases[] = {{window->Command4, QStringLiteral("&Undo Values"), QStringLiteral("resets")},
                              {window->Command6, QStringLiteral("Start Values"), QStringLiteral("defaults")},
                              {english.windows.form3().Command1, QStringLiteral("Go Back"), QStringLiteral("imports")}};
        for (const Said &c : cases) {
            QCOMPARE(c.button->text(), c.caption);
            QVERIFY2(c.button->toolTip().contains(c.says), qPrintable(c.button->toolTip()));
        }
        QVERIFY(useLanguage(Language::Turkish));
    }

    // A mask over the cells: the centre's note ("×1 = 250") and an erosion
    // neighbour renewed in this pass. The value drawn stays written under
    // the note, the green mark is on the value the pass read (the note),
    // not on the value before the run, and the frames keep clear of the digits.
    void maskCellsKeepTheValueDrawnAndMarkWhatThePassRead()
    {
        LensGrid grid;
        std::vector<LensCell> cells(25);
        for (LensCell &cell : cells) {
            cell.before = LensCell::Before::Captured;
            cell.beforeColour = packColour(230, 230, 230); // black digits
            cell.after = packColour(0, 0, 0);              // white digits
            cell.inReach = true;
        }
        LensCell &centre = cells[12], &left = cells[11];
        centre.role = MaskCell::Role::Source;
        centre.note = QStringLiteral("×1 = 250");
        left.role = MaskCell::Role::Renewed;
        left.note = QStringLiteral("120 ×¼");
        grid.resize(600, 400);
        grid.setCells(2, std::move(cells));
        grid.resize(600, grid.heightForWidth(600));
        const QImage painted = grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto count = [&painted](const QRect &where, const std::function<bool(QRgb)> &is) {
            int n = 0;
            for (int y = where.top(); y <= where.bottom(); ++y)
                for (int x = where.left(); x <= where.right(); ++x)
                    n += is(painted.pixel(x, y));
            return n;
        };
        const auto white = [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200; };
        const auto green = [](QRgb p) { return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40; };
        const auto orange = [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 80 && qGreen(p) < 170 && qBlue(p) < 60; };
        const auto dark = [](QRgb p) { return qGray(p) < 80; };
        for (const QPoint at : {QPoint(0, 0), QPoint(-1, 0)}) {
            const LensGrid::Bands bands = grid.bands(at.x(), at.y());
            QVERIFY(!bands.note.isEmpty());
            QVERIFY(!bands.note.intersects(bands.after) && !bands.note.intersects(bands.before));
            // The drawn 0: white digits on black, inside the frames.
            const QRect after = bands.after.adjusted(4, 1, -4, -3);
            QVERIFY2(count(after, white) > 4, qPrintable(QStringLiteral("no digits drawn in %1 px").arg(after.width() * after.height())));
            QVERIFY(count(after, dark) * 2 > after.width() * after.height());
        }
        // Renewed: green on the note's band, none on the value before.
        const LensGrid::Bands renewed = grid.bands(-1, 0);
        QCOMPARE(count(renewed.before.adjusted(3, 3, -3, -1), green), 0);
        QVERIFY(count(renewed.note, green) > 10);
        QVERIFY(count(renewed.note, dark) > 4); // the value read, written black on the green plate
        // The frames run along the cell's edge: no orange among the digits before.
        const LensGrid::Bands plain = grid.bands(1, 1);
        QRect ink;
        for (int y = plain.before.top(); y <= plain.before.bottom(); ++y)
            for (int x = plain.before.left(); x <= plain.before.right(); ++x)
                if (dark(painted.pixel(x, y)))
                    ink |= QRect(x, y, 1, 1);
        QVERIFY(!ink.isEmpty());
        QVERIFY(count(grid.cellRect(1, 1), orange) > 0);
        QCOMPARE(count(ink.adjusted(-1, -1, 1, 1), orange), 0);
    }

    // The legend stays in view: over the part that scrolls, on a school
    // projector's screen with large print and the details, scrolled to the end.
    void theLegendStaysInViewWhileTheLensScrolls()
    {
        windowOnAScreenOf(form1, QSize(1024, 768));
        QVERIFY(program->importPicture(makePicture(40, 30, variedColour)));
        click(form1->sidePanelButton);
        QVERIFY(!lens().legendLine->isVisible()); // no pixel: nothing to explain
        form1->Text4->setText(QStringLiteral("3"));
        form1->Option9->setChecked(true);
        click(form1->Command1);
        clickPixel(form1->Picture2, QPoint(20, 15));
        click(lens().largePrintButton);
        click(lens().detailsButton);
        QCoreApplication::processEvents();
        auto *scroll = lens().findChild<QScrollArea *>();
        QVERIFY(scroll);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        QVERIFY(lens().legendLine->isVisible());
        const QRect legend(lens().legendLine->mapTo(&lens(), QPoint(0, 0)), lens().legendLine->size());
        QVERIFY(lens().rect().contains(legend));
        QVERIFY(!legend.intersects(QRect(scroll->mapTo(&lens(), QPoint(0, 0)), scroll->size())));
        for (const QString &says : {QStringLiteral("önce"), QStringLiteral("okunan"), QStringLiteral("yenilenmiş")})
            QVERIFY2(lens().legendLine->text().contains(says), qPrintable(lens().legendLine->text()));
    }

    // Thin black lines on white: 17 048 white pixels and 1 593 black. The
    // white bar is cut by the scale and says so, with its count; the black
    // one is not read as three quarters of it; both end bars are wide
    // enough to see, inside the frame, not on its line.
    void aCutBarSaysSoAndTheEndBarsAreInsideTheFrame()
    {
        std::array<int, 256> counts{};
        counts[0] = 1593;
        counts[255] = 17048;
        for (int v = 60; v < 70; ++v)
            counts[std::size_t(v)] = 150;
        HistogramPlot plot(0);
        plot.resize(300, 150);
        plot.setHistogram(&counts, 200, {});
        QCOMPARE(plot.cutBars(), std::vector<int>{255});
        const QImage painted = plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto reddish = [](QRgb p) { return qRed(p) > qGreen(p) + 60 && qRed(p) > qBlue(p) + 60; };
        for (const int end : {0, 255}) {
            const QRectF bar = plot.barRect(end);
            QVERIFY2(bar.width() >= HistogramPlot::kEndBarWidth, qPrintable(QString::number(bar.width())));
            // Every column of the bar shows the channel's colour half way up, the frame's too.
            const int y = int(bar.bottom() - 2);
            int coloured = 0;
            for (int x = int(std::ceil(bar.left())); x < int(bar.right()); ++x)
                coloured += reddish(painted.pixel(x, y));
            QVERIFY2(coloured >= 2, qPrintable(QStringLiteral("%1 columns of bar %2").arg(coloured).arg(end)));
        }
        // The cut bar's top has a white break in it.
        const QRectF cut = plot.barRect(255);
        int white = 0, red = 0;
        for (int y = int(cut.top()); y < int(cut.top()) + 14; ++y)
            for (int x = int(std::ceil(cut.left())); x < int(cut.right()); ++x) {
                const QRgb p = painted.pixel(x, y);
                white += qGray(p) > 240;
                red += reddish(p);
            }
        QVERIFY2(white > 0 && red > 0, qPrintable(QStringLiteral("%1 white, %2 red").arg(white).arg(red)));
        // A bar under the scale has no break.
        const QRectF whole = plot.barRect(0);
        QVERIFY(whole.top() > cut.top());
    }

    // The lens's text size is continuous: Ctrl + wheel a tenth a notch over
    // the grid, Ctrl + and Ctrl − where the lens has the keyboard (the
    // photos keep their zoom), Ctrl 0 the usual; it is kept for the next start.
    void theTextSizeIsContinuousAndKeptAcrossStarts()
    {
        // A user's settings that outlive one program.
        const QTemporaryDir settings;
        form1 = nullptr;
        program.reset();
        program = std::make_unique<Program>(settings.path());
        form1 = program->openMainWindow();
        QVERIFY(form1);
        windowOnAScreenOf(form1, QSize(1920, 1080));
        QVERIFY(program->importPicture(makePicture(40, 30, variedColour)));
        click(form1->sidePanelButton);
        form1->Option8->setChecked(true);
        click(form1->Command1);
        clickPixel(form1->Picture2, QPoint(20, 15));
        QCOMPARE(lens().textScale(), 1.0);
        const int digits = lens().grid->digitPixels();
        const int working = QFontInfo(lens().working->font()).pixelSize();
        const auto turn = [this](int notches) {
            QWidget *grid = lens().grid;
            const QPoint at = grid->rect().center();
            QWheelEvent wheel(at, grid->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::ControlModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(grid, &wheel);
        };
        const double zoom = form1->shownZoom();
        struct Step
        {
            std::function<void()> act;
            double scale;
        };
        const std::vector<Step> steps{
            {[&] { turn(1); }, 1.1},
            {[&] { turn(2); }, 1.3},
            {[&] { turn(-1); }, 1.2},
            {[&] {
                 lens().working->setFocus();
                 QTest::keyClick(lens().working, Qt::Key_Plus, Qt::ControlModifier);
             },
             1.3},
            {[&] { QTest::keyClick(lens().working, Qt::Key_Minus, Qt::ControlModifier); }, 1.2},
            {[&] { QTest::keyClick(lens().working, Qt::Key_0, Qt::ControlModifier); }, 1.0},
            {[&] { turn(30); }, LensPanel::kLargestTextScale},
            {[&] { turn(-50); }, LensPanel::kSmallestTextScale},
            {[&] { turn(4); }, 1.2},
        };
        for (const Step &step : steps) {
            step.act();
            QCOMPARE(lens().textScale(), step.scale);
        }
        QCOMPARE(form1->shownZoom(), zoom); // the keys sized the text, not the photos
        QVERIFY2(lens().grid->digitPixels() > digits, qPrintable(QString::number(lens().grid->digitPixels())));
        QVERIFY(QFontInfo(lens().working->font()).pixelSize() > working);
        // The next start, with the same user's settings.
        form1 = nullptr;
        program.reset();
        program = std::make_unique<Program>(settings.path());
        form1 = program->openMainWindow();
        QVERIFY(form1);
        QCOMPARE(lens().textScale(), 1.2);
        form1 = nullptr;
        program.reset(); // before its settings' folder goes
    }

    // The working and the formula follow the screen: a 52nd of its height
    // (capitals and digits about 0,73 of it: 15 px on a board's 1080 lines,
    // 11 px on a projector's 768), never below the usual size, times the text size.
    void theWorkingsSizeFollowsTheScreen_data()
    {
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<double>("usual");
        QTest::addColumn<double>("times");
        QTest::addColumn<int>("pixels");
        QTest::newRow("board") << 1080 << 12.0 << 1.0 << 21;
        QTest::newRow("projector") << 768 << 12.0 << 1.0 << 15;
        QTest::newRow("small laptop: the usual") << 600 << 12.0 << 1.0 << 12;
        QTest::newRow("board, large print") << 1080 << 12.0 << 1.5 << 31;
        QTest::newRow("projector, smaller") << 768 << 12.0 << 0.8 << 12;
        QTest::newRow("no screen yet") << 0 << 13.0 << 1.0 << 13;
    }

    void theWorkingsSizeFollowsTheScreen()
    {
        QFETCH(int, screenHeight);
        QFETCH(double, usual);
        QFETCH(double, times);
        QFETCH(int, pixels);
        QCOMPARE(lensTextPixels(screenHeight, usual, times), pixels);
        // 11 px digits want 15 px type: what a projector's screen gives.
        QVERIFY(lensTextPixels(768, 1, 1) * 0.73 >= 10.5);
    }

    // Many random sequences of what a class does with the panel: its tabs,
    // its buttons, check boxes and choices, pins on both photos, runs with
    // slow motion on and off, Escape, the laboratory, with the window
    // resized between. Nothing may crash, and every step settles.
    void randomLessonsSettle_data()
    {
        QTest::addColumn<quint32>("seed");
        for (const quint32 seed : {11u, 2027u, 33033u, 40961u, 7u, 1923u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    void randomLessonsSettle()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        MessageWatcher messages; // a run's message box is answered, not left open
        // Any other dialog a control opens (saving the lens as a picture) is
        // cancelled as soon as it shows.
        QTimer cancelDialogs;
        connect(&cancelDialogs, &QTimer::timeout, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()); dialog && !qobject_cast<QMessageBox *>(dialog))
                dialog->reject();
        });
        cancelDialogs.start(10);
        QVERIFY(program->importPicture(makePicture(40, 30, variedColour)));
        click(form1->sidePanelButton);
        form1->lesson().slowRun().setInterval(1);
        const QList<QSize> screens{{1920, 1080}, {1024, 768}, {1366, 768}, {1280, 1024}, {800, 600}};
        const auto pick = [&random](int n) { return int(random.bounded(quint32(n))); };
        QStringList done;
        LayoutPasses passes(form1->sidePanel);
        for (int step = 0; step < 400; ++step) {
            passes.resizes = 0;
            switch (pick(10)) {
            case 0: {
                const QSize screen = screens[pick(int(screens.size()))];
                windowOnAScreenOf(form1, screen - QSize(pick(60), pick(60)));
                done << QStringLiteral("screen %1x%2").arg(form1->width()).arg(form1->height());
                break;
            }
            case 1:
                if (form1->sidePanel->isVisible()) {
                    const int tab = pick(form1->sidePanel->count());
                    clickTab(form1->sidePanel->widget(tab));
                    done << QStringLiteral("tab %1").arg(tab);
                }
                break;
            case 2: {
                PictureBox *photo = pick(2) ? form1->Picture2 : form1->Picture1;
                const QPoint at(pick(40), pick(30));
                if (photo->isVisible())
                    clickPixel(photo, at);
                done << QStringLiteral("pin %1,%2").arg(at.x()).arg(at.y());
                break;
            }
            case 3: {
                QRadioButton *options[] = {form1->Option1, form1->Option2, form1->Option3, form1->Option4, form1->Option5,
                                           form1->Option6, form1->Option7, form1->Option8, form1->Option9};
                const int option = pick(9);
                options[option]->setChecked(true);
                click(form1->Command1);
                form1->activateWindow();
                done << QStringLiteral("run %1").arg(option + 1);
                break;
            }
            case 4:
                QTest::keyClick(form1, Qt::Key_Escape);
                done << QStringLiteral("Esc");
                break;
            case 6:
                // The text size: Ctrl + wheel over the grid, or Ctrl + / − in the working.
                if (lens().isVisible()) {
                    if (pick(2)) {
                        const QPoint at = lens().grid->rect().center();
                        QWheelEvent wheel(at, lens().grid->mapToGlobal(at), QPoint(), QPoint(0, pick(2) ? 240 : -240), Qt::NoButton,
                                          Qt::ControlModifier, Qt::NoScrollPhase, false);
                        QApplication::sendEvent(lens().grid, &wheel);
                    } else {
                        lens().working->setFocus();
                        QTest::keyClick(lens().working, pick(2) ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
                    }
                    done << QStringLiteral("text %1").arg(lens().textScale());
                }
                break;
            case 5:
                click(slowBar().enabled);
                done << QStringLiteral("slow %1").arg(slowBar().enabled->isChecked());
                break;
            default: {
                // A control of the page shown: a button, a check box, a choice or a number.
                QWidget *page = form1->sidePanel->currentWidget();
                QList<QWidget *> controls;
                if (form1->sidePanel->isVisible())
                    for (QWidget *w : page->findChildren<QWidget *>())
                        if (w->isVisible() && w->isEnabled()
                            && (qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)))
                            controls << w;
                if (controls.isEmpty())
                    break;
                QWidget *control = controls[pick(int(controls.size()))];
                if (auto *button = qobject_cast<QAbstractButton *>(control)) {
                    click(button);
                } else if (auto *choice = qobject_cast<QComboBox *>(control)) {
                    choice->setFocus();
                    QTest::keyClick(choice, pick(2) ? Qt::Key_Down : Qt::Key_Up);
                } else {
                    control->setFocus();
                    QTest::keyClick(control, pick(2) ? Qt::Key_Up : Qt::Key_Down);
                }
                done << control->objectName() + QLatin1Char(':') + QLatin1String(control->metaObject()->className());
                break;
            }
            }
            // A slow run goes on a little meanwhile.
            QTest::qWait(pick(3));
            QCoreApplication::processEvents();
            QVERIFY2(passes.resizes < 2000,
                     qPrintable(QStringLiteral("%1 resizes after: %2").arg(passes.resizes).arg(done.join(QStringLiteral(", ")))));
            // The lens says which pixel it shows, once no slow run leads it.
            if (form1->lesson().pinnedPixel() && !form1->lesson().slowRun().active() && form1->sidePanel->isVisible()) {
                const QPoint at = *form1->lesson().pinnedPixel();
                QVERIFY2(lens().title->text().contains(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y())),
                         qPrintable(lens().title->text() + QStringLiteral(" after: ") + done.join(QStringLiteral(", "))));
            }
        }
    }
};

QTEST_MAIN(LessonStage)
#include "lessonstage_test.moc"
