// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/working.h"
#include "effects/pointeffects.h"
#include "core/sourcetext.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

// A step of the working, kept only when the steps are asked for: a check of
// every pixel wants the numbers alone.
void say(PixelWorking &working, step::Numbers numbers, std::vector<core::Point> reads)
{
    if (working.withWords)
        working.steps.push_back({std::move(numbers), std::move(reads), {}});
}

// The adjusted channels of workspace pixel (x, y), with a step for each.
AdjustedChannels adjustedWorking(const RunSettings &settings, const ImageWorkspace &workspace, int x, int y, PixelWorking &working)
{
    const core::Point pixel(x, y);
    say(working, step::StoredChannels{pixel, {workspace.kanal(x, y, kRed), workspace.kanal(x, y, kGreen), workspace.kanal(x, y, kBlue)}},
        {pixel});
    for (int c = 0; c < 3; ++c) {
        const int shift = channelShift(settings, kRed + c);
        say(working, step::AdjustedChannel{c, workspace.kanal(x, y, kRed + c), settings.brightness, shift - settings.brightness});
    }
    return adjustedChannels(settings, workspace, x, y);
}

// Why the pixel loop leaves (x, y) alone; `refreshed` for the steps that
// refresh the box before drawing.
step::NotVisited notVisited(const ImageWorkspace &workspace, int x, int y, bool refreshed)
{
    return {core::Point(x, y), workspace.genislik, workspace.yukseklik, refreshed};
}

void drawnAs(PixelWorking &working, PackedColour colour)
{
    working.drawn = true;
    working.colour = colour;
    say(working, step::Drawn{colour});
}

RunWorking::RunWorking(const RunInputs &inputs, const ImageWorkspace &workspace, std::optional<core::Size> box)
    : inputs_(inputs), workspace_(workspace), box_(box)
{}

namespace {

// Makings let go of while still running: each gives up within a pass, and
// is waited for here, not by the window that let it go. Those done are
// cleared at each new one; the rest at exit.
void keepUntilGivenUp(std::future<std::unique_ptr<RunKept>> making)
{
    static std::mutex guard;
    static std::vector<std::future<std::unique_ptr<RunKept>>> givingUp;
    const std::lock_guard lock(guard);
    std::erase_if(givingUp, [](const auto &f) { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    givingUp.push_back(std::move(making));
}

} // namespace

RunWorking::~RunWorking()
{
    if (making_.valid()) {
        *letGo_ = true;
        keepUntilGivenUp(std::move(making_));
    }
}

void RunWorking::prepare() const
{
    if (making_.valid()) {
        kept_ = making_.get();
        return;
    }
    const EffectPreparation preparation = describe(inputs_.effect).prepare;
    if (preparation && !prepared_) {
        prepared_ = true;
        const std::atomic<bool> never{false};
        if (const EffectMaking making = preparation(inputs_, runSettings(inputs_), workspace_))
            kept_ = making(never);
    }
}

void RunWorking::prepareInBackground() const
{
    const EffectPreparation preparation = describe(inputs_.effect).prepare;
    if (!preparation || prepared_)
        return;
    prepared_ = true;
    EffectMaking making = preparation(inputs_, runSettings(inputs_), workspace_);
    if (!making)
        return;
    letGo_ = std::make_shared<std::atomic<bool>>(false);
    try {
        making_ = std::async(std::launch::async, [making, letGo = letGo_] { return making(*letGo); });
    } catch (const std::system_error &) {
        // No thread to be had: made here, now.
        kept_ = making(*letGo_);
    }
}

bool RunWorking::prepared() const
{
    if (making_.valid())
        return making_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    return prepared_ || !describe(inputs_.effect).prepare;
}

PixelWorking RunWorking::at(int x, int y, Words words) const
{
    PixelWorking working = atInAll(x, y, words, std::nullopt);
    // A draw past the box's edge is lost: the box keeps nothing of it.
    if (working.drawn && box_ && (x < 0 || y < 0 || x >= box_->width() || y >= box_->height())) {
        working.drawn = false;
        if (working.withWords && !working.steps.empty() && std::holds_alternative<step::Drawn>(working.steps.back().numbers))
            working.steps.back() = {step::OutsideTheBox{core::Point(x, y), box_->width(), box_->height()}, {}, {}};
    }
    return working;
}

PixelWorking RunWorking::at(int x, int y, const RunStop &stop, Words words) const
{
    PixelWorking working;
    working.withWords = words == Words::Written;
    if (stop.all > 0 && stop.done == 0) {
        say(working, step::NotReachedYet{core::Point(x, y), stop.stopped, stop.refreshed});
    } else if (stop.done < stop.all) {
        // Drawn on, but not yet for the last time: the draws so far.
        working = atInAll(x, y, words, stop);
    } else {
        working = at(x, y, words);
    }
    say(working, step::RunHalted{stop.stopped, stop.done, stop.all});
    return working;
}

PixelWorking RunWorking::atInAll(int x, int y, Words words, const std::optional<RunStop> &stop) const
{
    const RunSettings settings = runSettings(inputs_);
    prepare();
    const WorkingAt at{inputs_, settings, workspace_, x, y, stop, kept_.get(), words == Words::Written};
    return describe(inputs_.effect).working(at);
}

PixelWorking WorkingAt::blank() const
{
    PixelWorking working;
    working.withWords = withWords;
    return working;
}

PixelWorking pixelWorking(const RunInputs &inputs, const ImageWorkspace &workspace, int x, int y)
{
    return RunWorking(inputs, workspace).at(x, y);
}

// The loops are the program's, written short; the names are its own
// (`genislik`, `kanal`, `renk`), the rest in Turkish. Each effect writes its
// own (its table entry's listing).
LoopListing loopListing(Effect effect)
{
    return describe(effect).listing();
}

const char *adjustedListingLine()
{
    return GORUNTU_TEXT("PixelWorking", "    r, g, b = kanal(x, y) + parlaklık + filtre, 0…255");
}

LoopListing pointRuleListing(const PointRule &rule, std::initializer_list<const char *> body)
{
    LoopListing listing;
    if (rule.refreshFirst) {
        listing.lines.push_back("Picture2.Refresh");
        listing.refreshLine = 0;
    }
    listing.lines.push_back("For x = 1 To genislik");
    listing.lines.push_back("  For y = 1 To yukseklik");
    listing.lines.insert(listing.lines.end(), body);
    listing.drawLine = int(listing.lines.size()) - 1;
    return listing;
}

LoopListing importListing()
{
    LoopListing listing;
    listing.lines = {"For x = 1 To genislik: For y = 1 To yukseklik", "  renk(x, y) = Picture1.Point(x, y)",
                     "For x = 1 To genislik: For y = 1 To yukseklik",
                     GORUNTU_TEXT("PixelWorking", "  kanal(x, y) = ikidenon(ondaniki(renk) sekizer rakam)")};
    listing.captureLine = 1;
    listing.splitLine = 3;
    return listing;
}
