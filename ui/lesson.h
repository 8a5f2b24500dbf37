// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effects.h"
#include "effects/laboratory.h"
#include "ui/lenspanel.h"
#include "workspace/import.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <functional>
#include <memory>
#include <optional>

class HistogramPanel;
class LensPanel;
class PictureBox;
class PresentationMode;
class PictureSurface;
class RunWorking;
class SlowMotionBar;
class QShortcut;
class SlowRunPlayer;
class StepIndex;
class Windows;

// The lesson beside the main window's photos: the lens on a pinned pixel,
// the histograms, and slow motion of a run or an import. It keeps account
// of what the workspace and the processed photo hold, which run it explains,
// and what is being shown slowly; the window's handlers tell it what they do
// and show its two pages (slow motion under the lens) in the lesson panel.
class Lesson : public QObject
{
    Q_OBJECT
public:
    // `runWindows` are the windows of a run the lesson draws itself, and
    // `currentInputs` reads the controls again after such a run's messages.
    Lesson(Windows &windows, PictureBox &original, PictureBox &processed, RunWindowSteps &runWindows,
           std::function<RunInputs()> currentInputs, QObject *parent = nullptr);
    ~Lesson() override;

    // The lesson panel's pages, for the window to place.
    LensPanel *lensPanel() const { return lensPanel_; }
    HistogramPanel *histogramPanel() const { return histogramPanel_; }
    SlowMotionBar *slowMotionBar() const { return slowBar_; }
    SlowRunPlayer &slowRun() { return *slowRun_; }
    PresentationMode &presentation() const { return *presentation_; }
    const SlowRunPlayer &slowRun() const { return *slowRun_; }

    // The lens and the histograms are worked out only while the panel shows
    // them: a run pays nothing for them otherwise.
    void setShown(bool shown);
    bool shown() const { return shown_; }

    // A click on a photo pins its pixel (pinned() lets the window open the
    // lens); Escape or "Bırak" releases it.
    void pinPixel(QPoint at);
    void releasePin();
    // Escape: a slow run shown stops; else the pin is released.
    void escape();
    std::optional<QPoint> pinnedPixel() const { return pinned_; }

    // The working of the last run on the imported picture, or null: made
    // when first asked for.
    const RunWorking *lastRunWorking();
    // How the run reached the pixel the lens shows, as the lens writes it.
    QString workingText() const;

    // What the original and the processed photo hold, as the pixel panel reads it.
    bool workspaceHoldsOriginal() const { return workspaceHoldsOriginal_; }
    bool processed() const { return processed_; }

    // A picture picked in the file selection window, not yet imported.
    void pictureLoaded();
    // "Geri Dön": what a slow run or import still going has drawn ends there.
    // With slow motion on, the import is shown pixel by pixel, and true is
    // returned: at its end importShown() hands it back to be done for real.
    bool importStarts(ProgressIndicator &progress, ImportWindowSteps &steps);
    bool importingSlowly() const { return slowImportWorkspace_ != nullptr; }
    // The import done: the workspace holds the original photo, nothing has run on it.
    void imported();
    // "İŞL&E" of `inputs`: a slow run still going ends, and the lesson
    // explains this run from now on. With slow motion on it draws it itself,
    // step by step (or at once when it is too long to keep), and returns true.
    bool runStarts(const RunInputs &inputs);
    // The run drawn, or its first step shown.
    void runDrawn();
    // "Uygula" of the laboratory: a slow run still going ends, no effect's
    // run is explained from now on. With slow motion on it draws the
    // laboratory itself, step by step in the scan order, and returns true.
    bool laboratoryStarts(const LaboratorySettings &settings, const LaboratoryPicture &picture);
    // The laboratory drawn, or its first step shown.
    void laboratoryDrawn();
    // The laboratory's working at a pixel of its last draw, for the lens.
    std::function<std::optional<LensSources::Laboratory>(QPoint)> laboratoryAt;

    // The most draws a slow run keeps: about 50 MB. A longer run (a deep
    // erosion of a large picture) runs at the normal speed, and says so.
    static constexpr std::size_t kSlowRunLimit = std::size_t(1) << 22;

signals:
    // A pixel was pinned: the lens is to be shown.
    void pinned();
    // A short word for the window's status bar.
    void notice(const QString &text);
    // A slow import was shown to its end: now the import itself, with the
    // bar and windows it was started with.
    void importShown(ProgressIndicator &progress, ImportWindowSteps &steps);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refreshLens();
    void releasePinBeyondPicture();
    void refreshHistograms();
    // The box the last run's result shows in: the processed photo, or for
    // "Siyah / Beyaz" the mean box of its window.
    const PictureSurface &lastRunsBox() const;
    void startSlowRun(const RunInputs &inputs);
    void startSlowImport(ProgressIndicator &progress, ImportWindowSteps &steps);
    void slowRunAdvanced();
    void slowRunEnded();
    // The number the box the last run shows its result in has in its steps.
    int runsBoxNumber() const;
    // The slow run's draws by the pixels they reach, for the lens to ask
    // after its pixel at every step: made when first asked for, as the run
    // first waits (about 45 ms for the 3.7 million draws of erosion 17.5;
    // nothing while it goes on by itself, when the lens does not ask).
    const StepIndex &slowRunIndex();

    Windows &windows_;
    PictureBox &original_, &processedPhoto_;
    RunWindowSteps &runWindows_;
    std::function<RunInputs()> currentInputs_;
    LensPanel *lensPanel_;
    HistogramPanel *histogramPanel_;
    SlowRunPlayer *slowRun_;
    SlowMotionBar *slowBar_;
    QShortcut *pauseKey_, *stepKey_;
    PresentationMode *presentation_;

    bool shown_ = false;
    std::optional<QPoint> pinned_;
    bool pinnedWhilePaused_ = false;
    bool workspaceHoldsOriginal_ = false;
    bool processed_ = false;
    // The laboratory drew the processed photo after the last run.
    bool laboratoryDrew_ = false;
    // The last run's inputs, while the workspace holds the picture it ran on,
    // and its working, made when the lens first asks for it.
    std::optional<RunInputs> lastRun_;
    std::unique_ptr<RunWorking> lastWorking_;
    // A slow import: the workspace it fills, shown step by step, and the
    // real import's bar and windows, for its end.
    std::unique_ptr<ImageWorkspace> slowImportWorkspace_;
    ProgressIndicator *slowImportProgress_ = nullptr;
    ImportWindowSteps *slowImportSteps_ = nullptr;
    std::unique_ptr<StepIndex> slowRunIndex_;
    QElapsedTimer lensFollowed_;
    int lensFollowedState_ = -1;
};
