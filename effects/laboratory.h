// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "surface/drawtarget.h"
#include "surface/packedcolour.h"
#include "workspace/workspace.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The laboratory ("Deney"): grids of weights a student types, the median,
// salt-and-pepper noise and a threshold rule, on the picture the import
// captured (columns 1..genislik, rows 1..yukseklik, the sliders not
// applied), drawn into the processed photo as an effect draws.

// The picture the laboratory reads: the captured channel values, or those
// with noise added. Pixel (x, y) for x in 1..width, y in 1..height.
class LaboratoryPicture
{
public:
    LaboratoryPicture() = default;
    // The captured area of the workspace, as the import stored it.
    static LaboratoryPicture captured(const ImageWorkspace &workspace);

    int width() const { return width_; }
    int height() const { return height_; }
    bool holds(int x, int y) const { return x >= 1 && y >= 1 && x <= width_ && y <= height_; }
    // Channel c (0 red, 1 green, 2 blue) of pixel (x, y), which it must hold.
    int value(int x, int y, int c) const { return values_[index(x, y) + std::size_t(c)]; }
    void setValue(int x, int y, int c, int v) { values_[index(x, y) + std::size_t(c)] = std::uint8_t(v); }
    // The three channels of column x from row 1 on, three to a row.
    const std::uint8_t *column(int x) const { return values_.data() + index(x, 1); }

private:
    std::size_t index(int x, int y) const { return (std::size_t(x - 1) * std::size_t(height_) + std::size_t(y - 1)) * 3; }
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> values_;
};

// Weights and divisors are decimals as typed: at most six places after the
// point and at most a million either way. Each is a whole number of
// millionths, and the laboratory adds and divides those in integers, so
// that a typed tie is a tie (181.6 / 1.6 = 113.5, rounded to 114) and a
// grid in tenths draws what the same grid in whole numbers draws.
inline constexpr int kWeightPlaces = 6;
inline constexpr std::int64_t kMillionths = 1000000;
// The largest weight or divisor, either way.
inline constexpr double kLargestWeight = 1e6;
// A weight or divisor in millionths: 0.1 is 100000.
std::int64_t millionthsOf(double typed);
// Whether a number is such a decimal: within a million, at most six places.
bool isTypedDecimal(double value);

// A grid of weights, 3 x 3 or 5 x 5, row by row from the top, each row from
// the left: the order in which they are typed and in which the sum adds.
struct LaboratoryGrid
{
    int size = 3;
    std::array<double, 25> weights{};

    int radius() const { return size / 2; }
    int count() const { return size * size; }
    // The weight of the cell dx, dy from the centre (each -radius..radius).
    double weight(int dx, int dy) const { return weights[std::size_t((dy + radius()) * size + dx + radius())]; }
    std::int64_t millionths(int dx, int dy) const { return millionthsOf(weight(dx, dy)); }
    double sum() const;
    std::int64_t sumInMillionths() const;
    // The divisor a grid divides by when none is given: the sum of its
    // weights, or 1 where they add up to 0 (an edge grid).
    double defaultDivisor() const;
    std::int64_t defaultDivisorInMillionths() const;
};

// A grid's weights in millionths, worked out once for a whole draw, not
// again for every cell each pixel reads.
struct MillionthsGrid
{
    explicit MillionthsGrid(const LaboratoryGrid &grid);
    int size = 3;
    std::array<std::int64_t, 25> weights{};

    int radius() const { return size / 2; }
    // The weight of the cell dx, dy from the centre, as LaboratoryGrid::millionths.
    std::int64_t weight(int dx, int dy) const { return weights[std::size_t((dy + radius()) * size + dx + radius())]; }
};

// How two grids' sums become one: √(a² + b²) or |a| + |b|.
enum class Combine : std::uint8_t { Root, Sum };

// A threshold rule: up to three conditions, each a channel (or the grey,
// the rounded mean of the three, as black and white rounds it) "<" or ">"
// a value, joined by AND and OR, AND binding first.
struct ThresholdCondition
{
    enum class Channel : std::uint8_t { Red, Green, Blue, Grey };
    Channel channel = Channel::Red;
    bool greater = true; // ">"; otherwise "<"
    double value = 0;
};
struct ThresholdRule
{
    std::vector<ThresholdCondition> conditions; // 1..3
    // joinedByAnd[i] joins conditions i and i + 1: AND when true, OR when false.
    std::vector<bool> joinedByAnd;
};
inline constexpr int kMostThresholdConditions = 3;

// What the laboratory draws.
enum class LaboratoryOperation : std::uint8_t { Grid, Median, Threshold };

struct LaboratorySettings
{
    LaboratoryOperation operation = LaboratoryOperation::Grid;
    // Grid: one grid, or two combined.
    LaboratoryGrid grid;
    std::optional<LaboratoryGrid> secondGrid;
    Combine combine = Combine::Root;
    // Nothing: the first grid's default divisor. Never 0.
    std::optional<double> divisor;
    int offset = 0;
    bool absolute = false;
    // Median: 3 or 5.
    int medianSize = 3;
    // Threshold: the rule on the picture; with a grid, an optional rule on
    // the grid's result.
    std::optional<ThresholdRule> threshold;

    double divisorInUse() const { return divisor ? *divisor : grid.defaultDivisor(); }
    std::int64_t divisorInMillionths() const { return divisor ? millionthsOf(*divisor) : grid.defaultDivisorInMillionths(); }
    // How far from a pixel the operation reads: 0 for the threshold rule.
    int radius() const;
};

// The settings as the rule draws with them: both grids' weights and the
// divisor in millionths, worked out once for a draw. It refers to the
// settings, which must outlive it.
struct PreparedLaboratory
{
    explicit PreparedLaboratory(const LaboratorySettings &settings);
    PreparedLaboratory(LaboratorySettings &&) = delete;
    const LaboratorySettings &settings;
    MillionthsGrid grid;
    std::optional<MillionthsGrid> secondGrid;
    std::int64_t divisor; // settings.divisorInMillionths()
};

// A setting that cannot be used: why, and what was typed, for a window or
// the batch renderer to tell in the program's words (effects/laboratorywords.h).
struct LaboratoryRefusal
{
    enum class Reason : std::uint8_t {
        // A weight as typed (`typed`): not a number, beyond a million,
        // more than six places.
        WeightNotANumber,
        WeightTooLarge,
        WeightTooFine,
        // The same of a weight in a grid's list; from checkSettings, of a
        // weight that is no typed one (`value`, `typed` empty).
        GridWeightNotANumber,
        GridWeightTooLarge,
        GridWeightTooFine,
        GridWithoutWeights,
        GridPlaceEmpty,  // `count`: the place
        GridWeightCount, // `count`: how many weights there were
        DivisorNotANumber,
        DivisorTooLarge,
        DivisorTooFine,
        DivisorZero,
        DivisorNotTyped, // checkSettings: `value`
        OffsetNotWhole,
        OffsetOutOfRange,
        GridSizesDiffer,
        MedianSize,
        ThresholdMissing,
        ThresholdWithMedian,
        RuleEmpty,
        // A rule (`typed`, blanks around it left out) that cannot be read
        // at its condition `count`.
        RuleChannelExpected,
        RuleComparisonExpected,
        RuleNumberExpected,
        RuleSignDoubled, // `detail`: "&&" or "||"
        RuleJoinExpected,
        RuleTooManyConditions,
        RuleValueOutOfRange, // `detail`: the value as read
    };
    Reason reason;
    // The text as typed, in UTF-8, blanks around it left out.
    std::string typed;
    std::string detail;
    int count = 0;
    double value = 0;
};

// The weights of a list such as "1,2,1, 2,4,2, 1,2,1": a comma, a
// semicolon or a slash after each but the last, blanks around them or
// alone between two; a point before a fraction. 9 or 25 of them, a grid of
// 3 x 3 or 5 x 5; an empty place (",,", a comma first or last) is refused.
// Every text here is UTF-8, read as the boxes' Unicode text is: blanks
// around it are those of Unicode, blanks between weights those of ASCII.
std::variant<LaboratoryGrid, LaboratoryRefusal> parseGrid(std::string_view text);
// One weight as typed in a box (a point or a comma before a fraction), or
// why it is none: the reason a window and the batch renderer both tell.
std::variant<double, LaboratoryRefusal> readWeight(std::string_view text);
std::optional<double> parseWeight(std::string_view text);
// A threshold rule such as "R>120&G<80|B>200": R, G, B or GRI (GREY, GRAY)
// in any case, "<" or ">", a number from 0 to 255; "&" (VE, AND) and "|"
// (VEYA, OR) between conditions; blanks anywhere.
std::variant<ThresholdRule, LaboratoryRefusal> parseThresholdRule(std::string_view text);
// The rule written back as parseThresholdRule reads it.
std::string thresholdRuleText(const ThresholdRule &rule);
// A divisor as typed: a decimal as a weight is, other than 0.
std::variant<double, LaboratoryRefusal> parseDivisor(std::string_view text);
// An offset as typed: a whole number, -kLargestOffset..kLargestOffset.
inline constexpr int kLargestOffset = 100000;
std::variant<int, LaboratoryRefusal> parseOffset(std::string_view text);
// Whether the settings can be drawn: weights and a divisor as typed ones
// are, a divisor other than 0, grids of one size, a threshold rule with a
// grid or alone (never with the median).
std::optional<LaboratoryRefusal> checkSettings(const LaboratorySettings &settings);

// The presets that fill a grid, each with a line of what it does.
enum class GridPreset : std::uint8_t {
    Identity,
    Mean3,
    Mean5,
    Gaussian3,
    Gaussian5,
    Sharpen,
    Laplacian,
    SobelHorizontal,
    SobelVertical,
    Emboss,
};
struct GridPresetDescription
{
    GridPreset preset;
    const char *name;        // the program's own text, context "Laboratory"
    const char *line;        // what it does, in context "Laboratory"
    const char *word;        // its name in a file or on a command line
    const char *englishWord; // its English name on a command line
    LaboratoryGrid grid;
};
const std::vector<GridPresetDescription> &gridPresets();
const GridPresetDescription &describe(GridPreset preset);
// The preset a word names, by its Turkish or its English word, in any case.
std::optional<GridPreset> gridPresetNamed(std::string_view text);
// Whether a grid as typed holds words only and not one number: a preset's
// name misspelt rather than a list of weights.
bool namesNoWeight(std::string_view text);

// Whether the rule holds for the three channel values.
bool thresholdHolds(const ThresholdRule &rule, int r, int g, int b);
// The grey a rule reads: the mean of the three, rounded.
int thresholdGrey(int r, int g, int b);

// Whether the operation draws pixel (x, y): it lies in the picture and the
// grid centred on it reads within it.
bool laboratoryDraws(const LaboratorySettings &settings, const LaboratoryPicture &picture, int x, int y);
// The colour drawn at (x, y), by the rule; the pixel must be drawn.
PackedColour laboratoryColour(const LaboratorySettings &settings, const LaboratoryPicture &picture, int x, int y);
PackedColour laboratoryColour(const PreparedLaboratory &prepared, const LaboratoryPicture &picture, int x, int y);

// The rounded quotient of one channel from its grids' sums in millionths
// (the second's 0 without a second grid): the sum, absolute where asked,
// or the two combined, divided by the divisor and rounded to the nearest
// whole number, ties to the even one, all exactly.
std::int64_t gridQuotientRounded(const LaboratorySettings &settings, std::int64_t sum, std::int64_t secondSum);
std::int64_t gridQuotientRounded(const PreparedLaboratory &prepared, std::int64_t sum, std::int64_t secondSum);
// n / d so rounded (d not 0), and √(a² + b²) / d.
std::int64_t quotientRoundedHalfEven(std::int64_t n, std::int64_t d);
std::int64_t rootQuotientRoundedHalfEven(std::int64_t a, std::int64_t b, std::int64_t d);

// One channel of a grid at a pixel, step by step: the sum of each weight
// times its cell's value, the second grid's sum and the two combined, the
// division, the rounding, the offset, the clamp. The sums are exact in
// millionths; the other steps are shown as the nearest double, the
// rounding being the exact one.
struct GridChannelWorking
{
    std::int64_t sumMillionths = 0, secondSumMillionths = 0;
    double sum = 0, secondSum = 0;
    double combined = 0; // the sum, absolute where asked, or the two combined
    double quotient = 0; // combined / divisor
    double rounded = 0;
    double withOffset = 0;
    int value = 0; // clamped to 0..255
};
GridChannelWorking gridChannelWorking(const LaboratorySettings &settings, const LaboratoryPicture &picture, int x, int y, int c);
GridChannelWorking gridChannelWorking(const PreparedLaboratory &prepared, const LaboratoryPicture &picture, int x, int y, int c);

// The laboratory by its rule: every pixel it draws, column after column,
// each from the top down, as the effects' loops go.
void laboratoryRule(const LaboratorySettings &settings, const LaboratoryPicture &picture, DrawTarget picture2);
// Its fast path (laboratory_fast.cpp): the same colours, the cells read
// straight from the picture's columns. False, having drawn nothing, when
// the target keeps each draw (slow motion), which the rule then draws.
bool laboratoryFast(const LaboratorySettings &settings, const LaboratoryPicture &picture, DrawTarget picture2);
// The laboratory's draw: the fast path where it can, else the rule.
void laboratoryStep(const LaboratorySettings &settings, const LaboratoryPicture &picture, DrawTarget picture2);

// Salt and pepper: from `seed`, each pixel of the picture, in the loops'
// order, turned white or black with a chance of `percent` in a hundred
// (half of them white, half black), the rest kept.
LaboratoryPicture withNoise(const LaboratoryPicture &picture, double percent, std::uint64_t seed);
// A seed for a class to share, from the clock.
std::uint64_t freshNoiseSeed();
// The seeds a window or the batch renderer takes: 0 .. 2^32 - 1, as the
// exercise sheets' are.
inline constexpr std::uint64_t kLargestNoiseSeed = 4294967295u;

// The generator the noise draws from: a 64-bit counter stepped by a fixed
// odd constant and mixed, so that one seed gives one sequence everywhere.
class NoiseGenerator
{
public:
    explicit NoiseGenerator(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // A fraction in [0, 1) from the next 53 bits.
    double nextFraction() { return double(next() >> 11) * 0x1p-53; }

private:
    std::uint64_t state_;
};

// A whole laboratory draw as a window or the batch renderer asks for it:
// the settings, and noise on the input when asked.
struct LaboratoryRun
{
    LaboratorySettings settings;
    std::optional<double> noisePercent; // 0..100
    std::uint64_t seed = 1;
};
// The picture the run reads: the workspace's captured area, noisy if asked.
LaboratoryPicture laboratoryInput(const LaboratoryRun &run, const ImageWorkspace &workspace);
// Draws the run on the picture in `workspace` into `picture2`.
void laboratoryRun(const LaboratoryRun &run, const ImageWorkspace &workspace, DrawTarget picture2);
