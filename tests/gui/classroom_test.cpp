// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// What a teacher trying the program meets: windows that come to the front,
// a close box that keeps the original photo true to the workspace, colours
// that stay where they belong, keys that do what they do elsewhere, Qt's own
// texts in Turkish, and what the controls tell a learner.

#include "guitest.h"

#include "../fixtures.h"
#include "surface/picturefile.h"
#include "ui/addresswindow.h"
#include "ui/blackwhitewindow.h"
#include "ui/classic.h"
#include "ui/errorwindow.h"
#include "ui/filelists.h"
#include "ui/fileselectionwindow.h"
#include "ui/language.h"
#include "ui/lenspanel.h"
#include "ui/lesson.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"
#include "ui/pixelpanel.h"
#include "ui/slowmotion.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <QFileDialog>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QCheckBox>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>

class Classroom : public WindowTest
{
    Q_OBJECT

private:
    // Sends a press and a release to the middle of the button, so the button's own signals run as
    // they do for a user, which calling a handler directly would not show.
    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

private slots:
    void aRepeatedBlackAndWhiteRunBringsItsWindowToTheFront()
    {
        form1->Option7->setChecked(true);
        click(form1->Command1);
        BlackWhiteWindow &form4 = windows().form4();
        QVERIFY(QTest::qWaitForWindowActive(&form4));
        // The main window in front again, then the same run once more.
        form1->activateWindow();
        // This wait must succeed before the second run. Without it form4 could still be the active
        // window from the first run, and the last checks would pass although nothing had brought
        // it forward.
        QVERIFY(QTest::qWaitForWindowActive(form1));
        click(form1->Command1);
        QVERIFY(QTest::qWaitForWindowActive(&form4));
        QCOMPARE(QApplication::activeWindow(), &form4);
    }

    void closingTheFileWindowImportsThePickedPicture_data()
    {
        // Each row runs the whole test once, so both ways of leaving the window have to end in the
        // same import.
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("close box") << false;
        QTest::newRow("Escape") << true;
    }

    void closingTheFileWindowImportsThePickedPicture()
    {
        QFETCH(bool, byEscape);
        QVERIFY(program->pickPicture(makePicture(12, 9, variedColour)));
        FileSelectionWindow &form3 = windows().form3();
        QCOMPARE(windows().workspace().genislik, 0.0f);
        if (byEscape) {
            QVERIFY(QTest::qWaitForWindowActive(&form3));
            QTest::keyClick(&form3, Qt::Key_Escape);
        } else
            form3.close();
        QVERIFY(!form3.isVisible());
        // What the original photo shows is what "İŞL&E" now works on.
        QCOMPARE(windows().workspace().genislik, 11.0f);
        QCOMPARE(windows().workspace().renk(7, 5), form1->Picture1->surface().Point(7, 5));
        QCOMPARE(windows().workspace().renk(7, 5), variedColour(7, 5));

        // Closed again with nothing new picked, it imports nothing: a drawn
        // processed photo stays.
        form1->Option2->setChecked(true);
        click(form1->Command1);
        const core::Picture drawn = form1->Picture2->surface().Image();
        click(form1->Command5);
        windows().form3().close();
        QVERIFY(form1->Picture2->surface().Image() == drawn);
    }

    void theFramesNavyIsItsCaptionsAlone()
    {
        // Qt hands a parent's palette down to its children, so a colour set on a frame for its
        // caption can spread to the controls in it. Three roles are checked because radio buttons,
        // text boxes and push buttons draw their text with different ones.
        const QColor navy = systemColour(2);
        QCOMPARE(form1->Frame2->palette().color(QPalette::WindowText), navy);
        QWidget *inside[] = {form1->Option1, form1->Option5, form1->Option9, form1->Text1, form1->Text4, form1->Command6};
        for (QWidget *control : inside) {
            QVERIFY2(control->palette().color(QPalette::WindowText) != navy, qPrintable(control->objectName()));
            QVERIFY2(control->palette().color(QPalette::Text) != navy, qPrintable(control->objectName()));
            QVERIFY2(control->palette().color(QPalette::ButtonText) != navy, qPrintable(control->objectName()));
        }
    }

    void sifirlaHasTheButtonFace()
    {
        QCOMPARE(form1->Command8->palette().color(QPalette::Button), form1->Command7->palette().color(QPalette::Button));
        // The comparison with the classic palette is needed as well: two buttons that shared the
        // same wrong colour would pass the first check.
        QCOMPARE(form1->Command8->palette().color(QPalette::Button), classicPalette().color(QPalette::Button));
    }

    void hiddenFilesAreNotListedAndDrivesHaveShortNames()
    {
        for (const char *name : {"a.bmp", ".gizli.bmp", ".B.JPG"})
            QVERIFY(makePicture(3, 3, variedColour).save(program->path(QString::fromUtf8(name)), "BMP"));
        click(form1->Command5);
        FileSelectionWindow &form3 = windows().form3();
        form3.Dir1->setPath(program->dir.path());
        QCOMPARE(form3.File1->count(), 1);
        QCOMPARE(form3.File1->item(0)->text(), QStringLiteral("a.bmp"));

        // Every drive's name fits its box; the whole path is its tooltip.
        // Two drives of one name (two mounts at ".../mnt", as the FAT
        // tests make while they run) say their folders in brackets after it.
        for (int n = 0; n < form3.Drive1->count(); ++n) {
            const QString path = form3.Drive1->itemData(n).toString();
            QCOMPARE(form3.Drive1->itemData(n, Qt::ToolTipRole).toString(), QDir::toNativeSeparators(path));
            const QString name = form3.Drive1->itemText(n).section(QStringLiteral(" ("), 0, 0);
            QVERIFY2(path == QDir::rootPath() || !name.contains(u'/'), qPrintable(form3.Drive1->itemText(n)));
        }
    }

    void enterAndEscapeDoWhatTheirWindowsButtonsDo()
    {
        // A fresh start: Enter on the start window is "Ana Sayfaya Dön".
        program = std::make_unique<Program>();
        // From here until it is set again below, form1 still points at a window of the program
        // just replaced, so nothing in between may touch it.
        program->windows.start();
        ErrorWindow &form2 = program->windows.form2();
        QVERIFY(QTest::qWaitForWindowExposed(&form2));
        QTest::keyClick(&form2, Qt::Key_Return);
        QVERIFY(!form2.isVisible());
        form1 = &program->windows.form1();
        QVERIFY(form1->isVisible());

        click(form1->Command3);
        AddressWindow &address = program->windows.zuadres();
        QVERIFY(QTest::qWaitForWindowActive(&address));
        QTest::keyClick(&address, Qt::Key_Escape);
        QVERIFY(!address.isVisible());

        form1->Option7->setChecked(true);
        click(form1->Command1);
        BlackWhiteWindow &form4 = program->windows.form4();
        // The wait makes sure that Escape is pressed with the black and white window in front. The
        // main window must still be visible afterwards, so the key closes one window and not the
        // program.
        QVERIFY(QTest::qWaitForWindowActive(&form4));
        QTest::keyClick(&form4, Qt::Key_Escape);
        QVERIFY(!form4.isVisible());
        QVERIFY(form1->isVisible());
    }

    void messagesSpeakTurkishToTheirButtons()
    {
        // The mosaic message's one button, and a save's reason from the system.
        MessageWatcher watcher;
        // 9 lies outside the 1–4 that the box's tooltip names, so the run answers with a message.
        // The watcher is created first, so that it is there when the message appears.
        form1->Text1->setText(QStringLiteral("9"));
        click(form1->Command1);
        // A failed QCOMPARE returns from the test, so the count has to be checked before the first
        // entry is read. With no message seen, seen[0] would be out of range.
        QCOMPARE(watcher.seen.size(), std::size_t(1));
        QCOMPARE(watcher.seen[0].buttons, QStringList{QStringLiteral("Tamam")});
    }

    void slidersShowTheirValuesAndBoxesSayWhatTheyAreFor()
    {
        // The values are paired with the sliders by index, as are the labels in sliderValues. They
        // take in -255 and 255, whose texts are among the longest, and small numbers of either
        // sign.
        QScrollBar *const sliders[] = {form1->HScroll1, form1->HScroll2, form1->HScroll3, form1->HScroll4};
        const int values[] = {-255, 17, 255, -3};
        for (int n = 0; n < 4; ++n) {
            QCOMPARE(form1->sliderValues[n]->text(), QStringLiteral("0"));
            QVERIFY(form1->sliderValues[n]->isVisible());
            sliders[n]->setValue(values[n]);
            QCOMPARE(form1->sliderValues[n]->text(), QString::number(values[n]));
        }
        sliders[1]->setFocus();
        // The second slider was left at 17, so one step to the right must give 18. This shows that
        // the label follows the keyboard as well as setValue.
        QTest::keyClick(sliders[1], Qt::Key_Right);
        QCOMPARE(form1->sliderValues[1]->text(), QStringLiteral("18"));
        click(form1->Command8); // Sıfırla
        for (QLabel *value : form1->sliderValues)
            QCOMPARE(value->text(), QStringLiteral("0"));

        QCOMPARE(form1->Text1->toolTip(), QStringLiteral("Mozaik büyüklüğü (1–4)"));
        QCOMPARE(form1->Text2->toolTip(), QStringLiteral("Renk aralığı: alt sınır"));
        QCOMPARE(form1->Text3->toolTip(), QStringLiteral("Renk aralığı: üst sınır"));
        QCOMPARE(form1->Text4->toolTip(), QStringLiteral("Erozyon derinliği"));

        // The mosaic box shows a text such as "4.5" whole.
        QLineEdit *mosaic = form1->Text1;
        const int frame = mosaic->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, mosaic);
        // The room for text is the contents width less a frame on both sides and 2 pixels of
        // margin on both sides. With a frame of 2, for example, a box 40 pixels wide would leave
        // 40 - 4 - 4 = 32.
        const int room = mosaic->contentsRect().width() - 2 * frame - 4; // QLineEdit's own margin of 2 a side
        QVERIFY2(mosaic->fontMetrics().horizontalAdvance(QStringLiteral("4.5")) <= room, qPrintable(QString::number(room)));
        // The upper bound, "180.5" whole, and clear of every control beside it.
        QLineEdit *upper = form1->Text3;
        const int upperRoom = upper->contentsRect().width() - 2 * frame - 4;
        QVERIFY2(upper->fontMetrics().horizontalAdvance(QStringLiteral("180.5")) <= upperRoom, qPrintable(QString::number(upperRoom)));
        // findChildren also returns widgets nested deeper, whose geometry is measured from another
        // parent. Only direct children of the frame share the coordinates of the upper bound's
        // box, so only they can be tested for overlap with it.
        for (const QWidget *other : form1->Frame2->findChildren<QWidget *>())
            if (other != upper && other->parentWidget() == form1->Frame2 && other->isVisible())
                QVERIFY2(!other->geometry().intersects(upper->geometry()), qPrintable(other->objectName()));
    }

    void ctrlSSavesUnderANameOfOnesOwn()
    {
        QVERIFY(program->importPicture(makePicture(14, 10, variedColour), QStringLiteral("manzara.bmp")));
        form1->Option2->setChecked(true);
        click(form1->Command1);
        QVERIFY(QDir(program->dir.path()).mkdir(QStringLiteral("sonuclar")));
        QVERIFY(QTest::qWaitForWindowActive(form1));
        {
            SaveDialogAnswer answer(program->path(QStringLiteral("sonuclar/negatif.png")));
            QTest::keyClick(form1, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(answer.proposed, QStringLiteral("manzara-negatif.bmp"));
            QCOMPARE(QDir(answer.folder), QDir(program->dir.path()));
        }
        const QString written = program->path(QStringLiteral("sonuclar/negatif.png"));
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(8).startsWith("\x89PNG"));
        const LoadedPicture saved = loadPicture(written, QSize(501, 501));
        QVERIFY(saved.picture.convertToFormat(QImage::Format_RGB32) == toQImage(form1->Picture2->surface().Image()));
        // The fixed-name file is not written by it.
        QVERIFY(!QFileInfo::exists(program->path(QStringLiteral("~~deneme.bmp"))));

        // The black and white window's Ctrl+S: its mean-based rendering, in the folder used last.
        form1->Option7->setChecked(true);
        click(form1->Command1);
        BlackWhiteWindow &form4 = windows().form4();
        QVERIFY(QTest::qWaitForWindowActive(&form4));
        {
            SaveDialogAnswer answer(program->path(QStringLiteral("sonuclar/gri")));
            QTest::keyClick(&form4, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(answer.proposed, QStringLiteral("manzara-siyah-beyaz.bmp"));
            QCOMPARE(QDir(answer.folder), QDir(program->path(QStringLiteral("sonuclar"))));
        }
        const LoadedPicture grey = loadPicture(program->path(QStringLiteral("sonuclar/gri.bmp")), QSize(501, 501));
        QVERIFY2(grey.ok(), qPrintable(grey.error));
        QVERIFY(grey.picture.convertToFormat(QImage::Format_RGB32) == toQImage(form4.Picture2->surface().Image()));

        // Cancelled, it writes nothing.
        {
            SaveDialogAnswer answer{QString()};
            QTest::keyClick(&form4, Qt::Key_S, Qt::ControlModifier);
        }
        QCOMPARE(QDir(program->path(QStringLiteral("sonuclar"))).entryList(QDir::Files).size(), 2);
    }

    void theWindowsCarryTheProgramsIconAndName()
    {
        // As the desktop file names them: the icon "goruntu-isleme", the window class too.
        QCOMPARE(QApplication::applicationName(), QStringLiteral("goruntu-isleme"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("goruntu-isleme"));
        for (QWidget *window : std::initializer_list<QWidget *>{form1, &windows().form2(), &windows().form3()}) {
            const QIcon icon = window->windowIcon();
            QVERIFY2(!icon.isNull(), qPrintable(window->objectName()));
            // Both pictures are brought to ARGB32 because images of different formats compare as
            // unequal even when they look the same. The check for null keeps a missing resource
            // from being compared as an empty image.
            const QImage drawn = QImage(QStringLiteral(":/icons/goruntu-isleme-32.png")).convertToFormat(QImage::Format_ARGB32);
            QVERIFY(!drawn.isNull());
            QVERIFY(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32) == drawn);
        }
    }

    void theWindowStaysWithinClassroomScreens_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("english");
        const std::pair<const char *, QSize> screens[] = {
            {"1024 x 768", {1024, 768}}, {"1366 x 768", {1366, 768}}, {"1920 x 1080", {1920, 1080}}};
        // Three screens in two languages make six rows, named like "1024 x 768, Turkish". The
        // language is part of the row because the length of the texts decides how wide the
        // controls must be.
        for (const auto &[name, screen] : screens) {
            QTest::addRow("%s, Turkish", name) << screen << false;
            QTest::addRow("%s, English", name) << screen << true;
        }
    }

    // The side panel's four pages ("Mercek", "Histogramlar", "Alıştırma",
    // "Deney") show their whole names side by side: no page behind the
    // tab bar's scroll arrows, no name cut short.
    void theSidePanelsPagesAllShowTheirNames_data() { theWindowStaysWithinClassroomScreens_data(); }

    void theSidePanelsPagesAllShowTheirNames()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, english);
        struct BackToTurkish
        {
            ~BackToTurkish() { useLanguage(Language::Turkish); }
        } backToTurkish;
        program = std::make_unique<Program>();
        QVERIFY(useLanguage(english ? Language::English : Language::Turkish));
        form1 = program->openMainWindow();
        QVERIFY(form1);
        windowOnAScreenOf(form1, screen);
        QVERIFY(program->importPicture(makePicture(501, 501, variedColour)));
        form1->showSidePanel(true);
        QCoreApplication::processEvents();
        QTabBar *tabs = form1->sidePanel->tabBar();
        QCOMPARE(tabs->count(), 4);
        for (QToolButton *arrow : tabs->findChildren<QToolButton *>())
            QVERIFY2(!arrow->isVisible(), "the tab bar scrolls");
        for (int page = 0; page < tabs->count(); ++page) {
            const QRect tab = tabs->tabRect(page);
            const int needed = tabs->fontMetrics().horizontalAdvance(tabs->tabText(page));
            QVERIFY2(tabs->rect().contains(tab) && tab.width() > needed,
                     qPrintable(QStringLiteral("%1: tab %2 px at %3, name %4 px, bar %5 px")
                                    .arg(tabs->tabText(page))
                                    .arg(tab.width())
                                    .arg(tab.left())
                                    .arg(needed)
                                    .arg(tabs->width())));
        }
    }

    void theWindowStaysWithinClassroomScreens()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, english);
        // The language is chosen before the window opens; Turkish is put back whatever happens.
        struct BackToTurkish
        {
            ~BackToTurkish() { useLanguage(Language::Turkish); }
        } backToTurkish;
        program = std::make_unique<Program>();
        QVERIFY(useLanguage(english ? Language::English : Language::Turkish));
        form1 = program->openMainWindow();
        QVERIFY(form1);
        windowOnAScreenOf(form1, screen);
        // The width is noted before any picture is loaded. Every later step must leave it
        // unchanged, so a window that grows is caught even when it would still fit on the screen.
        const int width = form1->width();
        QVERIFY(width <= screen.width());
        QVERIFY(program->importPicture(makePicture(501, 501, variedColour)));
        // "Kenar çizgileri", "İŞLE", a pixel pinned, then the mouse over each photo in turn.
        form1->Option8->setChecked(true);
        click(form1->Command1);
        QVERIFY(QTest::qWaitForWindowActive(form1));
        PictureBox *const photos[] = {form1->Picture1, form1->Picture2};
        const QPoint middle(form1->Picture1->width() / 2, form1->Picture1->height() / 2);
        QTest::mouseClick(form1->Picture1, Qt::LeftButton, {}, middle);
        QVERIFY(form1->lesson().pinnedPixel());
        // The lens's title, the pinned pixel's place, stands whole.
        QCoreApplication::processEvents();
        const QLabel *title = form1->lesson().lensPanel()->title;
        QVERIFY2(title->fontMetrics().horizontalAdvance(title->text()) <= title->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 in %2 px").arg(title->text()).arg(title->contentsRect().width())));
        // Slow motion's controls under the grid, all of them shown, and the
        // lens as narrow as its panel: nothing is cut at its right edge.
        form1->lesson().slowMotionBar()->enabled->setChecked(true);
        QCoreApplication::processEvents();
        {
            const auto *lensScroll = form1->lesson().lensPanel()->findChild<QScrollArea *>();
            // The minimum size hint is what the lens needs to show its contents uncut. If it were
            // more than the viewport's width, the scroll area would hide the right edge or need
            // scrolling sideways.
            const int needed = lensScroll->widget()->minimumSizeHint().width();
            QVERIFY2(needed <= lensScroll->viewport()->width(),
                     qPrintable(QStringLiteral("the lens needs %1 px, has %2").arg(needed).arg(lensScroll->viewport()->width())));
            const QWidget *release = form1->lesson().lensPanel()->releaseButton;
            // The button's right edge is carried over into the viewport's coordinates, because its
            // own x is measured from its parent and cannot be compared with the viewport's width.
            QVERIFY(release->mapTo(lensScroll->viewport(), QPoint(release->width(), 0)).x() <= lensScroll->viewport()->width());
        }
        form1->lesson().slowMotionBar()->enabled->setChecked(false);
        for (PictureBox *photo : photos) {
            QTest::mouseMove(photo, middle);
            // The click above may have left the pointer at this very spot, where a move to the
            // same place need not count as movement. The step of one pixel makes sure that the
            // photo gets a move.
            QTest::mouseMove(photo, middle + QPoint(1, 1));
            QCoreApplication::processEvents();
            QVERIFY2(!form1->pixelPanel->text().isEmpty(), qPrintable(photo->objectName()));
            QVERIFY2(form1->width() <= screen.width() && form1->width() == width,
                     qPrintable(QStringLiteral("%1: %2 px").arg(photo->objectName()).arg(form1->width())));
            // The minimum is checked apart from the actual width, since a layout that already
            // demands more than the screen may not have widened the window yet.
            QVERIFY2(form1->minimumSizeHint().width() <= screen.width(), qPrintable(photo->objectName()));
        }
    }

    // With the lesson open, the pixel line under the photos shows the
    // original and the processed pixel: every word of both must stand
    // inside the panel, three-digit values and all, on a projector's screen.
    void theWholePixelLineIsShown_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("1024 x 768, Turkish") << false;
        QTest::newRow("1024 x 768, English") << true;
    }

    void theWholePixelLineIsShown()
    {
        QFETCH(bool, english);
        struct BackToTurkish
        {
            ~BackToTurkish() { useLanguage(Language::Turkish); }
        } backToTurkish;
        program = std::make_unique<Program>();
        QVERIFY(useLanguage(english ? Language::English : Language::Turkish));
        form1 = program->openMainWindow();
        QVERIFY(form1);
        windowOnAScreenOf(form1, QSize(1024, 768));
        // (5, 5, 5) is drawn (250, 250, 250) by "Negatif": the processed line
        // is the longest there is, eight digits of colour, twenty-four of
        // base 2 and three for every part.
        QVERIFY(program->importPicture(makePicture(41, 31, [](int, int) { return PackedColour(5 + 256 * 5 + 65536 * 5); })));
        form1->Option2->setChecked(true);
        click(form1->Command1);
        QVERIFY(QTest::qWaitForWindowActive(form1));
        const QPoint middle(form1->Picture2->width() / 2, form1->Picture2->height() / 2);
        QTest::mouseClick(form1->Picture2, Qt::LeftButton, {}, middle);
        QVERIFY(form1->lesson().pinnedPixel());
        QTest::mouseMove(form1->Picture2, middle);
        QTest::mouseMove(form1->Picture2, middle + QPoint(1, 1));
        QLabel *const line = form1->pixelPanel;
        // The headless platform's font is narrower than a desktop's: a
        // quarter larger, it is as wide as the projector's.
        QFont wider = line->font();
        wider.setPointSizeF(wider.pointSizeF() * 1.25);
        line->setFont(wider);
        QTRY_VERIFY(line->text().contains(QStringLiteral("<br>")));
        QCoreApplication::processEvents();
        const QString plain = QTextDocumentFragment::fromHtml(line->text()).toPlainText();
        QVERIFY2(plain.count(QStringLiteral(" 250")) == 3, qPrintable(plain));
        // Laid out as the label lays it out: in its font, wrapped at its
        // width only when it wraps at all.
        const QRect room = line->contentsRect().adjusted(line->margin(), line->margin(), -line->margin(), -line->margin());
        QTextDocument laidOut;
        laidOut.setDefaultFont(line->font());
        laidOut.setDocumentMargin(0);
        laidOut.setHtml(line->text());
        laidOut.setTextWidth(line->wordWrap() ? room.width() : -1);
        const QSizeF needed(laidOut.idealWidth(), laidOut.size().height());
        QVERIFY2(line->isVisible() && needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(QStringLiteral("%1 × %2 px of text in %3 × %4 px: %5")
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(room.width())
                                .arg(room.height())
                                .arg(plain)));
        // The window keeps within the projector's screen.
        QVERIFY(form1->width() <= 1024);
    }

    void aNewSlowRunClearsTheWordThatTheLastOneStopped_data()
    {
        QTest::addColumn<bool>("stoppedByTheNextRun");
        QTest::newRow("stopped with its button") << false;
        QTest::newRow("stopped by the next İŞLE") << true;
    }

    void aNewSlowRunClearsTheWordThatTheLastOneStopped()
    {
        QFETCH(bool, stoppedByTheNextRun);
        QVERIFY(program->importPicture(makePicture(13, 9, variedColour)));
        SlowMotionBar &slow = *form1->lesson().slowMotionBar();
        slow.enabled->setChecked(true);
        // Pause is pressed before the run starts, so the run stands still as soon as it begins.
        // Otherwise it could play on, or even end, before the checks, and the result would depend
        // on timing.
        slow.pauseButton->setChecked(true);
        click(form1->Command1);
        QCOMPARE(form1->lesson().slowRun().state(), SlowRunPlayer::State::Paused);
        if (!stoppedByTheNextRun) {
            click(slow.stopButton);
            QVERIFY2(form1->statusBar()->currentMessage().contains(QStringLiteral("Ağır çekim durduruldu")),
                     qPrintable(form1->statusBar()->currentMessage()));
        }
        click(form1->Command1);
        QCOMPARE(form1->lesson().slowRun().state(), SlowRunPlayer::State::Paused);
        // In one row a notice about stopping was on show before this run, in the other the run
        // itself ended a paused one. Neither may leave the word behind, so only the word is
        // searched for and not the whole sentence.
        QVERIFY2(!form1->statusBar()->currentMessage().contains(QStringLiteral("durduruldu")),
                 qPrintable(form1->statusBar()->currentMessage()));
        QCOMPARE(form1->Picture2->banner(), QString());
        // Stopped now, it says so again.
        click(slow.stopButton);
        QVERIFY(form1->statusBar()->currentMessage().contains(QStringLiteral("Ağır çekim durduruldu")));
    }

    void aHintPointsAtTheLessonPanelUntilItIsOpened_data()
    {
        QTest::addColumn<bool>("byClick"); // the panel opened by a click on a pixel, or its button
        QTest::newRow("a click on a pixel") << true;
        QTest::newRow("its button") << false;
    }

    void aHintPointsAtTheLessonPanelUntilItIsOpened()
    {
        QFETCH(bool, byClick);
        const QString hint = QStringLiteral("Bir piksele tıklayın: nasıl hesaplandığını görün");
        QVERIFY(form1->lessonHint);
        QVERIFY(form1->lessonHint->text().startsWith(hint));
        QVERIFY(form1->lessonHint->isVisible());
        // The button stands first of the status bar's controls, left of the zoom.
        QVERIFY(form1->sidePanelButton->isVisible());
        // The order from left to right is hint, panel button, zoom box. Edges are compared and not
        // positions, so an overlap fails too.
        QVERIFY(form1->sidePanelButton->geometry().right() < form1->zoomBox->geometry().left());
        QVERIFY(form1->lessonHint->geometry().right() <= form1->sidePanelButton->geometry().left());
        // A notice stands over it for a while; gone, the hint is back.
        form1->notice(QStringLiteral("bir not"));
        QVERIFY(!form1->lessonHint->isVisible());
        form1->notice(QString());
        QVERIFY(form1->lessonHint->isVisible());

        QVERIFY(program->importPicture(makePicture(12, 9, variedColour)));
        QVERIFY(form1->lessonHint && form1->lessonHint->isVisible());
        if (byClick)
            QTest::mouseClick(form1->Picture1, Qt::LeftButton, {}, form1->Picture1->innerOrigin() + QPoint(3, 3));
        else
            click(form1->sidePanelButton);
        QVERIFY(form1->sidePanel->isVisible());
        QVERIFY(!form1->lessonHint);
        // The search by name backs up the pointer: a second label, or one merely hidden, would
        // still be found among the status bar's children.
        QVERIFY(form1->statusBar()->findChildren<QLabel *>(QStringLiteral("lessonHint")).isEmpty());
        // Closed again, the panel is known: no hint.
        click(form1->sidePanelButton);
        QVERIFY(!form1->sidePanel->isVisible());
        QVERIFY(!form1->lessonHint);

        // Kept in the user's settings: the next start with them shows no
        // hint, a start with settings of its own (another user) shows it.
        const QString settingsFile = QStringLiteral("goruntu-isleme/goruntu-isleme.ini");
        QTemporaryDir sameUser;
        QVERIFY(QDir(sameUser.path()).mkpath(QStringLiteral("goruntu-isleme")));
        // The file is copied while the program that wrote it still exists, because the folder is
        // reached through that program. The subfolder is made first, since QFile::copy does not
        // create folders.
        QVERIFY(QFile::copy(QDir(program->settings.path()).filePath(settingsFile), QDir(sameUser.path()).filePath(settingsFile)));
        // Cleared before the program is replaced, so that no pointer to a destroyed window remains
        // if a check fails before form1 is set again.
        form1 = nullptr;
        program = std::make_unique<Program>(sameUser.path());
        form1 = program->openMainWindow();
        QVERIFY(form1);
        QVERIFY(!form1->lessonHint);
        QVERIFY(form1->statusBar()->findChildren<QLabel *>(QStringLiteral("lessonHint")).isEmpty());
        form1 = nullptr;
        program = std::make_unique<Program>();
        form1 = program->openMainWindow();
        QVERIFY(form1 && form1->lessonHint && form1->lessonHint->isVisible());
        form1 = nullptr;
        program.reset(); // before the folder it reads goes
    }

    void theProgramsOwnPaletteHoldsUnderADarkDesktop()
    {
        // A dark desktop theme gives the application a dark palette; the
        // program's own look is then put over it, as at its start.
        QPalette dark;
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            dark.setColor(role, QColor(30, 30, 30));
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(role, QColor(230, 230, 230));
        // The dark palette must be set before the classic look is applied. In the other order it
        // would replace the look, and the checks would only measure the dark colours.
        QApplication::setPalette(dark);
        useClassicLook();
        program = std::make_unique<Program>();
        form1 = program->openMainWindow();
        QVERIFY(form1);
        const QWidget *controls[] = {form1, form1->Option5, form1->Text2, form1->Command7, form1->Frame1};
        for (const QWidget *control : controls) {
            // Lightness runs from 0 to 255. The dark theme's background has 30 and its text 230,
            // so one dark role reaching a control fails the limit of 180 or of 80, while small
            // differences in shade pass.
            QVERIFY2(control->palette().color(QPalette::Window).lightness() > 180, qPrintable(control->objectName()));
            QVERIFY2(control->palette().color(QPalette::Text).lightness() < 80, qPrintable(control->objectName()));
            QVERIFY2(control->palette().color(QPalette::ButtonText).lightness() < 80, qPrintable(control->objectName()));
        }
        QCOMPARE(form1->Text2->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(form1->Option5->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
};

// Supplies main, which creates the QApplication and runs the tests. The moc file is included below
// because a class with Q_OBJECT that is declared in a source file needs its generated code in that
// same file.
QTEST_MAIN(Classroom)
#include "classroom_test.moc"
