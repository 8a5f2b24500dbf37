// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// Slow motion: "İŞLE" with "Ağır çekim" on draws the run a step at a time,
// in the program's order, with pause, single step and stop, the window
// answering meanwhile; let run to the end it leaves what a normal run does.
// "Geri Dön" with it on shows the import's two passes and imports at the end.

#include "guitest.h"

#include "../fixtures.h"
#include "../runwindows.h"
#include "effects/slowmotion.h"
#include "ui/blackwhitewindow.h"
#include "ui/fileselectionwindow.h"
#include "ui/lenspanel.h"
#include "ui/lesson.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"
#include "ui/slowmotion.h"
#include "effects/working.h"
#include "effects/workingwords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>

class SlowMotion : public WindowTest
{
    Q_OBJECT

private:
    // The main window with a picture of 13 x 9 imported: genislik 12, yukseklik 8.
    static MainWindow *openWithPicture(Program &p)
    {
        MainWindow *window = p.openMainWindow();
        return window && p.importPicture(makePicture(13, 9, variedColour)) ? window : nullptr;
    }
    void start() override
    {
        form1 = openWithPicture(*program);
        QVERIFY(form1);
    }

    void slowMotionOn(int stepIndex, bool paused)
    {
        form1->lesson().slowMotionBar()->enabled->setChecked(true);
        form1->lesson().slowMotionBar()->stepSize->setCurrentIndex(stepIndex);
        form1->lesson().slowMotionBar()->pauseButton->setChecked(paused);
    }

private slots:
    void isOffByDefault()
    {
        QVERIFY(!form1->lesson().slowMotionBar()->enabled->isChecked());
        // Its switch stands under the lens while it is off; the rest comes with it.
        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        QVERIFY(form1->lesson().slowMotionBar()->enabled->isVisible());
        QVERIFY(!form1->lesson().slowMotionBar()->stepSize->isVisible());
        form1->lesson().slowMotionBar()->enabled->click();
        QVERIFY(form1->lesson().slowMotionBar()->stepSize->isVisible() && form1->lesson().slowMotionBar()->pace->isVisible());
        form1->lesson().slowMotionBar()->enabled->click();
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        QCOMPARE(form1->lesson().slowRun().state(), SlowRunPlayer::State::Idle);
        QCOMPARE(form1->Picture2->surface().Point(3, 3), form1->Picture1->surface().Point(3, 3)); // drawn at once
    }

    void runToTheEndItLeavesWhatANormalRunDoes_data()
    {
        QTest::addColumn<Effect>("effect");
        QTest::addColumn<QString>("depth");
        for (const EffectDescription &description : effectTable())
            QTest::newRow(description.fileWord) << description.effect << QStringLiteral("2");
        QTest::newRow("erozyon, 1.5") << Effect::Erosion << QStringLiteral("1.5");
    }

    void runToTheEndItLeavesWhatANormalRunDoes()
    {
        QFETCH(Effect, effect);
        QFETCH(QString, depth);
        // The same picture and settings in a second program, run normally.
        Program normalProgram;
        MainWindow *normal = openWithPicture(normalProgram);
        QVERIFY(normal);
        for (MainWindow *window : {form1, normal}) {
            window->optionButton(effect)->setChecked(true);
            window->HScroll1->setValue(30);
            window->HScroll3->setValue(-60);
            window->Text4->setText(depth);
        }
        QTest::mouseClick(normal->Command1, Qt::LeftButton);

        slowMotionOn(3, false); // a column a step
        form1->lesson().slowMotionBar()->pace->setCurrentIndex(2);
        form1->lesson().slowRun().setInterval(1); // faster than the panel offers: the test waits for the end
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        QVERIFY(form1->lesson().slowRun().active() || form1->lesson().slowRun().state() == SlowRunPlayer::State::Finished);
        QTRY_COMPARE_WITH_TIMEOUT(form1->lesson().slowRun().state(), SlowRunPlayer::State::Finished, 10000);
        QCOMPARE(form1->Picture2->surface().Image(), normal->Picture2->surface().Image());
        QVERIFY(form1->Picture2->banner().isEmpty());
        QVERIFY(!form1->Picture2->mark(PictureBox::Mark::Current));
        if (describe(effect).drawsOnBlackWhiteWindow)
            for (std::size_t k = 0; k < 5; ++k)
                QCOMPARE(windows().form4().boxes()[k]->Image(), normalProgram.windows.form4().boxes()[k]->Image());
        // The workspace and the import's file are the import's, as in the normal run.
        for (int x = 0; x <= 12; ++x)
            for (int y = 0; y <= 8; ++y)
                QCOMPARE(windows().workspace().renk(x, y), normalProgram.windows.workspace().renk(x, y));
        QFile kept(program->path(QStringLiteral("rgbler.txt"))), normalKept(normalProgram.path(QStringLiteral("rgbler.txt")));
        QCOMPARE(kept.open(QIODevice::ReadOnly), normalKept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), normalKept.readAll());
    }

    // A player given the steps made part by part as they are shown shows
    // every step as one given the run kept whole: the pixels drawn, the
    // pixel and the pass it is at, the boxes, the lens's count at a pixel,
    // paused, stopped and to the end.
    void theStepsMadeAsShownAreShownAsThoseKeptWhole_data()
    {
        QTest::addColumn<Effect>("effect");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<int>("stepSize");
        for (const int stepSize : {1, 10, 100, 0}) {
            const QByteArray step = QByteArray::number(stepSize);
            QTest::newRow("erozyon 3, " + step) << Effect::Erosion << QStringLiteral("3") << stepSize;
            QTest::newRow("erozyon 2.5, " + step) << Effect::Erosion << QStringLiteral("2.5") << stepSize;
            QTest::newRow("erozyon 1, " + step) << Effect::Erosion << QStringLiteral("1") << stepSize;
            QTest::newRow("pozitif, " + step) << Effect::Positive << QStringLiteral("3") << stepSize;
            QTest::newRow("ayna, " + step) << Effect::Mirror << QStringLiteral("3") << stepSize;
            QTest::newRow("renk aralığı, " + step) << Effect::ColourRange << QStringLiteral("3") << stepSize;
        }
    }

    void theStepsMadeAsShownAreShownAsThoseKeptWhole()
    {
        QFETCH(Effect, effect);
        QFETCH(QString, depth);
        QFETCH(int, stepSize);
        // The picture of 12 x 8 the window has imported.
        const ImageWorkspace &workspace = windows().workspace();
        const PictureSurface &picture2 = form1->Picture2->surface();
        RunInputs inputs;
        inputs.effect = effect;
        inputs.erosionText = depth.toStdString();
        inputs.brightness = 25;
        QuietRunWindows quiet;
        const RecordedRun whole = recordProcessingRun(inputs, workspace, picture2, quiet, 1u << 20);
        QVERIFY(!whole.overflowed);
        for (const bool stopHalfway : {false, true}) {
            PictureSurface keptBox = picture2, madeBox = picture2;
            SlowRunPlayer kept, made;
            kept.setStepSize(stepSize);
            made.setStepSize(stepSize);
            kept.start(keptSteps(whole.steps), {&keptBox}, true);
            made.start(processingRunSteps(inputs, workspace, picture2, quiet, 1u << 20), {&madeBox}, true);
            const auto same = [&](const QPoint at) {
                QCOMPARE(made.state(), kept.state());
                QCOMPARE(made.drawn(), kept.drawn());
                QCOMPARE(made.total(), kept.total());
                QCOMPARE(made.taken(), kept.taken());
                QCOMPARE(made.pass(), kept.pass());
                QCOMPARE(made.passes(), kept.passes());
                QCOMPARE(made.current(), kept.current());
                QCOMPARE(madeBox.Image(), keptBox.Image());
                const StepsAtPixel a = made.stepsAt(0, at), b = kept.stepsAt(0, at);
                QCOMPARE(a.done, b.done);
                QCOMPARE(a.all, b.all);
                QCOMPARE(a.lastDraw, b.lastDraw);
                QCOMPARE(a.refreshed, b.refreshed);
            };
            same(QPoint(5, 5));
            QVERIFY(kept.passes() >= 1);
            bool stopped = false;
            for (int n = 0; kept.active(); ++n) {
                kept.stepOnce();
                made.stepOnce();
                same(kept.current() ? QPoint(kept.current()->x, kept.current()->y) : QPoint(5, 5));
                if (QTest::currentTestFailed())
                    return;
                if (stopHalfway && kept.active() && kept.drawn() * 2 >= kept.total()) {
                    stopped = true;
                    kept.stop();
                    made.stop();
                    for (int x = 0; x <= 13; ++x)
                        for (int y = 0; y <= 9; ++y) {
                            same(QPoint(x, y));
                            if (QTest::currentTestFailed())
                                return;
                        }
                }
            }
            QCOMPARE(made.state(), stopped ? SlowRunPlayer::State::Stopped : SlowRunPlayer::State::Finished);
            QCOMPARE(stopped, stopHalfway && stepSize != 100); // a hundred pixels are the whole run
            same(QPoint(5, 5));
        }
    }

    void pauseAndSingleStepAdvanceByTheSetAmountInOrder()
    {
        slowMotionOn(1, true); // 10 pixels a step, paused from the start
        const core::Picture before = form1->Picture2->surface().Image();
        QTest::mouseClick(form1->Command1, Qt::LeftButton); // Pozitif
        QCOMPARE(form1->lesson().slowRun().state(), SlowRunPlayer::State::Paused);
        QCOMPARE(form1->Picture2->surface().Image(), before); // nothing drawn yet
        const PackedColour untouched = form1->Picture2->surface().Point(2, 3);

        // Each column has 8 rows: ten pixels are column 1 and rows 1, 2 of column 2.
        QTest::mouseClick(form1->lesson().slowMotionBar()->stepButton, Qt::LeftButton);
        QCOMPARE(form1->lesson().slowRun().drawn(), std::size_t(10));
        QCOMPARE(form1->Picture2->mark(PictureBox::Mark::Current), std::optional<QPoint>(QPoint(2, 2)));
        QCOMPARE(form1->Picture2->surface().Point(2, 2), form1->Picture1->surface().Point(2, 2));
        QCOMPARE(form1->Picture2->surface().Point(2, 3), untouched);
        QVERIFY(form1->lesson().slowMotionBar()->status->text().contains(QStringLiteral("10 / 96")));

        // A column a step: the rest of column 2 ends the step.
        form1->lesson().slowMotionBar()->stepSize->setCurrentIndex(3);
        QTest::mouseClick(form1->lesson().slowMotionBar()->stepButton, Qt::LeftButton);
        QCOMPARE(form1->lesson().slowRun().drawn(), std::size_t(16));
        QCOMPARE(form1->Picture2->mark(PictureBox::Mark::Current), std::optional<QPoint>(QPoint(2, 8)));
        QTest::mouseClick(form1->lesson().slowMotionBar()->stepButton, Qt::LeftButton);
        QCOMPARE(form1->lesson().slowRun().drawn(), std::size_t(24));
        QCOMPARE(form1->lesson().slowRun().state(), SlowRunPlayer::State::Paused);

        // Upside down marks the row it reads on the original photo.
        form1->lesson().slowMotionBar()->stepSize->setCurrentIndex(0);
        form1->Option3->setChecked(true);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        QTest::mouseClick(form1->lesson().slowMotionBar()->stepButton, Qt::LeftButton);
        QCOMPARE(form1->Picture2->mark(PictureBox::Mark::Current), std::optional<QPoint>(QPoint(1, 7)));
        QCOMPARE(form1->Picture1->mark(PictureBox::Mark::Current), std::optional<QPoint>(QPoint(1, 1)));
    }

    void stopLeavesThePartialPictureMarked()
    {
        slowMotionOn(0, true);
        form1->Option2->setChecked(true); // Negatif
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        for (int n = 0; n < 3; ++n)
            QTest::mouseClick(form1->lesson().slowMotionBar()->stepButton, Qt::LeftButton);
        QTest::mouseClick(form1->lesson().slowMotionBar()->stopButton, Qt::LeftButton);
        QCOMPARE(form1->lesson().slowRun().state(), SlowRunPlayer::State::Stopped);
        QVERIFY(!form1->Picture2->banner().isEmpty());
        QVERIFY(form1->lesson().slowMotionBar()->status->text().contains(QStringLiteral("Durduruldu")));
        QVERIFY(!form1->lesson().slowMotionBar()->stepButton->isEnabled());
        // Three pixels drawn and no more; the workspace is as imported.
        const ImageWorkspace &workspace = windows().workspace();
        QCOMPARE(form1->Picture2->surface().Point(1, 3), 16777215 - workspace.renk(1, 3));
        QVERIFY(form1->Picture2->surface().Point(1, 4) != 16777215 - workspace.renk(1, 4));
        QCOMPARE(workspace.renk(1, 4), variedColour(1, 4));
        // The next run starts afresh and clears the mark.
        form1->lesson().slowMotionBar()->enabled->setChecked(false);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        QVERIFY(form1->Picture2->banner().isEmpty());
        QCOMPARE(form1->Picture2->surface().Point(1, 4), 16777215 - workspace.renk(1, 4));
    }

    // Stopped in erosion's third pass, the lens on a pixel that pass has not
    // reached: the working ends at the second pass's colour, which the box
    // shows, and says the run was stopped.
    void aStoppedRunsWorkingEndsAtWhatTheBoxShows()
    {
        form1->Option9->setChecked(true);
        form1->Text4->setText(QStringLiteral("3")); // inner region 4..9 x 4..5: six columns a pass
        slowMotionOn(3, true);                      // a column a step, paused
        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        for (int n = 0; n < 14; ++n) // two passes and two columns of the third
            QTest::mouseClick(form1->lesson().slowMotionBar()->stepButton, Qt::LeftButton);
        QTest::mouseClick(form1->lesson().slowMotionBar()->stopButton, Qt::LeftButton);
        QCOMPARE(form1->lesson().slowRun().state(), SlowRunPlayer::State::Stopped);
        for (const QPoint at : {QPoint(8, 4), QPoint(4, 5), QPoint(2, 2)}) {
            form1->lesson().pinPixel(at);
            const QString text = form1->lesson().workingText();
            const PackedColour shown = form1->Picture2->surface().Point(at.x(), at.y());
            QVERIFY2(text.contains(QStringLiteral("durduruldu")), qPrintable(text));
            if (at != QPoint(2, 2))
                QVERIFY2(text.contains(QStringLiteral("Çizilen renk: %1 =").arg(shown)), qPrintable(text));
            QCOMPARE(form1->lesson().lensPanel()->grid->cell(0, 0).after, std::optional<PackedColour>(shown));
        }
        QVERIFY(form1->lesson().workingText().contains(QStringLiteral("Çizilmez")));
        // (8, 4) has had two of its three passes: the third is not in the working.
        form1->lesson().pinPixel(QPoint(8, 4));
        QVERIFY(!form1->lesson().workingText().contains(QStringLiteral("Geçiş 3:")));
        QVERIFY(form1->lesson().workingText().contains(QStringLiteral("Geçiş 2:")));
    }

    // Slow erosion runs one after another at depths with and without a
    // fraction, each stopped partway: at every pixel the lens's working ends
    // at what the box shows at that moment, never at what an earlier run's
    // draws or the finished run would leave.
    void everyStoppedRunsWorkingEndsAtWhatTheBoxShows()
    {
        form1->Option9->setChecked(true);
        slowMotionOn(3, true); // a column a step, paused
        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        struct StopCase
        {
            const char *depth;
            int steps;
        };
        // 13 x 9: at 1.5 one pass over columns 2 to 10, each but 2 drawn
        // twice; at 2.5 two over columns 4 to 10, stopped in the second; at 3
        // three over six columns, stopped in the second.
        for (const StopCase &c : {StopCase{"1.5", 3}, StopCase{"2.5", 5}, StopCase{"3", 8}, StopCase{"1.5", 2}}) {
            form1->Text4->setText(QString::fromUtf8(c.depth));
            QTest::mouseClick(form1->Command1, Qt::LeftButton);
            for (int n = 0; n < c.steps; ++n)
                QTest::mouseClick(form1->lesson().slowMotionBar()->stepButton, Qt::LeftButton);
            QTest::mouseClick(form1->lesson().slowMotionBar()->stopButton, Qt::LeftButton);
            QVERIFY2(form1->lesson().slowRun().state() == SlowRunPlayer::State::Stopped, c.depth);
            int drawn = 0;
            for (int x = 0; x <= 13; ++x)
                for (int y = 0; y <= 9; ++y) {
                    form1->lesson().pinPixel(QPoint(x, y));
                    const QString text = form1->lesson().workingText();
                    const PackedColour shown = form1->Picture2->surface().Point(x, y);
                    QVERIFY2(text.contains(QStringLiteral("durduruldu")), qPrintable(text));
                    if (text.contains(QStringLiteral("Çizilen renk:"))) {
                        QVERIFY2(text.contains(QStringLiteral("Çizilen renk: %1 =").arg(shown)),
                                 qPrintable(QStringLiteral("depth %1, (%2, %3) shows %4:\n%5")
                                                .arg(QString::fromUtf8(c.depth))
                                                .arg(x)
                                                .arg(y)
                                                .arg(shown)
                                                .arg(text)));
                        ++drawn;
                    }
                }
            QVERIFY(drawn > 0);
        }
        form1->lesson().releasePin();
    }

    // Paused, a click on a processed pixel moves the lens there, and it shows
    // the pixel as the run has left it so far.
    void aClickWhilePausedMovesTheLens()
    {
        slowMotionOn(1, true); // ten pixels a step
        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        QTest::mouseClick(form1->Command1, Qt::LeftButton); // Pozitif
        QTest::mouseClick(form1->lesson().slowMotionBar()->stepButton, Qt::LeftButton);
        const QPoint origin = form1->Picture2->innerOrigin() - form1->Picture2->scrollOffset();
        const double zoom = form1->Picture2->zoom();
        QTest::mouseClick(form1->Picture2, Qt::LeftButton, {}, origin + QPoint(int(5 * zoom + zoom / 2), int(5 * zoom + zoom / 2)));
        QCOMPARE(form1->lesson().pinnedPixel(), std::optional<QPoint>(QPoint(5, 5)));
        QVERIFY2(form1->lesson().lensPanel()->title->text().contains(QStringLiteral("(5, 5)")),
                 qPrintable(form1->lesson().lensPanel()->title->text()));
        QVERIFY2(form1->lesson().workingText().contains(QStringLiteral("henüz gelmedi")), qPrintable(form1->lesson().workingText()));
        // A step keeps the lens on the pinned pixel; going on by itself it follows the run again.
        QTest::mouseClick(form1->lesson().slowMotionBar()->stepButton, Qt::LeftButton);
        QVERIFY(form1->lesson().lensPanel()->title->text().contains(QStringLiteral("(5, 5)")));
        form1->lesson().slowRun().setInterval(1000);
        form1->lesson().slowMotionBar()->pauseButton->setChecked(false);
        QVERIFY(!form1->lesson().lensPanel()->title->text().contains(QStringLiteral("(5, 5)")));
    }

    // Another picture picked in the file window during a slow import stops
    // it: the workspace keeps the earlier picture, and the import shown is
    // not finished with the new one's.
    void pickingAnotherPictureStopsASlowImport()
    {
        const auto second = [](int x, int y) { return packColour(200 - x, 100 + y, 7 * x + y); };
        const auto third = [](int x, int y) { return packColour(x, 3 * y, 90); };
        QVERIFY(program->savePicture(makePicture(13, 9, second), QStringLiteral("b.bmp")));
        QVERIFY(program->savePicture(makePicture(13, 9, third), QStringLiteral("c.bmp")));
        slowMotionOn(3, true);
        QVERIFY(program->importFile(QStringLiteral("b.bmp")));
        QVERIFY(form1->importingSlowly());
        QTest::mouseClick(form1->lesson().slowMotionBar()->stepButton, Qt::LeftButton); // in the capture
        QVERIFY(program->pickFile(QStringLiteral("c.bmp")));
        QVERIFY(!form1->importingSlowly());
        QCOMPARE(form1->lesson().slowRun().state(), SlowRunPlayer::State::Stopped);
        const ImageWorkspace &workspace = windows().workspace();
        for (int x = 1; x <= 12; ++x)
            for (int y = 1; y <= 8; ++y)
                QCOMPARE(workspace.renk(x, y), variedColour(x, y));
        QVERIFY(form1->hasPictureWaitingForImport());
    }

    // A new slow run clears what the status bar said of the last one.
    void aNewSlowRunClearsTheOldStoppedNotice()
    {
        slowMotionOn(0, true);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        QTest::mouseClick(form1->lesson().slowMotionBar()->stopButton, Qt::LeftButton);
        QVERIFY(form1->statusBar()->currentMessage().contains(QStringLiteral("durduruldu")));
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        QVERIFY2(!form1->statusBar()->currentMessage().contains(QStringLiteral("durduruldu")),
                 qPrintable(form1->statusBar()->currentMessage()));
    }

    // Under the lens's grid: the keys pause, step and stop, the status says
    // the pass and the pixel, the loop's drawing line is lit.
    void theKeysDriveItBesideTheLens()
    {
        form1->Option9->setChecked(true);
        form1->Text4->setText(QStringLiteral("3")); // six columns of two rows a pass
        slowMotionOn(1, true);                      // ten pixels a step
        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        SlowMotionBar &bar = *form1->lesson().slowMotionBar();
        QVERIFY(form1->lesson().lensPanel()->isAncestorOf(&bar));
        QVERIFY(bar.enabled->isChecked());
        // The one place of slow motion: every control beside the lens, no page of its own.
        for (QWidget *control :
             std::initializer_list<QWidget *>{bar.enabled, bar.stepSize, bar.pace, bar.pauseButton, bar.stepButton, bar.stopButton})
            QVERIFY2(form1->lesson().lensPanel()->isAncestorOf(control) && control->isVisible(), qPrintable(control->objectName()));
        int pagesWithSlowMotion = 0;
        for (int page = 0; page < form1->sidePanel->count(); ++page) {
            QVERIFY2(!form1->sidePanel->tabText(page).contains(QStringLiteral("Ağır")), qPrintable(form1->sidePanel->tabText(page)));
            QWidget *shown = form1->sidePanel->widget(page);
            if (shown == &bar || shown->isAncestorOf(&bar))
                ++pagesWithSlowMotion;
        }
        QCOMPARE(pagesWithSlowMotion, 1); // the lens's page, and no other
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        QCOMPARE(form1->lesson().slowRun().state(), SlowRunPlayer::State::Paused);
        form1->Command1->setFocus();
        QTest::keyClick(form1, Qt::Key_Right); // 10 pixels: pass 1 all but two
        QTest::keyClick(form1, Qt::Key_Right); // pass 2, 8 pixels in: column 7, row 5
        QCOMPARE(form1->lesson().slowRun().drawn(), std::size_t(20));
        QVERIFY2(bar.status->text().contains(QStringLiteral("Geçiş 2/3, x = 7, y = 5")), qPrintable(bar.status->text()));
        QCOMPARE(bar.litLine(), loopListing(Effect::Erosion).drawLine);
        QVERIFY(bar.code->isVisible());
        // The lit line is the loop's drawing line (on a short panel with the one before it alone).
        const LoopListing loop = loopListing(Effect::Erosion);
        QVERIFY2(bar.code->text().contains(QStringLiteral("▶ ") + listingWords(loop)[loop.drawLine].toHtmlEscaped()),
                 qPrintable(bar.code->text()));
        // The lens follows the pixel drawn last.
        QVERIFY(form1->lesson().lensPanel()->title->text().contains(QStringLiteral("(7, 5)")));
        // Its caption counts the passes as the status does: pass 2 of the run's 3.
        const QString caption = form1->lesson().lensPanel()->maskCaption->text();
        QVERIFY2(caption.startsWith(QStringLiteral("Geçiş 2/3, ")), qPrintable(caption));
        // Space goes on and pauses again; Escape stops.
        QTest::keyClick(form1, Qt::Key_Space);
        QCOMPARE(form1->lesson().slowRun().state(), SlowRunPlayer::State::Running);
        QTest::keyClick(form1, Qt::Key_Space);
        QCOMPARE(form1->lesson().slowRun().state(), SlowRunPlayer::State::Paused);
        QTest::keyClick(form1, Qt::Key_Escape);
        QCOMPARE(form1->lesson().slowRun().state(), SlowRunPlayer::State::Stopped);
        QVERIFY2(bar.status->text().contains(QStringLiteral("Durduruldu")), qPrintable(bar.status->text()));
        // With no run shown the keys are the window's own again: Escape releases the pin.
        form1->lesson().pinPixel(QPoint(3, 3));
        QTest::keyClick(form1, Qt::Key_Escape);
        QVERIFY(!form1->lesson().pinnedPixel());
    }

    void theWindowAnswersMeanwhile()
    {
        slowMotionOn(0, false); // a pixel a step, ten steps a second: the run lasts
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        QCOMPARE(form1->lesson().slowRun().state(), SlowRunPlayer::State::Running);
        QTest::mouseClick(form1->Option5, Qt::LeftButton);
        QVERIFY(form1->Option5->isChecked());
        form1->Text1->setFocus();
        QTest::keyClicks(form1->Text1, QStringLiteral("3"));
        QCOMPARE(form1->Text1->text(), QStringLiteral("23"));
        QTest::mouseClick(form1->Picture1, Qt::LeftButton, {}, form1->Picture1->innerOrigin() + QPoint(5, 5));
        QCOMPARE(form1->lesson().pinnedPixel(), std::optional<QPoint>(QPoint(5, 5)));
        // The run goes on by itself meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(form1->lesson().slowRun().drawn() >= 2, 5000);
        QCOMPARE(form1->lesson().slowRun().state(), SlowRunPlayer::State::Running);
        // An import ends it where it is, and is itself shown slowly.
        QTest::mouseClick(form1->Command5, Qt::LeftButton);
        QTest::mouseClick(windows().form3().Command1, Qt::LeftButton);
        QVERIFY(form1->importingSlowly());
        QVERIFY(form1->Picture2->banner().isEmpty());
    }

    void aSlowImportFillsTheWorkspaceOnlyAtItsEnd()
    {
        const auto other = [](int x, int y) { return packColour(200 - x, 100 + y, 7 * x + y); };
        QVERIFY(program->savePicture(makePicture(13, 9, other), QStringLiteral("b.bmp")));
        QFile rgbler(program->path(QStringLiteral("rgbler.txt")));
        QVERIFY(rgbler.open(QIODevice::WriteOnly));
        rgbler.write("kept until an import empties it");
        rgbler.close();
        slowMotionOn(3, true); // a column a step, paused
        QTest::mouseClick(form1->sidePanelButton, Qt::LeftButton);
        QVERIFY(program->importFile(QStringLiteral("b.bmp"))); // Geri Dön: shown slowly
        QVERIFY(form1->importingSlowly());
        QCOMPARE(form1->lesson().slowRun().total(), std::size_t(2 * 12 * 8)); // the capture, then the split
        const ImageWorkspace &workspace = windows().workspace();
        QCOMPARE(workspace.renk(1, 1), variedColour(1, 1)); // the earlier picture still
        QTest::mouseClick(form1->lesson().slowMotionBar()->stepButton, Qt::LeftButton);
        QCOMPARE(form1->Picture1->mark(PictureBox::Mark::Current), std::optional<QPoint>(QPoint(1, 8)));
        QVERIFY2(form1->lesson().workingText().contains(QStringLiteral("1. geçiş")), qPrintable(form1->lesson().workingText()));
        QCOMPARE(form1->lesson().lensPanel()->grid->cell(1, 0).before, LensCell::Before::NotCaptured); // (2, 8): not yet
        QCOMPARE(form1->lesson().lensPanel()->grid->cell(0, -1).before, LensCell::Before::Captured);   // (1, 7)

        // Stopped: nothing of it is in the workspace or the file, and it says so.
        QTest::mouseClick(form1->lesson().slowMotionBar()->stopButton, Qt::LeftButton);
        QVERIFY(!form1->importingSlowly());
        QCOMPARE(workspace.renk(1, 1), variedColour(1, 1));
        QCOMPARE(workspace.kanal(5, 5, kRed), redOf(variedColour(5, 5)));
        QVERIFY(form1->hasPictureWaitingForImport());
        QVERIFY(!form1->Picture1->banner().isEmpty());
        QVERIFY(rgbler.open(QIODevice::ReadOnly));
        QCOMPARE(rgbler.readAll(), QByteArray("kept until an import empties it"));
        rgbler.close();

        // Let run to its end, it is the import itself.
        form1->lesson().slowMotionBar()->pauseButton->setChecked(false);
        form1->lesson().slowRun().setInterval(1);
        QTest::mouseClick(form1->Command5, Qt::LeftButton);
        QTest::mouseClick(windows().form3().Command1, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!form1->importingSlowly(), 10000);
        QCOMPARE(form1->lesson().slowRun().state(), SlowRunPlayer::State::Finished);
        QVERIFY(!form1->hasPictureWaitingForImport());
        QVERIFY(form1->Picture1->banner().isEmpty());
        for (int x = 1; x <= 12; ++x)
            for (int y = 1; y <= 8; ++y) {
                QCOMPARE(workspace.renk(x, y), other(x, y));
                QCOMPARE(workspace.kanal(x, y, kGreen), greenOf(other(x, y)));
            }
        QVERIFY(rgbler.open(QIODevice::ReadOnly));
        QVERIFY(rgbler.readAll().isEmpty());
    }
};

QTEST_MAIN(SlowMotion)
#include "slowmotion_test.moc"
