// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/stepindex.h"

#include <algorithm>

namespace {

// Far past the largest box: a draw that reaches past this is counted by
// going through the steps, as stepsAtPixel does.
constexpr int kReach = 1024;

bool isDrawOn(const RecordedStep &step, int box)
{
    return step.box == box && step.kind == RecordedStep::Kind::Draw;
}

QRect spanOf(const RecordedStep &step)
{
    const PictureSurface::DotSpan across = PictureSurface::dotSpan(step.x, step.width),
                                  down = PictureSurface::dotSpan(step.y, step.width);
    return QRect(QPoint(across.first, down.first), QPoint(across.last, down.last));
}

} // namespace

StepIndex::StepIndex(const std::vector<RecordedStep> &steps, int box)
    : steps_(steps), box_(box), firstRefresh_(steps.size())
{
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].box == box && steps[i].kind == RecordedStep::Kind::Refresh) {
            firstRefresh_ = i;
            break;
        }
    // The area: what the draws reach, within kReach of the origin.
    QRect reached;
    for (const RecordedStep &step : steps)
        if (isDrawOn(step, box))
            reached |= spanOf(step);
    area_ = reached & QRect(QPoint(-kReach, -kReach), QPoint(kReach, kReach));
    if (area_.isEmpty())
        return;
    const auto cell = [this](int x, int y) {
        return std::size_t(x - area_.left()) * std::size_t(area_.height()) + std::size_t(y - area_.top());
    };
    // Counted, then placed: each pixel's draws in the order of the steps.
    first_.assign(std::size_t(area_.width()) * std::size_t(area_.height()) + 1, 0);
    const auto eachPixelOf = [&](const RecordedStep &step, const auto &touch) {
        const QRect span = spanOf(step) & area_;
        for (int x = span.left(); x <= span.right(); ++x)
            for (int y = span.top(); y <= span.bottom(); ++y)
                touch(cell(x, y));
    };
    for (const RecordedStep &step : steps)
        if (isDrawOn(step, box))
            eachPixelOf(step, [&](std::size_t p) { ++first_[p + 1]; });
    for (std::size_t p = 1; p < first_.size(); ++p)
        first_[p] += first_[p - 1];
    draws_.resize(first_.back());
    std::vector<std::uint32_t> next(first_.begin(), first_.end() - 1);
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (isDrawOn(steps[i], box))
            eachPixelOf(steps[i], [&](std::size_t p) { draws_[next[p]++] = std::uint32_t(i); });
}

StepsAtPixel StepIndex::at(std::size_t taken, QPoint pixel) const
{
    // Past the area kept (a draw reached further than any box): the steps.
    const QRect kept = QRect(QPoint(-kReach, -kReach), QPoint(kReach, kReach));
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
        at.lastDraw = QPoint(last.x, last.y);
    }
    return at;
}
