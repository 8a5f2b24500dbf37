// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The teaching lens: a click pins a pixel of either photo, the lesson panel
// shows its neighbourhood before and after the last run and how the run
// reached it, Escape releases it, and none of it changes a result.

#include "guitest.h"

#include "../fixtures.h"
#include "effects/working.h"
#include "effects/workingwords.h"
#include "ui/fileselectionwindow.h"
#include "ui/focusmark.h"
#include "ui/histogrampanel.h"
#include "ui/lenspanel.h"
#include "ui/lesson.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <memory>

namespace {

// A flat grey picture with one bright pixel at (3, 2): edges around it.
PackedColour spot(int x, int y)
{
    return x == 3 && y == 2 ? packColour(250, 240, 230) : packColour(40, 50, 60);
}

} // namespace

class Lens : public WindowTest
{
    Q_OBJECT

private:
    // A picture picked in the file selection window and, with `import`,
    // imported; without, the file window is hidden, not closed: closing it
    // would import the picture.
    void pickPicture(const QImage &picture, bool import)
    {
        if (import) {
            QVERIFY(program->importPicture(picture));
            return;
        }
        QVERIFY(program->pickPicture(picture));
        windows().form3().hide();
        form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(form1));
    }

    void run(QRadioButton *option)
    {
        option->setChecked(true);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
    }

    // A click on inner pixel `at` of a photo, at the zoom it is shown at.
    void clickPixel(PictureBox *photo, QPoint at)
    {
        const double zoom = photo->zoom();
        const QPoint where = photo->innerOrigin() - photo->scrollOffset()
                             + QPoint(int(at.x() * zoom + zoom / 2), int(at.y() * zoom + zoom / 2));
        QTest::mouseClick(photo, Qt::LeftButton, {}, where);
    }

    QString workingText() const { return form1->lesson().workingText(); }

private slots:
    void aClickPinsAPixelAndTheLensShowsItsNeighbourhood()
    {
        pickPicture(makePicture(7, 6, spot), true);
        QVERIFY(!form1->sidePanel->isVisible());
        run(form1->Option8); // Kenar çizgileri
        clickPixel(form1->Picture2, QPoint(2, 2));
        QVERIFY(form1->sidePanel->isVisible());
        QVERIFY(form1->sidePanelButton->isChecked());
        QCOMPARE(form1->lesson().pinnedPixel(), std::optional<QPoint>(QPoint(2, 2)));
        for (PictureBox *photo : {form1->Picture1, form1->Picture2})
            QCOMPARE(photo->mark(PictureBox::Mark::Pinned), std::optional<QPoint>(QPoint(2, 2)));
        QVERIFY(form1->lesson().lensPanel()->title->text().contains(QStringLiteral("(2, 2)")));

        // Every cell: before as the workspace holds it, after as the box shows it.
        const LensGrid &grid = *form1->lesson().lensPanel()->grid;
        QCOMPARE(grid.radius(), 2);
        const ImageWorkspace &workspace = program->windows.workspace();
        int inReach = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint p(2 + dx, 2 + dy);
                const LensCell &cell = grid.cell(dx, dy);
                const bool captured = p.x() >= 1 && p.y() >= 1 && p.x() <= 6 && p.y() <= 5;
                QCOMPARE(cell.before, captured ? LensCell::Before::Captured : LensCell::Before::NotCaptured);
                if (captured) {
                    QCOMPARE(cell.beforeColour, workspace.renk(p.x(), p.y()));
                    QCOMPARE(cell.beforeColour, spot(p.x(), p.y()));
                }
                QCOMPARE(cell.after, std::optional<PackedColour>(form1->Picture2->surface().Point(p.x(), p.y())));
                inReach += cell.inReach;
                QCOMPARE(cell.inReach, std::abs(dx) <= 1 && std::abs(dy) <= 1);
            }
        QCOMPARE(inReach, 9);

        // The bright neighbour at (3, 2) pulls red to 40 - (7 * 40 + 250) / 9 = -18,89 -> -19.
        const QString text = workingText();
        QVERIFY2(text.contains(QStringLiteral("Kenar çizgileri")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("40 − 530 / 9 = -18,89 → -19")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("< 75: piksel açık gri")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("ikilik")), qPrintable(text));
        QCOMPARE(form1->Picture2->surface().Point(2, 2), packColour(250, 250, 250));

        // The centre's note ("×1 = 40") leaves the colour drawn there in view
        // beside it, and is written: the lower third of the cell, inside its
        // frames, shows that colour over a good part and dark digits on the
        // note's plate.
        {
            const LensCell &centre = grid.cell(0, 0);
            QVERIFY2(centre.note.startsWith(QStringLiteral("×1 = ")), qPrintable(centre.note));
            QVERIFY(centre.after);
            const QImage drawn = form1->lesson().lensPanel()->grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect box = grid.cellRect(0, 0);
            const QRect lowerThird(box.left() + 4, box.bottom() - box.height() / 3, box.width() - 8, box.height() / 3 - 4);
            int drawnColour = 0, dark = 0;
            for (int x = lowerThird.left(); x <= lowerThird.right(); ++x)
                for (int y = lowerThird.top(); y <= lowerThird.bottom(); ++y) {
                    const QRgb pixel = drawn.pixel(x, y);
                    drawnColour += packColour(qRed(pixel), qGreen(pixel), qBlue(pixel)) == *centre.after;
                    dark += qGray(pixel) < 100;
                }
            const int area = lowerThird.width() * lowerThird.height();
            QVERIFY2(drawnColour * 4 >= area,
                     qPrintable(QStringLiteral("%1 of %2 pixels show the drawn colour").arg(drawnColour).arg(area)));
            QVERIFY2(dark > 0, "the note is not written");
        }

        // A second click moves the pin, also from the other photo; Escape releases it.
        clickPixel(form1->Picture1, QPoint(0, 4));
        QCOMPARE(form1->lesson().pinnedPixel(), std::optional<QPoint>(QPoint(0, 4)));
        QCOMPARE(form1->Picture2->mark(PictureBox::Mark::Pinned), std::optional<QPoint>(QPoint(0, 4)));
        QVERIFY2(workingText().contains(QStringLiteral("Çizilmez")), qPrintable(workingText()));
        QCOMPARE(grid.cell(-1, 0).before, LensCell::Before::Outside);
        QTest::keyClick(form1, Qt::Key_Escape);
        QVERIFY(!form1->lesson().pinnedPixel());
        for (PictureBox *photo : {form1->Picture1, form1->Picture2})
            QVERIFY(!photo->mark(PictureBox::Mark::Pinned));
        QVERIFY(grid.cells().empty());
        // The panel stays open until its button closes it.
        QVERIFY(form1->sidePanel->isVisible());
        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        QVERIFY(!form1->sidePanel->isVisible());
    }

    void erosionShowsItsCrossAndEveryPass()
    {
        pickPicture(makePicture(20, 16, variedColour), true);
        form1->Text4->setText(QStringLiteral("3"));
        run(form1->Option9);
        clickPixel(form1->Picture2, QPoint(8, 7));
        const LensGrid &grid = *form1->lesson().lensPanel()->grid;
        QCOMPARE(grid.radius(), 3);
        int inReach = 0;
        for (const LensCell &cell : grid.cells())
            inReach += cell.inReach;
        QCOMPARE(inReach, 13); // the pixel and its four neighbours at distance 1, 2 and 3
        QVERIFY(grid.cell(3, 0).inReach && grid.cell(0, -3).inReach && !grid.cell(1, 1).inReach);
        const QString text = workingText();
        for (const char *pass : {"Geçiş 1:", "Geçiş 2:", "Geçiş 3:"})
            QVERIFY2(text.contains(QString::fromUtf8(pass)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("bu geçişte yenilendi")), qPrintable(text));
        // The working ends at the colour drawn.
        const PackedColour drawn = form1->Picture2->surface().Point(8, 7);
        QVERIFY2(text.contains(QStringLiteral("Çizilen renk: %1 =").arg(drawn)), qPrintable(text));

        // The value choice writes the cells in hexadecimal.
        form1->lesson().lensPanel()->valueChoice->setCurrentIndex(3);
        emit form1->lesson().lensPanel()->valueChoice->activated(3);
        QCOMPARE(grid.valueText(0x00ABCDEF), QStringLiteral("ABCDEF"));
    }

    // The numbers sit in the middle of their half of the cell from the first
    // paint on, whatever value is chosen: new texts are laid out in the
    // grid's own font, not centred by the size of another.
    void theNumbersAreCentredInTheirCellsAtTheFirstPaint_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("kırmızı") << int(LensGrid::Value::Red);
        QTest::newRow("onaltılık") << int(LensGrid::Value::Packed);
    }

    void theNumbersAreCentredInTheirCellsAtTheFirstPaint()
    {
        QFETCH(int, value);
        LensGrid grid;
        grid.resize(400, 300);
        std::vector<LensCell> cells(25);
        for (LensCell &cell : cells) {
            cell.before = LensCell::Before::Captured;
            cell.beforeColour = 0x00E0E0E0; // light: the digits are black
            cell.after = 0x00E0E0E0;
        }
        grid.setValue(LensGrid::Value(value));
        grid.setCells(2, std::move(cells));
        grid.resize(400, grid.heightForWidth(400));
        const QImage painted = grid.grab().toImage();
        const QRect cell = grid.cellRect(1, 0);
        // The ink of the upper half of cell (1, 0): black text on light grey.
        QRect ink;
        for (int y = cell.top(); y < cell.top() + cell.height() / 2; ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (qGray(painted.pixel(x, y)) < 60)
                    ink = ink.united(QRect(x, y, 1, 1));
        QVERIFY(!ink.isEmpty());
        const QPoint half(cell.center().x(), cell.top() + cell.height() / 4);
        QVERIFY2(std::abs(ink.center().x() - half.x()) <= 2 && std::abs(ink.center().y() - half.y()) <= 2,
                 qPrintable(QStringLiteral("ink centred at %1, %2; the half's centre %3, %4")
                                .arg(ink.center().x())
                                .arg(ink.center().y())
                                .arg(half.x())
                                .arg(half.y())));
    }

    // The keyboard alone: the focused slider or photo is marked, Enter pins
    // the photo's middle pixel, the arrows move the pin, Shift by ten.
    void theKeyboardMarksItsControlAndMovesThePin()
    {
        pickPicture(makePicture(30, 20, variedColour), true);
        const FocusMark *mark = form1->findChild<FocusMark *>();
        QVERIFY(mark);
        form1->HScroll1->setFocus();
        QCOMPARE(mark->marked(), static_cast<QWidget *>(form1->HScroll1));
        QVERIFY(mark->isVisible());
        QVERIFY(mark->geometry().contains(form1->HScroll1->geometry()));
        form1->Command1->setFocus();
        QVERIFY(!mark->isVisible());
        form1->Picture2->setFocus();
        QCOMPARE(mark->marked(), static_cast<QWidget *>(form1->Picture2));
        QVERIFY(mark->isVisible());

        QTest::keyClick(form1->Picture2, Qt::Key_Return);
        const std::optional<QPoint> middle = form1->lesson().pinnedPixel();
        QVERIFY(middle);
        QCOMPARE(*middle, QPoint(int(form1->Picture2->surface().ScaleWidth()) / 2, int(form1->Picture2->surface().ScaleHeight()) / 2));
        QVERIFY(form1->sidePanel->isVisible());
        QTest::keyClick(form1->Picture2, Qt::Key_Right);
        QTest::keyClick(form1->Picture2, Qt::Key_Up);
        QCOMPARE(form1->lesson().pinnedPixel(), std::optional<QPoint>(*middle + QPoint(1, -1)));
        QTest::keyClick(form1->Picture2, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(form1->lesson().pinnedPixel(), std::optional<QPoint>(*middle + QPoint(1, 9)));
        // Never off the picture.
        for (int n = 0; n < 5; ++n)
            QTest::keyClick(form1->Picture2, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(form1->lesson().pinnedPixel()->x(), 0);
        QVERIFY(form1->lesson().lensPanel()->title->text().contains(QStringLiteral("(0, ")));
    }

    // The mask on the grid, from the working's numbers: edge lines' weights
    // and products with the strength on its bar, erosion's cross for the
    // pass chosen with the renewed neighbours tinted, a flip's arrow from its
    // source, frosted glass's footprint apart from the one pixel read; a
    // step under the mouse lights the cells it reads.
    void theMaskIsDrawnOnTheGrid()
    {
        pickPicture(makePicture(20, 16, spot), true);
        run(form1->Option8); // Kenar çizgileri
        clickPixel(form1->Picture2, QPoint(2, 2));
        LensPanel &lens = *form1->lesson().lensPanel();
        const LensGrid &grid = *lens.grid;
        QCOMPARE(grid.cell(0, 0).note, QStringLiteral("×1 = 40"));
        QCOMPARE(grid.cell(1, 0).note, QStringLiteral("×−⅑ = -27,8")); // the bright (3, 2): 250 / 9
        QCOMPARE(grid.cell(-1, -1).note, QStringLiteral("×−⅑ = -4,4"));
        QVERIFY(grid.cell(2, 0).note.isEmpty());
        QVERIFY2(lens.maskCaption->text().contains(QStringLiteral("40 − 530 / 9 = -18,89 → -19")), qPrintable(lens.maskCaption->text()));
        QVERIFY2(lens.strengthBar->isVisible(), qPrintable(QStringLiteral("%1 %2 %3")
                                                               .arg(lens.strengthBar->strength())
                                                               .arg(lens.strengthBar->isHidden())
                                                               .arg(lens.maskCaption->isVisible())));
        QVERIFY(lens.strengthBar->strength() < 75);
        QCOMPARE(form1->Picture2->surface().Point(2, 2), packColour(250, 250, 250)); // light grey: below 75
        QVERIFY(!lens.passChoice->isVisible());
        // Green writes green's mask.
        lens.valueChoice->setCurrentIndex(1);
        emit lens.valueChoice->activated(1);
        QCOMPARE(grid.cell(1, 0).note, QStringLiteral("×−⅑ = -26,7")); // 240 / 9

        // The short view by default: the rule and what it came to; the
        // base-2 split and every step under "Ayrıntı".
        QPlainTextEdit &text = *lens.working;
        QVERIFY(!lens.detailsButton->isChecked());
        QStringList visible, hidden;
        for (QTextBlock b = text.document()->firstBlock(); b.isValid(); b = b.next())
            (b.isVisible() ? visible : hidden) << b.text();
        QVERIFY2(visible.first().startsWith(QStringLiteral("Kenar çizgileri — ")), qPrintable(visible.join('|')));
        QVERIFY2(visible.join('|').contains(QStringLiteral("piksel açık gri"))
                     || visible.join('|').contains(QStringLiteral("Çizilen renk")),
                 qPrintable(visible.join('|')));
        QVERIFY2(!visible.join('|').contains(QStringLiteral("ikilik")), qPrintable(visible.join('|')));
        QVERIFY(lens.fullText().contains(QStringLiteral("ikilik")));
        lens.detailsButton->click();
        for (QTextBlock b = text.document()->firstBlock(); b.isValid(); b = b.next())
            QVERIFY(b.isVisible());

        // A step under the mouse: an edge channel reads the 3 x 3.
        QTextBlock block = text.document()->firstBlock();
        while (block.isValid() && !block.text().contains(QStringLiteral("komşular")))
            block = block.next();
        QVERIFY(block.isValid());
        text.setTextCursor(QTextCursor(block));
        // On a short panel the working is scrolled to, as a user would.
        QCoreApplication::processEvents(); // the details laid out
        auto *panelScroll = lens.findChild<QScrollArea *>();
        panelScroll->verticalScrollBar()->setValue(text.mapTo(panelScroll->widget(), QPoint()).y());
        text.ensureCursorVisible();
        QTest::mouseMove(text.viewport(), text.cursorRect().center() + QPoint(4, 0));
        int lit = 0;
        for (const LensCell &cell : grid.cells())
            lit += cell.lit;
        QCOMPARE(lit, 9);

        // Erosion at depth 3: the pass chosen is the one the grid shows.
        lens.valueChoice->setCurrentIndex(0);
        emit lens.valueChoice->activated(0);
        form1->Text4->setText(QStringLiteral("3"));
        run(form1->Option9);
        clickPixel(form1->Picture2, QPoint(8, 7));
        QVERIFY(lens.passChoice->isVisible());
        QCOMPARE(lens.passChoice->maximum(), 3);
        QCOMPARE(lens.passChoice->value(), 3);
        lens.passChoice->setValue(2);
        const PixelWorking pixel = form1->lesson().lastRunWorking()->at(8, 7);
        const WorkingStep *second = nullptr;
        for (const WorkingStep &s : pixel.steps)
            if (const auto *pass = std::get_if<step::ErosionPass>(&s.numbers); pass && pass->k == 2)
                second = &s;
        QVERIFY(second);
        const auto &red = std::get<step::ErosionChannel>(second->parts[0].numbers);
        QCOMPARE(grid.cell(2, 0).note, QStringLiteral("%1 ×¼").arg(red.around[0]));
        QCOMPARE(grid.cell(0, -2).note, QStringLiteral("%1 ×¼").arg(red.around[3]));
        QCOMPARE(grid.cell(-2, 0).role, std::optional<MaskCell::Role>(MaskCell::Role::Renewed));
        QCOMPARE(grid.cell(2, 0).role, std::optional<MaskCell::Role>(MaskCell::Role::Read));
        QVERIFY(grid.cell(3, 0).note.isEmpty());
        QVERIFY2(text.textCursor().block().text().contains(QStringLiteral("Geçiş 2:")), qPrintable(text.textCursor().block().text()));
        QCOMPARE(lens.passChoice->prefix(), QStringLiteral("Geçiş "));
        QVERIFY2(lens.maskCaption->text().startsWith(QStringLiteral("Geçiş 2/3, ")), qPrintable(lens.maskCaption->text()));
        // At depth 1.5 the counters 3.5 and 4.5 both draw column 4, and row 4
        // likewise: (4, 4) is drawn four times in the one pass, and the
        // choice is of those draws.
        form1->Text4->setText(QStringLiteral("1.5"));
        run(form1->Option9);
        clickPixel(form1->Picture2, QPoint(4, 4));
        QVERIFY(lens.passChoice->isVisible());
        QCOMPARE(lens.passChoice->prefix(), QStringLiteral("Çizim "));
        QCOMPARE(lens.passChoice->maximum(), 4);
        lens.passChoice->setValue(2);
        QVERIFY2(lens.maskCaption->text().startsWith(QStringLiteral("Geçiş 1/1, çizim 2/4, ")), qPrintable(lens.maskCaption->text()));

        // Upside down: the source is in view, with its arrow.
        run(form1->Option3);
        clickPixel(form1->Picture2, QPoint(4, 2));
        QVERIFY(grid.arrow());
        QCOMPARE(grid.arrow()->offset, QPoint(4, 15 - 2) - QPoint(4, 2)); // yukseklik 15
        QCOMPARE(grid.arrow()->colour, program->windows.workspace().renk(4, 13));
        QCOMPARE(grid.radius(), 2);

        // Frosted glass: the dot's footprint, and the one pixel read.
        form1->Text1->setText(QStringLiteral("4"));
        run(form1->Option5);
        const PixelWorking glass = form1->lesson().lastRunWorking()->at(6, 6);
        clickPixel(form1->Picture2, QPoint(6, 6));
        const QPoint centre = toQPoint(glass.source) - QPoint(6, 6);
        QCOMPARE(grid.cell(centre.x(), centre.y()).role, std::optional<MaskCell::Role>(MaskCell::Role::Source));
        int footprint = 0;
        for (const LensCell &cell : grid.cells())
            footprint += cell.role == MaskCell::Role::Footprint;
        QVERIFY2(footprint >= 3, qPrintable(QString::number(footprint)));
    }

    void theLensSaysWhatThereIsNotYet()
    {
        pickPicture(makePicture(6, 5, spot), false);
        clickPixel(form1->Picture1, QPoint(3, 2));
        QVERIFY2(workingText().contains(QStringLiteral("henüz alınmadı")), qPrintable(workingText()));
        QCOMPARE(form1->lesson().lensPanel()->grid->cell(0, 0).beforeColour, spot(3, 2));

        QTest::mouseClick(form1->Command5, Qt::LeftButton);
        QTest::mouseClick(windows().form3().Command1, Qt::LeftButton); // Geri Dön: the import
        QVERIFY2(workingText().contains(QStringLiteral("henüz çalıştırılmadı")), qPrintable(workingText()));
        run(form1->Option2); // Negatif
        QVERIFY2(workingText().contains(QStringLiteral("Negatif:")), qPrintable(workingText()));

        // A new import: the last run was on another picture.
        pickPicture(makePicture(6, 5, variedColour), true);
        QVERIFY2(workingText().contains(QStringLiteral("henüz çalıştırılmadı")), qPrintable(workingText()));
    }

    // Every effect of the table, a test build's own too, run from its option
    // button: the lens at a pixel tells the working that ends at the colour
    // the processed photo shows there.
    void everyEffectsLensTellsItsWorking()
    {
        pickPicture(makePicture(16, 12, variedColour), true);
        form1->HScroll1->setValue(30);
        for (const EffectDescription &description : effectTable()) {
            form1->lesson().releasePin();
            auto *option = form1->findChild<QRadioButton *>(QStringLiteral("Option%1").arg(description.option));
            QVERIFY2(option, description.fileWord);
            run(option);
            QVERIFY(form1->selectedEffect() == description.effect);
            const QPoint at(5, 4);
            clickPixel(form1->Picture2, at);
            const PixelWorking working = pixelWorking(form1->runInputs(), program->windows.workspace(), at.x(), at.y());
            QVERIFY2(working.drawn, description.fileWord);
            if (!description.drawsOnBlackWhiteWindow)
                QCOMPARE(form1->Picture2->surface().Point(at.x(), at.y()), working.colour);
            for (const QString &line : wordsOf(working))
                QVERIFY2(workingText().contains(line), qPrintable(description.fileWord + QStringLiteral(": ") + line));
        }
    }

    void thePinnedLensChangesNoResult()
    {
        pickPicture(makePicture(30, 20, variedColour), true);
        form1->HScroll1->setValue(50);
        for (QRadioButton *option : {form1->Option1, form1->Option5, form1->Option9}) {
            form1->lesson().releasePin();
            run(option);
            const core::Picture unpinned = form1->Picture2->surface().Image();
            clickPixel(form1->Picture2, QPoint(5, 5));
            run(option);
            QCOMPARE(form1->Picture2->surface().Image(), unpinned);
            QVERIFY2(workingText().contains(QStringLiteral("Çizilen renk")), qPrintable(workingText()));
        }
        QCOMPARE(program->windows.workspace().renk(5, 5), variedColour(5, 5));
    }

    void theHistogramsFollowImportsAndRunsWithTheirMarks()
    {
        // Channels 10..199: brightness +50 caps none of them.
        const auto colour = [](int x, int y) { return packColour(10 + x * 9 % 190, 20 + y * 7 % 170, 30 + (x + y) % 150); };
        pickPicture(makePicture(21, 17, colour), true);
        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        form1->sidePanel->setCurrentWidget(form1->lesson().histogramPanel());
        HistogramPanel &panel = *form1->lesson().histogramPanel();
        QVERIFY(!panel.original[0]->isEmpty());
        QVERIFY(panel.processed[0]->isEmpty()); // nothing run yet

        double expected[3] = {0, 0, 0};
        for (int x = 1; x <= 20; ++x)
            for (int y = 1; y <= 16; ++y)
                for (int c = 0; c < 3; ++c)
                    expected[c] += ((colour(x, y) >> (8 * c)) & 255) / 320.0;
        form1->HScroll1->setValue(50);
        run(form1->Option1); // Pozitif
        for (int c = 0; c < 3; ++c) {
            QVERIFY(std::abs(panel.original[c]->mean() - expected[c]) < 1e-9);
            QVERIFY(std::abs(panel.processed[c]->mean() - (expected[c] + 50)) < 1e-9);
            QCOMPARE(panel.processed[c]->marks().shift, std::optional<int>(50));
            QVERIFY(!panel.processed[c]->marks().range);
        }
        QVERIFY2(panel.summary->text().contains(QStringLiteral("kırmızı +50")), qPrintable(panel.summary->text()));

        // The colour range marks its bounds; a red filter shifts red alone.
        form1->HScroll1->setValue(0);
        form1->HScroll2->setValue(-30);
        run(form1->Option6);
        QCOMPARE(panel.original[1]->marks().range, (std::optional<std::pair<double, double>>(std::pair(64.0, 128.0))));
        QCOMPARE(panel.processed[0]->marks().shift, std::optional<int>(-30));
        QCOMPARE(panel.processed[1]->marks().shift, std::optional<int>(0));
        // "Negatif" takes no slider: no shift is marked, the mean is 255 less.
        run(form1->Option2);
        QVERIFY(!panel.processed[2]->marks().shift);
        QVERIFY(std::abs(panel.processed[2]->mean() - (255 - expected[2])) < 1e-9);
    }

    void onClassroomScreensThePanelCoversNoControl_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("picture");
        QTest::newRow("1366 x 768, 501 x 501") << QSize(1366, 768) << QSize(501, 501);
        QTest::newRow("1024 x 768, 501 x 501") << QSize(1024, 768) << QSize(501, 501);
        QTest::newRow("1024 x 768, 300 x 200") << QSize(1024, 768) << QSize(300, 200);
        QTest::newRow("1366 x 768, 40 x 30") << QSize(1366, 768) << QSize(40, 30);
        QTest::newRow("1024 x 768, 500 x 60") << QSize(1024, 768) << QSize(500, 60);
        QTest::newRow("1920 x 1080, 501 x 501") << QSize(1920, 1080) << QSize(501, 501);
        QTest::newRow("1920 x 1080, 300 x 200") << QSize(1920, 1080) << QSize(300, 200);
    }

    void onClassroomScreensThePanelCoversNoControl()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, picture);
        windowOnAScreenOf(form1, screen);
        pickPicture(makePicture(picture.width(), picture.height(), variedColour), true);
        run(form1->Option8);
        clickPixel(form1->Picture1, QPoint(picture.width() / 2, picture.height() / 2));
        QVERIFY(form1->lesson().pinnedPixel());
        QCoreApplication::processEvents();
        auto *scroll = form1->findChild<QScrollArea *>();
        QWidget *canvas = form1->Picture1->parentWidget();
        const QRect panel = form1->sidePanel->geometry();
        QVERIFY2(QRect(QPoint(0, 0), scroll->viewport()->size()).contains(panel),
                 qPrintable(QString("%1,%2 %3x%4").arg(panel.x()).arg(panel.y()).arg(panel.width()).arg(panel.height())));
        for (QWidget *control : canvas->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (control != form1->sidePanel && control->isVisible())
                QVERIFY2(!panel.intersects(control->geometry()), qPrintable(control->objectName()));
        QVERIFY2(
            !scroll->horizontalScrollBar()->isVisible(),
            qPrintable(
                QString("canvas %1, view %2, panel right %3").arg(canvas->width()).arg(scroll->viewport()->width()).arg(panel.right())));
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        // The grid and the working are in the panel, readable.
        QVERIFY(form1->lesson().lensPanel()->grid->isVisible());
        QVERIFY2(form1->lesson().lensPanel()->working->height() >= 80,
                 qPrintable(QString::number(form1->lesson().lensPanel()->working->height())));
        // Readable from the back of the class: 14 px digits on a projector's
        // 1920 x 1080, never under 11 px on a school laptop's 1024 x 768.
        const LensGrid &grid = *form1->lesson().lensPanel()->grid;
        const int digits = grid.digitPixels();
        QVERIFY2(digits >= (screen.width() >= 1920 ? 14 : 11), qPrintable(QString::number(digits)));
        // The mask's weights and products too, on two lines where one is too narrow.
        QVERIFY(!grid.cell(1, 0).note.isEmpty());
        QVERIFY2(grid.notePixels() >= (screen.width() >= 1920 ? 14 : 11),
                 qPrintable(QStringLiteral("%1 px in %2 lines").arg(grid.notePixels()).arg(grid.noteLines())));
        // The cells fill the panel's width: what is left over is less than a pixel a cell.
        const int side = 2 * grid.radius() + 1;
        QVERIFY2(grid.cellRect(-grid.radius(), 0).left() < side && grid.cellRect(grid.radius(), 0).right() >= grid.width() - side - 1,
                 qPrintable(QStringLiteral("cells %1 of %2").arg(grid.cellRect(grid.radius(), 0).right()).arg(grid.width())));
        // Right of every control (a projector's screen) the panel reaches the
        // window's bottom: no empty band under it, the working has that room.
        int controlsRight = 0;
        for (QWidget *control : canvas->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (control != form1->sidePanel && control->isVisible() && control->y() > form1->Picture1->geometry().bottom())
                controlsRight = std::max(controlsRight, control->geometry().right());
        QVERIFY(screen.width() < 1920 || panel.left() > controlsRight);
        if (panel.left() > controlsRight)
            QVERIFY2(panel.bottom() >= scroll->viewport()->height() - 12,
                     qPrintable(QStringLiteral("panel bottom %1 of %2").arg(panel.bottom()).arg(scroll->viewport()->height())));
        // The working has at least as much of the panel's height as the grid.
        QVERIFY2(form1->lesson().lensPanel()->working->height() >= grid.height() * 3 / 4,
                 qPrintable(QStringLiteral("working %1, grid %2").arg(form1->lesson().lensPanel()->working->height()).arg(grid.height())));
        // Large print makes the digits larger still.
        form1->lesson().lensPanel()->largePrintButton->click();
        QVERIFY2(grid.digitPixels() > digits || grid.digitPixels() >= 20, qPrintable(QString::number(grid.digitPixels())));
        form1->lesson().lensPanel()->largePrintButton->click();
        // Erosion's 7 x 7 with the cross's notes, as readable.
        form1->Text4->setText(QStringLiteral("3"));
        run(form1->Option9);
        clickPixel(form1->Picture2, QPoint(picture.width() / 2, picture.height() / 2));
        QCoreApplication::processEvents();
        QCOMPARE(grid.radius(), 3);
        QVERIFY2(grid.digitPixels() >= (screen.width() >= 1920 ? 14 : 11) && grid.notePixels() >= 11,
                 qPrintable(QStringLiteral("digits %1, notes %2").arg(grid.digitPixels()).arg(grid.notePixels())));
    }
};

QTEST_MAIN(Lens)
#include "lens_test.moc"
