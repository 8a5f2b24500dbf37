// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The histograms as a student reads them: the values the sliders cut drawn
// with their counts, the colour range's band where the test really looks,
// black and white over the whole picture, the count under the mouse, and a
// click on a bar lighting its pixels in the photo.

#include "guitest.h"

#include "../fixtures.h"
#include "effects/histogram.h"
#include "ui/histogrampanel.h"
#include "ui/language.h"
#include "ui/lenspanel.h"
#include "ui/lesson.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Red across 0..255 and more often near the top, green and blue lower.
PackedColour warmColour(int x, int y)
{
    return packColour(std::min(255, (x * 7 + y * 3) % 300), (x + 2 * y) % 200, 40 + (x * y) % 90);
}

} // namespace

class Histograms : public WindowTest
{
    Q_OBJECT

private:
    HistogramPanel &panel() { return *form1->lesson().histogramPanel(); }

    void importAndOpen(int width, int height)
    {
        QVERIFY(program->importPicture(makePicture(width, height, warmColour)));
        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        form1->sidePanel->setCurrentWidget(&panel());
        QCoreApplication::processEvents();
    }

    void run(QRadioButton *option)
    {
        option->setChecked(true);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
    }

    // How many captured pixels of the picture have channel c's stored value meet `test`.
    static int countPixels(int width, int height, int c, const std::function<bool(int)> &test)
    {
        int count = 0;
        for (int x = 1; x < width; ++x)
            for (int y = 1; y < height; ++y)
                count += test(int((warmColour(x, y) >> (8 * c)) & 255));
        return count;
    }

private slots:
    void theValuesCutAt255AreDrawnWithTheirCount()
    {
        importAndOpen(60, 40);
        form1->HScroll1->setValue(50);
        run(form1->Option1); // Pozitif +50
        const int cut = countPixels(60, 40, 0, [](int v) { return v + 50 > 255; });
        QVERIFY(cut > 0);
        HistogramPlot &red = *panel().processed[0];
        QCOMPARE(red.marks().clippedAtTop, cut);
        QCOMPARE(red.marks().clippedAtBottom, 0);
        // What sits at 255: the cut values and those that landed there.
        QCOMPARE(red.count(255), cut + countPixels(60, 40, 0, [](int v) { return v == 205; }));
        const QString said = QStringLiteral("Kırmızı: %1 piksel 255'te kesildi").arg(QLocale().toString(cut));
        QVERIFY2(panel().summary->text().contains(said), qPrintable(panel().summary->text()));
        // The end bar is drawn wide enough to see: a dark column inside the plot's right edge.
        const QImage drawn = red.grab().toImage();
        const QPointF end = red.positionOf(255);
        int dark = 0;
        for (int x = int(end.x()) - 4; x <= int(end.x()); ++x)
            dark += qGray(drawn.pixel(x, int(end.y()) + 2)) < 110;
        QVERIFY2(dark >= 2, qPrintable(QString::number(dark)));
        // All of the end bar is 255: a click on it lights the cut pixels and those at 255.
        QTest::mouseClick(&red, Qt::LeftButton, {}, QPoint(int(end.x()) - 3, int(end.y())));
        QVERIFY(form1->Picture2->litValue());
        QCOMPARE(form1->Picture2->litValue()->value, 255);
        QCOMPARE(form1->Picture2->litCount(), red.count(255));

        // Brightness −50: cut at 0 instead. No slider: nothing cut.
        form1->HScroll1->setValue(-50);
        run(form1->Option1);
        QCOMPARE(panel().processed[1]->marks().clippedAtBottom, countPixels(60, 40, 1, [](int v) { return v < 50; }));
        QCOMPARE(panel().processed[1]->marks().clippedAtTop, 0);
        QVERIFY(panel().summary->text().contains(QStringLiteral("piksel 0'da kesildi")));
        run(form1->Option2); // Negatif reads no slider
        QCOMPARE(panel().processed[1]->marks().clippedAtBottom, 0);
        QVERIFY(!panel().summary->text().contains(QStringLiteral("kesildi")));
    }

    // The count beside a cut end bar stays clear of the dashed mean line,
    // which a shift brings near that end, on a school laptop and a projector.
    void theCutCountStandsClearOfTheMeanLine_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("brightness");
        for (const QSize screen : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)})
            for (const int brightness : {50, 90, -50, -90})
                QTest::addRow("%dx%d, %+d", screen.width(), screen.height(), brightness) << screen << brightness;
    }

    void theCutCountStandsClearOfTheMeanLine()
    {
        QFETCH(QSize, screen);
        QFETCH(int, brightness);
        windowOnAScreenOf(form1, screen);
        importAndOpen(60, 40);
        form1->HScroll1->setValue(brightness);
        run(form1->Option1); // Pozitif
        QCoreApplication::processEvents();
        int labels = 0;
        for (const HistogramPlot *plot : panel().processed)
            for (const bool atTop : {false, true}) {
                const std::optional<QRectF> label = plot->clippedCountRect(atTop);
                QCOMPARE(label.has_value(), (atTop ? plot->marks().clippedAtTop : plot->marks().clippedAtBottom) > 0);
                if (!label)
                    continue;
                ++labels;
                const double value = plot->positionOf(1).x() - plot->positionOf(0).x();
                const double left = plot->positionOf(0).x() - value / 2, right = plot->positionOf(255).x() + value / 2;
                const double mean = plot->positionOf(0).x() + plot->mean() * value;
                const QString where = QStringLiteral("count %1..%2, mean line at %3, plot %4..%5")
                                          .arg(label->left())
                                          .arg(label->right())
                                          .arg(mean)
                                          .arg(left)
                                          .arg(right);
                QVERIFY2(mean < label->left() - 1 || mean > label->right() + 1, qPrintable(where));
                QVERIFY2(label->left() >= left && label->right() <= right, qPrintable(where));
            }
        QVERIFY(labels > 0);
    }

    void theRangesBandLiesOnTheValuesTheTestCompares()
    {
        importAndOpen(30, 20);
        form1->HScroll1->setValue(50);
        form1->Text2->setText(QStringLiteral("100"));
        form1->Text3->setText(QStringLiteral("180.5"));
        run(form1->Option6); // Renk aralığı
        using Band = std::optional<std::pair<double, double>>;
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(panel().original[c]->marks().range, Band(std::pair(50.0, 130.5)));
            QCOMPARE(panel().processed[c]->marks().range, Band(std::pair(100.0, 180.5)));
        }
        // With a decimal comma the bounds stand apart by a semicolon.
        QVERIFY2(panel().summary->text().contains(QStringLiteral("[100; 180,5]")), qPrintable(panel().summary->text()));
        // A filter moves its channel's band alone.
        form1->HScroll1->setValue(0);
        form1->HScroll4->setValue(-30);
        run(form1->Option6);
        QCOMPARE(panel().original[0]->marks().range, Band(std::pair(100.0, 180.5)));
        QCOMPARE(panel().original[2]->marks().range, Band(std::pair(130.0, 210.5)));
    }

    // The histograms' summary, the lens's caption and its working write the
    // bounds one way in each language: parted by a semicolon beside
    // Turkish's decimal comma, by a comma beside English's decimal point.
    void theBoundsAreWrittenOneWayInEachLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("bounds");
        QTest::newRow("Turkish") << false << QStringLiteral("[100; 180,5]");
        QTest::newRow("English") << true << QStringLiteral("[100, 180.5]");
    }

    void theBoundsAreWrittenOneWayInEachLanguage()
    {
        QFETCH(bool, english);
        QFETCH(QString, bounds);
        struct BackToTurkish
        {
            ~BackToTurkish() { useLanguage(Language::Turkish); }
        } backToTurkish;
        form1 = nullptr;
        program = std::make_unique<Program>();
        QVERIFY(useLanguage(english ? Language::English : Language::Turkish));
        form1 = program->openMainWindow();
        QVERIFY(form1);
        importAndOpen(30, 20);
        form1->Text2->setText(QStringLiteral("100"));
        form1->Text3->setText(QStringLiteral("180.5"));
        run(form1->Option6); // Renk aralığı
        form1->lesson().pinPixel(QPoint(5, 5));
        const QString summary = panel().summary->text(), caption = form1->lesson().lensPanel()->maskCaption->text(),
                      working = form1->lesson().workingText();
        QVERIFY2(summary.contains(bounds), qPrintable(summary));
        QVERIFY2(caption.contains(bounds), qPrintable(caption));
        QVERIFY2(working.contains(bounds), qPrintable(working));
    }

    void blackAndWhiteCountsTheWholePicture()
    {
        // Larger than the black and white window's boxes of 229 x 157.
        importAndOpen(300, 200);
        run(form1->Option7);
        form1->activateWindow();
        int counted = 0;
        for (int v = 0; v < 256; ++v)
            counted += panel().processed[0]->count(v);
        QCOMPARE(counted, 299 * 199);
        QVERIFY(panel().summary->text().startsWith(QLocale().toString(299 * 199)));
        // Grey: the same in every channel.
        for (int v = 0; v < 256; v += 17)
            QCOMPARE(panel().processed[2]->count(v), panel().processed[0]->count(v));
        // A bar of the processed plots lights nothing: the photo holds none of its values.
        QTest::mouseClick(panel().processed[0], Qt::LeftButton, {}, panel().processed[0]->positionOf(128).toPoint());
        QVERIFY(!form1->Picture2->litValue());
    }

    void theMouseReadsACountAndAClickLightsItsPixels()
    {
        importAndOpen(40, 30);
        HistogramPlot &green = *panel().original[1];
        // The axis and the mouse agree on every value.
        for (const int v : {0, 64, 128, 192, 255})
            QCOMPARE(green.valueAt(green.positionOf(v)), std::optional<int>(v));
        int tallest = 0;
        for (int v = 0; v < 256; ++v)
            if (green.count(v) > green.count(tallest))
                tallest = v;
        // A bar is about half a screen pixel wide: the value is the one under the mouse's pixel.
        const QPoint mouse = green.positionOf(tallest).toPoint();
        const int value = green.valueAt(QPointF(mouse)).value_or(-1);
        QVERIFY(std::abs(value - tallest) <= 1);
        QTest::mouseMove(&green, mouse);
        QCOMPARE(green.hoveredValue(), std::optional<int>(value));
        QCOMPARE(green.readout(), QStringLiteral("%1: %2 piksel").arg(value).arg(QLocale().toString(green.count(value))));

        QTest::mouseClick(&green, Qt::LeftButton, {}, mouse);
        const std::optional<PictureBox::LitValue> lit = form1->Picture1->litValue();
        QVERIFY(lit);
        QCOMPARE(lit->channel, 1);
        QCOMPARE(lit->value, value);
        QCOMPARE(form1->Picture1->litCount(), green.count(value));
        QCOMPARE(green.chosenValue(), std::optional<int>(value));
        QVERIFY(!form1->Picture2->litValue());
        // Lit where the value is, dimmed elsewhere; the picture itself unchanged.
        const core::Picture before = form1->Picture1->surface().Image();
        const QImage shown = form1->Picture1->grab().toImage();
        const QPoint inner = form1->Picture1->innerOrigin();
        for (int x = 1; x < 40; ++x)
            for (int y = 1; y < 30; ++y) {
                const QRgb colour = shown.pixel(inner + QPoint(x, y));
                const bool hasValue = int((warmColour(x, y) >> 8) & 255) == value;
                QCOMPARE(colour == before.pixel(x, y), hasValue);
            }
        QVERIFY(form1->Picture1->surface().Image() == before);

        // The processed plot lights the processed photo instead; a run takes the choice back.
        run(form1->Option2);
        QVERIFY(!form1->Picture1->litValue());
        HistogramPlot &blue = *panel().processed[2];
        QTest::mouseClick(&blue, Qt::LeftButton, {}, blue.positionOf(200).toPoint());
        QVERIFY(form1->Picture2->litValue());
        QCOMPARE(form1->Picture2->litValue()->channel, 2);
        QCOMPARE(form1->Picture2->litCount(), blue.count(form1->Picture2->litValue()->value));
        QVERIFY(!form1->Picture1->litValue());
        // The same bar again: nothing lit.
        QTest::mouseClick(&blue, Qt::LeftButton, {}, blue.positionOf(200).toPoint());
        QVERIFY(!form1->Picture2->litValue());
        QVERIFY(!blue.chosenValue());
        // Lit, then the panel closed: nothing stays lit.
        QTest::mouseClick(&blue, Qt::LeftButton, {}, blue.positionOf(200).toPoint());
        QVERIFY(form1->Picture2->litValue());
        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        QVERIFY(!form1->sidePanel->isVisible());
        QVERIFY(!form1->Picture2->litValue());
    }
};

QTEST_MAIN(Histograms)
#include "histograms_test.moc"
