// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "core/geometry.h"
#include "effects/slowmotion.h"

#include <cstdint>
#include <vector>

// The draws of a kept run sorted by the pixels they reach, for a lens that
// asks after one pixel at every step of a slow run: what stepsAtPixel finds
// by going through every step, found here among the draws on that pixel.
// Made once for the steps of one box; the steps must stay as they are while
// it is asked.
class StepIndex
{
public:
    StepIndex(const std::vector<RecordedStep> &steps, int box);

    // The same as stepsAtPixel(steps, taken, box, pixel).
    StepsAtPixel at(std::size_t taken, core::Point pixel) const;

    int box() const { return box_; }
    // Whether it was made from these steps as they are now: the same
    // vector, holding as many steps.
    bool madeFrom(const std::vector<RecordedStep> &steps) const { return &steps == &steps_ && steps.size() == size_; }

private:
    const std::vector<RecordedStep> &steps_;
    std::size_t size_;
    int box_;
    // The pixels any draw reaches, at most kReach on a side from the origin
    // (null when no draw does); those past kReach are asked of the steps.
    core::Rect area_;
    // draws_[first_[p] .. first_[p + 1]): the draws on pixel p of the area,
    // by the order of the steps.
    std::vector<std::uint32_t> first_, draws_;
    // The first refresh of the box, or steps.size() when none.
    std::size_t firstRefresh_;
};
