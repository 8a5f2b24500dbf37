// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/slowmotion.h"

#include "effects/blackwhite.h"
#include "effects/colourrange.h"
#include "effects/edgelines.h"
#include "effects/erosion.h"
#include "effects/leadingnumber.h"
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
        return std::size_t(std::count_if(steps_.begin(), steps_.end(),
                                         [](const RecordedStep &step) { return step.kind != RecordedStep::Kind::Refresh; }));
    }
    int passes() const override
    {
        PassStarts starts;
        return int(std::count_if(steps_.begin(), steps_.end(), [&](const RecordedStep &step) { return starts.startsPass(step); }));
    }
    int drawsAt(int box, QPoint pixel) const override { return stepsAtPixel(steps_, 0, box, pixel).all; }

private:
    std::vector<RecordedStep> steps_;
    bool handedOut_ = false;
};

// A record that takes every step.
StepRecord unlimitedRecord()
{
    StepRecord record;
    record.limit = std::numeric_limits<std::size_t>::max();
    return record;
}

// How many of the dots of `width` centred at `centres` cover position p.
int dotsOver(const std::vector<int> &centres, int width, int p)
{
    return int(std::count_if(centres.begin(), centres.end(), [&](int centre) {
        const PictureSurface::DotSpan span = PictureSurface::dotSpan(centre, width);
        return p >= span.first && p <= span.last;
    }));
}

// Where a rule draws the pixel it works out at column or row v: v itself,
// or another column or row (upside down, mirror).
using Placement = std::function<float(float v)>;
float asItIs(float v)
{
    return v;
}

// The steps of an effect whose rule works out every pixel of the workspace
// once, x outside and y inside from 1, in a colour of that pixel alone, and
// draws it at its place (Pozitif, Negatif, Alt üst, Ayna, Renk aralığı,
// Kenar çizgileri), made a column at a time as they are shown; the box
// refreshed first where the rule does so. A draw is kept when its column
// and its row reach into the box.
class EveryPixelSteps : public StepSource
{
public:
    EveryPixelSteps(const ImageWorkspace &workspace, const PictureSurface &picture2,
                    std::function<PackedColour(int x, int y)> colourAt, bool refreshFirst = false,
                    const Placement &column = asItIs, const Placement &row = asItIs)
        : colourAt_(std::move(colourAt)), width_(picture2.DrawWidth()), refreshes_(refreshFirst), refreshFirst_(refreshFirst)
    {
        const float lastX = workspace.genislik, lastY = workspace.yukseklik;
        for (int x = 1; x <= lastX; ++x)
            if (const int at = PictureSurface::indexOf(column(float(x))); DrawTarget::reaches(at, width_, picture2.ScaleWidth()))
                columns_.push_back({x, at});
        for (int y = 1; y <= lastY; ++y)
            if (const int at = PictureSurface::indexOf(row(float(y))); DrawTarget::reaches(at, width_, picture2.ScaleHeight()))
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
                             std::int16_t(y.drawnAt), colourAt_(x.from, y.from)});
        return steps;
    }
    bool finished() const override { return !refreshFirst_ && (rows_.empty() || column_ == columns_.size()); }
    std::size_t draws() const override { return columns_.size() * rows_.size(); }
    // The steps of the whole, the refresh with them.
    std::size_t size() const { return draws() + refreshes_; }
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
    int drawsAt(int box, QPoint pixel) const override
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

    std::function<PackedColour(int x, int y)> colourAt_;
    int width_;
    const std::size_t refreshes_;
    bool refreshFirst_;
    std::vector<Line> columns_, rows_;
    std::size_t column_ = 0;
};

// Black and white's steps, made a column at a time as they are shown: at
// every pixel of the workspace, x outside and y inside from 1, its five
// boxes in their order (those that are there), each draw kept when its
// column and its row reach into its box.
class BlackWhiteSteps : public StepSource
{
public:
    BlackWhiteSteps(const RunSettings &settings, const ImageWorkspace &workspace, const BlackWhiteBoxes &boxes)
        : settings_(settings), workspace_(workspace), lastX_(workspace.genislik), lastY_(workspace.yukseklik)
    {
        for (std::size_t k = 0; k < boxes.size(); ++k)
            if (boxes[k]) {
                boxes_[k] = Box{boxes[k]->DrawWidth(), boxes[k]->ScaleWidth(), boxes[k]->ScaleHeight()};
                draws_ += std::size_t(along(k, 0, std::nullopt)) * std::size_t(along(k, 1, std::nullopt));
            }
    }

    std::vector<RecordedStep> next() override
    {
        std::vector<RecordedStep> steps;
        // A column may have no draw a box keeps: the next one is taken then.
        for (; steps.empty() && !finished() && x_ <= lastX_; ++x_)
            for (int y = 1; y <= lastY_; ++y) {
                const BlackWhitePixel pixel =
                    blackWhitePixel(workspace_.renk(x_, y), adjustedChannels(settings_, workspace_, x_, y));
                for (std::size_t k = 0; k < boxes_.size(); ++k)
                    if (const std::optional<Box> &box = boxes_[k]; box && box->keeps(x_, y))
                        steps.push_back({RecordedStep::Kind::Draw, std::uint8_t(k + 1), std::uint8_t(std::min(box->width, 255)),
                                         std::int16_t(x_), std::int16_t(y), pixel.shown[k]});
            }
        handedOut_ += steps.size();
        return steps;
    }
    bool finished() const override { return handedOut_ == draws_; }
    std::size_t draws() const override { return draws_; }
    std::size_t size() const { return draws_; }
    // The columns only go on: one pass.
    int passes() const override { return draws_ > 0 ? 1 : 0; }
    int drawsAt(int box, QPoint pixel) const override
    {
        if (box < 1 || box > 5 || !boxes_[box - 1])
            return 0;
        return along(std::size_t(box - 1), 0, pixel.x()) * along(std::size_t(box - 1), 1, pixel.y());
    }

private:
    struct Box
    {
        int width;
        float scaleWidth, scaleHeight;
        bool keeps(int x, int y) const
        {
            return DrawTarget::reaches(x, width, scaleWidth) && DrawTarget::reaches(y, width, scaleHeight);
        }
    };
    // Along columns (axis 0) or rows (axis 1): how many of the lines drawn
    // box k keeps, and of them how many cover position p, when given.
    int along(std::size_t k, int axis, std::optional<int> p) const
    {
        const Box &box = *boxes_[k];
        const float last = axis == 0 ? lastX_ : lastY_;
        int count = 0;
        for (int v = 1; v <= last; ++v) {
            const PictureSurface::DotSpan span = PictureSurface::dotSpan(v, box.width);
            count += DrawTarget::reaches(v, box.width, axis == 0 ? box.scaleWidth : box.scaleHeight)
                     && (!p || (*p >= span.first && *p <= span.last));
        }
        return count;
    }

    const RunSettings settings_;
    const ImageWorkspace &workspace_;
    const float lastX_, lastY_;
    std::array<std::optional<Box>, 5> boxes_;
    std::size_t draws_ = 0, handedOut_ = 0;
    int x_ = 1;
};

// Erosion's steps as erosionStep draws them on a copy of the processed
// photo, made a column of a pass at a time as they are shown: by the fast
// passes where erosionFast would take the run (a pass worked on the grids
// as it begins, its draws then the grids as it leaves them, each place
// being worked once a pass), by the rule otherwise. Every pass draws down
// the same columns at the same rows, each draw kept when its column and
// its row reach into the box, so the draws of the whole are told from
// those columns and rows.
class ErosionSteps : public StepSource
{
public:
    ErosionSteps(const RunSettings &settings, const ImageWorkspace &workspace, const PictureSurface &picture2, double n)
        : settings_(settings), workspace_(workspace), box_(picture2), n_(n), x_(n + 1)
    {
        copyIntoGrids(workspace, grids_);
        // As erosionStep: with the inner region empty no pass draws anything.
        if (n + 1 > workspace.genislik - n || n + 1 > workspace.yukseklik - n)
            return;
        fast_ = erosionFastTakes(workspace, n, box_);
        for (double k = 1; k <= n; k += 1)
            ++passCount_;
        const int width = box_.DrawWidth();
        for (double x = n + 1; x <= workspace.genislik - n; x += 1)
            if (const int at = PictureSurface::indexOf(float(x)); DrawTarget::reaches(at, width, box_.ScaleWidth()))
                columns_.push_back(at);
        for (double y = n + 1; y <= workspace.yukseklik - n; y += 1)
            if (const int at = PictureSurface::indexOf(float(y)); DrawTarget::reaches(at, width, box_.ScaleHeight()))
                rows_.push_back(at);
    }

    std::vector<RecordedStep> next() override
    {
        std::vector<RecordedStep> steps;
        // A column may have no draw the box keeps: the next one is taken then.
        while (steps.empty() && !finished() && k_ <= n_) {
            if (fast_) {
                if (x_ == n_ + 1)
                    erosionGridPassFast(settings_, workspace_, grids_, n_, int(k_));
                const int x = PictureSurface::indexOf(float(x_));
                const ErosionGrids::Cells *cells = grids_.column(x);
                for (const int y : rows_)
                    if (const std::optional<RecordedStep> step =
                            DrawTarget::keptDraw(box_, 0, x, y, packColour(cells[y][0], cells[y][1], cells[y][2])))
                        steps.push_back(*step);
            } else {
                StepRecord record = unlimitedRecord();
                erosionRuleColumn(settings_, workspace_, grids_, n_, k_, x_, DrawTarget(box_, record, 0));
                steps = std::move(record.steps);
            }
            x_ += 1;
            if (x_ > workspace_.genislik - n_) {
                x_ = n_ + 1;
                k_ += 1;
            }
        }
        handedOut_ += steps.size();
        return steps;
    }
    bool finished() const override { return handedOut_ == draws(); }
    std::size_t draws() const override { return columns_.size() * rows_.size() * std::size_t(passCount_); }
    // The steps of the whole: erosion refreshes nothing.
    std::size_t size() const { return draws(); }
    // Within a pass the columns only go on; each pass after the first starts
    // one where it comes back to an earlier column.
    int passes() const override
    {
        if (draws() == 0)
            return 0;
        return columns_.front() < columns_.back() ? passCount_ : 1;
    }
    int drawsAt(int box, QPoint pixel) const override
    {
        if (box != 0)
            return 0;
        const int width = box_.DrawWidth();
        return dotsOver(columns_, width, pixel.x()) * dotsOver(rows_, width, pixel.y()) * passCount_;
    }

private:
    const RunSettings settings_;
    const ImageWorkspace &workspace_;
    PictureSurface box_;
    ErosionGrids grids_;
    const double n_;
    bool fast_ = false;
    int passCount_ = 0;
    // The columns and rows of a pass's draws that the box keeps, in their order.
    std::vector<int> columns_, rows_;
    // The pass and the column the next part is, and the draws handed out.
    double k_ = 1, x_;
    std::size_t handedOut_ = 0;
};

} // namespace

std::unique_ptr<StepSource> keptSteps(std::vector<RecordedStep> steps)
{
    return std::make_unique<KeptSteps>(std::move(steps));
}

std::unique_ptr<StepSource> processingRunSteps(const RunInputs &inputs, const ImageWorkspace &workspace,
                                               const PictureSurface &picture2, RunWindowSteps &windows,
                                               std::size_t limit)
{
    const auto madeAsShown = [&](auto steps) -> std::unique_ptr<StepSource> {
        if (steps->size() > limit)
            return nullptr;
        return steps;
    };
    // Frosted glass is kept whole at once.
    if (inputs.effect == Effect::FrostedGlass) {
        RecordedRun recorded = recordProcessingRun(inputs, workspace, picture2, windows, limit);
        if (recorded.overflowed)
            return nullptr;
        return keptSteps(std::move(recorded.steps));
    }
    const RunSettings settings = checkedRunSettings(inputs, windows);
    const auto adjusted = [settings, &workspace](int x, int y) { return adjustedColour(settings, workspace, x, y); };
    switch (inputs.effect) {
    case Effect::Positive: return madeAsShown(std::make_unique<EveryPixelSteps>(workspace, picture2, adjusted));
    case Effect::Negative:
        return madeAsShown(std::make_unique<EveryPixelSteps>(
            workspace, picture2, [&workspace](int x, int y) { return negativeColour(workspace.renk(x, y)); }));
    case Effect::UpsideDown:
        return madeAsShown(std::make_unique<EveryPixelSteps>(workspace, picture2, adjusted, false, asItIs,
                                                             [&workspace](float y) { return upsideDownRow(workspace, y); }));
    case Effect::Mirror:
        return madeAsShown(std::make_unique<EveryPixelSteps>(workspace, picture2, adjusted, false,
                                                             [&workspace](float x) { return mirrorColumn(workspace, x); }));
    case Effect::ColourRange:
        return madeAsShown(std::make_unique<EveryPixelSteps>(
            workspace, picture2,
            [settings, &workspace](int x, int y) {
                return colourRangePixel(settings, adjustedChannels(settings, workspace, x, y)).colour();
            },
            true));
    case Effect::EdgeLines:
        return madeAsShown(std::make_unique<EveryPixelSteps>(
            workspace, picture2, [&workspace](int x, int y) { return edgeLinesColour(workspace, x, y); }));
    case Effect::BlackWhite:
        // The window brought to the front as the run does it; its boxes are
        // only measured, the player draws on them.
        return madeAsShown(std::make_unique<BlackWhiteSteps>(settings, workspace, windows.showBlackWhiteWindow()));
    case Effect::Erosion:
    case Effect::FrostedGlass: break;
    }
    return madeAsShown(std::make_unique<ErosionSteps>(settings, workspace, picture2, leadingNumber(inputs.erosionText)));
}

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
