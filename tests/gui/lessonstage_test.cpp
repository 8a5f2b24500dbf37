// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The lesson panel as a teacher drives it at a classroom board and on a
// school projector: large print, details, erosion in slow motion, the
// laboratory and the tabs one after another, the window resized between,
// with no endless layout and no faults in what the lens says.

#include "guitest.h"

#include "../fixtures.h"
#include "ui/filelists.h"
#include "ui/fileselectionwindow.h"
#include "ui/laboratorypanel.h"
#include "ui/lenspanel.h"
#include "ui/lesson.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"
#include "ui/slowmotion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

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
};

QTEST_MAIN(LessonStage)
#include "lessonstage_test.moc"
