// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "core/geometry.h"
#include "effects/effects.h"
#include "effects/workingsteps.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <array>
#include <memory>
#include <optional>
#include <vector>

// How a run reached one pixel: the rule of the effect with the pixel's own
// numbers, step by step, ending at exactly the colour the run draws there.
// The numbers come from the functions the effects draw with; wordsOf puts
// them into words, for the teaching lens of the main window.
struct PixelWorking
{
    // Whether the run draws the pixel; an undrawn one keeps what its box
    // showed before, and `steps` says why it is not drawn.
    bool drawn = false;
    // The colour drawn, on the processed photo; for "Siyah / Beyaz" on the
    // black and white window's mean box.
    PackedColour colour = 0;
    // "Siyah / Beyaz": the colours of all five boxes, in the window's order.
    std::array<PackedColour, 5> blackWhite{};
    // The workspace pixel whose numbers make the colour (for upside down and
    // mirror another pixel than this one; for frosted glass the dot centre).
    core::Point source{-1, -1};
    // Every workspace cell the colour is worked out from: the effect's reach.
    std::vector<core::Point> reach;
    // The worked calculation, step by step; left empty when the working was
    // asked for without its steps.
    std::vector<WorkingStep> steps;
    bool withWords = true;
};

// Where a slow run stands at a pixel while it is paused or after it was
// stopped: `done` of the `all` draws that reach the pixel have been drawn,
// the last of them centred on `lastDraw` (a frosted glass dot's centre).
struct RunStop
{
    bool stopped = false;
    int done = 0, all = 0;
    core::Point lastDraw{-1, -1};
    // The box was refreshed before the stop (colour range, frosted glass).
    bool refreshed = false;
};

// What a run makes once for the workings of all its pixels (erosion's
// passes), each effect its own kind.
struct RunKept
{
    virtual ~RunKept() = default;
};

// Where the working of one pixel of a run starts: the run and its settings,
// the pixel, where a slow run stands when it stopped or paused before its
// last draw there, and what the run made once.
struct WorkingAt
{
    const RunInputs &inputs;
    const RunSettings &settings;
    const ImageWorkspace &workspace;
    int x, y;
    const std::optional<RunStop> &stop;
    const RunKept *kept;
    bool withWords;

    // A working with nothing in it yet, its steps kept as asked.
    PixelWorking blank() const;
};

// The parts each effect's working is made of.
// A step of the working, kept only when the steps are asked for.
void say(PixelWorking &working, step::Numbers numbers, std::vector<core::Point> reads = {});
// The adjusted channels of workspace pixel (x, y), with a step for each.
AdjustedChannels adjustedWorking(const RunSettings &settings, const ImageWorkspace &workspace, int x, int y,
                                 PixelWorking &working);
// Why the pixel loop leaves (x, y) alone; `refreshed` for the steps that
// refresh the box before drawing.
step::NotVisited notVisited(const ImageWorkspace &workspace, int x, int y, bool refreshed = false);
// The colour the run draws, as the last step.
void drawnAs(PixelWorking &working, PackedColour colour);

// The workings of one run, pixel after pixel: what every pixel needs that
// the run made once (erosion's grids after each pass, or every draw of a
// depth with a fraction) is worked out at the first pixel that needs it and
// kept. The workspace must stay as it is while
// this lives; a new import or a new run needs a new one.
class RunWorking
{
public:
    // `box` is the size of the box the run draws into, when it can be
    // smaller than the picture (the black and white window's boxes).
    RunWorking(const RunInputs &inputs, const ImageWorkspace &workspace, std::optional<core::Size> box = std::nullopt);
    ~RunWorking();
    RunWorking(const RunWorking &) = delete;
    RunWorking &operator=(const RunWorking &) = delete;

    // The working of pixel (x, y) of the box the run draws into; without
    // words, the numbers alone (a check of every pixel wants no more).
    enum class Words { Written, Left };
    PixelWorking at(int x, int y, Words words = Words::Written) const;
    // The working of a slow run paused or stopped at `stop`: it ends at what
    // the box shows at that moment, and says where the run stands.
    PixelWorking at(int x, int y, const RunStop &stop, Words words = Words::Written) const;
    // Works out now what the first pixel would need (erosion's passes), so
    // that the first pixel asked for is as quick as the rest.
    void prepare() const;

    const RunInputs &inputs() const { return inputs_; }

private:
    // The working of the whole run, or of its draws up to `stop`.
    PixelWorking atInAll(int x, int y, Words words, const std::optional<RunStop> &stop) const;

    RunInputs inputs_;
    const ImageWorkspace &workspace_;
    std::optional<core::Size> box_;
    // What the effect's preparation made, made at the first pixel asked for.
    mutable std::unique_ptr<RunKept> kept_;
    mutable bool prepared_ = false;
};

// Every step of a working in words, each part after the step it belongs to.
QStringList wordsOf(const PixelWorking &working);

// The working of pixel (x, y) of the box a run with `inputs` draws into,
// for the picture in `workspace`.
PixelWorking pixelWorking(const RunInputs &inputs, const ImageWorkspace &workspace, int x, int y);

// An effect's loop as a few lines of pseudo-code, for slow motion to light
// the line it is at: the line that refreshes the box, the one that draws.
struct LoopListing
{
    QStringList lines;
    int refreshLine = -1, drawLine = -1;
    // An import's: the line of its capture and of its split.
    int captureLine = -1, splitLine = -1;
};
LoopListing loopListing(Effect effect);
LoopListing importListing();
// The loop of a point rule (pointeffects.h): the refresh where it has one,
// the loops over x and y from 1, then `body`, whose last line draws.
struct PointRule;
LoopListing pointRuleListing(const PointRule &rule, const QStringList &body);
// The listing's line that adjusts the three channels by the sliders.
QString adjustedListingLine();
// A listing's line in the user's language (context "PixelWorking").
QString listingLine(const char *text);

// What the lens draws over its grid for a working, one channel (0 red,
// 1 green, 2 blue) and, for erosion, one pass (1 on; 0 the last): the
// cells the rule reads with a short note each (a weight and a product, a
// value read), how each is read, and a line under the grid. Its numbers are
// the working's; the lens draws it and works nothing out.
struct MaskCell
{
    enum class Role : std::uint8_t { Read, Footprint, Source, Renewed };
    core::Point at;
    Role role = Role::Read;
    QString note;
};
struct LensMask
{
    std::vector<MaskCell> cells;
    // Under the grid: the sum, the mean, the test, in one line or two.
    QString caption;
    // Edge lines' strength, with its threshold: drawn as a bar.
    std::optional<int> strength;
    int threshold = 75;
    // Upside down and mirror: the pixel the colour comes from.
    std::optional<core::Point> arrowFrom;
    // Erosion: the passes there are, and the one shown.
    int passes = 0, pass = 0;
    // A depth with a fraction may draw the pixel more than once in a pass:
    // `passes` and `pass` count its draws then, not the run's passes.
    bool countsDraws = false;
};
LensMask lensMask(const PixelWorking &working, int channel, int pass = 0);

// The colour range's bounds as every text writes them, in the user's
// locale: "[100; 180,5]" with a decimal comma, "[100, 180.5]" with a point.
QString rangeBounds(double lower, double upper);
