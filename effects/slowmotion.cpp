// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/slowmotion.h"

#include "effects/pointeffects.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

namespace {

// The run's windows as they are, but for the black and white boxes, which
// are copies for the run to draw on.
class CopiedBlackWhiteWindow : public RunWindowSteps
{
public:
    explicit CopiedBlackWhiteWindow(RunWindowSteps &windows) : windows_(windows) {}

    void showMessage(const char *text, const char *title) override { windows_.showMessage(text, title); }
    void setMosaicText(const std::string &text) override { windows_.setMosaicText(text); }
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

// Steps kept whole, handed out in one part. What it tells of the whole it
// counts when asked, before it hands them out: a player that has them all
// at once counts them as it takes them.
class KeptSteps : public StepSource
{
public:
    explicit KeptSteps(std::vector<RecordedStep> steps) : steps_(std::move(steps)) {}

    std::vector<RecordedStep> next() override
    {
        handedOut_ = true;
        return std::exchange(steps_, {});
    }
    bool finished() const override { return handedOut_; }
    std::size_t draws() const override
    {
        return std::size_t(
            std::count_if(steps_.begin(), steps_.end(), [](const RecordedStep &step) { return step.kind != RecordedStep::Kind::Refresh; }));
    }
    int passes() const override
    {
        PassStarts starts;
        return int(std::count_if(steps_.begin(), steps_.end(), [&](const RecordedStep &step) { return starts.startsPass(step); }));
    }
    int drawsAt(int box, core::Point pixel) const override { return stepsAtPixel(steps_, 0, box, pixel).all; }
    std::size_t size() const override { return steps_.size(); }

private:
    std::vector<RecordedStep> steps_;
    bool handedOut_ = false;
};

// The steps of a point rule (pointeffects.h), which works out every pixel
// of the workspace once, x outside and y inside from 1, in a colour of that
// pixel alone, and draws it at its place or at another column or row, made
// a column at a time as they are shown; the box refreshed first where the
// rule does so. A draw is kept when its column and its row reach into the box.
class EveryPixelSteps : public StepSource
{
public:
    EveryPixelSteps(const PointRule &rule, const RunSettings &settings, const ImageWorkspace &workspace, const PictureSurface &picture2)
        : rule_(rule),
          settings_(settings),
          workspace_(workspace),
          width_(picture2.DrawWidth()),
          refreshes_(rule.refreshFirst),
          refreshFirst_(rule.refreshFirst)
    {
        const float lastX = workspace.genislik, lastY = workspace.yukseklik;
        for (int x = 1; x <= lastX; ++x)
            if (const int at = PictureSurface::indexOf(rule.columnOf(workspace, x)); DrawTarget::reaches(at, width_, picture2.ScaleWidth()))
                columns_.push_back({x, at});
        for (int y = 1; y <= lastY; ++y)
            if (const int at = PictureSurface::indexOf(rule.rowOf(workspace, y)); DrawTarget::reaches(at, width_, picture2.ScaleHeight()))
                rows_.push_back({y, at});
    }

    std::vector<RecordedStep> next() override
    {
        std::vector<RecordedStep> steps;
        if (refreshFirst_) {
            refreshFirst_ = false;
            steps.push_back({RecordedStep::Kind::Refresh, 0});
        }
        if (rows_.empty() || column_ == columns_.size())
            return steps;
        const Line x = columns_[column_++];
        steps.reserve(steps.size() + rows_.size());
        for (const Line y : rows_)
            steps.push_back({RecordedStep::Kind::Draw, 0, std::uint8_t(std::min(width_, 255)), std::int16_t(x.drawnAt),
                             std::int16_t(y.drawnAt), rule_.colour(settings_, workspace_, x.from, y.from)});
        return steps;
    }
    bool finished() const override { return !refreshFirst_ && (rows_.empty() || column_ == columns_.size()); }
    std::size_t draws() const override { return columns_.size() * rows_.size(); }
    std::size_t size() const override { return draws() + refreshes_; }
    // A pass starts at the first draw and wherever the columns drawn go back.
    int passes() const override
    {
        if (draws() == 0)
            return 0;
        int passes = 1;
        for (std::size_t i = 1; i < columns_.size(); ++i)
            passes += columns_[i].drawnAt < columns_[i - 1].drawnAt;
        return passes;
    }
    int drawsAt(int box, core::Point pixel) const override
    {
        if (box != 0)
            return 0;
        return dotsOver(columns_, width_, pixel.x()) * dotsOver(rows_, width_, pixel.y());
    }

private:
    // A column or row of the workspace, and where its pixels are drawn.
    struct Line
    {
        int from, drawnAt;
    };
    // How many of the dots drawn at `lines` cover position p.
    static int dotsOver(const std::vector<Line> &lines, int width, int p)
    {
        return int(std::count_if(lines.begin(), lines.end(), [&](Line line) {
            const PictureSurface::DotSpan span = PictureSurface::dotSpan(line.drawnAt, width);
            return p >= span.first && p <= span.last;
        }));
    }

    const PointRule rule_;
    const RunSettings settings_;
    const ImageWorkspace &workspace_;
    int width_;
    const std::size_t refreshes_;
    bool refreshFirst_;
    std::vector<Line> columns_, rows_;
    std::size_t column_ = 0;
};

} // namespace

std::unique_ptr<StepSource> keptSteps(std::vector<RecordedStep> steps)
{
    return std::make_unique<KeptSteps>(std::move(steps));
}

StepRecord unlimitedRecord()
{
    StepRecord record;
    record.limit = std::numeric_limits<std::size_t>::max();
    return record;
}

int dotsOver(const std::vector<int> &centres, int width, int p)
{
    return int(std::count_if(centres.begin(), centres.end(), [&](int centre) {
        const PictureSurface::DotSpan span = PictureSurface::dotSpan(centre, width);
        return p >= span.first && p <= span.last;
    }));
}

std::unique_ptr<StepSource> pointRuleSteps(const PointRule &rule, const SlowRun &run)
{
    return std::make_unique<EveryPixelSteps>(rule, run.settings, run.workspace, run.picture2);
}

std::unique_ptr<StepSource> processingRunSteps(const RunInputs &inputs, const ImageWorkspace &workspace, const PictureSurface &picture2,
                                               RunWindowSteps &windows, std::size_t limit)
{
    // An effect without steps of its own (frosted glass) is kept whole at
    // once, as the run itself draws it.
    const EffectSlowSteps madeAsShown = describe(inputs.effect).slowSteps;
    if (!madeAsShown) {
        RecordedRun recorded = recordProcessingRun(inputs, workspace, picture2, windows, limit);
        if (recorded.overflowed)
            return nullptr;
        return keptSteps(std::move(recorded.steps));
    }
    const RunSettings settings = checkedRunSettings(inputs, windows);
    std::unique_ptr<StepSource> steps = madeAsShown({inputs, settings, workspace, picture2, windows});
    if (steps->size() > limit)
        return nullptr;
    return steps;
}

std::vector<RecordedStep> recordImport(const PictureSurface &picture1, const PictureSurface &picture2, ImageWorkspace &workspace)
{
    PictureSurface processed(picture2);
    NoProgress noBar;
    NoImportWindows noWindows;
    ImportSteps watch;
    importPixels(picture1, processed, noBar, workspace, noWindows, &watch);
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

StepsAtPixel stepsAtPixel(const std::vector<RecordedStep> &steps, std::size_t taken, int box, core::Point pixel)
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
        const PictureSurface::DotSpan across = PictureSurface::dotSpan(step.x, step.width),
                                      down = PictureSurface::dotSpan(step.y, step.width);
        if (pixel.x() < across.first || pixel.x() > across.last || pixel.y() < down.first || pixel.y() > down.last)
            continue;
        ++at.all;
        if (i < taken) {
            ++at.done;
            at.lastDraw = core::Point(step.x, step.y);
        }
    }
    return at;
}
