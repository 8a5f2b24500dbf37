// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The lens over the laboratory's pixels: for a table of settings typed into
// the "Deney" page (a preset, a 5 x 5 grid of decimals, two grids combined,
// the median, a threshold rule) on a small picture imported over what a
// larger one left in the box, every pixel pinned in the window is explained
// from the cells the laboratory read to the colour the box shows, or says
// why it was left undrawn.
#include "guitest.h"
#include "../fixtures.h"
#include "effects/laboratory.h"
#include "ui/laboratorypanel.h"
#include "ui/lenspanel.h"
#include "ui/lesson.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"
#include "ui/slowmotion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

namespace {

// The earlier, larger picture and the small one imported over it.
constexpr int kLargeWidth = 11, kLargeHeight = 9;
constexpr int kSmallWidth = 7, kSmallHeight = 6;

// How a case sets the page: what each control gets.
struct PageSettings
{
    int operation = 0;   // Izgara, Ortanca, Eşik kuralı
    int size = 3;        // of the grids
    int preset = -1;     // a preset of the first grid, else `weights`
    QStringList weights; // typed, row by row
    QStringList second;  // the second grid's, typed; empty for none
    int combine = 0;
    QString divisor, offset;
    bool absolute = false;
    int medianSize = 3;
    QString rule;
};

QString weight(double w)
{
    return QLocale().toString(w == 0 ? 0.0 : w, 'g', 12);
}

} // namespace

Q_DECLARE_METATYPE(PageSettings)

class LaboratoryLensTest : public WindowTest
{
    Q_OBJECT

private:
    LaboratoryPanel &panel() { return *form1->laboratoryPanel(); }
    LensPanel &lens() { return *form1->lesson().lensPanel(); }

    void start() override
    {
        WindowTest::start();
        // The larger picture, inverted into the processed photo: what the
        // small one's laboratory leaves undrawn there shows these colours.
        QVERIFY(program->importPicture(makePicture(kLargeWidth, kLargeHeight, [](int x, int y) {
            return packColour((x * 29 + y * 7) % 256, (x * 3 + y * 31) % 256, (x * 17 + y * 19 + 60) % 256);
        })));
        form1->Option2->setChecked(true);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        QVERIFY(program->importPicture(makePicture(kSmallWidth, kSmallHeight, variedColour), QStringLiteral("b.bmp")));
        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(form1));
    }

    void type(QLineEdit *box, const QString &text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    void choose(QComboBox *box, int index)
    {
        box->setFocus();
        box->setCurrentIndex(index);
        QCOMPARE(box->currentIndex(), index);
    }

    void setPage(const PageSettings &s)
    {
        form1->sidePanel->setCurrentWidget(&panel());
        choose(panel().operation, s.operation);
        choose(panel().gridSize, s.size == 5 ? 1 : 0);
        if (s.preset >= 0) {
            const int index = panel().preset->findData(s.preset);
            QVERIFY(index >= 0);
            panel().preset->setCurrentIndex(index);
            emit panel().preset->activated(index);
        }
        for (int i = 0; i < s.weights.size(); ++i)
            type(panel().weights[std::size_t(i / s.size * 5 + i % s.size)], s.weights[i]);
        if (!s.second.isEmpty()) {
            QTest::mouseClick(panel().secondGridOn, Qt::LeftButton);
            QVERIFY(panel().secondGridOn->isChecked());
            for (int i = 0; i < s.second.size(); ++i)
                type(panel().secondWeights[std::size_t(i / s.size * 5 + i % s.size)], s.second[i]);
            choose(panel().combine, s.combine);
        }
        type(panel().divisor, s.divisor);
        type(panel().offset, s.offset);
        if (s.absolute)
            QTest::mouseClick(panel().absolute, Qt::LeftButton);
        choose(panel().medianSize, s.medianSize == 5 ? 1 : 0);
        if (!s.rule.isEmpty())
            type(panel().rule, s.rule);
    }

private slots:
    void everyPinnedPixelIsExplainedToWhatTheBoxShows_data()
    {
        QTest::addColumn<PageSettings>("page");
        QTest::addColumn<bool>("grid");
        // Each row: the controls that differ from the page's first state.
        const auto page = [](const std::function<void(PageSettings &)> &set) {
            PageSettings s;
            set(s);
            return s;
        };
        QTest::newRow("Sobel preset") << page([](PageSettings &s) { s.preset = int(GridPreset::SobelHorizontal); }) << true;
        QTest::newRow("5 x 5 decimals, offset, absolute") << page([](PageSettings &s) {
            s.size = 5;
            for (int i = 0; i < 25; ++i)
                s.weights << weight((i % 7 - 3) * 0.25 + (i == 12 ? 2.5 : 0));
            s.divisor = QStringLiteral("3");
            s.offset = QStringLiteral("40");
            s.absolute = true;
        }) << true;
        QTest::newRow("two typed grids, sum") << page([](PageSettings &s) {
            s.weights = QStringList{"-1", "0", "1", "-2", "0", "2", "-1", "0", "1"};
            s.second = QStringList{"0,5", "1", "0,5", "0", "0", "0", "-0,5", "-1", "-0,5"};
            s.combine = 1;
            s.offset = QStringLiteral("-10");
        }) << true;
        QTest::newRow("two grids, root") << page([](PageSettings &s) {
            s.preset = int(GridPreset::SobelHorizontal);
            s.second = QStringList{"1", "2", "1", "0", "0", "0", "-1", "-2", "-1"};
        }) << true;
        QTest::newRow("median 5") << page([](PageSettings &s) {
            s.operation = 1;
            s.medianSize = 5;
        }) << false;
        QTest::newRow("threshold") << page([](PageSettings &s) {
            s.operation = 2;
            s.rule = QStringLiteral("R>40 & G<120 | B>150");
        }) << false;
    }

    void everyPinnedPixelIsExplainedToWhatTheBoxShows()
    {
        QFETCH(PageSettings, page);
        QFETCH(bool, grid);
        setPage(page);
        const PictureSurface before = form1->Picture2->surface();
        QTest::mouseClick(panel().apply, Qt::LeftButton);
        QVERIFY2(panel().message->text().isEmpty(), qPrintable(panel().message->text()));
        const auto requested = panel().requestedRun();
        QVERIFY(std::holds_alternative<LaboratoryRun>(requested));
        const LaboratorySettings settings = std::get<LaboratoryRun>(requested).settings;
        QCOMPARE(settings.secondGrid.has_value(), !page.second.isEmpty());
        for (int i = 0; i < page.second.size(); ++i)
            QCOMPARE(settings.secondGrid->weights[std::size_t(i)], *parseWeight(page.second[i].toStdString()));
        const LaboratoryPicture picture = LaboratoryPicture::captured(windows().workspace());
        // The import's captured area, within the small picture.
        QVERIFY(picture.width() >= 5 && picture.width() <= kSmallWidth && picture.height() >= 5 && picture.height() <= kSmallHeight);

        form1->sidePanel->setCurrentWidget(&lens());
        int drawn = 0, undrawn = 0, leftovers = 0;
        for (int x = 1; x <= kLargeWidth; ++x)
            for (int y = 1; y <= kLargeHeight; ++y) {
                form1->lesson().pinPixel(QPoint(x, y));
                const PackedColour shown = form1->Picture2->surface().Point(x, y);
                const QString text = form1->lesson().workingText();
                const QString where = QStringLiteral("(%1, %2): %3").arg(x).arg(y).arg(text);
                QVERIFY2(text.contains(QStringLiteral("Deney")), qPrintable(where));
                // The details number every step of the laboratory's working.
                QVERIFY2(text.contains(QStringLiteral("Deney — son çalıştırma.")) && text.contains(QStringLiteral("\n1. ")),
                         qPrintable(where));
                if (!laboratoryDraws(settings, picture, x, y)) {
                    ++undrawn;
                    leftovers += !picture.holds(x, y) && before.Point(x, y) != kNoPixel;
                    QCOMPARE(shown, before.Point(x, y));
                    QVERIFY2(text.contains(QStringLiteral("Çizilmez")), qPrintable(where));
                    QVERIFY(lens().maskCaption->isHidden());
                    continue;
                }
                ++drawn;
                // The box holds the laboratory's colour, and the short view
                // ends at it, as the details do.
                QCOMPARE(shown, laboratoryColour(settings, picture, x, y));
                lens().showDetails(false);
                QStringList lines;
                for (QTextBlock b = lens().working->document()->begin(); b.isValid(); b = b.next())
                    if (b.isVisible())
                        lines << b.text();
                QVERIFY2(lines.size() >= 2, qPrintable(where));
                const QString end = QStringLiteral("= %1").arg(shown);
                QVERIFY2(lines.last().endsWith(end), qPrintable(lines.join(u'\n')));
                QVERIFY2(!lines.join(u'\n').contains(QStringLiteral("Çizilmez")), qPrintable(where));
                // Under the grid: the red channel's working, to its value.
                QVERIFY(!lens().maskCaption->isHidden());
                const QString caption = lens().maskCaption->text();
                const int r = settings.radius();
                if (grid)
                    QVERIFY2(text.contains(QStringLiteral("Kırmızı, ızgara: ")), qPrintable(where));
                if (grid && !settings.threshold) {
                    QVERIFY2(caption.endsWith(QStringLiteral("→ %1").arg(redOf(shown))), qPrintable(caption));
                    // Each cell the grid reads: its weight and its product, of the value it shows.
                    for (int dy = -r; dy <= r; ++dy)
                        for (int dx = -r; dx <= r; ++dx) {
                            const LensCell &cell = lens().grid->cell(dx, dy);
                            const double w = settings.grid.weight(dx, dy);
                            const int v = picture.value(x + dx, y + dy, 0);
                            QCOMPARE(redOf(cell.beforeColour), v);
                            QVERIFY(cell.inReach && cell.role == MaskCell::Role::Read);
                            QVERIFY2(cell.note.startsWith(QStringLiteral("×%1").arg(weight(w))), qPrintable(cell.note));
                            QVERIFY2(cell.note.contains(QStringLiteral("= %1").arg(weight(w * v))), qPrintable(cell.note));
                            if (settings.secondGrid)
                                QVERIFY2(cell.note.contains(QStringLiteral("; ×%1").arg(weight(settings.secondGrid->weight(dx, dy)))),
                                         qPrintable(cell.note));
                        }
                    // A cell the grid does not read has no note.
                    if (r < 2)
                        QVERIFY(lens().grid->cell(-2, -2).note.isEmpty() && !lens().grid->cell(2, 2).inReach);
                } else if (settings.operation == LaboratoryOperation::Median) {
                    QVERIFY2(caption.contains(QStringLiteral("[%1]").arg(redOf(shown))), qPrintable(caption));
                    // The cells holding the middle value are marked, and only they.
                    int marked = 0;
                    for (int dy = -r; dy <= r; ++dy)
                        for (int dx = -r; dx <= r; ++dx) {
                            const LensCell &cell = lens().grid->cell(dx, dy);
                            const bool middle = picture.value(x + dx, y + dy, 0) == redOf(shown);
                            QCOMPARE(cell.role == MaskCell::Role::Source, middle);
                            marked += middle;
                        }
                    QVERIFY(marked >= 1);
                } else {
                    // Each condition's truth, and the rule's.
                    QCOMPARE(caption.count(QStringLiteral("doğru")) + caption.count(QStringLiteral("yanlış")),
                             qsizetype(settings.threshold->conditions.size()));
                    QVERIFY(caption.contains(shown == 0xFFFFFF ? QStringLiteral("uyar, beyaz") : QStringLiteral("uymaz, siyah")));
                }
            }
        // Both kinds were seen: drawn pixels, and undrawn ones within the
        // picture's edge or over the larger picture's leftovers.
        QVERIFY(drawn > 0);
        QVERIFY(leftovers > 0);
        QVERIFY(undrawn >= kLargeWidth * kLargeHeight - picture.width() * picture.height());
        if (settings.operation == LaboratoryOperation::Threshold)
            QCOMPARE(drawn, picture.width() * picture.height());
    }

    void aPausedSlowRunSaysWhichPixelsItHasNotDrawnYet()
    {
        form1->sidePanel->setCurrentWidget(&panel());
        SlowMotionBar &bar = *form1->lesson().slowMotionBar();
        bar.enabled->setChecked(true);
        bar.pauseButton->setChecked(true);
        bar.stepSize->setCurrentIndex(0); // a pixel a step
        QTest::mouseClick(panel().apply, Qt::LeftButton);
        SlowRunPlayer &slow = form1->lesson().slowRun();
        QCOMPARE(slow.state(), SlowRunPlayer::State::Paused);
        slow.stepOnce(); // (2, 2), the first pixel the grid fits at
        form1->sidePanel->setCurrentWidget(&lens());
        const QString notYet = QStringLiteral("henüz çizmedi");
        form1->lesson().pinPixel(QPoint(2, 2));
        QVERIFY2(!form1->lesson().workingText().contains(notYet), qPrintable(form1->lesson().workingText()));
        form1->lesson().pinPixel(QPoint(3, 3));
        QVERIFY2(form1->lesson().workingText().contains(notYet), qPrintable(form1->lesson().workingText()));
        // Undrawn by the rule, not by the wait: said so, as at the end.
        form1->lesson().pinPixel(QPoint(1, 1));
        QVERIFY(form1->lesson().workingText().contains(QStringLiteral("Çizilmez")));
        QVERIFY(!form1->lesson().workingText().contains(notYet));
        slow.setInterval(1);
        slow.resume();
        QTRY_COMPARE_WITH_TIMEOUT(slow.state(), SlowRunPlayer::State::Finished, 10000);
        form1->lesson().pinPixel(QPoint(3, 3));
        QVERIFY(!form1->lesson().workingText().contains(notYet));
        QVERIFY(form1->lesson().workingText().contains(QStringLiteral("= %1").arg(form1->Picture2->surface().Point(3, 3))));
    }

    void theSecondGridsBoxesArePresetFilledAndTyped()
    {
        form1->sidePanel->setCurrentWidget(&panel());
        // 5 x 5: the boxes follow the size, a preset fills them, a typed weight changes one.
        choose(panel().gridSize, 1);
        // Hidden until the second grid is on.
        QVERIFY(!panel().secondWeights[0]->isVisibleTo(&panel()));
        QTest::mouseClick(panel().secondGridOn, Qt::LeftButton);
        QVERIFY(panel().secondWeights[24]->isVisibleTo(&panel()));
        const int gauss = panel().secondGrid->findData(int(GridPreset::Gaussian5));
        QVERIFY(gauss >= 0);
        panel().secondGrid->setCurrentIndex(gauss);
        emit panel().secondGrid->activated(gauss);
        type(panel().secondWeights[7], QStringLiteral("-3,5"));
        const auto requested = panel().requestedRun();
        QVERIFY(std::holds_alternative<LaboratoryRun>(requested));
        LaboratoryGrid wanted = describe(GridPreset::Gaussian5).grid;
        wanted.weights[7] = -3.5;
        QCOMPARE(std::get<LaboratoryRun>(requested).settings.secondGrid->weights, wanted.weights);
        // 3 x 3: the boxes beyond it hidden, a bad weight refused by its place.
        choose(panel().gridSize, 0);
        QVERIFY(!panel().secondWeights[4]->isVisibleTo(&panel()));
        type(panel().secondWeights[6], QStringLiteral("x"));
        const auto refused = panel().requestedRun();
        QVERIFY(std::holds_alternative<QString>(refused));
        QVERIFY(std::get<QString>(refused).contains(QStringLiteral("satır 2, sütun 2")));
    }
};

QTEST_MAIN(LaboratoryLensTest)
#include "laboratorylens_test.moc"
