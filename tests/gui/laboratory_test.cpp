// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The laboratory's page as a teacher uses it: weights typed into the grid,
// a preset chosen, two grids combined, noise added and a median taking it
// away, a threshold rule; "Uygula" draws into the processed photo what the
// core draws, and a clicked pixel's working ends at the colour drawn.
#include "guitest.h"
#include "../fixtures.h"
#include "effects/laboratory.h"
#include "effects/laboratoryworking.h"
#include "effects/laboratorywords.h"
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
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

// The drawing tests build a LaboratoryRun by hand, let expected() render it through the core, then
// drive the panel with keys and mouse and compare the two pictures. The run and the panel's boxes
// must therefore describe the same settings, including those a test leaves at their defaults.
class LaboratoryTest : public WindowTest
{
    Q_OBJECT

private:
    LaboratoryPanel &panel() { return *form1->laboratoryPanel(); }

    // The base start comes first because the next lines already use program and form1. The picture
    // is 14 by 11, small enough to be compared pixel by pixel and to finish in slow motion one
    // pixel a step.
    void start() override
    {
        WindowTest::start();
        QVERIFY(program->importPicture(makePicture(14, 11, variedColour)));
        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        form1->sidePanel->setCurrentWidget(&panel());
        QVERIFY(QTest::qWaitForWindowExposed(form1));
    }

    // Selecting everything first makes Delete empty the box; without it the new text would join
    // the old. An empty text therefore just clears the box.
    void type(QLineEdit *box, const QString &text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // The processed photo as the core would leave it after `run`, drawn
    // over a copy of what it shows now.
    PictureSurface expected(const LaboratoryRun &run)
    {
        // A copy, so the photo on screen is untouched. Pixels the run does not draw keep what the
        // photo shows at this moment, so call this before clicking apply and after any earlier
        // effect has drawn.
        PictureSurface box = form1->Picture2->surface();
        laboratoryRun(run, windows().workspace(), DrawTarget(box));
        return box;
    }

    // Takes picture coordinates and aims at the middle of the zoomed pixel, allowing for the
    // scroll position. At zoom 2, pixel (5, 4) lies 11 across and 9 down from the picture's
    // origin.
    void clickPixel(PictureBox *photo, QPoint at)
    {
        const double zoom = photo->zoom();
        const QPoint where = photo->innerOrigin() - photo->scrollOffset()
                             + QPoint(int(at.x() * zoom + zoom / 2), int(at.y() * zoom + zoom / 2));
        QTest::mouseClick(photo, Qt::LeftButton, {}, where);
    }

private slots:
    void typedWeightsDrawWhatTheCoreDraws()
    {
        // Decimal comma and decimal point are both typed, since the panel has to read either. The
        // boxes stand in rows of five while the weights here come in threes, so weight 5 goes to
        // box 5 / 3 * 5 + 5 % 3 = 7.
        const char *typed[9] = {"-1", "0,5", "1", "-2", "0", "2", "-1", "0", "1.5"};
        for (int i = 0; i < 9; ++i)
            type(panel().weights[std::size_t(i / 3 * 5 + i % 3)], QString::fromLatin1(typed[i]));
        type(panel().offset, QStringLiteral("30"));
        panel().absolute->setFocus();
        QTest::keyClick(panel().absolute, Qt::Key_Space);
        LaboratoryRun run;
        run.settings.grid.weights = {-1, 0.5, 1, -2, 0, 2, -1, 0, 1.5};
        run.settings.offset = 30;
        run.settings.absolute = true;
        // Rendered before the click, while the photo still holds what the panel's run will start
        // from.
        const PictureSurface wanted = expected(run);
        QTest::mouseClick(panel().apply, Qt::LeftButton);
        QVERIFY2(panel().message->text().isEmpty(), qPrintable(panel().message->text()));
        QVERIFY(panel().absolute->isChecked());
        // The boxes are compared by the number they parse to, not by their text, so 0,5 and 0.5
        // count as the same weight.
        for (int i = 0; i < 9; ++i)
            QVERIFY2(parseWeight(panel().weights[std::size_t(i / 3 * 5 + i % 3)]->text().toStdString())
                         == run.settings.grid.weights[std::size_t(i)],
                     qPrintable(panel().weights[std::size_t(i / 3 * 5 + i % 3)]->text()));
        QCOMPARE(form1->Picture2->surface().Image(), wanted.Image());

        // A pixel clicked: its working, on the laboratory's page, ends at the colour drawn.
        clickPixel(form1->Picture2, QPoint(5, 4));
        QCOMPARE(form1->sidePanel->currentWidget(), &panel());
        const QStringList lines = panel().working->toPlainText().split(u'\n');
        QVERIFY(lines.size() > 3);
        // The working ends with the packed colour as one decimal number, the same value Point
        // returns.
        QVERIFY2(lines.last().endsWith(QString::number(form1->Picture2->surface().Point(5, 4))), qPrintable(lines.last()));
        // The lens page says where the working is, not that nothing has run.
        form1->sidePanel->setCurrentWidget(form1->lesson().lensPanel());
        QCoreApplication::processEvents();
        QVERIFY2(form1->lesson().workingText().contains(QStringLiteral("Deney")), qPrintable(form1->lesson().workingText()));
        QVERIFY(!form1->lesson().workingText().contains(QStringLiteral("henüz çalıştırılmadı")));
        form1->sidePanel->setCurrentWidget(&panel());
        // An edge pixel is not drawn, and says so.
        clickPixel(form1->Picture2, QPoint(1, 4));
        QVERIFY(panel().working->toPlainText().contains(QStringLiteral("Çizilmez")));
    }

    void aPresetFillsTheGridAndTwoGridsCombine()
    {
        panel().preset->setFocus();
        // The presets of 3 x 3 in their order; Sobel yatay is the seventh.
        panel().preset->setCurrentIndex(4);
        // The last move is made with a key, so the combo box also emits activated, which
        // setCurrentIndex alone does not.
        QTest::keyClick(panel().preset, Qt::Key_Down);
        QCOMPARE(panel().preset->currentData().toInt(), int(GridPreset::SobelHorizontal));
        QCOMPARE(panel().weights[0]->text(), QStringLiteral("-1"));
        // Box 5 starts the second row of the five-wide grid, so this is the 3 x 3 preset's fourth
        // weight.
        QCOMPARE(panel().weights[5]->text(), QStringLiteral("-2"));
        QCOMPARE(panel().presetLine->text(), QString::fromUtf8(describe(GridPreset::SobelHorizontal).line));
        panel().secondGridOn->setFocus();
        QTest::keyClick(panel().secondGridOn, Qt::Key_Space);
        QVERIFY(panel().secondGridOn->isChecked());
        // The test never picks a second preset: switching the second grid on must find the
        // vertical Sobel already selected.
        QCOMPARE(panel().secondGrid->currentData().toInt(), int(GridPreset::SobelVertical));
        LaboratoryRun run;
        run.settings.grid = describe(GridPreset::SobelHorizontal).grid;
        run.settings.secondGrid = describe(GridPreset::SobelVertical).grid;
        const PictureSurface wanted = expected(run);
        QTest::mouseClick(panel().apply, Qt::LeftButton);
        QCOMPARE(form1->Picture2->surface().Image(), wanted.Image());
    }

    // One box at a time is made wrong and then put right, so that each refusal comes from the box
    // under test and not from one left over.
    void badInputIsToldAndNothingIsDrawn()
    {
        const core::Picture before = form1->Picture2->surface().Image();
        type(panel().weights[6], QStringLiteral("bes"));
        QTest::mouseClick(panel().apply, Qt::LeftButton);
        QVERIFY(panel().message->text().contains(QStringLiteral("bes")));
        // A weight too large is told in the words the batch renderer uses, from the core.
        type(panel().weights[6], QStringLiteral("1e308"));
        QTest::mouseClick(panel().apply, Qt::LeftButton);
        // Box 6 is row 6 / 5 + 1 = 2, column 6 % 5 + 1 = 2. The number fits a double, yet
        // readWeight must refuse it: std::get throws if the variant holds a weight instead.
        QCOMPARE(panel().message->text(),
                 QStringLiteral("Satır 2, sütun 2: ") + refusalWords(std::get<LaboratoryRefusal>(readWeight("1e308"))));
        QVERIFY(panel().message->text().contains(QStringLiteral("çok büyük")));
        type(panel().weights[6], QStringLiteral("1"));
        // A seed beyond the one range of seeds.
        type(panel().seed, QStringLiteral("4294967296"));
        // The typed seed is one past 4294967295, the largest 32-bit unsigned value, and the
        // message has to name that limit.
        QTest::mouseClick(panel().addNoise, Qt::LeftButton);
        QVERIFY2(panel().message->text().contains(QStringLiteral("4294967295")), qPrintable(panel().message->text()));
        // Noise can only be removed once some was added, so the disabled button shows that the
        // refused seed added none.
        QVERIFY(!panel().removeNoise->isEnabled());
        type(panel().seed, QStringLiteral("7"));
        type(panel().divisor, QStringLiteral("0"));
        QTest::mouseClick(panel().apply, Qt::LeftButton);
        QVERIFY(panel().message->text().contains(QStringLiteral("0")));
        type(panel().divisor, QString());
        panel().operation->setCurrentIndex(2);
        type(panel().rule, QStringLiteral("R>"));
        QTest::mouseClick(panel().apply, Qt::LeftButton);
        QVERIFY(panel().message->text().contains(QStringLiteral("okunamadı")));
        // Nothing above redraws the photo, so this one comparison covers every refused click.
        QCOMPARE(form1->Picture2->surface().Image(), before);
    }

    void noiseIsTheLaboratorysInputAloneAndAMedianTakesItAway()
    {
        const core::Picture original = form1->Picture1->surface().Image();
        type(panel().noisePercent, QStringLiteral("30"));
        type(panel().seed, QStringLiteral("1234"));
        QTest::mouseClick(panel().addNoise, Qt::LeftButton);
        QCOMPARE(form1->Picture1->banner(), QStringLiteral("gürültülü"));
        LaboratoryRun noisy;
        noisy.noisePercent = 30;
        noisy.seed = 1234;
        // The same percentage and seed must give the same noise here as in the panel, which is
        // what makes a pixel by pixel comparison possible.
        const LaboratoryPicture input = laboratoryInput(noisy, windows().workspace());
        int changed = 0;
        for (int x = 1; x <= input.width(); ++x)
            for (int y = 1; y <= input.height(); ++y) {
                const PackedColour shown = form1->Picture1->surface().Point(x, y);
                QCOMPARE(shown, packColour(input.value(x, y, 0), input.value(x, y, 1), input.value(x, y, 2)));
                // Counts pixels that differ from the workspace. Without it the comparison above
                // would also pass if the noise changed nothing, or if it had been written into the
                // workspace itself.
                changed += shown
                           != packColour(windows().workspace().kanal(x, y, kRed), windows().workspace().kanal(x, y, kGreen),
                                         windows().workspace().kanal(x, y, kBlue));
            }
        QVERIFY(changed > 0);

        // The nine effects still read the imported picture.
        form1->Option2->setChecked(true);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        const ImageWorkspace &workspace = windows().workspace();
        // Subtracting from 16777215, which is 255 in all three bytes, never borrows between bytes,
        // so each channel is inverted by itself: 200 becomes 55.
        QCOMPARE(form1->Picture2->surface().Point(3, 3), PackedColour(16777215 - workspace.renk(3, 3)));

        panel().operation->setCurrentIndex(1);
        // Copied from the noisy run to keep its percentage and seed, so the expected median works
        // on the noisy input too.
        LaboratoryRun median = noisy;
        median.settings.operation = LaboratoryOperation::Median;
        // Taken after the negative was drawn, because pixels the median leaves alone still show
        // it.
        const PictureSurface wanted = expected(median);
        QTest::mouseClick(panel().apply, Qt::LeftButton);
        QCOMPARE(form1->Picture2->surface().Image(), wanted.Image());

        QTest::mouseClick(panel().removeNoise, Qt::LeftButton);
        QCOMPARE(form1->Picture1->banner(), QString());
        QCOMPARE(form1->Picture1->surface().Image(), original);
    }

    void slowMotionDrawsTheLaboratoryInScanOrderToTheSameEnd()
    {
        LaboratoryRun run;
        run.settings.grid = describe(GridPreset::SobelHorizontal).grid;
        const PictureSurface wanted = expected(run);
        // Slow motion, pause and step size are all set before apply, so the run is already paused
        // when it begins and no step slips by unseen.
        form1->lesson().slowMotionBar()->enabled->setChecked(true);
        form1->lesson().slowMotionBar()->pauseButton->setChecked(true);
        form1->lesson().slowMotionBar()->stepSize->setCurrentIndex(0); // a pixel a step
        QCOMPARE(form1->lesson().slowRun().stepSize(), 1);
        QTest::mouseClick(panel().apply, Qt::LeftButton);
        SlowRunPlayer &slow = form1->lesson().slowRun();
        QCOMPARE(slow.state(), SlowRunPlayer::State::Paused);
        // Paused before its first step: nothing drawn yet; then the first
        // draw, at (2, 2), the top of the first column the grid fits in.
        QVERIFY(form1->Picture2->surface().Image() != wanted.Image());
        slow.stepOnce();
        const std::optional<RecordedStep> first = slow.current();
        QVERIFY(first);
        QCOMPARE(QPoint(first->x, first->y), QPoint(2, 2));
        QCOMPARE(form1->Picture2->surface().Point(2, 2), wanted.Point(2, 2));
        slow.setInterval(1);
        slow.resume();
        // The macro keeps the event loop turning while it waits, so the player can go on stepping;
        // it fails after ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(slow.state(), SlowRunPlayer::State::Finished, 10000);
        QCOMPARE(form1->Picture2->surface().Image(), wanted.Image());
    }

    void aThresholdRuleWhitensWhereItHolds()
    {
        panel().operation->setCurrentIndex(2);
        type(panel().rule, QStringLiteral("R>100 | G<60 & B>120"));
        LaboratoryRun run;
        run.settings.operation = LaboratoryOperation::Threshold;
        // AND binds before OR. With R 150, G 200 and B 10 the rule holds through R>100 alone; read
        // from left to right, B>120 would have made it fail. The text differs from the typed one
        // only in its spaces, which must not matter.
        run.settings.threshold = std::get<ThresholdRule>(parseThresholdRule("R>100|G<60&B>120"));
        const PictureSurface wanted = expected(run);
        QTest::mouseClick(panel().apply, Qt::LeftButton);
        QCOMPARE(form1->Picture2->surface().Image(), wanted.Image());
        clickPixel(form1->Picture2, QPoint(1, 1));
        QVERIFY(panel().working->toPlainText().contains(QStringLiteral("VE önce bağlar")));
    }
};

// Supplies main with a QApplication. The class is declared in a .cpp file, so its moc output has
// to be included after it for the Q_OBJECT code to be built.
QTEST_MAIN(LaboratoryTest)
#include "laboratory_test.moc"
