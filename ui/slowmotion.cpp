// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/slowmotion.h"

#include "surface/qtpicture.h"
#include "effects/workingwords.h"
#include "ui/accessibility.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

// Plays a recorded run in timed or single steps and shows where it stands. The player pulls
// recorded steps from its source in parts, and takeStep() moves `next_` forward over some of them,
// drawing an effect's steps onto the target surfaces. It then signals, and the bar rebuilds its
// texts, buttons and loop listing from the player's state. In the other direction the bar's
// buttons pause, resume, step and stop the player, and its lists set the step size and the timer
// interval.
SlowRunPlayer::SlowRunPlayer(QObject *parent) : QObject(parent)
{
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &SlowRunPlayer::takeStep);
}

// Takes ownership of `steps`, which must not be null. The counters and pass marks are reset before
// makeMore(), because that function appends to them. An empty run still signals `advanced` and
// then ends as finished.
void SlowRunPlayer::start(std::unique_ptr<StepSource> steps, Targets targets, bool paused)
{
    source_ = std::move(steps);
    steps_.clear();
    targets_ = targets;
    next_ = 0;
    drawn_ = 0;
    pixelsMade_ = 0;
    passStarts_.clear();
    startsSeen_ = PassStarts();
    makeMore();
    // Steps all made in the first part were counted as they came.
    pixels_ = source_->finished() ? pixelsMade_ : source_->draws();
    passes_ = source_->finished() ? int(passStarts_.size()) : source_->passes();
    current_.reset();
    // The first step decides for the whole run whether it is shown as an import.
    import_ = !steps_.empty() && steps_.front().isImport();
    state_ = paused ? State::Paused : State::Running;
    if (!paused)
        timer_.start();
    emit advanced();
    if (steps_.empty())
        end(State::Finished);
}

// Appends the source's next part to `steps_`; false when there is no source or it has nothing
// more. Steps are only added at the end during a run, so the indices in `passStarts_` stay valid
// and ascending.
bool SlowRunPlayer::makeMore()
{
    if (!source_)
        return false;
    std::vector<RecordedStep> part = source_->next();
    if (part.empty())
        return false;
    const std::size_t first = steps_.size();
    if (steps_.empty())
        steps_ = std::move(part);
    else
        steps_.insert(steps_.end(), part.begin(), part.end());
    // Only the new steps are counted. `startsSeen_` lives on between parts, so a pass that runs
    // across a boundary is judged with what came before it.
    for (std::size_t i = first; i < steps_.size(); ++i) {
        pixelsMade_ += steps_[i].kind != RecordedStep::Kind::Refresh;
        if (startsSeen_.startsPass(steps_[i]))
            passStarts_.push_back(i);
    }
    return true;
}

// The steps made so far are searched with `next_` as the run's position. Their count would be too
// low while the source has more to make, so it is replaced then.
StepsAtPixel SlowRunPlayer::stepsAt(int box, QPoint pixel) const
{
    StepsAtPixel at = stepsAtPixel(steps_, next_, box, toPoint(pixel));
    // Steps not made yet are counted by their source.
    if (source_ && !source_->finished())
        at.all = source_->drawsAt(box, toPoint(pixel));
    return at;
}

// No source also counts as all made, which is the case after a finished run, since end() lets the
// source go.
bool SlowRunPlayer::allMade() const
{
    return !source_ || source_->finished();
}

// Ignored unless running, so the pause button can be pressed between runs without touching the
// player.
void SlowRunPlayer::pause()
{
    if (state_ != State::Running)
        return;
    timer_.stop();
    state_ = State::Paused;
    emit advanced();
}

void SlowRunPlayer::resume()
{
    if (state_ != State::Paused)
        return;
    state_ = State::Running;
    timer_.start();
    emit advanced();
}

// Works only while paused; the bar's step button therefore pauses first.
void SlowRunPlayer::stepOnce()
{
    if (state_ == State::Paused)
        takeStep();
}

void SlowRunPlayer::stop()
{
    if (active())
        end(State::Stopped);
}

// Frees what a stopped run kept and returns to Idle. An active run is left alone, and `forgotten`
// is emitted only if there was a state to leave, so a second call is silent.
void SlowRunPlayer::forget()
{
    if (active())
        return;
    const bool shown = state_ != State::Idle;
    source_.reset();
    steps_.clear();
    steps_.shrink_to_fit();
    passStarts_.clear();
    next_ = 0;
    current_.reset();
    state_ = State::Idle;
    if (shown)
        emit forgotten();
}

int SlowRunPlayer::pass() const
{
    if (passStarts_.empty() || next_ == 0)
        return passStarts_.empty() ? 0 : 1;
    // Counts the pass starts at or before the last step taken. With starts at 0, 400 and 800,
    // `next_` = 400 looks up step 399 and gives pass 1; `next_` = 401 looks up step 400 and gives
    // pass 2.
    return int(std::upper_bound(passStarts_.begin(), passStarts_.end(), next_ - 1) - passStarts_.begin());
}

void SlowRunPlayer::takeStep()
{
    // A step: `stepSize_` pixels, or every pixel of the column the step
    // starts in; the refreshes before a pixel go with it.
    std::size_t taken = 0;
    std::optional<std::tuple<RecordedStep::Kind, int, int>> column;
    // More steps are made only when the made ones run out. This happens before `step` is bound
    // below, because growing the vector would leave that reference dangling.
    while (next_ < steps_.size() || makeMore()) {
        const RecordedStep &step = steps_[next_];
        if (step.kind != RecordedStep::Kind::Refresh) {
            // The limit is tested when the next pixel turns up, not after the last one taken, so
            // refreshes that follow the tenth pixel of a ten-pixel step are still drawn in it.
            if (stepSize_ > 0 && taken == std::size_t(stepSize_))
                break;
            // A column ends when the kind, the box or x changes, so a capture and a split at the
            // same x are separate steps.
            const auto stepColumn = std::tuple(step.kind, int(step.box), int(step.x));
            if (stepSize_ == 0 && column && *column != stepColumn)
                break;
            column = stepColumn;
            ++taken;
            ++drawn_;
            current_ = step;
        }
        // Import steps only move the position and the counters here; a box without a target is
        // passed over.
        if (!step.isImport())
            if (PictureSurface *target = targets_[step.box])
                redraw(*target, step);
        ++next_;
    }
    emit advanced();
    // A break leaves `next_` on an untaken pixel, so equality means that makeMore() found nothing
    // either and the run is over.
    if (next_ == steps_.size())
        end(State::Finished);
}

// The state is set and the steps are freed before `ended` goes out, so listeners see the final
// state. The counters, pass starts and current pixel stay, and the bar can still report the
// totals.
void SlowRunPlayer::end(State state)
{
    timer_.stop();
    state_ = state;
    // A stopped run keeps its steps, so that the lens can tell where it
    // stood at every pixel; the next run lets them go.
    if (state != State::Stopped) {
        source_.reset();
        steps_.clear();
        steps_.shrink_to_fit();
    }
    emit ended(state);
}

// Stacks the buttons, the switch with its status, the pacing lists and the loop listing from top
// to bottom. The player is held by reference and must outlive the bar.
SlowMotionBar::SlowMotionBar(SlowRunPlayer &player, QWidget *parent) : QWidget(parent), player_(player)
{
    setObjectName(QStringLiteral("slowMotionBar"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    controls_ = new QWidget;
    auto *controls = new QVBoxLayout(controls_);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->setSpacing(2);
    auto *row = new QHBoxLayout;
    pauseButton = new QPushButton(tr("Duraklat"));
    pauseButton->setObjectName(QStringLiteral("lensSlowPause"));
    pauseButton->setCheckable(true);
    pauseButton->setToolTip(tr("Duraklat ya da sürdür (Boşluk)") + QStringLiteral("\n")
                            + tr("Basılıyken \"İŞLE\" de duraklatılmış başlar"));
    stepButton = new QPushButton(tr("Adım"));
    stepButton->setObjectName(QStringLiteral("lensSlowStep"));
    stepButton->setToolTip(tr("Bir adım ilerlet (→)"));
    stopButton = new QPushButton(tr("Durdur"));
    stopButton->setObjectName(QStringLiteral("lensSlowStop"));
    stopButton->setToolTip(tr("Durdur (Esc)"));
    for (QPushButton *button : {pauseButton, stepButton, stopButton}) {
        // Otherwise Enter in a dialog could press one of these buttons.
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    controls->addLayout(row);
    column->addWidget(controls_);
    // The switch and where the run stands on one line, which wraps on a
    // narrow panel rather than widen it.
    auto *line = new QHBoxLayout;
    enabled = new QCheckBox(tr("Ağır çekim"));
    enabled->setObjectName(QStringLiteral("lensSlowMotion"));
    enabled->setToolTip(tr("Açıkken \"İŞLE\" efekti, \"Geri Dön\" resmin alımını adım adım gösterir") + QStringLiteral("\n")
                        + tr("Sıra programınkidir: x dışta, y içte; erozyon geçiş geçiş; alım önce bütün pikselleri "
                             "yakalar, sonra ayırır. Çizilen piksel iki fotoğrafta turuncu kareyle işaretlenir, "
                             "mercek onu izler. Sonuç normal çalıştırmayla aynıdır; alım çalışma alanına ancak "
                             "sonuna kadar gidince yazılır."));
    line->addWidget(enabled);
    status = new QLabel;
    status->setObjectName(QStringLiteral("lensSlowStatus"));
    QFont bold = status->font();
    bold.setBold(true);
    status->setFont(bold);
    status->setWordWrap(true);
    status->setMinimumWidth(1);
    line->addWidget(status, 1);
    column->addLayout(line);
    // How much a step draws and how fast the steps come: shown with the buttons.
    pacingRow_ = new QWidget;
    auto *pacing = new QHBoxLayout(pacingRow_);
    pacing->setContentsMargins(0, 0, 0, 0);

    stepSize = new QComboBox;
    stepSize->setObjectName(QStringLiteral("lensSlowStepSize"));
    stepSize->setAccessibleName(tr("Adım büyüklüğü"));
    stepSize->addItem(tr("1 piksel"), 1);
    stepSize->addItem(tr("10 piksel"), 10);
    stepSize->addItem(tr("100 piksel"), 100);
    // 0 is the value takeStep() reads as a whole column.
    stepSize->addItem(tr("1 sütun"), 0);
    stepSize->setCurrentIndex(1);
    pace = new QComboBox;
    pace->setObjectName(QStringLiteral("lensSlowPace"));
    pace->setAccessibleName(tr("Hız"));
    // The data is the timer interval in milliseconds: 500 gives 2 steps a second, 20 gives 50.
    pace->addItem(tr("saniyede 2 adım"), 500);
    pace->addItem(tr("saniyede 10 adım"), 100);
    pace->addItem(tr("saniyede 50 adım"), 20);
    pace->setCurrentIndex(1);
    for (QComboBox *choice : {stepSize, pace}) {
        // As wide as the panel lets them, never wider: a narrow panel (a
        // school laptop's, in English) shortens their text rather than widen.
        choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        choice->setMinimumContentsLength(3);
        choice->setSizePolicy(QSizePolicy::Expanding, choice->sizePolicy().verticalPolicy());
    }
    auto *stepLabel = new QLabel(tr("Her adımda:"));
    stepLabel->setBuddy(stepSize);
    auto *paceLabel = new QLabel(tr("Hız:"));
    paceLabel->setBuddy(pace);
    pacing->addWidget(stepLabel);
    pacing->addWidget(stepSize, 1);
    pacing->addWidget(paceLabel);
    pacing->addWidget(pace, 1);
    column->addWidget(pacingRow_);

    code = new QLabel;
    code->setWordWrap(true);
    code->setObjectName(QStringLiteral("lensSlowCode"));
    code->setTextFormat(Qt::RichText);
    code->setFrameShape(QFrame::StyledPanel);
    code->setMinimumWidth(1);
    // The label's preferred width is ignored, so a long line of code cannot widen the panel.
    code->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(code);

    connect(stepSize, &QComboBox::currentIndexChanged, this, [this](int index) { player_.setStepSize(stepSize->itemData(index).toInt()); });
    connect(pace, &QComboBox::currentIndexChanged, this, [this](int index) { player_.setInterval(pace->itemData(index).toInt()); });
    connect(pauseButton, &QPushButton::toggled, this, [this](bool paused) { paused ? player_.pause() : player_.resume(); });
    connect(stepButton, &QPushButton::clicked, this, [this] {
        // A single step pauses a running run first.
        if (!pauseButton->isChecked())
            pauseButton->setChecked(true);
        // setChecked() has already run the `toggled` handler, so the player is paused by now and
        // accepts the step.
        player_.stepOnce();
    });
    connect(stopButton, &QPushButton::clicked, &player_, &SlowRunPlayer::stop);
    connect(enabled, &QCheckBox::toggled, this, &SlowMotionBar::showState);
    connect(&player_, &SlowRunPlayer::advanced, this, &SlowMotionBar::showState);
    connect(&player_, &SlowRunPlayer::ended, this, &SlowMotionBar::showState);
    connect(&player_, &SlowRunPlayer::forgotten, this, [this] {
        // The next run, drawn at once, has no listing to light.
        listing_ = LoopListing();
        showState();
    });
    // The lists got their starting choice before they were connected, so it is handed over here
    // once.
    player_.setStepSize(stepSize->currentData().toInt());
    player_.setInterval(pace->currentData().toInt());
    showState();
}

// The line numbers in `listing` are used as indices into `listingLines_`, counted from 0, so both
// are replaced together.
void SlowMotionBar::setListing(const LoopListing &listing)
{
    listing_ = listing;
    listingLines_ = listingWords(listing);
    showState();
}

// Empty until a pixel has been taken; the pass is named only when the run has more than one.
QString SlowMotionBar::where() const
{
    const std::optional<RecordedStep> at = player_.current();
    if (!at)
        return QString();
    if (player_.passes() > 1)
        return tr("Geçiş %1/%2, x = %3, y = %4").arg(player_.pass()).arg(player_.passes()).arg(at->x).arg(at->y);
    return tr("x = %1, y = %2").arg(at->x).arg(at->y);
}

// -1 matches no line and lights nothing. Without a current pixel, the refresh line is lit once an
// active run has taken something.
int SlowMotionBar::litLine() const
{
    const std::optional<RecordedStep> at = player_.current();
    if (!at)
        return player_.active() && player_.taken() > 0 ? listing_.refreshLine : -1;
    switch (at->kind) {
    case RecordedStep::Kind::Capture:
        return listing_.captureLine;
    case RecordedStep::Kind::Split:
        return listing_.splitLine;
    case RecordedStep::Kind::Draw:
    // takeStep() never stores a refresh as the current step; the case only completes the switch.
    case RecordedStep::Kind::Refresh:
        return listing_.drawLine;
    }
    return -1;
}

void SlowMotionBar::showState()
{
    const bool going = player_.active();
    const bool on = enabled->isChecked();
    // The switch always; the rest while slow motion is on or a run is
    // shown: the working keeps the room otherwise.
    controls_->setVisible(on || player_.state() != SlowRunPlayer::State::Idle);
    // isVisible() would be false while the bar itself is not on screen, as during construction;
    // isVisibleTo() asks only about the controls' own setting.
    pacingRow_->setVisible(controls_->isVisibleTo(this));
    // Usable before a run too, so that a paused start can be chosen, and during a run whose switch
    // has been turned off.
    pauseButton->setEnabled(on || going);
    stepButton->setEnabled(going);
    stopButton->setEnabled(going);
    const QLocale locale;
    const QString progress =
        tr("%1 / %2 piksel").arg(locale.toString(qulonglong(player_.drawn())), locale.toString(qulonglong(player_.total())));
    QString line = where();
    switch (player_.state()) {
    case SlowRunPlayer::State::Idle:
        line = on ? tr("\"İŞLE\"ye ya da \"Değiştir\" penceresinde \"Geri Dön\"e basın.") : QString();
        break;
    case SlowRunPlayer::State::Running:
        break;
    case SlowRunPlayer::State::Paused:
        line = line.isEmpty() ? tr("Duraklatıldı") : tr("Duraklatıldı: %1").arg(line);
        break;
    case SlowRunPlayer::State::Finished:
        line = player_.showsImport() ? tr("Alındı: %1; resim çalışma alanında.").arg(progress) : tr("Bitti: %1.").arg(progress);
        break;
    case SlowRunPlayer::State::Stopped:
        line = line.isEmpty() ? tr("Durduruldu") : tr("Durduruldu: %1").arg(line);
        break;
    }
    // How far it has come, while it is going or after it was stopped.
    if (going || player_.state() == SlowRunPlayer::State::Stopped)
        line += (line.isEmpty() ? QString() : QStringLiteral(" · ")) + progress;
    status->setText(line);
    if (player_.state() != said_ && player_.state() != SlowRunPlayer::State::Running && player_.state() != SlowRunPlayer::State::Idle)
        Announcer::announce(this, line);
    // Remembered for Running as well, though that is not announced: pausing, resuming and pausing
    // again then speaks twice, while steps within one state stay silent.
    said_ = player_.state();
    // The loop, the line the run is at lit, while a run is shown.
    const bool showCode = !listingLines_.isEmpty() && player_.state() != SlowRunPlayer::State::Idle;
    code->setVisible(showCode);
    if (!showCode)
        return;
    const int lit = going || player_.state() == SlowRunPlayer::State::Stopped ? litLine() : -1;
    // On a short panel (a school laptop's screen) the lit line and the one
    // before it, so that the grid keeps its readable size.
    const bool compact = parentWidget() && parentWidget()->height() < 560 && lit >= 0;
    // A line longer than the panel is wide wraps rather than be cut.
    QString html = QStringLiteral("<pre style=\"margin:0; white-space:pre-wrap\">");
    for (int n = 0; n < listingLines_.size(); ++n) {
        if (compact && n != lit && n != lit - 1)
            continue;
        // Escaped because the label reads rich text, where a "<" in a loop condition could start a
        // tag.
        const QString text = listingLines_[n].toHtmlEscaped();
        html += n == lit ? QStringLiteral("<span style=\"background:#ffd54f;font-weight:bold\">▶ %1</span>").arg(text)
                         : QStringLiteral("  %1").arg(text);
        html += QLatin1Char('\n');
    }
    html += QStringLiteral("</pre>");
    code->setText(html);
}
