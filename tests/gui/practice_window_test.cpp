// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// "Alıştırma" in the lesson panel: a round on the imported picture, its
// questions answered in the real boxes, hints, the score and the teacher's
// file at the end.

#include "guitest.h"
#include "effects/effectwords.h"

#include "../fixtures.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"
#include "ui/practicepanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

// Presses the button captioned `caption` in every message box that opens
// while it lives, and keeps what the boxes said.
class ButtonPresser : public QObject
{
public:
    // Polls rather than waits for a signal: a modal box runs its own event loop, which blocks the
    // test's code but still delivers this timer's ticks. The presser must therefore exist before
    // the call that opens the box.
    explicit ButtonPresser(QString caption) : caption_(std::move(caption))
    {
        // Each tick that finds a box records its text and clicks one button, so a box that closes
        // on that click adds one entry to `texts`, and the size of `texts` then counts the boxes.
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts << box->text();
            for (QAbstractButton *button : box->buttons())
                if (button->text() == caption_) {
                    button->click();
                    return;
                }
            // No button has the caption: any button is pressed so that the modal loop ends and the
            // test fails on its own checks instead of hanging.
            box->buttons().first()->click();
        });
        timer_.start(10);
    }
    QStringList texts;

private:
    QString caption_;
    QTimer timer_;
};

// Each test goes through begin() and answer(), which work the panel's real controls, then reads
// the result from panel->round() and from the labels. A failed QVERIFY or QCOMPARE inside a helper
// returns from that helper only, and the test function itself goes on.
class Practice : public WindowTest
{
    Q_OBJECT

private:
    // Found in the main window by start(), not owned here.
    PracticePanel *panel = nullptr;

    void start() override
    {
        WindowTest::start();
        // The size matters to later tests: the erosion test's deepest depth, 10, follows from 30 x
        // 22.
        QVERIFY(program->importPicture(makePicture(30, 22, variedColour)));
        auto *button = form1->findChild<QToolButton *>(QStringLiteral("sidePanelButton"));
        QVERIFY(button);
        button->click();
        auto *tabs = form1->findChild<QTabWidget *>(QStringLiteral("sidePanel"));
        QVERIFY(tabs);
        panel = form1->findChild<PracticePanel *>(QStringLiteral("practicePanel"));
        QVERIFY(panel);
        // Also proves that the panel is a page of these tabs: for a widget that is not, indexOf
        // gives -1 and the caption comes back empty.
        QCOMPARE(tabs->tabText(tabs->indexOf(panel)), QStringLiteral("Alıştırma"));
        // The panel has to be the page in front, because answer() checks which boxes are visible
        // and clicks inside it.
        tabs->setCurrentWidget(panel);
    }

    template <class T>
    T *child(const char *name)
    {
        // An unknown name gives null, and the callers use the result at once, so `name` must be
        // the control's exact object name.
        return panel->findChild<T *>(QString::fromLatin1(name));
    }

    // `level` is the index in the level box and counts from 0. With an empty `number` nothing is
    // typed and the round is drawn afresh; a number typed in takes precedence over `level`.
    // Starting replaces any round before it, so pointers from an earlier panel->round() must not
    // be used afterwards.
    void begin(int level, int count, const QString &number = QString())
    {
        child<QComboBox>("practiceLevel")->setCurrentIndex(level);
        child<QSpinBox>("practiceCount")->setValue(count);
        auto *numberBox = child<QLineEdit>("practiceNumber");
        // Cleared first, or the digits would be added to a number already standing in the box.
        numberBox->clear();
        QTest::keyClicks(numberBox, number);
        QTest::mouseClick(child<QPushButton>("practiceStart"), Qt::LeftButton);
    }

    // Types `answer` into the boxes the question shows and presses "Kontrol et".
    void answer(const std::array<int, 3> &given)
    {
        const PracticeQuestion &q = panel->round()->question();
        // The values in box order, which is not always channel order. A question about one channel
        // has a single box, the first: with channel 2 and {10, 20, 30} given, `shown` is {30} and
        // box 0 gets 30.
        std::vector<int> shown;
        if (q.form == AnswerForm::Channel)
            shown = {given[std::size_t(q.channel)]};
        else if (q.form == AnswerForm::Grey)
            shown = {given[0]};
        else if (q.form == AnswerForm::Source)
            shown = {given[0], given[1]};
        else
            shown = {given[0], given[1], given[2]};
        for (std::size_t c = 0; c < 3; ++c) {
            auto *box = child<QSpinBox>(("practiceAnswer" + std::to_string(c)).c_str());
            // Checks the boxes left over too: with two values to give, the third box must be
            // hidden.
            QCOMPARE(box->isVisible(), c < shown.size());
            if (c < shown.size()) {
                // Selected so that the typed digits replace the old value instead of joining it.
                box->selectAll();
                QTest::keyClicks(box, QString::number(shown[c]));
                // Catches a number the box would not take, for example one outside its range,
                // before it is sent as a different answer.
                QCOMPARE(box->value(), shown[c]);
            }
        }
        QTest::mouseClick(child<QPushButton>("practiceCheck"), Qt::LeftButton);
    }

private slots:
    void aRoundIsAnsweredHintedAndScored()
    {
        // Typed as an input method would: keyClicks knows ASCII only.
        child<QLineEdit>("practiceName")->insert(QStringLiteral("Ayşe Yılmaz"));
        begin(1, 3);
        // Kept for the whole test: the panel holds on to the round after its last question, so the
        // score can still be compared with its records.
        const PracticeRound *round = panel->round();
        QVERIFY(round);
        QCOMPARE(int(round->level()), 1);
        QVERIFY(child<QLabel>("practiceTitle")->text().startsWith(QStringLiteral("Alıştırma no: %1").arg(round->number())));
        // The pixel marked on the original photo, the grid before the run, its result hidden.
        QCOMPARE(form1->Picture1->mark(PictureBox::Mark::Current), std::optional(toQPoint(round->question().pixel)));
        // The grid must give the pixel's place but show a question mark for the result, or it
        // would give the answer away.
        const QString grid = child<QLabel>("practiceGrid")->text();
        QVERIFY(grid.contains(QStringLiteral("sonuç: ?")));
        QVERIFY(grid.contains(QStringLiteral("x=%1").arg(round->question().pixel.x())));

        // Right at once.
        answer(round->question().answer);
        QVERIFY(child<QLabel>("practiceFeedback")->text().startsWith(QStringLiteral("Doğru")));
        QTest::mouseClick(child<QPushButton>("practiceNext"), Qt::LeftButton);
        // A hint: the rule first, then the numbers; then right.
        QTest::mouseClick(child<QPushButton>("practiceHint"), Qt::LeftButton);
        QVERIFY(child<QPlainTextEdit>("practiceHints")->toPlainText().contains(effectRule(round->question().effect())));
        // record() belongs to the question being asked, so this counts the hint just taken and
        // nothing from the first question.
        QCOMPARE(round->record().hintsUsed, 1);
        // Right at the first try, but after a hint, so the score below puts it in the second group
        // and not among those right first time.
        answer(round->question().answer);
        QTest::mouseClick(child<QPushButton>("practiceNext"), Qt::LeftButton);
        // Wrong, and on.
        std::array<int, 3> wrong = round->question().answer;
        // The changed element must be one that answer() types. If the question asks channel 2
        // only, a change to element 0 would never reach the box and the answer would be right;
        // {10, 20, 30} has to become {10, 20, 31}.
        wrong[std::size_t(round->question().form == AnswerForm::Channel ? round->question().channel : 0)] += 1;
        answer(wrong);
        QVERIFY(child<QLabel>("practiceFeedback")->text().startsWith(QStringLiteral("Yanlış")));
        // Going on is allowed after a wrong answer; as this was the third question of three, it
        // also ends the round.
        QTest::mouseClick(child<QPushButton>("practiceNext"), Qt::LeftButton);

        QVERIFY(round->finished());
        // An empty optional: the end of the round takes the mark off the photo.
        QCOMPARE(form1->Picture1->mark(PictureBox::Mark::Current), std::optional<QPoint>());
        const QString score = child<QLabel>("practiceScore")->text();
        // The three questions were answered in three different ways so that each group counts
        // exactly 1, and an answer put in the wrong group changes two of the counts.
        QVERIFY2(score.contains(QStringLiteral("İlk denemede doğru: 1")), qPrintable(score));
        QVERIFY(score.contains(QStringLiteral("İpucuyla ya da yeniden denemeyle doğru: 1")));
        QVERIFY(score.contains(QStringLiteral("Yanlış: 1")));
        QVERIFY(score.contains(QStringLiteral("eklendi")));
        // Question by question, with the right answers.
        for (std::size_t n = 0; n < round->records().size(); ++n) {
            const PracticeQuestion &q = round->records()[n].question;
            QVERIFY(score.contains(QStringLiteral("%1. %2 (%3, %4): %5 — ")
                                       .arg(n + 1)
                                       .arg(effectCaption(q.effect()))
                                       .arg(q.pixel.x())
                                       .arg(q.pixel.y())
                                       .arg(answerText(q, q.answer))));
        }
        QVERIFY(!child<QPushButton>("practiceCheck")->isEnabled());
        QFile results(program->path(kPracticeResultsFile));
        QVERIFY(results.open(QIODevice::ReadOnly));
        const QByteArray lines = results.readAll();
        // One line more than the questions answered: three questions give 4 here, and the single
        // one in the new picture test gives 2.
        QCOMPARE(lines.count('\n'), 4);
        // Compared as UTF-8 bytes, since the name has letters outside ASCII.
        QVERIFY(lines.contains(QStringLiteral("Ayşe Yılmaz,%1,").arg(round->number()).toUtf8()));
    }

    void theNumberShownAsksTheSameRoundAgain()
    {
        begin(3, 4);
        const PracticeRound *first = panel->round();
        QVERIFY(first);
        // The number and the pixels are copied out before the second begin(), which replaces the
        // round that `first` points to.
        const std::uint32_t number = first->number();
        std::vector<core::Point> pixels;
        // The records hold every question from the start of the round, so the pixels can be
        // gathered without answering anything.
        for (const PracticeRecord &record : first->records())
            pixels.push_back(record.question.pixel);
        // Another level chosen: the number's own level counts.
        begin(0, 4, QString::number(number));
        const PracticeRound *again = panel->round();
        QCOMPARE(again->number(), number);
        QCOMPARE(int(again->level()), 3);
        // The level box follows the number: begin() set it to 0, and starting the round moved it
        // to 3.
        QCOMPARE(child<QComboBox>("practiceLevel")->currentIndex(), 3);
        QCOMPARE(again->records().size(), pixels.size());
        for (std::size_t n = 0; n < pixels.size(); ++n)
            QCOMPARE(again->records()[n].question.pixel, pixels[n]);
    }

    void theMainWindowsEffectAndSettingsCanBeAskedAbout()
    {
        form1->Option5->click(); // Buzlu cam
        form1->Text1->clear();
        QTest::keyClicks(form1->Text1, QStringLiteral("3"));
        // Clicked near the left edge, on the box itself: the default is the widget's centre, which
        // can lie beyond the caption, where a check box takes no click.
        QTest::mouseClick(child<QCheckBox>("practiceMainWindowSettings"), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(child<QCheckBox>("practiceMainWindowSettings")->isChecked());
        begin(0, 3);
        const PracticeRound *round = panel->round();
        QVERIFY(round);
        QCOMPARE(round->level(), PracticeLevel::ColoursAndDots);
        // The level can be read back from the number alone, which is what lets a typed number
        // override the level box.
        QCOMPARE(PracticeRound::levelOfNumber(round->number()), PracticeLevel::ColoursAndDots);
        QCOMPARE(round->records().size(), std::size_t(3));
        for (const PracticeRecord &record : round->records()) {
            QCOMPARE(record.question.effect(), Effect::FrostedGlass);
            // The setting is carried as the text typed in the main window, not as a parsed number.
            QCOMPARE(record.question.inputs.mosaicText, std::string("3"));
        }
        QVERIFY(child<QLabel>("practiceQuestion")->text().contains(QStringLiteral("mozaik 3")));
    }

    // Every effect of the table, a test build's own too, from its option
    // button: a round on the main window's settings asks about it alone, at
    // its level, and a right answer is taken.
    void everyEffectOfTheMainWindowCanBeAskedAbout()
    {
        // Ticked once, before the loop; each round started below relies on it staying ticked.
        auto *settings = child<QCheckBox>("practiceMainWindowSettings");
        QTest::mouseClick(settings, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(settings->isChecked());
        for (const EffectDescription &description : effectTable()) {
            // The table's option number names the radio button, so an effect in the table without
            // a button in the window fails here, with its file word in the message.
            auto *option = form1->findChild<QRadioButton *>(QStringLiteral("Option%1").arg(description.option));
            QVERIFY2(option, description.fileWord);
            option->click();
            begin(0, 2);
            // Fetched anew on each turn, because begin() has just replaced the round.
            const PracticeRound *round = panel->round();
            QVERIFY2(round, description.fileWord);
            QCOMPARE(round->level(), levelOf(description.effect, form1->runInputs()));
            QCOMPARE(round->records().size(), std::size_t(2));
            for (const PracticeRecord &record : round->records())
                QVERIFY(record.question.effect() == description.effect);
            // Only the first of the two questions is answered. The next turn then starts a round
            // over an unfinished one, with no ButtonPresser there to answer a message box.
            answer(round->question().answer);
            QCOMPARE(round->records().front().outcome(), PracticeOutcome::RightFirstTime);
        }
    }

    // A new picture mid-round: the student is asked; staying keeps the round
    // and the old picture, ending it clears the question and the mark and
    // writes what was answered; the import after asks nothing more, and the
    // next round names the new picture.
    void aNewPictureEndsTheRoundAfterAsking()
    {
        begin(1, 3);
        // A copy, not a reference: the round it comes from is gone by the end of the test.
        const PracticeQuestion first = panel->round()->question();
        std::array<int, 3> wrong = first.answer;
        wrong[0] += 1;
        answer(wrong);
        const QImage before = toQImage(form1->Picture1->surface().shownImage());
        QVERIFY(program->savePicture(makePicture(12, 9, [](int, int) { return packColour(33, 33, 33); }), QStringLiteral("manzara.bmp")));
        {
            ButtonPresser stay(QStringLiteral("Turda kal"));
            // pickFile succeeds even when the student stays, so its result does not tell whether
            // the picture was taken; the checks below on the round, the photo and the mark do.
            QVERIFY(program->pickFile(QStringLiteral("manzara.bmp")));
            QCOMPARE(stay.texts.size(), 1);
            QVERIFY(stay.texts.front().contains(QStringLiteral("turu bitirir")));
        }
        QVERIFY(panel->round());
        QCOMPARE(panel->round()->question().pixel, first.pixel);
        QCOMPARE(toQImage(form1->Picture1->surface().shownImage()), before);
        QCOMPARE(form1->Picture1->mark(PictureBox::Mark::Current), std::optional(toQPoint(first.pixel)));
        {
            ButtonPresser end(QStringLiteral("Turu bitir, yeni resmi al"));
            QVERIFY(program->pickFile(QStringLiteral("manzara.bmp")));
            QCOMPARE(end.texts.size(), 1);
        }
        QVERIFY(!panel->round());
        QCOMPARE(form1->Picture1->mark(PictureBox::Mark::Current), std::optional<QPoint>());
        QVERIFY(child<QLabel>("practiceFeedback")->text().contains(QStringLiteral("tur bitti")));
        QVERIFY(!child<QPushButton>("practiceCheck")->isEnabled());
        QVERIFY(child<QLabel>("practiceGrid")->text().isEmpty());
        // The question begun is in the file, with its wrong answer.
        QFile results(program->path(kPracticeResultsFile));
        QVERIFY(results.open(QIODevice::ReadOnly));
        const QByteArray lines = results.readAll();
        // Two lines for a round of three: the one question answered is written, the two not
        // reached are not.
        QCOMPARE(lines.count('\n'), 2);
        QVERIFY(lines.contains(",yanlis,"));
        results.close();
        {
            // Here to prove that nothing is asked: a box would be answered and leave its text in
            // `none`, and the count must stay 0.
            ButtonPresser none(QStringLiteral("Turda kal"));
            QTest::mouseClick(windows().form3().Command1, Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowExposed(form1));
            QCOMPARE(none.texts.size(), 0);
        }
        begin(0, 1);
        QVERIFY(panel->round());
        QCOMPARE(QString::fromStdString(panel->round()->pictureName), QStringLiteral("manzara.bmp"));
        // The round's hash must be that of the workspace now loaded, so a round still tied to the
        // old picture fails here.
        QCOMPARE(panel->round()->pictureHash(), workspaceHash(windows().workspace()));
        // Every value of the new picture is 33: the question reads it.
        const PracticeQuestion &q = panel->round()->question();
        // The new picture is 12 x 9, so its last column is 11 and its last row 8; a pixel chosen
        // by the old 30 x 22 size could lie outside.
        QVERIFY(q.pixel.x() <= 11 && q.pixel.y() <= 8);
        for (const PracticeCell &cell : q.grid)
            if (cell.own)
                QCOMPARE(cell.value, (std::array<int, 3>{33, 33, 33}));
        answer(q.answer);
        QVERIFY(child<QLabel>("practiceFeedback")->text().startsWith(QStringLiteral("Doğru")));
    }

    // A wrong answer is told channel by channel; a right one shows the
    // working beside a kind word.
    void theFeedbackSaysEachChannelAndTheWorking()
    {
        // Level 2 asks whole colours: a round whose first question is a positive with a slider.
        for (std::uint32_t drawn = 100; drawn < 300; ++drawn) {
            // The effect asked about depends on the drawn number, so numbers are tried in turn
            // until one gives the question needed. The same numbers are tried in every run.
            begin(1, 1, QString::number(PracticeRound::numberFor(PracticeLevel::PointEffect, drawn, 1)));
            // Points into the current round, so it is taken again after each begin(). It stays
            // good through both answers below.
            const PracticeQuestion &q = panel->round()->question();
            if (q.effect() != Effect::Positive || q.inputs.brightness == 0)
                continue;
            std::array<int, 3> given = q.answer;
            given[1] = windows().workspace().kanal(q.pixel.x(), q.pixel.y(), kGreen); // the sliders left out of green
            // Skipped when the slider leaves green as it was, since the slip would then be the
            // right answer, or when the value is outside 0 to 255.
            if (given[1] == q.answer[1] || given[1] < 0 || given[1] > 255)
                continue;
            answer(given);
            const QString said = child<QLabel>("practiceFeedback")->text();
            QVERIFY2(said.startsWith(QStringLiteral("Yanlış.")), qPrintable(said));
            QVERIFY2(said.contains(QStringLiteral("Kırmızı %1: doğru.").arg(given[0])), qPrintable(said));
            QVERIFY2(said.contains(QStringLiteral("Mavi %1: doğru.").arg(given[2])), qPrintable(said));
            QVERIFY2(said.contains(QStringLiteral("Yeşil %1: yanlış — ").arg(given[1])), qPrintable(said));
            QVERIFY2(said.contains(QStringLiteral("Sürgüleri unutmuşsunuz")), qPrintable(said));
            // Answered a second time without going on: a wrong answer leaves the question open.
            answer(q.answer);
            const QString right = child<QLabel>("practiceFeedback")->text();
            QVERIFY2(right.startsWith(QStringLiteral("Doğru: %1.").arg(answerText(q, q.answer))), qPrintable(right));
            QVERIFY2(right.contains(QStringLiteral("Hesap:\n") + practiceHints(q)[2]), qPrintable(right));
            // One suitable round is enough; reaching the end of the loop means that none of the
            // 200 numbers gave one.
            return;
        }
        QFAIL("no round asked about a positive with a slider");
    }

    // An erosion too deep for the picture is named, with the deepest it takes.
    void anErosionTooDeepForThePictureNamesTheDepth()
    {
        form1->Option9->click(); // Erozyon
        form1->Text4->clear();
        QTest::keyClicks(form1->Text4, QStringLiteral("200"));
        QTest::mouseClick(child<QCheckBox>("practiceMainWindowSettings"), Qt::LeftButton, {}, QPoint(4, 4));
        begin(0, 2);
        // No round may start on settings the picture cannot take; the reason goes to the feedback
        // label instead.
        QVERIFY(!panel->round());
        const QString said = child<QLabel>("practiceFeedback")->text();
        // The picture is 30 x 22: extent 29 x 21, an inner region up to depth 10.
        QVERIFY2(said.contains(QStringLiteral("Derinlik 200")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("30 × 22 piksellik")), qPrintable(said));
        // 10 is half of the shorter extent, 21, rounded down.
        QVERIFY2(said.contains(QStringLiteral("en çok 10")), qPrintable(said));
    }

    void anErosionAnswerFromTheOldValuesIsSaidSo()
    {
        // A round whose first question's old-values answer is not its answer.
        for (std::uint32_t drawn = 100; drawn < 200; ++drawn) {
            begin(4, 1, QString::number(PracticeRound::numberFor(PracticeLevel::ErosionOnePass, drawn)));
            const PracticeQuestion &q = panel->round()->question();
            // At this level every question must carry the answer worked out from the old values;
            // the next line reads it without asking again.
            QVERIFY(q.oldValuesAnswer);
            // Where both ways give the same numbers the slip cannot be told from a right answer,
            // so another round is tried.
            if (*q.oldValuesAnswer == q.answer)
                continue;
            answer(*q.oldValuesAnswer);
            QVERIFY(child<QLabel>("practiceFeedback")->text().contains(QStringLiteral("eski değerleriyle")));
            // The slip is explained but the question is not closed, so the student can still try
            // again.
            QVERIFY(!panel->round()->answered());
            return;
        }
        QFAIL("no round asked a question where the old values give another answer");
    }
};

// Makes the main function, which creates the QApplication and runs each private slot as a test.
// The .moc file is included below because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(Practice)
#include "practice_window_test.moc"
