// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/lesson.h"

#include "effects/effectwords.h"
#include "effects/histogram.h"
#include "effects/laboratoryworking.h"
#include "effects/pointeffects.h"
#include "effects/slowmotion.h"
#include "effects/stepindex.h"
#include "effects/working.h"
#include "ui/accessibility.h"
#include "ui/blackwhitewindow.h"
#include "ui/histogrampanel.h"
#include "ui/lenspanel.h"
#include "ui/picturebox.h"
#include "ui/presentation.h"
#include "ui/slowmotion.h"
#include "ui/windows.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QShortcut>
#include <QVBoxLayout>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

Lesson::Lesson(Windows &windows, PictureBox &original, PictureBox &processed, RunWindowSteps &runWindows,
               std::function<RunInputs()> currentInputs, QObject *parent)
    : QObject(parent),
      windows_(windows),
      original_(original),
      processedPhoto_(processed),
      runWindows_(runWindows),
      currentInputs_(std::move(currentInputs))
{
    // The pages have no parent until the window puts them in its panel, which then owns them.
    lensPanel_ = new LensPanel;
    histogramPanel_ = new HistogramPanel;
    slowRun_ = new SlowRunPlayer(this);
    connect(slowRun_, &SlowRunPlayer::advanced, this, &Lesson::slowRunAdvanced);
    connect(slowRun_, &SlowRunPlayer::ended, this, &Lesson::slowRunEnded);
    connect(lensPanel_, &LensPanel::releaseAsked, this, &Lesson::releasePin);

    // Slow motion under the lens's grid, with its keys: Space pauses and
    // goes on, → takes a step; they are the window's while a run is shown.
    slowBar_ = new SlowMotionBar(*slowRun_);
    lensPanel_->addUnderGrid(slowBar_);
    QWidget *window = original_.window();
    pauseKey_ = new QShortcut(QKeySequence(Qt::Key_Space), window);
    stepKey_ = new QShortcut(QKeySequence(Qt::Key_Right), window);
    connect(pauseKey_, &QShortcut::activated, this, [this] { slowBar_->pauseButton->toggle(); });
    connect(stepKey_, &QShortcut::activated, slowBar_->stepButton, &QPushButton::click);
    const auto keysFollow = [this] {
        pauseKey_->setEnabled(slowRun_->active());
        stepKey_->setEnabled(slowRun_->active());
    };
    connect(slowRun_, &SlowRunPlayer::advanced, this, keysFollow);
    connect(slowRun_, &SlowRunPlayer::ended, this, keysFollow);
    keysFollow();
    // The lens full screen (F11), or as a picture.
    presentation_ = new PresentationMode(
        *lensPanel_, windows_, window, [this] { return lastRun_ ? effectCaption(lastRun_->effect) : QString(); }, this);
    connect(presentation_, &PresentationMode::notice, this, &Lesson::notice);
    // A photo with the keyboard focus: Enter pins a pixel, the arrows move the pin.
    original_.installEventFilter(this);
    processedPhoto_.installEventFilter(this);
}

void Lesson::escape()
{
    if (slowRun_->active())
        slowRun_->stop();
    else
        releasePin();
}

bool Lesson::eventFilter(QObject *watched, QEvent *event)
{
    auto *photo = qobject_cast<PictureBox *>(watched);
    if (!photo || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const int width = int(photo->surface().ScaleWidth()), height = int(photo->surface().ScaleHeight());
    if (width <= 0 || height <= 0)
        return false;
    const int by = key->modifiers() & Qt::ShiftModifier ? 10 : 1;
    QPoint move;
    switch (key->key()) {
    case Qt::Key_Left:
        move = QPoint(-by, 0);
        break;
    case Qt::Key_Right:
        move = QPoint(by, 0);
        break;
    case Qt::Key_Up:
        move = QPoint(0, -by);
        break;
    case Qt::Key_Down:
        move = QPoint(0, by);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        break;
    default:
        return false;
    }
    // Nothing pinned yet: the middle of the picture first.
    const QPoint from = pinned_.value_or(QPoint(width / 2, height / 2));
    const QPoint to = pinned_ ? from + move : from;
    pinPixel(QPoint(std::clamp(to.x(), 0, width - 1), std::clamp(to.y(), 0, height - 1)));
    return true;
}

Lesson::~Lesson() = default;

void Lesson::setShown(bool shown)
{
    shown_ = shown;
    if (shown) {
        refreshLens();
        refreshHistograms();
    }
}

void Lesson::pinPixel(QPoint at)
{
    pinned_ = at;
    // Pinned while a slow run waits: the lens shows this pixel as the run
    // has left it so far, until the run goes on by itself again.
    pinnedWhilePaused_ = slowRun_->state() == SlowRunPlayer::State::Paused;
    for (PictureBox *photo : {&original_, &processedPhoto_})
        photo->setMark(PictureBox::Mark::Pinned, at);
    emit pinned();
    refreshLens();
    Announcer::announce(&processedPhoto_, pinSummary(at, lastRun_ ? effectCaption(lastRun_->effect) : QString(),
                                                     lastRun_ ? lastRunsBox().Point(at.x(), at.y()) : -1));
}

void Lesson::releasePin()
{
    if (!pinned_)
        return;
    pinned_.reset();
    for (PictureBox *photo : {&original_, &processedPhoto_})
        photo->setMark(PictureBox::Mark::Pinned, std::nullopt);
    refreshLens();
}

const PictureSurface &Lesson::lastRunsBox() const
{
    if (lastRun_ && describe(lastRun_->effect).drawsOnBlackWhiteWindow && windows_.hasForm4())
        return *windows_.form4().boxes()[1];
    return processedPhoto_.surface();
}

const RunWorking *Lesson::lastRunWorking()
{
    if (!lastRun_ || !workspaceHoldsOriginal_)
        return nullptr;
    if (!lastWorking_) {
        // The black and white window's boxes are smaller than the largest
        // picture: what falls outside them is not drawn.
        std::optional<core::Size> box;
        if (describe(lastRun_->effect).drawsOnBlackWhiteWindow) {
            const PictureSurface &drawn = lastRunsBox();
            box = core::Size(int(drawn.ScaleWidth()), int(drawn.ScaleHeight()));
        }
        lastWorking_ = std::make_unique<RunWorking>(*lastRun_, windows_.workspace(), box);
    }
    return lastWorking_.get();
}

QString Lesson::workingText() const
{
    return lensPanel_->fullText();
}

void Lesson::pictureLoaded()
{
    // A slow import shows the picture that was picked before: another one
    // picked meanwhile stops it, so that it cannot import the new one with
    // the old one's numbers shown.
    if (importingSlowly())
        slowRun_->stop();
    workspaceHoldsOriginal_ = false;
    releasePinBeyondPicture();
    refreshLens();
    refreshHistograms();
}

void Lesson::releasePinBeyondPicture()
{
    // A smaller picture has no pixel where the pin was: what the grid would
    // show there is the last picture's, and the pin is let go instead.
    const PictureSurface &picture = original_.surface();
    if (pinned_ && (pinned_->x() >= int(picture.ScaleWidth()) || pinned_->y() >= int(picture.ScaleHeight())))
        releasePin();
}

bool Lesson::importStarts(ProgressIndicator &progress, ImportWindowSteps &steps)
{
    // The workspace a slow run reads is about to change: the run ends here.
    slowRun_->stop();
    slowRun_->forget();
    slowRunIndex_.reset();
    processedPhoto_.setBanner(QString());
    original_.setBanner(QString());
    if (!slowBar_->enabled->isChecked())
        return false;
    slowBar_->setListing(importListing());
    startSlowImport(progress, steps);
    return true;
}

void Lesson::imported()
{
    workspaceHoldsOriginal_ = true;
    processed_ = false;
    laboratoryDrew_ = false;
    // The last run was on another picture: the lens has nothing to explain.
    lastRun_.reset();
    lastWorking_.reset();
    releasePinBeyondPicture();
    refreshLens();
    refreshHistograms();
}

bool Lesson::runStarts(const RunInputs &inputs)
{
    // A slow run still going ends where it is before the next one starts;
    // the word that an earlier one stopped no longer holds.
    slowRun_->stop();
    slowRun_->forget();
    slowRunIndex_.reset();
    processedPhoto_.setBanner(QString());
    emit notice(QString());
    processed_ = true;
    laboratoryDrew_ = false;
    lastRun_ = inputs;
    lastWorking_.reset();
    if (!slowBar_->enabled->isChecked())
        return false;
    slowBar_->setListing(loopListing(inputs.effect));
    startSlowRun(inputs);
    return true;
}

void Lesson::runDrawn()
{
    refreshLens();
    refreshHistograms();
    // What the first pin needs (erosion's passes) is made on a thread of its
    // own while the result is painted and the hand goes to the mouse, the
    // lesson panel open or closed; the window waits for none of it.
    if (const RunWorking *working = lastRunWorking())
        working->prepareInBackground();
}

const StepIndex &Lesson::slowRunIndex()
{
    // Made again for a run started since, or for steps let go meanwhile.
    if (!slowRunIndex_ || slowRunIndex_->box() != runsBoxNumber() || !slowRunIndex_->madeFrom(slowRun_->steps()))
        slowRunIndex_ = std::make_unique<StepIndex>(slowRun_->steps(), runsBoxNumber());
    return *slowRunIndex_;
}

bool Lesson::laboratoryStarts(const LaboratorySettings &settings, const LaboratoryPicture &picture)
{
    slowRun_->stop();
    slowRun_->forget();
    processedPhoto_.setBanner(QString());
    emit notice(QString());
    processed_ = true;
    laboratoryDrew_ = true;
    lastRun_.reset();
    lastWorking_.reset();
    if (!slowBar_->enabled->isChecked())
        return false;
    slowBar_->setListing(laboratoryListing(settings));
    pinnedWhilePaused_ = false;
    // Drawn on a copy with every step kept, then shown on the box step by step.
    StepRecord record;
    record.limit = kSlowRunLimit;
    PictureSurface copy(processedPhoto_.surface());
    laboratoryStep(settings, picture, DrawTarget(copy, record, 0));
    SlowRunPlayer::Targets targets{&processedPhoto_.surface()};
    slowRun_->start(keptSteps(std::move(record.steps)), targets, slowBar_->pauseButton->isChecked());
    return true;
}

void Lesson::laboratoryDrawn()
{
    refreshLens();
    refreshHistograms();
}

void Lesson::refreshLens()
{
    if (!shown_)
        return;
    // A slow run's lens follows the pixel being drawn.
    std::optional<QPoint> shown = pinned_;
    const std::optional<RecordedStep> current = slowRun_->active() ? slowRun_->current() : std::nullopt;
    const bool showPin = pinned_ && pinnedWhilePaused_ && slowRun_->state() == SlowRunPlayer::State::Paused;
    if (current && !showPin && (current->box == runsBoxNumber() || current->isImport()))
        shown = QPoint(current->x, current->y);
    if (!shown) {
        lensPanel_->clearPixel();
        return;
    }
    LensSources sources;
    sources.original = &original_.surface();
    sources.processed = &lastRunsBox();
    sources.workspace = &windows_.workspace();
    sources.workspaceHoldsOriginal = workspaceHoldsOriginal_;
    sources.working = lastRunWorking();
    sources.laboratoryDrew = laboratoryDrew_;
    if (laboratoryDrew_ && laboratoryAt)
        sources.laboratory = laboratoryAt(*shown);
    if (slowImportWorkspace_ && current && current->isImport()) {
        sources.workspace = slowImportWorkspace_.get();
        sources.workspaceHoldsOriginal = true;
        sources.working = nullptr;
        sources.importPass = current->kind == RecordedStep::Kind::Capture ? 1 : 2;
    }
    if (lastRun_) {
        sources.effectName = effectCaption(lastRun_->effect);
        sources.effectRule = effectRule(lastRun_->effect);
    }
    // A run that waits or was stopped halfway: the working ends at what the
    // box shows now, not at what the whole run would draw.
    const SlowRunPlayer::State state = slowRun_->state();
    if (state == SlowRunPlayer::State::Running && !slowRun_->showsImport() && sources.importPass == 0)
        sources.runningPass = slowRun_->pass();
    if (!slowRun_->showsImport() && sources.importPass == 0
        && (state == SlowRunPlayer::State::Paused || state == SlowRunPlayer::State::Stopped) && !slowRun_->steps().empty()) {
        // Once every step is made, the draws sorted by pixel answer at once;
        // while steps are still being made, the steps so far are gone through.
        const StepsAtPixel at = slowRun_->allMade() ? slowRunIndex().at(slowRun_->taken(), toPoint(*shown))
                                                    : slowRun_->stepsAt(runsBoxNumber(), *shown);
        sources.stop = RunStop{state == SlowRunPlayer::State::Stopped, at.done, at.all, at.lastDraw, at.refreshed};
    }
    lensPanel_->showPixel(*shown, sources);
}

int Lesson::runsBoxNumber() const
{
    // The mean box is the black and white window's second, box 2 of a run.
    return lastRun_ && describe(lastRun_->effect).drawsOnBlackWhiteWindow ? 2 : 0;
}

void Lesson::startSlowRun(const RunInputs &inputs)
{
    // What the status bar said of an earlier slow run is no longer so.
    emit notice(QString());
    pinnedWhilePaused_ = false;
    std::unique_ptr<StepSource> steps = processingRunSteps(inputs, windows_.workspace(), processedPhoto_.surface(), runWindows_,
                                                           kSlowRunLimit);
    if (!steps) {
        // The messages of the run were shown already; the inputs now hold what they set.
        processingRun(currentInputs_(), windows_.workspace(), processedPhoto_.surface(), runWindows_);
        emit notice(tr("Bu çalıştırma ağır çekim için çok uzun (%1 adımdan fazla); her zamanki hızında çizildi.")
                        .arg(QLocale().toString(qulonglong(kSlowRunLimit))));
        return;
    }
    SlowRunPlayer::Targets targets{&processedPhoto_.surface()};
    if (describe(inputs.effect).drawsOnBlackWhiteWindow) {
        const BlackWhiteBoxes boxes = windows_.form4().boxes();
        std::copy(boxes.begin(), boxes.end(), targets.begin() + 1);
    }
    slowRun_->start(std::move(steps), targets, slowBar_->pauseButton->isChecked());
}

void Lesson::startSlowImport(ProgressIndicator &progress, ImportWindowSteps &steps)
{
    // The import done at once into a workspace of its own, then shown pixel
    // by pixel in its order; the real import runs only at the end, so that
    // a stopped one leaves the workspace and "rgbler.txt" as they were.
    emit notice(QString());
    pinnedWhilePaused_ = false;
    slowImportWorkspace_ = std::make_unique<ImageWorkspace>();
    std::vector<RecordedStep> importSteps = recordImport(original_.surface(), processedPhoto_.surface(), *slowImportWorkspace_);
    slowImportProgress_ = &progress;
    slowImportSteps_ = &steps;
    // The main window in front, where the import is shown.
    Windows::bringToFront(*original_.window());
    slowRun_->start(keptSteps(std::move(importSteps)), {}, slowBar_->pauseButton->isChecked());
}

void Lesson::slowRunAdvanced()
{
    // Going on by itself, the lens follows the pixel being drawn again.
    if (slowRun_->state() == SlowRunPlayer::State::Running)
        pinnedWhilePaused_ = false;
    processedPhoto_.update();
    if (windows_.hasForm4() && lastRun_ && describe(lastRun_->effect).drawsOnBlackWhiteWindow)
        windows_.form4().updateBoxes();
    // The pixel being drawn, on both photos: on the original where its
    // colour comes from (upside down and mirror read another row or column).
    std::optional<QPoint> drawn, source;
    if (const std::optional<RecordedStep> at = slowRun_->current(); at && slowRun_->active()) {
        drawn = QPoint(at->x, at->y);
        source = drawn;
        // An import marks the same pixel on both photos.
        if (!at->isImport() && lastRun_)
            source = toQPoint(pointEffectSource(lastRun_->effect, windows_.workspace(), toPoint(*drawn)));
    }
    original_.setMark(PictureBox::Mark::Current, source);
    processedPhoto_.setMark(PictureBox::Mark::Current, drawn);
    // The lens follows at most ten times a second while the run goes on:
    // no eye reads faster, and the steps pay for no more.
    const bool stateChanged = int(slowRun_->state()) != lensFollowedState_;
    lensFollowedState_ = int(slowRun_->state());
    if (stateChanged || slowRun_->state() != SlowRunPlayer::State::Running || !lensFollowed_.isValid() || lensFollowed_.elapsed() >= 100) {
        refreshLens();
        lensFollowed_.restart();
    }
}

void Lesson::slowRunEnded()
{
    slowRunAdvanced();
    if (slowImportWorkspace_) {
        slowImportWorkspace_.reset();
        if (slowRun_->state() == SlowRunPlayer::State::Finished) {
            // Shown to its end: now the import itself, as "Geri Dön" does it.
            emit importShown(*slowImportProgress_, *slowImportSteps_);
        } else {
            original_.setBanner(tr("Alım durduruldu: resim çalışma alanına alınmadı"));
            emit notice(tr("Alım durduruldu: çalışma alanı önceki haliyle kaldı; resmi almak için \"Geri Dön\"e yeniden basın."));
        }
        return;
    }
    if (slowRun_->state() == SlowRunPlayer::State::Stopped) {
        processedPhoto_.setBanner(tr("Durduruldu: resim yarım kaldı"));
        emit notice(tr("Ağır çekim durduruldu: işlenmiş fotoğraf yarım kaldı."));
    }
    // The lens was brought up to date with the last step; the histograms
    // now take what the run left.
    refreshHistograms();
}

void Lesson::refreshHistograms()
{
    if (!shown_)
        return;
    if (!workspaceHoldsOriginal_) {
        histogramPanel_->clear();
        return;
    }
    const ImageWorkspace &workspace = windows_.workspace();
    const ChannelHistograms original = workspaceHistograms(workspace);
    std::optional<ChannelHistograms> processed;
    std::optional<HistogramPanel::Run> run;
    if (lastRun_ && processed_) {
        const RunSettings settings = runSettings(*lastRun_);
        // Black and white over the whole picture, not the corner its window's box shows.
        if (describe(lastRun_->effect).drawsOnBlackWhiteWindow)
            processed = blackWhiteHistograms(settings, workspace);
        else
            processed = surfaceHistograms(lastRunsBox(), int(workspace.genislik), int(workspace.yukseklik));
        run = HistogramPanel::runOf(lastRun_->effect, settings, original);
    }
    histogramPanel_->showHistograms(original, processed, run);
}
