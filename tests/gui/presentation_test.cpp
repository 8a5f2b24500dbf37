// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// Presentation mode: the pinned pixel's grid and its working full screen,
// stepped through one term at a time with its running sum, and the lens
// saved as a PNG for a slide.

#include "guitest.h"

#include "../fixtures.h"
#include "effects/laboratory.h"
#include "effects/working.h"
#include "ui/lenspanel.h"
#include "ui/lesson.h"
#include "ui/picturebox.h"
#include "ui/presentation.h"
#include "ui/touch.h"
#include "workspace/workspace.h"

#include <QImageReader>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QComboBox>
#include <QToolButton>
#include <memory>

namespace {

// A flat picture with one bright pixel at (3, 2): edges around it.
PackedColour spot(int x, int y)
{
    // Only one pixel differs, so a sum over a neighbourhood that holds it is easy to work out by
    // hand: in red, seven 40s and one 250 around a centre of 40.
    return x == 3 && y == 2 ? packColour(250, 240, 230) : packColour(40, 50, 60);
}

// Every pixel of its own colour, none alike.
PackedColour ramp(int x, int y)
{
    // The remainder is taken before the addition, so red lies in 10 to 209 and green in 30 to 229:
    // x = 9 gives 207 % 200 + 10 = 17. In the 12 x 12 and 10 x 10 workspaces below no two columns
    // share a red and no two rows a green, so a value read from the wrong pixel shows.
    return packColour(10 + 23 * x % 200, 30 + 17 * y % 200, (x * 7 + y * 11) % 256);
}

// The number a term starts with: "89 × −⅑ = −9,9" → 89.
int firstNumber(const QString &text)
{
    // Text that does not begin with a whole number gives 0.
    return text.section(u' ', 0, 0).toInt();
}

// The height in pixels of what is drawn in `colour` within `area`.
int inkHeight(const QImage &picture, const QRect &area, QRgb colour)
{
    // -1 means no row found yet. Rows are scanned downwards, so the first hit sets `top` and each
    // later one moves `bottom`.
    int top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                // The colour must match exactly apart from alpha, so the blended pixels at a
                // digit's smoothed edge do not count and the height is, if anything, too small.
                if (top < 0)
                    top = y;
                bottom = y;
                // One pixel is enough for a row to count.
                break;
            }
    // Both end rows are included: ink from row 12 to row 53 is 42 high. With no ink the height is
    // 0.
    return top < 0 ? 0 : bottom - top + 1;
}

} // namespace

// Most tests pin a pixel by running edge lines in the real window and open the view from there.
// The ones on terms and on digit size skip the window and build the workspace or the content
// themselves.
class Presentation : public WindowTest
{
    Q_OBJECT

private:
    void clickPixel(PictureBox *photo, QPoint at)
    {
        // Turns a picture pixel into a point of the widget, aiming at the middle of the enlarged
        // pixel: at zoom 8, pixel 2 covers 16 to 23 and the click goes to 16 + 4 = 20, then
        // shifted by the photo's origin and scroll.
        const double zoom = photo->zoom();
        const QPoint where = photo->innerOrigin() - photo->scrollOffset()
                             + QPoint(int(at.x() * zoom + zoom / 2), int(at.y() * zoom + zoom / 2));
        QTest::mouseClick(photo, Qt::LeftButton, {}, where);
    }

    LensPanel &lens() { return *form1->lesson().lensPanel(); }

    // Edge lines run on the spot picture, (2, 2) pinned.
    void pinEdgeLinesPixel()
    {
        // The bright pixel (3, 2) is the right-hand neighbour of the pinned (2, 2), so exactly one
        // of the eight neighbours differs.
        QVERIFY(program->importPicture(makePicture(7, 6, spot)));
        form1->Option8->setChecked(true);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        // Clicked on the result photo and only after the run, as the pin is meant for a pixel that
        // has been worked out.
        clickPixel(form1->Picture2, QPoint(2, 2));
        QCOMPARE(form1->lesson().pinnedPixel(), std::optional<QPoint>(QPoint(2, 2)));
    }

private slots:
    void edgeLinesStepThroughTheNineTermsToTheRulesSum()
    {
        pinEdgeLinesPixel();
        QTest::keyClick(form1, Qt::Key_F11);
        PresentationView *view = form1->lesson().presentation().view();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QVERIFY(view->windowState() & Qt::WindowFullScreen);
        // -1 stands for the view before its first term, when no cell is lit.
        QCOMPARE(view->step(), -1);
        QVERIFY(view->litCells().empty());

        // The red channel: the centre times 1, then each neighbour times −⅑,
        // each lighting the cell whose value it multiplies, the sum running
        // to 40 − (7 × 40 + 250) / 9.
        const ImageWorkspace &workspace = program->windows.workspace();
        // A reference into the view's own content, good only while the view is open.
        const std::vector<PresentationTerm> &terms = view->content().working.terms;
        double expected = 0;
        int seen = 0;
        std::vector<QPoint> visited;
        // Steps through the terms from the first on and stops at the ninth that carries a sum,
        // which completes the red channel.
        for (int i = 0; i < int(terms.size()) && seen < 9; ++i) {
            // Alternates the two keys, as both must step forward.
            QTest::keyClick(view, i % 2 ? Qt::Key_Space : Qt::Key_Right);
            QCOMPARE(view->step(), i);
            // Terms without a total are lines of text that add nothing: they take a step but are
            // not counted.
            if (!terms[std::size_t(i)].total)
                continue;
            QCOMPARE(view->litCells().size(), std::size_t(1));
            // Lit cells are offsets from the pinned pixel, so (1, 0) means the pixel at (3, 2).
            const QPoint d = view->litCells().front();
            const QPoint p = QPoint(2, 2) + d;
            const int value = workspace.kanal(p.x(), p.y(), kRed);
            QCOMPARE(firstNumber(terms[std::size_t(i)].text), value);
            // The centre comes first and counts whole, each later cell takes away a ninth of its
            // value: 40, then 40 − 40/9 = 35.56 after a neighbour of 40.
            expected += seen == 0 ? value : -value / 9.0;
            QVERIFY2(std::abs(*terms[std::size_t(i)].total - expected) < 1e-9, qPrintable(terms[std::size_t(i)].totalText));
            // No cell may be lit twice; with nine terms counted, the whole 3 x 3 grid has then
            // been visited.
            QVERIFY(std::find(visited.begin(), visited.end(), d) == visited.end());
            visited.push_back(d);
            ++seen;
        }
        QCOMPARE(seen, 9);
        QCOMPARE(visited.front(), QPoint(0, 0));
        // 7 × 40 + 250 = 530, and 40 − 530/9 = −18.89, shown below with one decimal and a comma.
        QVERIFY(std::abs(expected - (40 - 530 / 9.0)) < 1e-9);
        QCOMPARE(terms[std::size_t(view->step())].totalText, QStringLiteral("toplam −18,9"));
        // The next term is the rounded response, as the lens writes it.
        QTest::keyClick(view, Qt::Key_Right);
        QVERIFY2(terms[std::size_t(view->step())].text.contains(QStringLiteral("→ -19")),
                 qPrintable(terms[std::size_t(view->step())].text));

        // ← goes back a term, lighting its cell again; Esc returns.
        const int at = view->step();
        QTest::keyClick(view, Qt::Key_Left);
        QCOMPARE(view->step(), at - 1);
        QCOMPARE(view->litCells(), terms[std::size_t(at - 1)].cells);
        QSignalSpy closed(view, &PresentationView::closed);
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        // Retried, since the view may go only after the event loop has run, not at the moment
        // `closed` is sent.
        QTRY_VERIFY(!form1->lesson().presentation().view());
        QTRY_VERIFY(form1->isActiveWindow());
    }

    void theLensButtonOpensItAndATapStepsOnOrBack()
    {
        pinEdgeLinesPixel();
        QTest::mouseClick(lens().presentButton, Qt::LeftButton);
        PresentationView *view = form1->lesson().presentation().view();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        // A tap in the right part goes forward. Two of them lead from -1 through 0 to 1, and the
        // one in the left quarter then goes back to 0.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() * 3 / 4, view->height() / 2));
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() * 3 / 4, view->height() / 2));
        QCOMPARE(view->step(), 1);
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() / 4, view->height() / 2));
        QCOMPARE(view->step(), 0);
        // Stepping stops at either end.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(view, Qt::Key_Left);
        // One step back from 0 reaches -1, and the other two presses must change nothing.
        QCOMPARE(view->step(), -1);
        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(view->step(), int(view->content().working.terms.size()) - 1);
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(view->step(), int(view->content().working.terms.size()) - 1);
        view->close();
    }

    // Without a touch screen the lesson keeps its mouse-sized controls.
    void withoutATouchScreenTheControlsKeepTheirSize()
    {
        pinEdgeLinesPixel();
        // The sizes below only mean something on a machine without a touch screen, so that is
        // checked first.
        QVERIFY(!touchScreenPresent());
        for (QWidget *control : std::initializer_list<QWidget *>{lens().presentButton, lens().saveLensButton, lens().valueChoice})
            QVERIFY2(control->height() < kTouchControlHeight && control->minimumHeight() < kTouchControlHeight,
                     qPrintable(control->objectName()));
    }

    void withNothingPinnedItSaysWhatToDo()
    {
        // Imported but neither run nor clicked, so there is no pinned pixel to present.
        QVERIFY(program->importPicture(makePicture(7, 6, spot)));
        QSignalSpy notices(&form1->lesson(), &Lesson::notice);
        QTest::keyClick(form1, Qt::Key_F11);
        QVERIFY(!form1->lesson().presentation().view());
        QCOMPARE(notices.count(), 1);
        // The first argument of the first notice sent.
        QVERIFY(notices.front().front().toString().contains(QStringLiteral("piksele tıklayın")));
    }

    // Erosion: each pass's four neighbours, each a quarter, lit at the
    // pass's distance; the sum is the pass's own.
    void erosionTermsAreEachPassesNeighbours()
    {
        auto workspace = std::make_unique<ImageWorkspace>();
        fillWorkspace(*workspace, 12, 12, ramp);
        RunInputs inputs;
        inputs.effect = Effect::Erosion;
        inputs.erosionText = "3";
        // All three lie at least 3 pixels inside the 12 x 12 workspace, so the third pass still
        // finds its neighbours on every side.
        for (const QPoint at : {QPoint(5, 5), QPoint(4, 6), QPoint(6, 4)}) {
            const PixelWorking working = pixelWorking(inputs, *workspace, at.x(), at.y());
            for (int channel = 0; channel < 3; ++channel) {
                const PresentationWorking shown = presentationWorking(working, at, channel, QStringLiteral("Erozyon"));
                std::vector<int> passesSeen;
                std::vector<const PresentationTerm *> sum;
                // Terms with a total are gathered in `sum` until one without a total comes, which
                // closes the pass; that is where the pass is checked.
                for (const PresentationTerm &term : shown.terms) {
                    if (term.total) {
                        QCOMPARE(term.cells.size(), std::size_t(1));
                        const QPoint d = term.cells.front();
                        QCOMPARE(std::max(std::abs(d.x()), std::abs(d.y())), term.pass);
                        // The larger offset and the sum of both can be equal only if one of them
                        // is 0, so together the two checks demand a straight neighbour at the
                        // pass's distance: (2, 0) fits pass 2, while (1, 1) gives 1 and 2 and
                        // fails.
                        QCOMPARE(std::abs(d.x()) + std::abs(d.y()), term.pass);
                        QCOMPARE(term.read, std::optional<int>(firstNumber(term.text)));
                        // The first pass reaches its right and lower neighbours
                        // before it renews them: it reads what the import stored.
                        if (term.pass == 1 && (d == QPoint(1, 0) || d == QPoint(0, 1)))
                            QCOMPARE(*term.read, workspace->kanal(at.x() + d.x(), at.y() + d.y(), kRed + channel));
                        sum.push_back(&term);
                        continue;
                    }
                    // A line of text with no terms gathered before it closes nothing.
                    if (sum.empty())
                        continue;
                    // The pass's result: four terms, a quarter of each, summed.
                    QCOMPARE(sum.size(), std::size_t(4));
                    double quarters = 0;
                    for (const PresentationTerm *t : sum)
                        quarters += firstNumber(t->text) * 0.25;
                    // The last running total must be the whole pass: values of 10, 20, 30 and 40
                    // would give 25. The totals start again with each pass.
                    QVERIFY(std::abs(*sum.back()->total - quarters) < 1e-9);
                    passesSeen.push_back(sum.back()->pass);
                    sum.clear();
                }
                // Proves that each pass came once and in order, and that the third was closed by a
                // term of its own, since a pass left open would not be in the list.
                QCOMPARE(passesSeen, (std::vector<int>{1, 2, 3}));
            }
        }
    }

    // The laboratory: each weighted cell of the grid, the sum the laboratory's own.
    void laboratoryTermsAddUpToTheGridsSum()
    {
        auto workspace = std::make_unique<ImageWorkspace>();
        fillWorkspace(*workspace, 10, 10, ramp);
        const LaboratoryPicture picture = LaboratoryPicture::captured(*workspace);
        LaboratorySettings settings;
        settings.grid.size = 3;
        // One neighbour weighs -0.5 and the other three -1, so pairing it with another neighbour's
        // weight changes the sum.
        settings.grid.weights = {0, -1, 0, -1, 5, -1, 0, -0.5, 0};
        const QPoint at(4, 5);
        const LaboratoryWorking working = laboratoryWorking(settings, picture, {}, at.x(), at.y());
        for (int channel = 0; channel < 3; ++channel) {
            const PresentationWorking shown = presentationWorking(working, at, channel);
            double sum = 0;
            int terms = 0;
            for (const PresentationTerm &term : shown.terms) {
                if (!term.total)
                    continue;
                const QPoint p = at + term.cells.front();
                const double weight = settings.grid.weight(term.cells.front().x(), term.cells.front().y());
                // A cell of weight 0 must not get a term at all.
                QVERIFY(weight != 0);
                QCOMPARE(firstNumber(term.text), picture.value(p.x(), p.y(), channel));
                sum += weight * picture.value(p.x(), p.y(), channel);
                // Compared after each term and not just at the end, so the order of the running
                // sum is checked as well.
                QVERIFY(std::abs(*term.total - sum) < 1e-9);
                ++terms;
            }
            // The five cells of weight other than 0.
            QCOMPARE(terms, 5);
        }
    }

    // Measured on the picture it draws, as a screenshot would: the digits of
    // a 5 x 5 and of a 7 x 7 grid at 1920 x 1080, as a class sees them.
    void digitsAreAtLeastFortyPixelsTallAtFullHd_data()
    {
        QTest::addColumn<int>("radius");
        QTest::newRow("5 x 5") << 2;
        QTest::newRow("7 x 7") << 3;
    }
    void digitsAreAtLeastFortyPixelsTallAtFullHd()
    {
        QFETCH(int, radius);
        PresentationContent content;
        content.radius = radius;
        // Radius 2 gives 5 x 5 = 25 cells, radius 3 gives 7 x 7 = 49.
        const int side = 2 * radius + 1;
        LensCell cell;
        cell.before = LensCell::Before::Captured;
        // A light grey, on which the digits are expected in black, the colour inkHeight looks for
        // below.
        cell.beforeColour = packColour(208, 208, 208);
        cell.after = packColour(208, 208, 208);
        content.cells.assign(std::size_t(side * side), cell);
        // Writes one channel only, so that each value is the three digits 208.
        content.valueText = [](PackedColour c) { return QString::number(redOf(c)); };
        content.working.heading = QStringLiteral("Kenar çizgileri — piksel (8, 8), kırmızı");
        const QImage picture = lensPicture(content, QSize(1920, 1080));
        // Never shown: it only tells where the cells lie. Its size must equal the picture's, or
        // the rectangles would not fit what was drawn.
        PresentationView view(content);
        view.resize(1920, 1080);
        const QRect centre = view.cellRect(0, 0);
        // The upper half of the centre cell, where the value before the run stands, drawn in from
        // the edges so that lines and the lower half's digits are not measured: a cell 120 high
        // leaves 50 rows.
        const QRect top(centre.left() + 8, centre.top() + 8, centre.width() - 16, centre.height() / 2 - 10);
        const int height = inkHeight(picture, top, qRgb(0, 0, 0));
        QVERIFY2(height >= 40, qPrintable(QStringLiteral("digits %1 px tall").arg(height)));
    }

    void theLensIsSavedAsAPngThroughTheProgramsSave()
    {
        pinEdgeLinesPixel();
        const QString path = program->path(QStringLiteral("slayt.png"));
        {
            // Must be in place before the click, as it answers the save dialog that the click
            // opens; it also notes the file name the dialog proposed, built from the pinned pixel.
            SaveDialogAnswer answer(path);
            QTest::mouseClick(lens().saveLensButton, Qt::LeftButton);
            QCOMPARE(answer.proposed, QStringLiteral("mercek-2-2.png"));
        }
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage saved = reader.read();
        QCOMPARE(saved.size(), QSize(1920, 1080));
        // The centre cell's halves in the colours the lens shows there.
        std::optional<PresentationContent> content = presentationContent(lens(), QStringLiteral("Kenar çizgileri"));
        QVERIFY(content);
        // Used for its geometry alone, at the size of the saved picture.
        PresentationView view(*content);
        view.resize(saved.size());
        const QRect centre = view.cellRect(0, 0);
        const LensCell &middle = lens().grid->cell(0, 0);
        // Sampled 12 pixels in from the corner, so that the point lies on the plain background of
        // the upper half, the colour before the run; the next check does the same near the bottom
        // for the colour after it.
        QCOMPARE(QColor(saved.pixel(centre.left() + 12, centre.top() + 12)),
                 QColor(redOf(middle.beforeColour), greenOf(middle.beforeColour), blueOf(middle.beforeColour)));
        QCOMPARE(QColor(saved.pixel(centre.left() + 12, centre.bottom() - 20)),
                 QColor(redOf(*middle.after), greenOf(*middle.after), blueOf(*middle.after)));
        // No temporary is left beside it.
        QCOMPARE(QDir(program->dir.path()).entryList({QStringLiteral(".goruntu-*")}, QDir::Files | QDir::Hidden), QStringList());
    }

    void theLensIsNeverSavedThroughALink()
    {
        pinEdgeLinesPixel();
        const QString elsewhere = program->path(QStringLiteral("baska.txt"));
        {
            // In a block of its own so that the file is closed, and its text written out, before
            // the link is made.
            QFile file(elsewhere);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kalsin");
        }
        const QString link = program->path(QStringLiteral("slayt.png"));
        QVERIFY(QFile::link(elsewhere, link));
        // Watching has to begin before the save, or the message could be missed.
        MessageWatcher watcher;
        {
            SaveDialogAnswer answer(link);
            QTest::mouseClick(lens().saveLensButton, Qt::LeftButton);
        }
        // The refusal is said; whatever the dialog asked before it, nothing was written.
        QTRY_VERIFY(std::any_of(watcher.seen.begin(), watcher.seen.end(),
                                [](const SeenMessage &m) { return m.text.contains(QStringLiteral("kaydedilemedi")); }));
        // The link's target is read back: its text must be untouched.
        QFile file(elsewhere);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kalsin"));
        // The link must also still be a link, not replaced by a picture of the same name.
        QVERIFY(QFileInfo(link).isSymLink());
    }
};

// Makes the main function that runs the slots above; the .moc include after it supplies the
// meta-object code for the class declared here.
QTEST_MAIN(Presentation)
#include "presentation_test.moc"
