// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/blackwhite.h"

#include "effects/slowmotion.h"
#include "effects/working.h"
#include "core/sourcetext.h"

#include <algorithm>

namespace {

// A box that is not there is not drawn on.
void draw(const DrawTarget &box, int x, int y, PackedColour colour)
{
    if (box)
        box.PSet(x, y, colour);
}

} // namespace

// "Siyah / Beyaz" by its rule: the stored picture, grey by the mean of the
// adjusted channels and grey by each adjusted channel, drawn pixel by pixel
// into the five boxes in step.
void blackWhiteRule(const RunSettings &settings, const ImageWorkspace &workspace, const BlackWhiteTargets &boxes)
{
    const float lastX = workspace.genislik;
    for (int x = 1; x <= lastX; ++x) {
        const float lastY = workspace.yukseklik;
        for (int y = 1; y <= lastY; ++y) {
            const BlackWhitePixel pixel = blackWhitePixel(workspace.renk(x, y), adjustedChannels(settings, workspace, x, y));
            for (std::size_t box = 0; box < boxes.size(); ++box)
                draw(boxes[box], x, y, pixel.shown[box]);
        }
    }
}

void blackWhiteStep(const RunSettings &settings, const ImageWorkspace &workspace, const BlackWhiteTargets &boxes)
{
    if (!blackWhiteFast(settings, workspace, boxes))
        blackWhiteRule(settings, workspace, boxes);
}

namespace {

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
                const BlackWhitePixel pixel = blackWhitePixel(workspace_.renk(x_, y), adjustedChannels(settings_, workspace_, x_, y));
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
    // The columns only go on: one pass.
    int passes() const override { return draws_ > 0 ? 1 : 0; }
    int drawsAt(int box, core::Point pixel) const override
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
        bool keeps(int x, int y) const { return DrawTarget::reaches(x, width, scaleWidth) && DrawTarget::reaches(y, width, scaleHeight); }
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

} // namespace

// "Siyah / Beyaz": the stored colour, the rounded mean and each adjusted channel as grey.
PixelWorking blackWhiteWorking(const WorkingAt &at)
{
    PixelWorking working = at.blank();
    const RunSettings &settings = at.settings;
    const ImageWorkspace &workspace = at.workspace;
    const int x = at.x, y = at.y;
    if (!workspace.captured(x, y)) {
        say(working, notVisited(workspace, x, y));
        return working;
    }
    working.source = core::Point(x, y);
    working.reach = {working.source};
    const AdjustedChannels c = adjustedWorking(settings, workspace, x, y, working);
    const BlackWhitePixel pixel = blackWhitePixel(workspace.renk(x, y), c);
    say(working, step::MeanOfThree{{c.r, c.g, c.b}, pixel.mean});
    std::copy(std::begin(pixel.shown), std::end(pixel.shown), working.blackWhite.begin());
    say(working, step::BlackWhiteBoxes{workspace.renk(x, y), pixel.mean, {c.r, c.g, c.b}});
    drawnAs(working, pixel.shown[1]);
    return working;
}

std::unique_ptr<StepSource> blackWhiteSlowSteps(const SlowRun &run)
{
    // The window brought to the front as the run does it; its boxes are
    // only measured, the player draws on them.
    return std::make_unique<BlackWhiteSteps>(run.settings, run.workspace, run.windows.showBlackWhiteWindow());
}

LoopListing blackWhiteListing()
{
    LoopListing listing;
    listing.lines = {"For x = 1 To genislik", "  For y = 1 To yukseklik", adjustedListingLine(),
                     GORUNTU_TEXT("PixelWorking", "    o = (r + g + b) / 3, yuvarlanır"),
                     GORUNTU_TEXT("PixelWorking", "    beş kutuya PSet: renk, gri o, gri r, gri g, gri b")};
    listing.drawLine = 4;
    return listing;
}
