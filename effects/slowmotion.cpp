// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/slowmotion.h"

#include <optional>

namespace {

// The run's windows as they are, but for the black and white boxes, which
// are copies for the run to draw on.
class CopiedBlackWhiteWindow : public RunWindowSteps
{
public:
    explicit CopiedBlackWhiteWindow(RunWindowSteps &windows) : windows_(windows) {}

    void showMessage(const QString &text, const QString &title) override { windows_.showMessage(text, title); }
    void setMosaicText(const QString &text) override { windows_.setMosaicText(text); }
    void refreshMainWindow() override { windows_.refreshMainWindow(); }
    BlackWhiteBoxes showBlackWhiteWindow() override
    {
        const BlackWhiteBoxes shown = windows_.showBlackWhiteWindow();
        BlackWhiteBoxes copies{};
        for (std::size_t k = 0; k < shown.size(); ++k) {
            if (!shown[k])
                continue;
            boxes_[k].emplace(*shown[k]);
            copies[k] = &*boxes_[k];
        }
        return copies;
    }

private:
    RunWindowSteps &windows_;
    std::optional<PictureSurface> boxes_[5];
};

// Each column an import finishes, kept pixel by pixel.
class ImportSteps : public ImportWatch
{
public:
    void captured(int x, int lastRow) override { keep(RecordedStep::Kind::Capture, x, lastRow); }
    void split(int x, int lastRow) override { keep(RecordedStep::Kind::Split, x, lastRow); }

    std::vector<RecordedStep> steps;

private:
    void keep(RecordedStep::Kind kind, int x, int lastRow)
    {
        for (int y = 1; y <= lastRow; ++y)
            steps.push_back({kind, 0, 1, std::int16_t(x), std::int16_t(y), 0});
    }
};

} // namespace

std::vector<RecordedStep> recordImport(const PictureSurface &picture1, const PictureSurface &picture2, ImageWorkspace &workspace)
{
    PictureSurface processed(picture2);
    NoProgress noBar;
    NoImportWindows noWindows;
    ImportSteps watch;
    importPicture(picture1, processed, noBar, workspace, noWindows, QString(), &watch);
    return std::move(watch.steps);
}

RecordedRun recordProcessingRun(const RunInputs &inputs, const ImageWorkspace &workspace, const PictureSurface &picture2,
                                RunWindowSteps &windows, std::size_t limit)
{
    StepRecord record;
    record.limit = limit;
    PictureSurface copy(picture2);
    CopiedBlackWhiteWindow copied(windows);
    // The run draws on the copy and keeps each step; its black and white
    // boxes go into the same record.
    processingRun(inputs, workspace, DrawTarget(copy, record, 0), copied);
    // Too long to keep: what was kept is of no use, and is let go.
    if (record.full)
        return RecordedRun{{}, true};
    return RecordedRun{std::move(record.steps), false};
}

StepsAtPixel stepsAtPixel(const std::vector<RecordedStep> &steps, std::size_t taken, int box, QPoint pixel)
{
    StepsAtPixel at;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const RecordedStep &step = steps[i];
        if (step.box != box)
            continue;
        if (step.kind == RecordedStep::Kind::Refresh) {
            at.refreshed = at.refreshed || i < taken;
            continue;
        }
        if (step.kind != RecordedStep::Kind::Draw)
            continue;
        const PictureSurface::DotSpan across = PictureSurface::dotSpan(step.x, step.width), down = PictureSurface::dotSpan(step.y, step.width);
        if (pixel.x() < across.first || pixel.x() > across.last || pixel.y() < down.first || pixel.y() > down.last)
            continue;
        ++at.all;
        if (i < taken) {
            ++at.done;
            at.lastDraw = QPoint(step.x, step.y);
        }
    }
    return at;
}
