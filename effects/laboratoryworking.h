// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "core/geometry.h"
#include "effects/laboratory.h"
#include "effects/working.h"

#include <variant>
#include <vector>

// How the laboratory reached one pixel, as data: the steps with their
// numbers, from the functions the laboratory draws with, ending at the
// colour drawn. What a step says in words is written in one place,
// laboratorywords.cpp (effects/laboratorywords.h).
namespace labstep {

// The pixel is not drawn: outside the picture, or its grid (of `radius`
// cells each way) would reach past the picture's edge. The box keeps what
// it showed.
struct NotDrawn
{
    core::Point pixel;
    int radius;
    int width, height;
    bool outsidePicture;
};

// The laboratory reads the noisy picture, not the imported one.
struct NoisyInput
{
    double percent;
    std::uint64_t seed;
};

// One grid over one channel: each cell's value and weight, row by row from
// the top, and the sum of their products.
struct GridCells
{
    int grid; // 1 or 2
    int channel;
    int size;
    int value[25];
    double weight[25];
    double sum;
    double product(int i) const { return weight[i] * value[i]; }
};

// Two grids' sums made one: √(a² + b²) or |a| + |b|.
struct GridCombined
{
    int channel;
    Combine how;
    double a, b, combined;
};

// The sum (absolute where asked, or the grids combined) divided, rounded,
// the offset added, the result clamped to 0..255.
struct GridDivision
{
    int channel;
    double numerator;
    bool absolute; // |sum| taken
    double sum;    // before the bars
    double divisor;
    bool defaultDivisor; // the sum of the weights, or 1
    double quotient, rounded;
    int offset;
    double withOffset;
    int value;
};

// The median of one channel: the window's values sorted, the middle one.
struct MedianCells
{
    int channel;
    int size;
    int sorted[25];
    int middle; // index into sorted
    // The window's values as they lie, row by row from the top.
    int window[25];
    int value() const { return sorted[middle]; }
};

// The threshold rule on three values (the picture's, or a grid's result):
// each condition's truth and the rule's.
struct ThresholdTest
{
    int value[3];
    int grey;
    ThresholdRule rule;
    bool truth[kMostThresholdConditions];
    bool holds;
    bool onGridResult;
};

// The colour drawn.
struct Drawn
{
    PackedColour colour;
};

using Numbers = std::variant<NotDrawn, NoisyInput, GridCells, GridCombined, GridDivision, MedianCells, ThresholdTest, Drawn>;

} // namespace labstep

struct LaboratoryStep
{
    labstep::Numbers numbers;
    std::vector<core::Point> reads;
};

struct LaboratoryWorking
{
    bool drawn = false;
    PackedColour colour = 0;
    // Every picture cell the colour is worked out from.
    std::vector<core::Point> reach;
    std::vector<LaboratoryStep> steps;
};

// Where the laboratory's input came from, for the lens to say.
struct LaboratoryInput
{
    bool noisy = false;
    double percent = 0;
    std::uint64_t seed = 0;
};

// The working of pixel (x, y).
LaboratoryWorking laboratoryWorking(const LaboratorySettings &settings, const LaboratoryPicture &picture, const LaboratoryInput &input,
                                    int x, int y);

// The laboratory's loop as a few lines of pseudo-code, for slow motion to
// light the line that draws; its lines in context "LaboratoryWorking".
LoopListing laboratoryListing(const LaboratorySettings &settings);
