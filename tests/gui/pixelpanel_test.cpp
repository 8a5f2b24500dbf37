// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The pixel panel: the base-2 split of the pixel under the mouse.

#include "guitest.h"

#include "../fixtures.h"
#include "ui/errorwindow.h"
#include "ui/filelists.h"
#include "ui/fileselectionwindow.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"
#include "ui/pixelpanel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocumentFragment>

namespace {

// Checks the panel's text against a table of colours whose hexadecimal, binary and channel values
// are written out by hand. The table is drawn as one row of a small picture, which is then either
// imported or merely picked. A test moves the mouse over a pixel, waits for the panel to fill and
// looks for the table's values in its plain text. Picture column and table index differ by one, so
// a change to the margin affects both the drawing and the tests.
struct Expected
{
    // Red is the lowest byte, then green, then blue: 70000 = 1 * 65536 + 17 * 256 + 112, which is
    // blue 1, green 17, red 112.
    PackedColour colour;
    const char *hex;
    // Has no leading zeros, unlike the parts below, which are filled up to eight digits. For 300
    // the string is 100101100, and its parts are 00000000, 00000001 and 00101100.
    const char *digits;
    const char *blue, *green, *red; // the parts as they stand in the string
    int r, g, b;
};

// Written out by hand, not computed: digit strings of 1, 3, 8, 9, 17, 21 and 24 digits.
const Expected kPixels[] = {
    {0, "0x00000000", "0", "00000000", "00000000", "00000000", 0, 0, 0},
    {5, "0x00000005", "101", "00000000", "00000000", "00000101", 5, 0, 0},
    {255, "0x000000FF", "11111111", "00000000", "00000000", "11111111", 255, 0, 0},
    {256, "0x00000100", "100000000", "00000000", "00000001", "00000000", 0, 1, 0},
    {300, "0x0000012C", "100101100", "00000000", "00000001", "00101100", 44, 1, 0},
    {65536, "0x00010000", "10000000000000000", "00000001", "00000000", "00000000", 0, 0, 1},
    {70000, "0x00011170", "10001000101110000", "00000001", "00010001", "01110000", 112, 17, 1},
    {0x00123456, "0x00123456", "100100011010001010110", "00010010", "00110100", "01010110", 0x56, 0x34, 0x12},
    {16777215, "0x00FFFFFF", "111111111111111111111111", "11111111", "11111111", "11111111", 255, 255, 255},
};

} // namespace

class PixelPanelTest : public WindowTest
{
    Q_OBJECT

private:
    // The panel's text, as the learner reads it.
    QString shownFor(PictureBox *photo, QPoint at)
    {
        // A mouse move may reach the window a moment later; wait for the panel to answer it.
        form1->pixelPanel->clearPixel();
        // The position is given in picture pixels; innerOrigin moves it past the frame to where
        // the picture begins in the widget.
        QTest::mouseMove(photo, photo->innerOrigin() + at);
        // Since the text was cleared first, anything that appears is the answer to this move.
        // After two seconds without one the result is an empty string, which fails the callers'
        // checks.
        if (!QTest::qWaitFor([&] { return !form1->pixelPanel->text().isEmpty(); }, 2000))
            return QString();
        // Drops the markup, so a phrase can be matched even where coloured spans divide it.
        return QTextDocumentFragment::fromHtml(form1->pixelPanel->text()).toPlainText();
    }

    void loadPictureOfKnownPixels(bool import)
    {
        // Row 1 holds the pixels of the table from column 1 on; the rest is grey.
        const QImage picture = makePicture(int(std::size(kPixels)) + 2, 3, [](int x, int y) {
            // The nine table entries give a picture of 11 x 3 with a grey edge one pixel wide. The
            // range test keeps x - 1 inside the table, and the edge serves the tests of pixels
            // outside the import.
            return y == 1 && x >= 1 && x <= int(std::size(kPixels)) ? kPixels[x - 1].colour : 0x00808080;
        });
        if (import) {
            QVERIFY(program->importPicture(picture, QStringLiteral("bilinen.bmp")));
            return;
        }
        // Picking fills the box without importing. The window is then shown and awaited here,
        // because mouse moves need it on the screen.
        QVERIFY(program->pickPicture(picture, QStringLiteral("bilinen.bmp")));
        form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(form1));
    }

private slots:

    void showsTheSplitOfEveryKnownPixel()
    {
        loadPictureOfKnownPixels(true);
        for (int n = 0; n < int(std::size(kPixels)); ++n) {
            const Expected &e = kPixels[n];
            // Entry n lies at column n + 1: for n = 4 the mouse goes to (5, 1) and the panel must
            // name colour 300 as 0x0000012C.
            const QString text = shownFor(form1->Picture1, QPoint(n + 1, 1));
            const QString coordinates = QStringLiteral("(%1, 1)").arg(n + 1);
            QVERIFY2(text.contains(coordinates), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("çalışma alanından")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("renk %1 = %2").arg(e.colour).arg(QLatin1String(e.hex))), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("ikilik %1 →").arg(QLatin1String(e.digits))), qPrintable(text));
            QVERIFY2(
                text.contains(
                    QStringLiteral("Mavi %1 Yeşil %2 Kırmızı %3").arg(QLatin1String(e.blue), QLatin1String(e.green), QLatin1String(e.red))),
                qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("Kırmızı %1, Yeşil %2, Mavi %3").arg(e.r).arg(e.g).arg(e.b)), qPrintable(text));
            // No run has been made, so there must be no part about the processed photo.
            QVERIFY2(!text.contains(QStringLiteral("İşlenmiş")), qPrintable(text));
        }
    }

    void theGroupsAreColouredAndTheDigitsFixedWidth()
    {
        // Calls describePixel directly, because shownFor removes the very markup that is checked
        // here.
        const QString html = describePixel(QStringLiteral("Orijinal"), QPoint(1, 1), 70000, PixelSource::Workspace);
        QVERIFY(html.contains(QStringLiteral("color:#1f3fbf\">Mavi")));
        QVERIFY(html.contains(QStringLiteral("color:#1f7f1f\">Yeşil")));
        QVERIFY(html.contains(QStringLiteral("color:#bf1f1f\">Kırmızı")));
        QVERIFY(html.contains(QStringLiteral("font-family")));
    }

    void saysWhenThePixelIsOutsideTheImportedPicture()
    {
        loadPictureOfKnownPixels(true);
        // Column 0 and row 0 are drawn in the box but are not taken over by the import, so the
        // panel falls back to the box and finds the grey 0x808080, which is 8421504.
        const QString columnZero = shownFor(form1->Picture1, QPoint(0, 1));
        QVERIFY2(columnZero.contains(QStringLiteral("alınmamış")), qPrintable(columnZero));
        QVERIFY2(columnZero.contains(QStringLiteral("renk 8421504")), qPrintable(columnZero));
        const QString rowZero = shownFor(form1->Picture1, QPoint(4, 0));
        QVERIFY2(rowZero.contains(QStringLiteral("(4, 0), kutudan; çalışma alanına alınmamış")), qPrintable(rowZero));
    }

    void beforeAnImportItReadsTheBox()
    {
        loadPictureOfKnownPixels(false);
        // An import would cover (3, 1), yet without one the value comes from the box. Column 3 is
        // table entry 2, pure red 255.
        const QString text = shownFor(form1->Picture1, QPoint(3, 1));
        QVERIFY2(text.contains(QStringLiteral("alınmamış")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("renk 255 =")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Kırmızı 255, Yeşil 0, Mavi 0")), qPrintable(text));
    }

    void afterARunItShowsThePixelBeforeAndAfter()
    {
        loadPictureOfKnownPixels(true);
        form1->Option2->setChecked(true); // Negatif
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        // Both photos must give the same two-part text, whichever one the mouse is on. The
        // negative of 255 is 16777215 - 255 = 16776960: red goes to 0, green and blue to 255.
        for (PictureBox *photo : {form1->Picture2, form1->Picture1}) {
            const QString text = shownFor(photo, QPoint(3, 1));
            QVERIFY2(text.contains(QStringLiteral("Orijinal (3, 1), çalışma alanından: renk 255 =")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("İşlenmiş (3, 1), işlenmiş fotoğraftan: renk 16776960 = 0x00FFFF00")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("Kırmızı 0, Yeşil 255, Mavi 255")), qPrintable(text));
        }
    }

    void theMouseElsewhereLeavesThePanelEmptyAndNothingChanges()
    {
        loadPictureOfKnownPixels(true);
        const core::Picture before = form1->Picture2->surface().Image();
        // The panel has to be filled first, or its being empty afterwards would prove nothing.
        QVERIFY(!shownFor(form1->Picture1, QPoint(2, 1)).isEmpty());
        QTest::mouseMove(form1->Command1);
        // Retries for a while, as the panel may learn a moment later that the mouse has left the
        // photo.
        QTRY_VERIFY(form1->pixelPanel->text().isEmpty());
        QVERIFY(form1->Picture2->surface().Image() == before);
        QCOMPARE(form1->Text1->text(), QStringLiteral("2"));
    }
};

QTEST_MAIN(PixelPanelTest)
#include "pixelpanel_test.moc"
