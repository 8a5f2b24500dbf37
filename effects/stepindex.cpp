// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/stepindex.h"

#include <algorithm>

namespace {

// Far past the largest box: a draw that reaches past this is counted by
// going through the steps, as stepsAtPixel does.
constexpr int kReach = 1024;

// The columns and rows one draw reaches (a dot of its width about its
// centre), as stepsAtPixel tests them; empty for a width of 0.
struct Reach
{
    PictureSurface::DotSpan across, down;
    bool empty() const { return across.last < across.first; }
};
Reach reachOf(const RecordedStep &step)
{
    return {PictureSurface::dotSpan(step.x, step.width), PictureSurface::dotSpan(step.y, step.width)};
}

} // namespace

StepIndex::StepIndex(const std::vector<RecordedStep> &steps, int box)
    : steps_(steps), size_(steps.size()), box_(box), firstRefresh_(steps.size())
{
    // The draws on the box by number; the first refresh of the box.
    std::vector<std::uint32_t> drawsOnBox;
    drawsOnBox.reserve(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const RecordedStep &step = steps[i];
        if (step.box != box)
            continue;
        if (step.kind == RecordedStep::Kind::Draw)
            drawsOnBox.push_back(std::uint32_t(i));
        else if (step.kind == RecordedStep::Kind::Refresh && firstRefresh_ == steps.size())
            firstRefresh_ = i;
    }
    // The area: what the draws reach, within kReach of the origin.
    int left = kReach, top = kReach, right = -kReach, bottom = -kReach;
    for (const std::uint32_t i : drawsOnBox) {
        const Reach reach = reachOf(steps[i]);
        if (reach.empty())
            continue;
        left = std::min(left, reach.across.first);
        right = std::max(right, reach.across.last);
        top = std::min(top, reach.down.first);
        bottom = std::max(bottom, reach.down.last);
    }
    left = std::max(left, -kReach), top = std::max(top, -kReach);
    right = std::min(right, kReach), bottom = std::min(bottom, kReach);
    // No draw reaches the area: nothing kept, and no pixel in it.
    if (left > right || top > bottom)
        return;
    area_ = core::Rect(left, top, right - left + 1, bottom - top + 1);
    const int firstX = area_.left(), firstY = area_.top(), lastX = area_.right(), lastY = area_.bottom();
    const std::size_t height = std::size_t(area_.height());
    // Each pixel of the area a draw reaches, one draw after another.
    const auto eachPixelOf = [&](const RecordedStep &step, const auto &touch) {
        if (step.width == 1) {
            if (step.x >= firstX && step.x <= lastX && step.y >= firstY && step.y <= lastY)
                touch(std::size_t(step.x - firstX) * height + std::size_t(step.y - firstY));
            return;
        }
        const Reach reach = reachOf(step);
        for (int x = std::max(reach.across.first, firstX); x <= std::min(reach.across.last, lastX); ++x)
            for (int y = std::max(reach.down.first, firstY); y <= std::min(reach.down.last, lastY); ++y)
                touch(std::size_t(x - firstX) * height + std::size_t(y - firstY));
    };
    // Counted, then placed: each pixel's draws in the order of the steps.
    first_.assign(std::size_t(area_.width()) * height + 1, 0);
    for (const std::uint32_t i : drawsOnBox)
        eachPixelOf(steps[i], [&](std::size_t p) { ++first_[p + 1]; });
    for (std::size_t p = 1; p < first_.size(); ++p)
        first_[p] += first_[p - 1];
    draws_.resize(first_.back());
    std::vector<std::uint32_t> next(first_.begin(), first_.end() - 1);
    for (const std::uint32_t i : drawsOnBox)
        eachPixelOf(steps[i], [&](std::size_t p) { draws_[next[p]++] = i; });
}

StepsAtPixel StepIndex::at(std::size_t taken, core::Point pixel) const
{
    // Past the area kept (a draw reached further than any box): the steps.
    const core::Rect kept(-kReach, -kReach, 2 * kReach + 1, 2 * kReach + 1);
    if (!kept.contains(pixel))
        return stepsAtPixel(steps_, taken, box_, pixel);
    StepsAtPixel at;
    at.refreshed = firstRefresh_ < std::min(taken, steps_.size());
    if (!area_.contains(pixel))
        return at;
    const std::size_t p = std::size_t(pixel.x() - area_.left()) * std::size_t(area_.height()) + std::size_t(pixel.y() - area_.top());
    const auto from = draws_.begin() + first_[p], to = draws_.begin() + first_[p + 1];
    const auto done = std::lower_bound(from, to, taken, [](std::uint32_t i, std::size_t t) { return i < t; });
    at.all = int(to - from);
    at.done = int(done - from);
    if (done != from) {
        const RecordedStep &last = steps_[*(done - 1)];
        at.lastDraw = core::Point(last.x, last.y);
    }
    return at;
}
