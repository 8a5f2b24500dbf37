// The main window's lesson panel: the lens on a pinned pixel, the
// histograms, and slow motion of a run or an import.

#include "ui/mainwindow.h"

#include "effects/histogram.h"
#include "effects/pointeffects.h"
#include "effects/slowmotion.h"
#include "effects/working.h"
#include "ui/blackwhitewindow.h"
#include "ui/histogrampanel.h"
#include "ui/lenspanel.h"
#include "ui/picturebox.h"
#include "ui/slowmotion.h"
#include "ui/windows.h"

#include <QCheckBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

void MainWindow::buildSidePanel()
{
    sidePanel = new QTabWidget(canvas_);
    sidePanel->setObjectName(QStringLiteral("sidePanel"));
    lensPanel = new LensPanel;
    sidePanel->addTab(lensPanel, tr("Mercek"));
    histogramPanel = new HistogramPanel;
    sidePanel->addTab(histogramPanel, tr("Histogramlar"));
    slowRun = new SlowRunPlayer(this);
    slowMotionPanel = new SlowMotionPanel(*slowRun);
    sidePanel->addTab(slowMotionPanel, tr("Ağır çekim"));
    connect(slowRun, &SlowRunPlayer::advanced, this, &MainWindow::slowRunAdvanced);
    connect(slowRun, &SlowRunPlayer::ended, this, &MainWindow::slowRunEnded);
    sidePanel->hide();
    connect(lensPanel, &LensPanel::releaseAsked, this, &MainWindow::releasePin);

    sidePanelButton = new QToolButton(this);
    sidePanelButton->setObjectName(QStringLiteral("sidePanelButton"));
    sidePanelButton->setText(tr("Ders paneli"));
    sidePanelButton->setToolTip(tr("Mercek (bir fotoğrafta bir piksele tıklayın, hesabı adım adım görün), "
                                   "histogramlar ve ağır çekim (F4)"));
    sidePanelButton->setCheckable(true);
    sidePanelButton->setShortcut(QKeySequence(Qt::Key_F4));
    statusBar()->addPermanentWidget(sidePanelButton);
    connect(sidePanelButton, &QToolButton::toggled, this, &MainWindow::showSidePanel);

    auto *release = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(release, &QShortcut::activated, this, &MainWindow::releasePin);
}

void MainWindow::showSidePanel(bool shown)
{
    if (shown == sidePanelShown_)
        return;
    sidePanelShown_ = shown;
    {
        const QSignalBlocker quiet(sidePanelButton);
        sidePanelButton->setChecked(shown);
    }
    sidePanel->setVisible(shown);
    // The photos give the panel its room: a fitted picture fits again.
    layOutAroundPhotos();
    if (shown) {
        refreshLens();
        refreshHistograms();
    }
}

void MainWindow::pinPixel(QPoint at)
{
    pinned_ = at;
    for (PictureBox *photo : {Picture1, Picture2})
        photo->setMark(PictureBox::Mark::Pinned, at);
    showSidePanel(true);
    sidePanel->setCurrentWidget(lensPanel);
    refreshLens();
}

void MainWindow::releasePin()
{
    if (!pinned_)
        return;
    pinned_.reset();
    for (PictureBox *photo : {Picture1, Picture2})
        photo->setMark(PictureBox::Mark::Pinned, std::nullopt);
    refreshLens();
}

const PictureSurface &MainWindow::lastRunsBox() const
{
    if (lastRun_ && describe(lastRun_->effect).drawsOnBlackWhiteWindow && windows_.hasForm4())
        return *windows_.form4().boxes()[1];
    return Picture2->surface();
}

const RunWorking *MainWindow::lastRunWorking()
{
    if (!lastRun_ || !workspaceHoldsOriginal_)
        return nullptr;
    if (!lastWorking_)
        lastWorking_ = std::make_unique<RunWorking>(*lastRun_, windows_.workspace());
    return lastWorking_.get();
}

void MainWindow::refreshLens()
{
    if (!sidePanelShown_)
        return;
    // A slow run's lens follows the pixel being drawn.
    std::optional<QPoint> shown = pinned_;
    const std::optional<PictureSurface::Draw> current = slowRun->active() ? slowRun->current() : std::nullopt;
    if (current && (current->box == 0 || current->box >= SlowRunPlayer::kCapturePass))
        shown = QPoint(current->x, current->y);
    if (!shown) {
        lensPanel->clearPixel();
        return;
    }
    LensSources sources;
    sources.original = &Picture1->surface();
    sources.processed = &lastRunsBox();
    sources.workspace = &windows_.workspace();
    sources.workspaceHoldsOriginal = workspaceHoldsOriginal_;
    sources.working = lastRunWorking();
    if (slowImportWorkspace_ && current && current->box >= SlowRunPlayer::kCapturePass) {
        sources.workspace = slowImportWorkspace_.get();
        sources.workspaceHoldsOriginal = true;
        sources.working = nullptr;
        sources.importPass = current->box == SlowRunPlayer::kCapturePass ? 1 : 2;
    }
    if (lastRun_)
        sources.effectName = effectCaption(lastRun_->effect);
    lensPanel->showPixel(*shown, sources);
}

void MainWindow::startSlowRun(const RunInputs &inputs)
{
    RecordedRun recorded = recordProcessingRun(inputs, windows_.workspace(), Picture2->surface(), *this, kSlowRunLimit);
    if (recorded.overflowed) {
        // The messages of the run were shown already; the inputs now hold what they set.
        processingRun(runInputs(), windows_.workspace(), Picture2->surface(), *this);
        notice(tr("Bu çalıştırma ağır çekim için çok uzun (%1 adımdan fazla); her zamanki hızında çizildi.")
                   .arg(QLocale().toString(qulonglong(kSlowRunLimit))));
        return;
    }
    SlowRunPlayer::Targets targets{&Picture2->surface()};
    if (describe(inputs.effect).drawsOnBlackWhiteWindow) {
        const BlackWhiteBoxes boxes = windows_.form4().boxes();
        std::copy(boxes.begin(), boxes.end(), targets.begin() + 1);
    }
    slowRun->start(std::move(recorded.draws), targets, slowMotionPanel->pauseButton->isChecked());
}

void MainWindow::startSlowImport(ProgressIndicator &progress, ImportWindowSteps &steps)
{
    // The import done at once into a workspace of its own, then shown pixel
    // by pixel in its order; the real import runs only at the end, so that
    // a stopped one leaves the workspace and "rgbler.txt" as they were.
    slowImportWorkspace_ = std::make_unique<ImageWorkspace>();
    PictureSurface processed(Picture2->surface());
    NoProgress noBar;
    NoImportWindows noWindows;
    importPicture(Picture1->surface(), processed, noBar, *slowImportWorkspace_, noWindows, QString());
    slowImportProgress_ = &progress;
    slowImportSteps_ = &steps;
    const int lastX = std::max(0, int(slowImportWorkspace_->genislik));
    const int lastY = std::max(0, int(slowImportWorkspace_->yukseklik));
    std::vector<PictureSurface::Draw> draws;
    draws.reserve(std::size_t(2) * lastX * lastY);
    for (const std::uint8_t pass : {SlowRunPlayer::kCapturePass, SlowRunPlayer::kSplitPass})
        for (int x = 1; x <= lastX; ++x)
            for (int y = 1; y <= lastY; ++y) {
                PictureSurface::Draw draw;
                draw.x = std::int16_t(x);
                draw.y = std::int16_t(y);
                draw.box = pass;
                draws.push_back(draw);
            }
    Windows::bringToFront(*this);
    slowRun->start(std::move(draws), {}, slowMotionPanel->pauseButton->isChecked());
}

void MainWindow::slowRunAdvanced()
{
    Picture2->update();
    if (windows_.hasForm4() && lastRun_ && describe(lastRun_->effect).drawsOnBlackWhiteWindow)
        windows_.form4().updateBoxes();
    // The pixel being drawn, on both photos: on the original where its
    // colour comes from (upside down and mirror read another row or column).
    std::optional<QPoint> drawn, source;
    if (const std::optional<PictureSurface::Draw> at = slowRun->current(); at && slowRun->active()) {
        drawn = QPoint(at->x, at->y);
        source = drawn;
        // An import marks the same pixel on both photos.
        if (at->box < SlowRunPlayer::kCapturePass && lastRun_)
            source = pointEffectSource(lastRun_->effect, windows_.workspace(), *drawn);
    }
    Picture1->setMark(PictureBox::Mark::Current, source);
    Picture2->setMark(PictureBox::Mark::Current, drawn);
    // The lens follows at most ten times a second while the run goes on:
    // a working that takes long (a fractional erosion depth) must not slow
    // the steps, and no eye reads faster.
    if (slowRun->state() != SlowRunPlayer::State::Running || !lensFollowed_.isValid() || lensFollowed_.elapsed() >= 100) {
        refreshLens();
        lensFollowed_.restart();
    }
}

void MainWindow::slowRunEnded()
{
    slowRunAdvanced();
    if (slowImportWorkspace_) {
        slowImportWorkspace_.reset();
        if (slowRun->state() == SlowRunPlayer::State::Finished) {
            // Shown to its end: now the import itself, as "Geri Dön" does it.
            const QSignalBlocker quiet(slowMotionPanel->enabled);
            slowMotionPanel->enabled->setChecked(false);
            importOriginalPhoto(*slowImportProgress_, *slowImportSteps_);
            slowMotionPanel->enabled->setChecked(true);
        } else {
            Picture1->setBanner(tr("Alım durduruldu: resim çalışma alanına alınmadı"));
            notice(tr("Alım durduruldu: çalışma alanı önceki haliyle kaldı; resmi almak için \"Geri Dön\"e yeniden basın."));
        }
        return;
    }
    if (slowRun->state() == SlowRunPlayer::State::Stopped) {
        Picture2->setBanner(tr("Durduruldu: resim yarım kaldı"));
        notice(tr("Ağır çekim durduruldu: işlenmiş fotoğraf yarım kaldı."));
    }
    // The lens was brought up to date with the last step; the histograms
    // now take what the run left.
    refreshHistograms();
}

void MainWindow::refreshHistograms()
{
    // Worked out only while they are shown: a run pays nothing for them.
    if (!sidePanelShown_)
        return;
    if (!workspaceHoldsOriginal_) {
        histogramPanel->clear();
        return;
    }
    const ImageWorkspace &workspace = windows_.workspace();
    std::optional<ChannelHistograms> processed;
    std::optional<HistogramPanel::Run> run;
    if (lastRun_ && processed_) {
        processed = surfaceHistograms(lastRunsBox(), int(workspace.genislik), int(workspace.yukseklik));
        const RunSettings settings = runSettings(*lastRun_);
        run = HistogramPanel::Run{lastRun_->effect,
                                  {channelShift(settings, kRed), channelShift(settings, kGreen), channelShift(settings, kBlue)},
                                  settings.brightness,
                                  settings.lowerBound,
                                  settings.upperBound};
    }
    histogramPanel->showHistograms(workspaceHistograms(workspace), processed, run);
}
