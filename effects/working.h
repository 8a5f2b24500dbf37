// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "core/geometry.h"
#include "effects/effects.h"
#include "effects/workingsteps.h"

#include <atomic>
#include <cstdint>
#include <array>
#include <future>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

// How a run reached one pixel: the rule of the effect with the pixel's own
// numbers, step by step, ending at exactly the colour the run draws there.
// The numbers come from the functions the effects draw with; wordsOf
// (effects/workingwords.h) puts them into words, for the teaching lens of
// the main window.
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
AdjustedChannels adjustedWorking(const RunSettings &settings, const ImageWorkspace &workspace, int x, int y, PixelWorking &working);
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
    // The same on a thread of its own: what it needs is taken from the
    // workspace now, the rest is made meanwhile, and the first pixel asked
    // for waits only for what is still being made. Where no thread can be
    // started, the first pixel makes it as before.
    void prepareInBackground() const;
    // Whether what the first pixel needs is made (or nothing is to be made).
    bool prepared() const;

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
    // Being made on its own thread; let go on the way out, to give up
    // within one pass without the window waiting for it.
    mutable std::shared_ptr<std::atomic<bool>> letGo_;
    mutable std::future<std::unique_ptr<RunKept>> making_;
};

// The working of pixel (x, y) of the box a run with `inputs` draws into,
// for the picture in `workspace`.
PixelWorking pixelWorking(const RunInputs &inputs, const ImageWorkspace &workspace, int x, int y);

// An effect's loop as a few lines of pseudo-code, for slow motion to light
// the line it is at: the line that refreshes the box, the one that draws.
// The lines are the program's own, in UTF-8: the loops' code as the program
// writes it, the rest in Turkish, which effects/workingwords.h puts into the
// user's language in `context` (a line of code has no translation and
// stays as it is).
struct LoopListing
{
    std::vector<const char *> lines;
    const char *context = "PixelWorking";
    int refreshLine = -1, drawLine = -1;
    // An import's: the line of its capture and of its split.
    int captureLine = -1, splitLine = -1;
};
LoopListing loopListing(Effect effect);
LoopListing importListing();
// The loop of a point rule (pointeffects.h): the refresh where it has one,
// the loops over x and y from 1, then `body`, whose last line draws.
struct PointRule;
LoopListing pointRuleListing(const PointRule &rule, std::initializer_list<const char *> body);
// The listing's line that adjusts the three channels by the sliders.
const char *adjustedListingLine();
