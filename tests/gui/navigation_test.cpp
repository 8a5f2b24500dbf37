// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// Start-up, the secondary windows and which windows each action shows and hides.

#include "guitest.h"

#include "../fixtures.h"
#include "surface/picturefile.h"
#include "ui/addresswindow.h"
#include "ui/blackwhitewindow.h"
#include "ui/errorwindow.h"
#include "ui/filelists.h"
#include "ui/fileselectionwindow.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

// Clicks buttons and close boxes in the running program, then compares what is visible with a
// five-character string, or checks the contents of the window a click led to. The error window's
// button leads to the main window, whose own buttons lead on to the others. The windows apart from
// the error window do not exist at first, so a test has to follow a click path that creates one
// before using it. Within a test the order of clicks matters, because an expected string depends
// on the clicks before it. Requests to end the program are counted in program->endRequests while
// the test goes on.
class Navigation : public WindowTest
{
    Q_OBJECT

private:
    // Each test starts where the program does: the error window alone.
    void start() override { windows().start(); }

    // Which of the five windows are on the screen, in the order Form1, Form2, Form3, Form4, zuadres.
    QString shown()
    {
        // A hidden window and one not yet made both give a dash. The has check stands first so
        // that && never asks for a window that does not exist; Form2 needs none, being there from
        // the start. With Form1, Form3 and Form4 visible the result is "1-34-".
        QString state;
        state += windows().hasForm1() && windows().form1().isVisible() ? u'1' : u'-';
        state += windows().form2().isVisible() ? u'2' : u'-';
        state += windows().hasForm3() && windows().form3().isVisible() ? u'3' : u'-';
        state += windows().hasForm4() && windows().form4().isVisible() ? u'4' : u'-';
        state += windows().hasZuadres() && windows().zuadres().isVisible() ? u'z' : u'-';
        return state;
    }

    // Sends a real press and release to the middle of the button, so the click takes the same
    // event path as the user's.
    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

private slots:

    void theProgramStartsWithTheErrorWindowAlone()
    {
        QCOMPARE(shown(), QStringLiteral("-2---"));
        QVERIFY(!windows().hasForm1());
        QVERIFY(!windows().hasForm3());
        QVERIFY(!windows().hasForm4());
        QVERIFY(!windows().hasZuadres());
        ErrorWindow &form2 = windows().form2();
        QCOMPARE(form2.windowTitle(), QStringLiteral("Hata Mesajı"));
        QCOMPARE(form2.Command1->text(), QStringLiteral("Ana Sayfaya Dön"));
        // The area above the button holds nothing.
        const auto children = form2.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // Only direct children are counted, so widgets inside the button could not upset the
        // number.
        QCOMPARE(children.size(), 1);
        QCOMPARE(form2.Command1->geometry(), QRect(120, 144, 201, 33));
    }

    // One long session: the windows left open by a step are part of the next expected string, so
    // steps cannot be reordered or dropped on their own.
    void everyActionShowsAndHidesTheWindowsItNames()
    {
        // The file has to be on disk before the file selection window can offer it to clickFileIn.
        QVERIFY(program->savePicture(makePicture(30, 20, variedColour), QStringLiteral("resim.bmp")));

        click(windows().form2().Command1); // Ana Sayfaya Dön
        QCOMPARE(shown(), QStringLiteral("1----"));

        form1 = &windows().form1();
        click(form1->Command5); // Değiştir: the file selection window, its load shows Form1 first
        QCOMPARE(shown(), QStringLiteral("1-3--"));
        FileSelectionWindow &form3 = windows().form3();

        QVERIFY(clickFileIn(form3, program->dir.path(), QStringLiteral("resim.bmp")));
        QCOMPARE(shown(), QStringLiteral("1-3--")); // a file click changes the picture only
        // 30 is the width of the saved picture, which shows that the click really loaded it.
        QCOMPARE(form1->Picture1->surface().ScaleWidth(), 30.0f);

        form1->Option7->setChecked(true);
        click(form1->Command1); // İŞL&E with "Siyah / Beyaz"
        QCOMPARE(shown(), QStringLiteral("1-34-"));

        click(form3.Command1); // Geri Dön: Form3 stays open behind Form1, Form4 goes
        QCOMPARE(shown(), QStringLiteral("1-3--"));

        // A second run after the import brings Form4 back, so hiding it has not used it up.
        click(form1->Command1);
        QCOMPARE(shown(), QStringLiteral("1-34-"));
        click(windows().form4().Command1); // Bu Pencereyi Kapat
        QCOMPARE(shown(), QStringLiteral("1-3--"));

        click(form1->Command3); // &Adres
        QCOMPARE(shown(), QStringLiteral("1-3-z"));
        // The address is kept to prove that a second click on the same button reuses the open
        // window instead of making another.
        AddressWindow *first = &windows().zuadres();
        click(form1->Command3);
        QCOMPARE(&windows().zuadres(), first);
        QCOMPARE(shown(), QStringLiteral("1-3-z"));
        click(windows().zuadres().Command1); // &Kapat
        QCOMPARE(shown(), QStringLiteral("1-3--"));

        click(form1->Command5); // Değiştir again: the lists as the user left them
        QCOMPARE(form3.Dir1->Path(), QDir(program->dir.path()).absolutePath());
        QCOMPARE(form3.File1->FileName(), QStringLiteral("resim.bmp"));

        // Still zero after all the hiding and closing above, so the single request that follows
        // comes from the exit button.
        QCOMPARE(program->endRequests, 0);
        click(form1->Command2); // Çı&kış
        QCOMPARE(program->endRequests, 1);
    }

    // No file is picked and no run is made, so the import click alone accounts for Form4. It is
    // created hidden; showing it is left to a run.
    void theBlackAndWhiteWindowIsMadeByTheFirstImport()
    {
        click(windows().form2().Command1);
        click(windows().form1().Command5);
        QVERIFY(!windows().hasForm4());
        click(windows().form3().Command1);
        QVERIFY(windows().hasForm4());
        QVERIFY(!windows().form4().isVisible());
    }

    void closeBoxesDoWhatTheirWindowsButtonsDo()
    {
        // The error window alone: closing it ends the program.
        windows().form2().close();
        // The request is counted and the test continues, which is why the same error window can be
        // clicked again below.
        QCOMPARE(program->endRequests, 1);

        click(windows().form2().Command1);
        form1 = &windows().form1();
        click(form1->Command5);
        windows().form3().close();
        QCOMPARE(shown(), QStringLiteral("1----"));
        // Closing hides the window but keeps the object, so its has check stays true.
        QVERIFY(windows().hasForm3());

        form1->Option7->setChecked(true);
        click(form1->Command1);
        windows().form4().close();
        QCOMPARE(shown(), QStringLiteral("1----"));

        click(form1->Command3);
        windows().zuadres().close();
        QCOMPARE(shown(), QStringLiteral("1----"));

        // The count has not moved since the error window was closed: closing the three secondary
        // windows asks for no end, while closing Form1 adds the second request.
        QCOMPARE(program->endRequests, 1);
        form1->close();
        QCOMPARE(program->endRequests, 2);
    }

    void aBlackAndWhiteRunBeforeAnyImportOpensTheWindowEmpty()
    {
        click(windows().form2().Command1);
        form1 = &windows().form1();
        form1->Option7->setChecked(true);
        form1->HScroll1->setValue(100);
        click(form1->Command1);
        BlackWhiteWindow &form4 = windows().form4();
        QVERIFY(form4.isVisible());
        QCOMPARE(form4.windowTitle(), QStringLiteral("Siyah / Beyaz Görüntüler"));
        // Each box must hold its background colour in every pixel. fromQRgb converts the pixel
        // first, because QRgb orders its channels differently from the packed colour it is
        // compared with.
        for (const PictureSurface *box : form4.boxes()) {
            QCOMPARE(box->ScaleWidth(), 229.0f);
            const core::Picture image = box->Image();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    QCOMPARE(fromQRgb(image.pixel(x, y)), box->BackColor());
        }
    }

    void kaydetWritesTheMeanGreyBoxAndSaysNothing()
    {
        QVERIFY(program->savePicture(makePicture(40, 30, variedColour), QStringLiteral("resim.bmp")));
        click(windows().form2().Command1);
        form1 = &windows().form1();
        click(form1->Command5);
        // Puts the picture straight on the surface instead of going through the file list. At 40 x
        // 30 it is well within the 501 x 501 limit passed to the loader.
        form1->Picture1->surface().setPicture(toPicture(loadPicture(program->path(QStringLiteral("resim.bmp")), QSize(501, 501)).picture));
        click(windows().form3().Command1);
        form1->Option7->setChecked(true);
        click(form1->Command1);

        // The watcher has to exist before the click, otherwise a message shown by the save would
        // go unnoticed.
        MessageWatcher watcher;
        BlackWhiteWindow &form4 = windows().form4();
        click(form4.Command2); // Kaydet
        QVERIFY(watcher.seen.empty());
        const LoadedPicture saved = loadPicture(program->path(QStringLiteral("~~~siyahbeyaz.bmp")), QSize(501, 501));
        QVERIFY2(saved.ok(), qPrintable(saved.error));
        const core::Picture box = form4.Picture2->surface().Image();
        // QImage's comparison also takes the pixel format into account, so the loaded file is
        // brought to RGB32 before it is compared with the box.
        QVERIFY(saved.picture.convertToFormat(QImage::Format_RGB32) == toQImage(box));
        // A grey box indeed: (10, 10) is drawn and has three equal channels.
        const QRgb grey = box.pixel(10, 10);
        QVERIFY(qRed(grey) == qGreen(grey) && qGreen(grey) == qBlue(grey));
        QVERIFY(fromQRgb(grey) != form4.Picture2->surface().BackColor());
    }

    void aKaydetThatCannotWriteShowsTheReason()
    {
        // A folder that already bears the output file's name makes the write fail, without
        // depending on file permissions.
        QVERIFY(QDir(program->dir.path()).mkdir(QStringLiteral("~~~siyahbeyaz.bmp")));
        click(windows().form2().Command1);
        windows().form1().Option7->setChecked(true);
        click(windows().form1().Command1);
        MessageWatcher watcher;
        click(windows().form4().Command2);
        // Exactly one message is expected. The check also guards the next line, since a failed
        // QCOMPARE leaves the test before seen[0] is read.
        QCOMPARE(watcher.seen.size(), std::size_t(1));
        QVERIFY(watcher.seen[0].text.contains(QStringLiteral("~~~siyahbeyaz.bmp")));
    }

    void theAddressTextsCanBeSelectedButNotEdited()
    {
        click(windows().form2().Command1);
        click(windows().form1().Command3);
        AddressWindow &zuadres = windows().zuadres();
        QCOMPARE(zuadres.windowTitle(), QStringLiteral("  Adresler "));
        QCOMPARE(zuadres.Command1->text(), QStringLiteral("&Kapat"));
        QVERIFY(!zuadres.Command1->icon().isNull());
        QVERIFY(!zuadres.windowIcon().isNull());
        QVERIFY(!zuadres.Picture1->pixmap().isNull());
        // Five line breaks make six lines of text, and two in the next box make three.
        QCOMPARE(zuadres.Text1->toPlainText().count(u'\n'), 5);
        QCOMPARE(zuadres.Text2->toPlainText().count(u'\n'), 2);
        QVERIFY(zuadres.Text2->toPlainText().contains(QStringLiteral("@example.org")));
        QVERIFY(zuadres.Text3->text().contains(QStringLiteral("example.org")));

        const QString card = zuadres.Text1->toPlainText();
        zuadres.Text1->setFocus();
        // Typing tries to insert and Backspace tries to delete, so both kinds of edit are covered
        // before the text is compared with the copy taken above.
        QTest::keyClicks(zuadres.Text1, QStringLiteral("yeni"));
        QTest::keyClick(zuadres.Text1, Qt::Key_Backspace);
        QCOMPARE(zuadres.Text1->toPlainText(), card);
        const QString web = zuadres.Text3->text();
        QTest::keyClicks(zuadres.Text3, QStringLiteral("yeni"));
        QCOMPARE(zuadres.Text3->text(), web);

        zuadres.Text1->selectAll();
        // selectedText puts a paragraph separator where the plain text has a newline. Both are one
        // character, so the lengths can be compared although the strings may differ.
        QCOMPARE(zuadres.Text1->textCursor().selectedText().size(), card.size());
    }
};

// The generated main runs the private slots as tests; start, shown and click are ordinary private
// methods and are not run by themselves. The moc file is included because the Q_OBJECT class is
// defined in a source file.
QTEST_MAIN(Navigation)
#include "navigation_test.moc"
