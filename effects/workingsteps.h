// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "core/geometry.h"
#include "effects/effect.h"
#include "surface/packedcolour.h"

#include <string>
#include <variant>
#include <vector>

// The steps a working is made of, each with the numbers it states. What a
// step says in words is written in one place, workingwords.cpp; the lens and
// the tests read the numbers here.
namespace step {

// Why the pixel loops never reach the pixel: column or row 0, or outside
// the picture's extent. `refreshed` for the effects that refresh the box first.
struct NotVisited
{
    core::Point pixel;
    float lastX, lastY;
    bool refreshed;
};

// The channel values the import stored for a pixel.
struct StoredChannels
{
    core::Point pixel;
    int value[3];
};

// One channel adjusted: value + brightness + filter, then capped at 255 and
// floored at 0.
struct AdjustedChannel
{
    int channel; // 0 red, 1 green, 2 blue
    int value, brightness, filter;
    int sum() const { return value + brightness + filter; }
};

// Upside down or mirror: the workspace pixel drawn at `drawn`.
struct FlipSource
{
    Effect effect;
    core::Point source, drawn;
};

// Upside down leaves the picture's bottom row undrawn, mirror its right-hand
// column: the loop would bring row (or column) 0 there, and starts at 1.
struct FlipLeavesEdge
{
    Effect effect;
    int at; // the row (upside down) or the column (mirror)
};

// The packed colour the import stored for a pixel.
struct StoredColour
{
    core::Point pixel;
    PackedColour renk;
};

// The negative: 16,777,215 less the stored colour.
struct Complement
{
    PackedColour renk, result;
};

// The colour range's test of the three adjusted channels.
struct RangeTest
{
    double lower, upper;
    // The bounds as typed: "180,5" is read as 180.
    std::string lowerText, upperText;
    int value[3];
    bool inside[3];
    bool anyInside() const { return inside[0] || inside[1] || inside[2]; }
};

// Black and white's mean of the three adjusted channels, rounded.
struct MeanOfThree
{
    int value[3];
    int mean;
    int sum() const { return value[0] + value[1] + value[2]; }
};

// What black and white draws into its five boxes.
struct BlackWhiteBoxes
{
    PackedColour renk;
    int mean;
    int value[3];
};

// Frosted glass's dot centres along both axes, and a dot's width.
struct DotCentres
{
    int mosaicSize, first;
    float lastColumn, lastRow;
    int dotWidth;
};

// No dot covers the pixel.
struct NoDot
{};

// The dot that covers the pixel last, drawn in its centre's adjusted colour.
struct LastDot
{
    core::Point centre;
};

// Edge lines, one channel: the value less a ninth of its eight neighbours' sum.
struct EdgeChannel
{
    int channel;
    int neighbours[8]; // in the rule's order
    int sum, value;
    double exact;
    int response;
};

// Edge lines' strength, the mean of the three responses rounded.
struct EdgeStrength
{
    int response[3];
    int strength;
    int total() const { return response[0] + response[1] + response[2]; }
};

// Black at 75 or more, light grey below.
struct EdgeThreshold
{
    int strength;
    bool black;
};

// Neighbours that are not of the picture: in column or row 0, which the
// import never fills and so hold 0; past the workspace's last index, which
// read as 0; past the picture's last column or row but within the
// workspace, where an earlier, larger picture may have left its values.
struct EdgeNeighboursPastThePicture
{
    int inMargin, pastTheWorkspace, leftOver;
};

// An erosion depth below 1: no pass.
struct ErosionTooShallow
{
    double depth;
};

// An erosion depth that leaves no inner region.
struct ErosionNoInnerRegion
{
    double depth;
};

// The passes and the inner region they work on.
struct ErosionRegion
{
    double depth;
    double firstX, lastX, firstY, lastY;
};

// The pixel lies outside the inner region, or (a depth that is not whole)
// within its bounds but where no counter, rounded, lands.
struct ErosionOutside
{
    core::Point pixel;
    bool withinBounds = false;
};

// The passes work in place.
struct ErosionInPlace
{};

// Pass k at a pixel: its four neighbours at distance k, whether the left and
// the upper one were renewed in this pass. Its parts are the three channels.
// With a depth that is not whole the counters carry its fraction: `atX`,
// `atY` are the counters whose rounding lands on the pixel, `draw` which of
// the pass's draws on it this is (several counters may land on one pixel).
struct ErosionPass
{
    int k;
    core::Point pixel;
    bool leftIsNew, aboveIsNew;
    double atX = 0, atY = 0;
    int draw = 1, drawsInPass = 1;
};

// One channel of a pass: the four neighbours (right, left, below, above),
// their sum times 0.25 rounded, plus the sliders' shift, capped and floored.
struct ErosionChannel
{
    int channel;
    int around[4];
    int sum, mean, shift, value;
};

// The box keeps what the last pass drew.
struct ErosionLastPass
{};

// The colour drawn.
struct Drawn
{
    PackedColour colour;
};

// The draw falls outside the box it is meant for (the black and white
// window's boxes are smaller than the largest picture): nothing is drawn.
struct OutsideTheBox
{
    core::Point pixel;
    int width, height;
};

// A slow run paused or stopped before it reached the pixel: the box shows
// what it showed before the run (after its refresh, for the effects that
// refresh it first).
struct NotReachedYet
{
    core::Point pixel;
    bool stopped, refreshed;
};

// A slow run paused or stopped after `done` of the `all` draws that reach
// the pixel: the working above ends at what the box shows now.
struct RunHalted
{
    bool stopped;
    int done, all;
};

using Numbers = std::variant<NotVisited, StoredChannels, AdjustedChannel, FlipSource, FlipLeavesEdge, StoredColour, Complement, RangeTest,
                             MeanOfThree, BlackWhiteBoxes, DotCentres, NoDot, LastDot, EdgeChannel, EdgeStrength, EdgeThreshold,
                             EdgeNeighboursPastThePicture, ErosionTooShallow, ErosionNoInnerRegion, ErosionRegion, ErosionOutside,
                             ErosionInPlace, ErosionPass, ErosionChannel, ErosionLastPass, Drawn, OutsideTheBox, NotReachedYet, RunHalted>;

} // namespace step

// One step of a working: its numbers, the workspace cells it reads, and the
// steps inside it (the channels of an erosion pass).
struct WorkingStep
{
    step::Numbers numbers;
    std::vector<core::Point> reads;
    std::vector<WorkingStep> parts;
};
