// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/slowmotion.h"
#include "effects/working.h"
#include "surface/drawtarget.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// Draws a kept run onto its boxes again, a step at a time: a step is a
// number of pixels, or a whole column. Refreshes go with the step after
// them; an import's steps draw nothing, they say which pixel its capture
// or split has reached. Each step is taken from the event loop, so the
// window answers meanwhile. The steps come from their source part by part,
// a part when the steps go past those made so far.
class SlowRunPlayer : public QObject
{
    Q_OBJECT
public:
    explicit SlowRunPlayer(QObject *parent = nullptr);

    enum class State { Idle, Running, Paused, Finished, Stopped };
    // Box 0 is the processed photo, 1 to 5 the black and white window's.
    using Targets = std::array<PictureSurface *, 6>;
    void start(std::unique_ptr<StepSource> steps, Targets targets, bool paused);
    // Pixels a step, or 0 for a column a step.
    void setStepSize(int pixels) { stepSize_ = pixels; }
    int stepSize() const { return stepSize_; }
    void setInterval(int milliseconds) { timer_.setInterval(milliseconds); }
    void pause();
    void resume();
    void stepOnce();
    void stop();
    // A stopped run's kept steps let go: the lens has nothing of it to tell.
    void forget();

    State state() const { return state_; }
    bool active() const { return state_ == State::Running || state_ == State::Paused; }
    // Pixels drawn so far, of how many.
    std::size_t drawn() const { return drawn_; }
    std::size_t total() const { return pixels_; }
    // Whether the steps are an import's rather than a run's.
    bool showsImport() const { return import_; }
    // The last pixel drawn (and the box it was drawn on) or reached by an import.
    std::optional<RecordedStep> current() const { return current_; }
    // The steps made so far, while the run is paused or after it was
    // stopped (a finished run lets them go), and how many of them have been drawn.
    const std::vector<RecordedStep> &steps() const { return steps_; }
    std::size_t taken() const { return next_; }
    // What the steps drawn so far did at pixel `pixel` of box `box`, of all
    // the draws of the run there.
    StepsAtPixel stepsAt(int box, QPoint pixel) const;
    // Whether every step of the run has been made: steps() then holds them
    // all and no longer grows.
    bool allMade() const;
    // The pass the last step drawn belongs to, 1 on, of how many: a pass
    // starts where the loops come back to an earlier column of a box.
    int pass() const;
    int passes() const { return passes_; }

signals:
    void advanced();
    void ended(SlowRunPlayer::State state);
    // A stopped or finished run let go: nothing is shown any more.
    void forgotten();

private:
    void takeStep();
    void end(State state);
    // The source's next part after the steps made so far; false when none is left.
    bool makeMore();

    std::unique_ptr<StepSource> source_;
    std::vector<RecordedStep> steps_;
    std::vector<std::size_t> passStarts_;
    PassStarts startsSeen_;
    int passes_ = 0;
    Targets targets_{};
    std::size_t next_ = 0, drawn_ = 0, pixels_ = 0, pixelsMade_ = 0;
    std::optional<RecordedStep> current_;
    int stepSize_ = 1;
    bool import_ = false;
    State state_ = State::Idle;
    QTimer timer_;
};

// Slow motion under the lens's grid, so that a teacher can watch the lens
// and step at once: the switch, pause, step and stop (Space, →, Esc), the
// step and the pace, where the run stands ("Geçiş 2/3, x = 137, y = 45")
// and the effect's loop with the line it is at lit.
class SlowMotionBar : public QWidget
{
    Q_OBJECT
public:
    explicit SlowMotionBar(SlowRunPlayer &player, QWidget *parent = nullptr);

    // The loop of what is shown slowly now.
    void setListing(const LoopListing &listing);
    // Follows the player: the controls that apply and where the run stands.
    void showState();
    // Where the run stands, in one line.
    QString where() const;
    // The loop's line lit now, or -1.
    int litLine() const;

    QCheckBox *enabled;
    QPushButton *pauseButton, *stepButton, *stopButton;
    QComboBox *stepSize;
    QComboBox *pace;
    QLabel *status;
    QLabel *code;

private:
    SlowRunPlayer &player_;
    LoopListing listing_;
    // Its lines in the user's language.
    QStringList listingLines_;
    // The state last said to the screen reader: a pause, a stop and the end are said once.
    SlowRunPlayer::State said_ = SlowRunPlayer::State::Idle;
    // The buttons, the step and the pace: shown while slow motion is on or a run is shown.
    QWidget *controls_, *pacingRow_;
};
