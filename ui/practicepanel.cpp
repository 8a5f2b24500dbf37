// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/practicepanel.h"
#include "effects/effectwords.h"

#include "effects/leadingnumber.h"
#include "effects/practicewords.h"
#include "surface/qtpicture.h"
#include "ui/accessibility.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The wait cursor while it lives.
struct WaitCursor
{
    // Qt keeps override cursors on a stack, so each one set must be taken off once. Tying the pair
    // to a scope does this on an exception too.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time without having set one.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

// Builds the widgets once; later steps just fill, show or hide them. `mainWindowInputs` is asked
// when a round starts and `resultsFolder` when results are saved, so both give the state of that
// moment. `mainWindowInputs` may be empty, but `resultsFolder` is called without a check and must
// hold a function.
PracticePanel::PracticePanel(const ImageWorkspace &workspace, std::function<QString()> resultsFolder,
                             std::function<RunInputs()> mainWindowInputs, QWidget *parent)
    : QWidget(parent), workspace_(workspace), resultsFolder_(std::move(resultsFolder)), mainWindowInputs_(std::move(mainWindowInputs))
{
    setObjectName(QStringLiteral("practicePanel"));
    auto *outer = new QVBoxLayout(this);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Keeps the scroll area itself out of the tab order; the boxes inside it still take the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(scroll);
    auto *page = new QWidget;
    scroll->setWidget(page);
    auto *layout = new QVBoxLayout(page);
    // Narrow margins: the table and the boxes beside it fit a 300 pixel panel.
    layout->setContentsMargins(4, 4, 4, 4);

    setup_ = new QWidget;
    setup_->setObjectName(QStringLiteral("practiceSetup"));
    auto *form = new QFormLayout(setup_);
    form->setContentsMargins(0, 0, 0, 0);
    // Labels over their boxes where the panel is narrow.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    level_ = new QComboBox;
    level_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    level_->setMinimumContentsLength(14);
    level_->setObjectName(QStringLiteral("practiceLevel"));
    level_->setAccessibleName(tr("Seviye"));
    // Levels are added in the order of their numbers from 0, so a row's index is its level.
    // `startClick` relies on this in both directions, reading the index and setting it.
    for (int l = 0; l < kPracticeLevelCount; ++l)
        level_->addItem(practiceLevelName(PracticeLevel(l)));
    level_->setToolTip(tr("Seviye: hangi efektlerin sorulacağı, bir kanaldan derin erozyona"));
    form->addRow(tr("Seviye"), level_);
    mainWindowSettings_ = new QCheckBox(tr("Ana penceredeki efekt ve ayarlarla"));
    mainWindowSettings_->setObjectName(QStringLiteral("practiceMainWindowSettings"));
    mainWindowSettings_->setToolTip(tr("Sorular, seviye yerine ana pencerede seçili efekt, sürgüler ve kutularla sorulur."));
    form->addRow(QString(), mainWindowSettings_);
    count_ = new QSpinBox;
    count_->setObjectName(QStringLiteral("practiceCount"));
    count_->setRange(1, 20);
    count_->setValue(PracticeRound::kDefaultCount);
    count_->setToolTip(tr("Soru sayısı: bir turda kaç piksel sorulur"));
    form->addRow(tr("Soru sayısı"), count_);
    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("practiceName"));
    name_->setPlaceholderText(tr("isteğe bağlı"));
    name_->setToolTip(tr("Adınız: sonuçlar dosyasında turun yanına yazılır"));
    form->addRow(tr("Adınız"), name_);
    number_ = new QLineEdit;
    number_->setObjectName(QStringLiteral("practiceNumber"));
    number_->setPlaceholderText(tr("boş: yeni bir tur"));
    number_->setToolTip(tr("Alıştırma no: bir turun numarası aynı resimde aynı soruları yeniden sorar"));
    form->addRow(tr("Alıştırma no"), number_);
    layout->addWidget(setup_);
    start_ = new QPushButton(tr("Başla"));
    start_->setObjectName(QStringLiteral("practiceStart"));
    start_->setToolTip(tr("Başla: yeni bir tur (ya da numarası yazılan turu) başlatır"));

    title_ = new QLabel;
    title_->setObjectName(QStringLiteral("practiceTitle"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    question_ = new QLabel;
    question_->setObjectName(QStringLiteral("practiceQuestion"));
    question_->setWordWrap(true);
    grid_ = new QLabel;
    grid_->setObjectName(QStringLiteral("practiceGrid"));
    grid_->setTextFormat(Qt::RichText);
    layout->addWidget(title_);
    layout->addWidget(question_);

    // The table and the answer boxes side by side, one box under another:
    // both in view at once in a narrow panel.
    auto *questionRow = new QHBoxLayout;
    questionRow->setSpacing(4);
    questionRow->addWidget(grid_, 0, Qt::AlignTop);
    auto *answerRow = new QVBoxLayout;
    // There are three boxes because no answer form needs more. `showQuestion` decides per question
    // how many are shown, how they are labelled and what range they take, so the range here is
    // just a start.
    for (std::size_t c = 0; c < answers_.size(); ++c) {
        answerLabels_[c] = new QLabel;
        answers_[c] = new QSpinBox;
        answers_[c]->setObjectName(QStringLiteral("practiceAnswer%1").arg(c));
        answers_[c]->setRange(0, ImageWorkspace::kLastIndex);
        answers_[c]->setToolTip(tr("Cevabınız: yazın ya da oklarla değiştirin; “Kontrol et” dener"));
        answerLabels_[c]->setBuddy(answers_[c]);
        answerRow->addWidget(answerLabels_[c]);
        answerRow->addWidget(answers_[c]);
    }
    answerRow->addStretch();
    questionRow->addLayout(answerRow);
    questionRow->addStretch();
    layout->addLayout(questionRow);

    auto *buttons = new QHBoxLayout;
    check_ = new QPushButton(tr("Kontrol et"));
    check_->setObjectName(QStringLiteral("practiceCheck"));
    hint_ = new QPushButton(tr("İpucu"));
    hint_->setObjectName(QStringLiteral("practiceHint"));
    next_ = new QPushButton(tr("Sonraki"));
    next_->setObjectName(QStringLiteral("practiceNext"));
    check_->setToolTip(tr("Kontrol et: cevabınızı dener; yanlışsa yeniden deneyebilirsiniz"));
    hint_->setToolTip(tr("İpucu: önce kural, sonra bu pikselin formülü, en son bütün hesap"));
    next_->setToolTip(tr("Sonraki: bu soruyu bırakır, sıradakine geçer"));
    // Narrower than the style's usual button where the panel is: the four
    // stay in a row under the question, "Başla" last.
    for (QPushButton *button : {check_, hint_, next_, start_})
        button->setMinimumWidth(48);
    buttons->addWidget(check_);
    buttons->addWidget(hint_);
    buttons->addWidget(next_);
    buttons->addStretch();
    buttons->addWidget(start_);
    layout->addLayout(buttons);
    feedback_ = new QLabel;
    feedback_->setObjectName(QStringLiteral("practiceFeedback"));
    feedback_->setWordWrap(true);
    feedback_->setTextFormat(Qt::PlainText);
    layout->addWidget(feedback_);
    hints_ = new QPlainTextEdit;
    hints_->setObjectName(QStringLiteral("practiceHints"));
    hints_->setReadOnly(true);
    readableFromItsStart(hints_, tr("İpuçları"));
    hints_->setMinimumHeight(90);
    layout->addWidget(hints_);
    score_ = new QLabel;
    score_->setObjectName(QStringLiteral("practiceScore"));
    score_->setWordWrap(true);
    layout->addWidget(score_);
    layout->addStretch();

    connect(start_, &QPushButton::clicked, this, &PracticePanel::startClick);
    connect(check_, &QPushButton::clicked, this, &PracticePanel::checkClick);
    connect(hint_, &QPushButton::clicked, this, &PracticePanel::hintClick);
    connect(next_, &QPushButton::clicked, this, &PracticePanel::nextClick);
    // No round exists yet, so this puts the panel in its idle state: the setup shown, the answer
    // boxes hidden, the buttons that need a question disabled.
    showQuestion();
}

PracticePanel::~PracticePanel() = default;

// Settles the settings, the level and the number in that order, since a new number is made from
// the level. A round without questions is dropped again with a message; otherwise the first
// question is shown.
void PracticePanel::startClick()
{
    std::optional<RunInputs> settings;
    // Without a function to ask, the tick has no effect and the level box decides.
    if (mainWindowSettings_->isChecked() && mainWindowInputs_) {
        settings = mainWindowInputs_();
        // A mosaic size the run would answer with its message is the 2 it then draws with.
        if (!validMosaicSize(settings->mosaicText))
            settings->mosaicText = std::string("2");
    }
    // With the main window's settings the level follows from their effect, whatever the level box
    // says.
    const PracticeLevel level = settings ? levelOf(settings->effect, *settings) : PracticeLevel(level_->currentIndex());
    bool typed = false;
    // An empty field, other text such as "12a", a negative number or one too large leaves `typed`
    // false, and a new round is made instead of a repeated one.
    std::uint32_t number = number_->text().trimmed().toUInt(&typed);
    {
        // Each question runs its effect a few times: a long round of deep erosion takes a moment.
        const WaitCursor waiting;
        // A number that carries its count of questions asks them all again.
        std::optional<int> count;
        // `count` stays empty just for a typed number that carries its own count. In the other
        // cases the box's value is used, the same value that goes into a newly made number below.
        if (!typed || !PracticeRound::countOfNumber(number))
            count = count_->value();
        // The upper bound is exclusive, so the drawn part runs from 100 to 999 and has three
        // digits.
        if (!typed)
            number = PracticeRound::numberFor(level, QRandomGenerator::global()->bounded(100u, 1000u), count_->value());
        round_ = std::make_unique<PracticeRound>(workspace_, number, count, settings);
    }
    // The round takes its own copy of both names, so a later edit of the field or a new picture
    // does not change them.
    round_->name = name_->text().trimmed().toStdString();
    round_->pictureName = pictureName_.toStdString();
    {
        // A typed number can bring a count and a level other than the chosen ones. The boxes are
        // set to what the round really uses, with signals held back so that this does not pass for
        // a change by the user.
        const QSignalBlocker quiet(count_);
        count_->setValue(round_->count());
    }
    {
        const QSignalBlocker quiet(level_);
        level_->setCurrentIndex(int(round_->level()));
    }
    // Left in place, the number would make the next start repeat the same round.
    number_->clear();
    score_->clear();
    // The message is chosen while the round and the settings are still at hand. With a deepest
    // depth of 3, a typed depth of 5 is named together with the limit; with a deepest depth of 0
    // the picture is called too small for erosion. Other empty rounds get the general message.
    if (round_->empty()) {
        // A depth the picture leaves no inner region for is named, with the deepest it takes.
        const int deepest = deepestErosionFor(workspace_);
        if (settings && describe(settings->effect).uses(EffectSetting::ErosionDepth) && leadingNumber(settings->erosionText) > deepest)
            feedback_->setText(deepest >= 1 ? tr("Derinlik %1 bu resim için çok büyük: %2 × %3 piksellik bir resimde erozyon derinliği en "
                                                 "çok %4 olabilir. Derinliği küçültün ya da daha büyük bir resim alın.")
                                                  .arg(QString::fromStdString(settings->erosionText).trimmed())
                                                  // The picture's size, its extent plus the column and row 0 it starts at.
                                                  .arg(int(workspace_.genislik) + 1)
                                                  .arg(int(workspace_.yukseklik) + 1)
                                                  .arg(deepest)
                                            : tr("Bu resim erozyon için çok küçük: hiçbir derinlikte iç bölge kalmıyor."));
        else
            feedback_->setText(tr("Bu resimde bu seviyenin sorusu yok: önce daha büyük bir resim alın."));
        // `showQuestion` tells "no round" from "finished round" by this pointer, so it must be
        // cleared before the call below.
        round_.reset();
    } else {
        feedback_->clear();
    }
    showQuestion();
    // The first question said whole: the boxes only now shown, a screen
    // reader hears their change before the focus and would miss it.
    Announcer::announce(this,
                        round_ ? title_->text() + QStringLiteral(". ") + practiceQuestionText(round_->question()) : feedback_->text());
}

// Brings the widgets in line with the round, and has to follow each change of it. There are three
// states: no round, a finished round and an open question. The first two show the setup and hide
// the answer boxes; the third does the reverse and fills in the question.
void PracticePanel::showQuestion()
{
    const bool asking = round_ && !round_->finished();
    for (QWidget *w : std::initializer_list<QWidget *>{check_, hint_, next_, answers_[0], answers_[1], answers_[2]})
        w->setEnabled(asking);
    // The hints' box takes room only once a hint is given.
    hints_->setVisible(asking && !hints_->document()->isEmpty());
    setup_->setVisible(!asking);
    // Sent in the idle states too, without a pixel, so that a listener can take away its mark of
    // the last question.
    emit pixelAsked(asking ? std::optional(toQPoint(round_->question().pixel)) : std::nullopt);
    if (!asking) {
        // A finished round keeps its title and question line, which `showEnd` has just written.
        if (!round_) {
            title_->setText(tr("Bir seviye seçip “Başla”ya basın."));
            question_->setText(tr("Program, çalıştırmanın çizdiği bir piksel seçer; komşuluğun değerlerinden sonucu siz bulursunuz."));
        }
        grid_->clear();
        for (std::size_t c = 0; c < answers_.size(); ++c) {
            answerLabels_[c]->hide();
            answers_[c]->hide();
        }
        return;
    }
    const PracticeQuestion &q = round_->question();
    // `current()` counts from 0: at 2 in a round of ten, the title says question 3 of 10.
    title_->setText(tr("Alıştırma no: %1 — soru %2 / %3").arg(round_->number()).arg(round_->current() + 1).arg(round_->records().size()));
    // The line holds markup, so the inserted texts are escaped; a "<" in a setting would otherwise
    // start a tag.
    question_->setText(QStringLiteral("<b>%1</b> (%2)<br>%3")
                           .arg(effectCaption(q.effect()).toHtmlEscaped(), practiceSettingsText(q.inputs).toHtmlEscaped(),
                                practiceQuestionText(q).toHtmlEscaped()));
    grid_->setText(practiceGridHtml(q));
    QStringList labels;
    // The number of labels is also the number of boxes shown: one for a channel or a grey, two for
    // a source position, three for the channels together.
    switch (q.form) {
    case AnswerForm::Channel:
        // The channel number picks the name: 0 red, 1 green, 2 blue. `checkClick` uses the same
        // order for the answer's places.
        labels = {QStringList{tr("Kırmızı"), tr("Yeşil"), tr("Mavi")}[q.channel]};
        break;
    case AnswerForm::Channels:
        labels = {tr("Kırmızı"), tr("Yeşil"), tr("Mavi")};
        break;
    case AnswerForm::Grey:
        labels = {tr("Gri")};
        break;
    case AnswerForm::Source:
        labels = {QStringLiteral("x"), QStringLiteral("y")};
        break;
    }
    for (std::size_t c = 0; c < answers_.size(); ++c) {
        // For a source position the labels are x and y, so boxes 0 and 1 are shown and box 2 is
        // hidden.
        const bool used = int(c) < labels.size();
        answerLabels_[c]->setVisible(used);
        answers_[c]->setVisible(used);
        if (used)
            answerLabels_[c]->setText(labels[int(c)]);
        // Heard with the box the focus comes to: the question itself.
        answers_[c]->setAccessibleDescription(practiceQuestionText(q));
    }
    hints_->clear();
    hints_->hide();
    // A new question takes the keyboard to its first answer box, once its
    // text is set and its boxes shown. The focus comes before the boxes are
    // emptied and their number selected: a screen reader that meets a box's
    // change first takes it for the focus and says only the number ("0
    // selected"), not the box and its question. A tab's reason would have
    // the box select its text on the way in, before the focus is told.
    const QWidget *focused = QApplication::focusWidget();
    // The keyboard is moved only when it is already somewhere inside this panel, so a round that
    // changes while the user works elsewhere does not pull the focus away.
    const bool takeFocus = focused && isAncestorOf(focused);
    if (takeFocus)
        answers_[0]->setFocus(Qt::OtherFocusReason);
    for (QSpinBox *answer : answers_) {
        // A wrong reading may go past 255 or under 0: the boxes take it, to name the slip.
        if (q.form == AnswerForm::Source)
            answer->setRange(0, ImageWorkspace::kLastIndex);
        else
            answer->setRange(-3 * 255, 4 * 255);
        // 0 lies within both ranges, so the box takes it as it is and the last question's answer
        // is gone.
        answer->setValue(0);
    }
    // Its number selected, to be typed over.
    if (takeFocus)
        answers_[0]->selectAll();
}

// Turns the visible boxes into the three numbers the round compares, then words the result. The
// round stays on this question either way: a wrong answer can be tried again, and a right one
// waits for `nextClick`.
void PracticePanel::checkClick()
{
    if (!round_ || round_->finished())
        return;
    const PracticeQuestion &q = round_->question();
    std::array<int, 3> given{answers_[0]->value(), answers_[1]->value(), answers_[2]->value()};
    // The boxes shown stand for the form's numbers.
    if (q.form == AnswerForm::Channel) {
        // The single box goes to its channel's place and the others are 0: 40 typed for green
        // gives 0, 40, 0.
        given = {0, 0, 0};
        given[std::size_t(q.channel)] = answers_[0]->value();
    } else if (q.form == AnswerForm::Grey) {
        // A grey has three equal channels, so 90 typed once stands for 90, 90, 90.
        given = {answers_[0]->value(), answers_[0]->value(), answers_[0]->value()};
    } else if (q.form == AnswerForm::Source) {
        // A position has two numbers. The hidden third box still holds a value, so its place gets
        // -1, which no box with a range from 0 can give.
        given[2] = -1;
    }
    const PracticeCheck check = round_->check(given);
    // The record is read after the check, so its outcome already counts this attempt.
    if (check.right) {
        // The working beside a kind word: the last hint, the whole calculation.
        const PracticeRecord &record = round_->record();
        QString text = rightWords(q, round_->current(), record.outcome() == PracticeOutcome::RightFirstTime);
        // `value` gives an empty string instead of failing if the list is shorter than expected.
        text += QLatin1Char('\n') + tr("Hesap:") + QLatin1Char('\n') + practiceHints(q).value(kPracticeHintCount - 1);
        feedback_->setText(text);
    } else {
        feedback_->setText(checkWords(q, check, given));
    }
    Announcer::announce(this, feedback_->text());
}

// Asks the round for one more hint, which also counts it in the question's record, and appends its
// text to those already given.
void PracticePanel::hintClick()
{
    if (!round_)
        return;
    const int taken = round_->takeHint();
    // `takeHint` counts from 1 and the list from 0: the first hint is 1 and is read at index 0. A
    // result of 0 or less means that none is left and gives the empty text tested next.
    const QString hint = taken > 0 ? practiceHints(round_->question()).value(taken - 1) : QString();
    if (hint.isEmpty()) {
        feedback_->setText(tr("Bütün ipuçları verildi."));
        Announcer::announce(this, feedback_->text());
        return;
    }
    // The hint that gives the answer away gets its own heading, so that the student sees it has
    // been shown.
    if (round_->record().answerShown())
        hints_->appendPlainText(tr("İpucu %1 — bütün hesap (cevap gösterildi):").arg(round_->record().hintsUsed));
    else
        hints_->appendPlainText(tr("İpucu %1:").arg(round_->record().hintsUsed));
    hints_->appendPlainText(hint);
    hints_->show();
    Announcer::announce(this, tr("İpucu %1:").arg(round_->record().hintsUsed) + u' ' + hint);
    // A blank line to part this hint from the next, added after the announcement so that it is not
    // read out.
    hints_->appendPlainText(QString());
}

// Leaves the current question, answered or not. After the last one, `showEnd` writes the summary
// first and `showQuestion` then returns to the setup.
void PracticePanel::nextClick()
{
    if (!round_ || round_->finished())
        return;
    // The answer must be read before `next()`, since `question()` gives a different question
    // afterwards.
    if (!round_->answered())
        feedback_->setText(tr("Önceki sorunun doğru cevabı: %1.").arg(answerText(round_->question(), round_->question().answer)));
    else
        feedback_->clear();
    round_->next();
    if (round_->finished())
        showEnd();
    showQuestion();
    Announcer::announce(this, (feedback_->text() + u' ' + title_->text()).trimmed());
}

// Writes the score, the list of questions and the outcome of saving. The round is kept, finished,
// until another start replaces it, because `showQuestion` would put the idle text over this title
// if it were gone.
void PracticePanel::showEnd()
{
    const PracticeRound::Score score = round_->score();
    title_->setText(tr("Alıştırma no: %1 — tur bitti").arg(round_->number()));
    // The name is free text typed by the user, so it is escaped before it reaches a label that can
    // read markup.
    question_->setText(QString::fromStdString(round_->name).toHtmlEscaped());
    // Six of the seven markers are filled here; %7 stays in the text until the hints have been
    // added up below.
    QString text = tr("İlk denemede doğru: %1\nİpucuyla ya da yeniden denemeyle doğru: %2 (ipucuyla %3, yeniden denemeyle %4)\n"
                      "Yanlış: %5\nAtlanan: %6\nKullanılan ipucu: %7")
                       .arg(score.rightFirstTime)
                       .arg(score.rightWithHints)
                       .arg(score.rightAfterHint)
                       .arg(score.rightAfterRetry)
                       .arg(score.wrong)
                       .arg(score.skipped);
    // Counts hints over the whole round, including those taken on questions that ended wrong or
    // skipped.
    int hints = 0;
    for (const PracticeRecord &record : round_->records())
        hints += record.hintsUsed;
    text = text.arg(hints);
    // Question by question, for the student to look back on.
    text += QLatin1Char('\n');
    for (std::size_t n = 0; n < round_->records().size(); ++n) {
        const PracticeRecord &record = round_->records()[n];
        const PracticeQuestion &q = record.question;
        QString outcome;
        switch (record.outcome()) {
        case PracticeOutcome::RightFirstTime:
            outcome = tr("ilk denemede doğru");
            break;
        case PracticeOutcome::RightAfterHint:
            outcome = tr("ipucuyla doğru");
            break;
        case PracticeOutcome::RightAfterRetry:
            outcome = tr("yeniden denemeyle doğru");
            break;
        case PracticeOutcome::Skipped:
            outcome = tr("atlandı");
            break;
        case PracticeOutcome::Wrong:
            outcome = tr("yanlış");
            break;
        }
        // The first question, at pixel (12, 7), gives a line starting "1." with the effect's
        // caption and "(12, 7)", followed by the right answer and the outcome. The answer shown is
        // the correct one, not the student's.
        text += QStringLiteral("\n%1. %2 (%3, %4): %5 — %6")
                    .arg(n + 1)
                    .arg(effectCaption(q.effect()))
                    .arg(q.pixel.x())
                    .arg(q.pixel.y())
                    .arg(answerText(q, q.answer), outcome);
    }
    // Saving happens while the summary is put together, so that its message, success or error,
    // stands at the end of the same text.
    text += QStringLiteral("\n\n") + saveResults();
    score_->setText(text);
}

// Appends the current round to the results file and returns the sentence to show. It reads the
// round without a check, so it must be called before the round is dropped. A failure comes back as
// text and stops nothing.
QString PracticePanel::saveResults()
{
    const PracticeResultsSave saved = appendPracticeResults(resultsFolder_(), *round_, QDateTime::currentDateTime());
    QString text = saved.error.isEmpty() ? tr("Sonuçlar “%1” dosyasına eklendi.").arg(QString::fromLatin1(kPracticeResultsFile))
                                         : saved.error;
    if (saved.error.isEmpty() && saved.leftOut > 0)
        text += QLatin1Char(' ')
                + tr("Dosyada satır olmayan %n satır vardı (ilki %1. satır); sonraki satırları bozmasınlar diye dosyadan çıkarıldı.",
                     nullptr, saved.leftOut)
                      .arg(saved.firstLeftOut);
    return text;
}

bool PracticePanel::roundInProgress() const
{
    // A finished round whose score is still on view does not count, so a new picture neither asks
    // about it nor saves its results a second time.
    return round_ && !round_->finished();
}

// Returns whether the new picture may be taken, and must be asked before it replaces the old one.
// Without a running round it answers at once; otherwise it waits for the user and, on consent,
// ends and saves the round itself.
bool PracticePanel::newPictureMayEndRound(QWidget *parent)
{
    if (!roundInProgress())
        return true;
    QMessageBox box(QMessageBox::Question, tr("Alıştırma"),
                    tr("Bir alıştırma turu sürüyor. Yeni resim bu turu bitirir: sorular eski resmin pikselleriyle ilgili. "
                       "Şimdiye kadarki cevaplar sonuçlar dosyasına yazılır."),
                    QMessageBox::NoButton, parent);
    QPushButton *end = box.addButton(tr("Turu bitir, yeni resmi al"), QMessageBox::AcceptRole);
    QPushButton *stay = box.addButton(tr("Turda kal"), QMessageBox::RejectRole);
    // Enter, Escape and closing the window all keep the round; ending it takes a deliberate choice
    // of the other button.
    box.setDefaultButton(stay);
    box.setEscapeButton(stay);
    box.exec();
    // Compared with the one button that ends the round, so that leaving the box in some other way
    // counts as staying.
    if (box.clickedButton() != end)
        return false;
    endRound(tr("Yeni bir resim geldi; tur bitti."));
    return true;
}

void PracticePanel::pictureImported(const QString &fileName)
{
    // Used by rounds started from now on; one still running keeps the name it copied at its start.
    // If `newPictureMayEndRound` already ended the round, nothing is left to end here.
    pictureName_ = fileName;
    if (roundInProgress())
        endRound(tr("Yeni bir resim alındı; tur bitti."));
}

// Ends a round early and saves what was done. It needs a round in progress, as both callers make
// sure, since it reads the current record straight away.
void PracticePanel::endRound(const QString &why)
{
    // A question the student began counts; one not yet looked at does not.
    const PracticeRecord &record = round_->record();
    // On the first question with no attempt and no hint, the position stays 0 and nothing is
    // saved. After one attempt, `next()` moves past the question, and the round is saved with it.
    if (!record.attempts.empty() || record.hintsUsed > 0)
        round_->next();
    QString text = why;
    if (round_->current() > 0)
        text += QLatin1Char(' ') + saveResults();
    // Dropped only after saving, which reads it, and before `showQuestion`, which then shows the
    // idle text.
    round_.reset();
    number_->clear();
    score_->clear();
    feedback_->setText(text + QLatin1Char(' ') + tr("Yeni resimde bir tur için “Başla”ya basın."));
    showQuestion();
}
