// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// What the lessons know of "Erozyon": its working at a pixel (from its
// passes kept once per run), its steps at the pace of a lesson, its loop,
// and its practice questions.
#include "effects/erosion.h"

#include "effects/lanes.h"
#include "effects/leadingnumber.h"
#include "effects/practice.h"
#include "effects/slowmotion.h"
#include "effects/working.h"
#include "surface/conversions.h"
#include "core/sourcetext.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

// What a depth with a fraction (or one the fast passes do not take) draws,
// kept draw by draw. The counters of the loops carry the fraction, and
// rounded they can land twice on one column or row (ties to even: at depth
// 1.5 the counters 3.5 and 4.5 both draw column 4) and never on another, so
// a pass can renew a cell more than once, and read it between: the grids
// after each pass do not tell what every draw read. Kept instead is the
// value each draw wrote, in the order the loops draw (x outside, y inside);
// what any cell held at any moment of the run follows from them.
struct ErosionDraws
{
    int passes = 0;
    // The counters of the two loops, as the loops count them, and the
    // column and row each one draws (its counter rounded).
    std::vector<double> across, down;
    std::vector<int> columnOf, rowOf;
    // The grids as the copy left them, cell (x, y) at x * kSize + y.
    std::vector<std::array<std::uint8_t, 3>> copied;
    // written[k - 1][i * down.size() + j]: what pass k drew at counters
    // (across[i], down[j]).
    std::vector<std::vector<std::array<std::uint8_t, 3>>> written;

    std::size_t drawAt(std::size_t i, std::size_t j) const { return i * down.size() + j; }

    // The counters (by number) that draw `index`: a run of them, since
    // rounding keeps the counters' order.
    static std::pair<std::size_t, std::size_t> drawing(const std::vector<int> &of, int index)
    {
        const auto [from, to] = std::equal_range(of.begin(), of.end(), index);
        return {std::size_t(from - of.begin()), std::size_t(to - of.begin())};
    }

    // Channel c of cell (x, y) as pass k finds it just before its draw at
    // counters (across[i], down[j]): what the last draw on the cell before
    // that one wrote, in this pass or an earlier one; the copy where no
    // draw reached it yet.
    int valueBefore(int k, std::size_t i, std::size_t j, int c, int x, int y) const
    {
        if (!ErosionGrids::inGrids(x, y))
            return 0;
        const auto [firstI, endI] = drawing(columnOf, x);
        const auto [firstJ, endJ] = drawing(rowOf, y);
        if (firstI == endI || firstJ == endJ)
            return copied[std::size_t(x) * ImageWorkspace::kSize + std::size_t(y)][c];
        const auto inPass = [&](int pass, std::size_t di, std::size_t dj) {
            return int(written[std::size_t(pass - 1)][drawAt(di, dj)][c]);
        };
        if (endI <= i) // every draw on the column came before
            return inPass(k, endI - 1, endJ - 1);
        if (i >= firstI) { // this column: rows drawn before j, else the column before
            if (firstJ < j)
                return inPass(k, i, std::min(endJ, j) - 1);
            if (i > firstI)
                return inPass(k, i - 1, endJ - 1);
        }
        // Not drawn yet in this pass: what the pass before left.
        if (k > 1)
            return inPass(k - 1, endI - 1, endJ - 1);
        return copied[std::size_t(x) * ImageWorkspace::kSize + std::size_t(y)][c];
    }
};

// The grids after each pass of erosion, pass 0 being the copy: from them the
// working of every pixel follows, since a pass works in place. When pass k
// reaches (x, y), the neighbours to the left and above have been worked out
// in this pass already, or lie in the margin, which no pass changes: either
// way they hold what pass k leaves there. Those to the right and below have
// not been reached yet and hold what pass k - 1 left.
// A depth the fast passes do not take keeps its draws instead.
struct ErosionHistory : RunKept
{
    int depth = 0;
    int lastX = 0, lastY = 0;
    // passes[k]: the three channels of every cell (x, y), x, y in 0..last.
    std::vector<std::vector<std::array<std::uint8_t, 3>>> passes;
    std::optional<ErosionDraws> draws;
    // Kept for these cells alone when there are any (a practice question's
    // pixel and its neighbours): passes[k] holds their values in this order.
    std::vector<core::Point> only;

    int value(int k, int c, int x, int y) const
    {
        if (!only.empty()) {
            const auto at = std::find(only.begin(), only.end(), core::Point(x, y));
            return at == only.end() ? 0 : passes[std::size_t(k)][std::size_t(at - only.begin())][c];
        }
        return passes[std::size_t(k)][std::size_t(x) * (lastY + 1) + y][c];
    }
};

namespace {

// Erosion runs kept this deep at most: each pass keeps a copy of the grids.
constexpr int kDeepestHistory = 32;

// Thrown between two passes to give a making up once it is let go.
struct LetGo
{};
void giveUpIfLetGo(const std::atomic<bool> &letGo)
{
    if (letGo.load(std::memory_order_relaxed))
        throw LetGo{};
}

// The grids of the last making, zeroed again, for the next one's copy: a
// fresh 4 MB block would be faulted in page by page on the window's thread.
std::mutex spareGuard;
std::optional<ErosionGrids> spare;

ErosionGrids spareGrids()
{
    const std::lock_guard lock(spareGuard);
    if (!spare)
        return ErosionGrids();
    ErosionGrids grids = std::move(*spare);
    spare.reset();
    return grids;
}

// Zeroed where the making runs, as fresh grids are.
void giveBack(ErosionGrids grids)
{
    for (int x = 0; x < ImageWorkspace::kSize; ++x)
        std::fill_n(grids.column(x), ImageWorkspace::kSize, ErosionGrids::Cells{});
    const std::lock_guard lock(spareGuard);
    spare = std::move(grids);
}

// What the passes are made from: the stored channels copied into grids, and
// the picture's extent; the workspace itself is not read again.
struct PicturesGrids
{
    ErosionGrids copied;
    float genislik, yukseklik;
};

// The passes by the rule's loops on the grids, every draw kept: for a depth
// n >= 1 that leaves an inner region. The same reads and writes as
// erosionRule, in its order, with nothing drawn; the mean of four channels
// rounded ties to even and the sliders' shift as erosion's fast path takes
// them (shown equal to the rule there).
std::unique_ptr<ErosionHistory> erosionDrawsKept(const RunSettings &settings, PicturesGrids &picture, double n,
                                                 const std::atomic<bool> &letGo)
{
    auto history = std::make_unique<ErosionHistory>();
    ErosionDraws &draws = history->draws.emplace();
    const double lastX = picture.genislik - n, lastY = picture.yukseklik - n;
    for (double x = n + 1; x <= lastX; x += 1)
        draws.across.push_back(x);
    for (double y = n + 1; y <= lastY; y += 1)
        draws.down.push_back(y);
    for (const double x : draws.across)
        draws.columnOf.push_back(toIndex(x));
    for (const double y : draws.down)
        draws.rowOf.push_back(toIndex(y));
    // Worked on in place: the copy is this making's own.
    ErosionGrids &grids = picture.copied;
    constexpr int kSize = ImageWorkspace::kSize;
    draws.copied.resize(std::size_t(kSize) * kSize);
    for (int x = 0; x < kSize; ++x) {
        const ErosionGrids::Cells *column = grids.column(x);
        for (int y = 0; y < kSize; ++y)
            for (int c = 0; c < 3; ++c)
                draws.copied[std::size_t(x) * kSize + std::size_t(y)][c] = std::uint8_t(column[y][c]);
    }
    const int shift[3] = {channelShift(settings, kRed), channelShift(settings, kGreen), channelShift(settings, kBlue)};
    static const ErosionGrids::Cells nothing{};
    const auto cells = [&](int x, int y) -> const ErosionGrids::Cells & {
        return ErosionGrids::inGrids(x, y) ? grids.column(x)[y] : nothing;
    };
    const std::size_t across = draws.across.size(), down = draws.down.size();
    std::vector<int> right(across), left(across), below(down), above(down);
    draws.passes = int(std::floor(n));
    draws.written.reserve(std::size_t(draws.passes));
    for (int pass = 1; pass <= draws.passes; ++pass) {
        giveUpIfLetGo(letGo);
        const double k = pass;
        for (std::size_t i = 0; i < across; ++i) {
            right[i] = toIndex(draws.across[i] + k);
            left[i] = toIndex(draws.across[i] - k);
        }
        for (std::size_t j = 0; j < down; ++j) {
            below[j] = toIndex(draws.down[j] + k);
            above[j] = toIndex(draws.down[j] - k);
        }
        std::vector<std::array<std::uint8_t, 3>> &written = draws.written.emplace_back(across * down);
        // Every read and write within the grids, as they are for any
        // picture: the three channels together, through plain pointers.
        const auto inGrids = [](const std::vector<int> &indices) {
            return std::all_of(indices.begin(), indices.end(), [](int at) { return ErosionGrids::inGrids(at, 0); });
        };
        if (inGrids(right) && inGrids(left) && inGrids(below) && inGrids(above) && inGrids(draws.columnOf) && inGrids(draws.rowOf)) {
            const Lanes shifts = lanesOf(shift[0], shift[1], shift[2], 0);
            for (std::size_t i = 0; i < across; ++i) {
                ErosionGrids::Cells *here = grids.column(draws.columnOf[i]);
                const ErosionGrids::Cells *r = grids.column(right[i]), *l = grids.column(left[i]);
                std::array<std::uint8_t, 3> *drawn = &written[i * down];
                for (std::size_t j = 0; j < down; ++j) {
                    const int y = draws.rowOf[j];
                    const Lanes sum = loadLanes(r[y].data()) + loadLanes(l[y].data()) + loadLanes(here[below[j]].data())
                                      + loadLanes(here[above[j]].data());
                    const Lanes quarter = (sum + splat(1) + ((sum >> 2) & splat(1))) >> 2;
                    const Lanes value = maxLanes(minLanes(quarter + shifts, splat(255)), splat(0));
                    storeLanes(here[y].data(), value);
                    drawn[j] = {std::uint8_t(value[0]), std::uint8_t(value[1]), std::uint8_t(value[2])};
                }
            }
            continue;
        }
        for (std::size_t i = 0; i < across; ++i) {
            const int x = draws.columnOf[i];
            for (std::size_t j = 0; j < down; ++j) {
                const int y = draws.rowOf[j];
                const ErosionGrids::Cells &r = cells(right[i], y), &l = cells(left[i], y), &b = cells(x, below[j]), &a = cells(x, above[j]);
                std::array<std::uint8_t, 3> &drawn = written[i * down + j];
                for (int c = 0; c < 3; ++c) {
                    const int sum = r[c] + l[c] + b[c] + a[c];
                    const int quarter = (sum + 1 + ((sum >> 2) & 1)) >> 2;
                    drawn[c] = std::uint8_t(clampedChannel(quarter + shift[c]));
                }
                if (ErosionGrids::inGrids(x, y))
                    for (int c = 0; c < 3; ++c)
                        grids.column(x)[y][c] = drawn[c];
            }
        }
    }
    return history;
}

// The passes by erosion's fast path, each one's grids kept, for a whole
// depth up to kDeepestHistory; any other depth that leaves an inner region
// keeps its draws. Nothing when there is nothing to draw.
bool leavesInnerRegion(float genislik, float yukseklik, double n)
{
    return n >= 1 && n + 1 <= genislik - n && n + 1 <= yukseklik - n;
}

std::unique_ptr<ErosionHistory> erosionHistory(const RunSettings &settings, PicturesGrids &picture, double n,
                                               const std::atomic<bool> &letGo)
{
    if (!leavesInnerRegion(picture.genislik, picture.yukseklik, n))
        return nullptr;
    if (n != std::floor(n) || n > kDeepestHistory)
        return erosionDrawsKept(settings, picture, n, letGo);
    auto history = std::make_unique<ErosionHistory>();
    history->depth = int(n);
    history->lastX = int(picture.genislik);
    history->lastY = int(picture.yukseklik);
    if (float(history->lastX) != picture.genislik || float(history->lastY) != picture.yukseklik)
        return erosionDrawsKept(settings, picture, n, letGo);
    // The passes work in place on the copy, which nothing else reads.
    ErosionGrids &grids = picture.copied;
    const auto keep = [&](int) {
        giveUpIfLetGo(letGo);
        std::vector<std::array<std::uint8_t, 3>> cells(std::size_t(history->lastX + 1) * (history->lastY + 1));
        for (int x = 0; x <= history->lastX; ++x) {
            // Within the grids: every extent the fast passes take lies in them.
            const ErosionGrids::Cells *column = grids.column(x);
            std::array<std::uint8_t, 3> *kept = &cells[std::size_t(x) * (history->lastY + 1)];
            for (int y = 0; y <= history->lastY; ++y)
                for (int c = 0; c < 3; ++c)
                    kept[y][c] = std::uint8_t(column[y][c]);
        }
        history->passes.push_back(std::move(cells));
    };
    keep(0);
    // Declined before any pass: the copy is as it was taken.
    if (!erosionGridPassesFast(settings, picture.genislik, picture.yukseklik, grids, n, keep))
        return erosionDrawsKept(settings, picture, n, letGo);
    return history;
}

// What every draw on pixel (x, y) made, pass by pass, in the order of the
// loops, from the kept draws: the draws whose counters land on the pixel
// once rounded to single precision, as the rule tells its watch.
void erodedFromDraws(const RunSettings &settings, const ErosionDraws &draws, int x, int y,
                     const std::function<void(double k, const ErodedPixel &)> &seen)
{
    std::vector<std::size_t> atX, atY;
    for (std::size_t i = 0; i < draws.across.size(); ++i)
        if (toIndex(float(draws.across[i])) == x)
            atX.push_back(i);
    for (std::size_t j = 0; j < draws.down.size(); ++j)
        if (toIndex(float(draws.down[j])) == y)
            atY.push_back(j);
    for (int pass = 1; pass <= draws.passes; ++pass) {
        const double k = pass;
        for (const std::size_t i : atX)
            for (const std::size_t j : atY) {
                const int column = draws.columnOf[i], row = draws.rowOf[j];
                int neighbours[3][4];
                for (int c = 0; c < 3; ++c) {
                    neighbours[c][0] = draws.valueBefore(pass, i, j, c, toIndex(draws.across[i] + k), row);
                    neighbours[c][1] = draws.valueBefore(pass, i, j, c, toIndex(draws.across[i] - k), row);
                    neighbours[c][2] = draws.valueBefore(pass, i, j, c, column, toIndex(draws.down[j] + k));
                    neighbours[c][3] = draws.valueBefore(pass, i, j, c, column, toIndex(draws.down[j] - k));
                }
                seen(k, erodedFrom(settings, neighbours));
            }
    }
}

// What pass k made of (x, y), from the kept grids.
ErodedPixel erodedFromHistory(const RunSettings &settings, const ErosionHistory &history, int k, int x, int y)
{
    int neighbours[3][4];
    for (int c = 0; c < 3; ++c) {
        neighbours[c][0] = history.value(k - 1, c, x + k, y);
        neighbours[c][1] = history.value(k, c, x - k, y);
        neighbours[c][2] = history.value(k - 1, c, x, y + k);
        neighbours[c][3] = history.value(k, c, x, y - k);
    }
    return erodedFrom(settings, neighbours);
}

// The counters along one axis, from `first` up to `last` a step of 1, that
// land on index `at` once rounded as the draws round them.
std::vector<double> countersLandingOn(double first, double last, int at)
{
    std::vector<double> landing;
    // Only the counters within one of `at` can round to it.
    const double from = std::max(first, first + std::ceil(at - 1 - first));
    for (double counter = from; counter <= last && counter <= at + 1; counter += 1)
        if (toIndex(float(counter)) == at)
            landing.push_back(counter);
    return landing;
}

} // namespace

std::vector<core::Point> erosionReads(const step::ErosionPass &pass)
{
    // A whole counter is the pixel itself; one with a fraction reads the
    // cells its sums round to, which need not lie k from the pixel.
    const bool counted = pass.drawsInPass > 1 || pass.atX != std::floor(pass.atX) || pass.atY != std::floor(pass.atY);
    const double x = counted ? pass.atX : pass.pixel.x(), y = counted ? pass.atY : pass.pixel.y(), k = pass.k;
    return {core::Point(toIndex(x + k), toIndex(y)), core::Point(toIndex(x - k), toIndex(y)), core::Point(toIndex(x), toIndex(y + k)),
            core::Point(toIndex(x), toIndex(y - k))};
}

namespace {

// "Erozyon": every pass at the pixel, as the passes worked it out in place;
// with `limit` only the first `limit` draws on it, where a slow run stands.
PixelWorking erosionWorking(PixelWorking working, const RunSettings &settings, const ImageWorkspace &workspace, std::string_view depthText,
                            const ErosionHistory *history, int x, int y, int limit)
{
    const double n = leadingNumber(depthText);
    const double firstX = n + 1, lastX = workspace.genislik - n, firstY = n + 1, lastY = workspace.yukseklik - n;
    if (!(n >= 1)) {
        say(working, step::ErosionTooShallow{n});
        return working;
    }
    if (firstX > lastX || firstY > lastY) {
        say(working, step::ErosionNoInnerRegion{n});
        return working;
    }
    say(working, step::ErosionRegion{n, firstX, lastX, firstY, lastY});

    struct Seen
    {
        double k;
        ErodedPixel pixel;
    };
    std::vector<Seen> seen;
    if (history && history->draws) {
        // Each draw at (x, y) from the draws kept.
        erodedFromDraws(settings, *history->draws, x, y, [&](double k, const ErodedPixel &pixel) { seen.push_back({k, pixel}); });
    } else if (history) {
        // Each pass at (x, y) from the grids the passes left.
        if (x >= firstX && x <= lastX && y >= firstY && y <= lastY)
            for (int k = 1; k <= history->depth; ++k)
                seen.push_back({double(k), erodedFromHistory(settings, *history, k, x, y)});
    } else {
        // The passes themselves, by the rule, told what they make at (x, y).
        ErosionGrids grids;
        copyIntoGrids(workspace, grids);
        PictureSurface nowhere(0, 0, {false, false, PictureSurface::Border::None});
        const ErosionWatch watch{x, y, [&](double k, const ErodedPixel &pixel) { seen.push_back({k, pixel}); }};
        erosionRule(settings, workspace, grids, n, nowhere, &watch);
    }
    if (seen.empty()) {
        // Within the bounds a depth that is not whole may still leave the
        // pixel out: no counter lands on it once rounded.
        const bool within = x >= firstX - 0.5 && x <= lastX + 0.5 && y >= firstY - 0.5 && y <= lastY + 0.5;
        say(working, step::ErosionOutside{core::Point(x, y), within});
        return working;
    }
    if (limit >= 0 && std::size_t(limit) < seen.size())
        seen.resize(std::size_t(limit));

    working.source = core::Point(x, y);
    working.reach = {working.source};
    const int deepest = int(std::floor(n));
    for (int k = 1; k <= deepest; ++k)
        for (const core::Point around : {core::Point(k, 0), core::Point(-k, 0), core::Point(0, k), core::Point(0, -k)})
            working.reach.push_back(working.source + around);
    say(working, step::ErosionInPlace{});
    // The counters that land on the pixel, in the order the loops draw: x
    // outside, y inside.
    const std::vector<double> acrossAt = countersLandingOn(firstX, lastX, x), downAt = countersLandingOn(firstY, lastY, y);
    const int drawsInPass = std::max<int>(1, int(acrossAt.size() * downAt.size()));
    for (std::size_t i = 0; i < seen.size() && working.withWords; ++i) {
        const Seen &seenPass = seen[i];
        const int k = int(seenPass.k);
        const core::Point at(x, y);
        const int draw = int(i) % drawsInPass;
        step::ErosionPass numbers{k, at, x - k >= firstX, y - k >= firstY};
        if (!acrossAt.empty() && !downAt.empty()) {
            numbers.atX = acrossAt[std::size_t(draw) / downAt.size()];
            numbers.atY = downAt[std::size_t(draw) % downAt.size()];
        }
        numbers.draw = draw + 1;
        numbers.drawsInPass = drawsInPass;
        WorkingStep pass{numbers, erosionReads(numbers), {}};
        for (int c = 0; c < 3; ++c) {
            const ErodedPixel &pixel = seenPass.pixel;
            step::ErosionChannel channel{c, {}, pixel.sum[c], pixel.mean[c], channelShift(settings, kRed + c), pixel.value[c]};
            std::copy(pixel.neighbours[c], pixel.neighbours[c] + 4, channel.around);
            pass.parts.push_back({channel, {}, {}});
        }
        working.steps.push_back(std::move(pass));
    }
    const ErodedPixel &last = seen.back().pixel;
    say(working, step::ErosionLastPass{});
    drawnAs(working, packColour(last.value[0], last.value[1], last.value[2]));
    return working;
}

// Erosion's steps as erosionStep draws them on a copy of the processed
// photo, made a column of a pass at a time as they are shown: by the fast
// passes where erosionFast would take the run (a pass worked on the grids
// as it begins, its draws then the grids as it leaves them, each place
// being worked once a pass), by the rule otherwise. Every pass draws down
// the same columns at the same rows, each draw kept when its column and
// its row reach into the box, so the draws of the whole are told from
// those columns and rows.
class ErosionSteps : public StepSource
{
public:
    ErosionSteps(const RunSettings &settings, const ImageWorkspace &workspace, const PictureSurface &picture2, double n)
        : settings_(settings), workspace_(workspace), box_(picture2), n_(n), x_(n + 1)
    {
        copyIntoGrids(workspace, grids_);
        // As erosionStep: with the inner region empty no pass draws anything.
        if (n + 1 > workspace.genislik - n || n + 1 > workspace.yukseklik - n)
            return;
        fast_ = erosionFastTakes(workspace, n, box_);
        for (double k = 1; k <= n; k += 1)
            ++passCount_;
        const int width = box_.DrawWidth();
        for (double x = n + 1; x <= workspace.genislik - n; x += 1)
            if (const int at = PictureSurface::indexOf(float(x)); DrawTarget::reaches(at, width, box_.ScaleWidth()))
                columns_.push_back(at);
        for (double y = n + 1; y <= workspace.yukseklik - n; y += 1)
            if (const int at = PictureSurface::indexOf(float(y)); DrawTarget::reaches(at, width, box_.ScaleHeight()))
                rows_.push_back(at);
    }

    std::vector<RecordedStep> next() override
    {
        std::vector<RecordedStep> steps;
        // A column may have no draw the box keeps: the next one is taken then.
        while (steps.empty() && !finished() && k_ <= n_) {
            if (fast_) {
                if (x_ == n_ + 1)
                    erosionGridPassFast(settings_, workspace_, grids_, n_, int(k_));
                const int x = PictureSurface::indexOf(float(x_));
                const ErosionGrids::Cells *cells = grids_.column(x);
                for (const int y : rows_)
                    if (const std::optional<RecordedStep> step = DrawTarget::keptDraw(box_, 0, x, y,
                                                                                      packColour(cells[y][0], cells[y][1], cells[y][2])))
                        steps.push_back(*step);
            } else {
                StepRecord record = unlimitedRecord();
                erosionRuleColumn(settings_, workspace_, grids_, n_, k_, x_, DrawTarget(box_, record, 0));
                steps = std::move(record.steps);
            }
            x_ += 1;
            if (x_ > workspace_.genislik - n_) {
                x_ = n_ + 1;
                k_ += 1;
            }
        }
        handedOut_ += steps.size();
        return steps;
    }
    bool finished() const override { return handedOut_ == draws(); }
    std::size_t draws() const override { return columns_.size() * rows_.size() * std::size_t(passCount_); }
    // Within a pass the columns only go on; each pass after the first starts
    // one where it comes back to an earlier column.
    int passes() const override
    {
        if (draws() == 0)
            return 0;
        return columns_.front() < columns_.back() ? passCount_ : 1;
    }
    int drawsAt(int box, core::Point pixel) const override
    {
        if (box != 0)
            return 0;
        const int width = box_.DrawWidth();
        return dotsOver(columns_, width, pixel.x()) * dotsOver(rows_, width, pixel.y()) * passCount_;
    }

private:
    const RunSettings settings_;
    const ImageWorkspace &workspace_;
    PictureSurface box_;
    ErosionGrids grids_;
    const double n_;
    bool fast_ = false;
    int passCount_ = 0;
    // The columns and rows of a pass's draws that the box keeps, in their order.
    std::vector<int> columns_, rows_;
    // The pass and the column the next part is, and the draws handed out.
    double k_ = 1, x_;
    std::size_t handedOut_ = 0;
};

} // namespace

EffectMaking erosionPrepared(const RunInputs &inputs, const RunSettings &settings, const ImageWorkspace &workspace)
{
    const double n = leadingNumber(inputs.erosionText);
    if (!leavesInnerRegion(workspace.genislik, workspace.yukseklik, n))
        return nullptr;
    // The copy is taken now; the passes, the longer part, wherever the making runs.
    auto picture = std::make_shared<PicturesGrids>(PicturesGrids{spareGrids(), workspace.genislik, workspace.yukseklik});
    copyIntoGrids(workspace, picture->copied);
    return [settings, picture, n](const std::atomic<bool> &letGo) -> std::unique_ptr<RunKept> {
        std::unique_ptr<RunKept> made;
        try {
            made = erosionHistory(settings, *picture, n, letGo);
        } catch (const LetGo &) {}
        giveBack(std::move(picture->copied));
        return made;
    };
}

PixelWorking erosionWorkingAt(const WorkingAt &at)
{
    return erosionWorking(at.blank(), at.settings, at.workspace, at.inputs.erosionText, static_cast<const ErosionHistory *>(at.kept), at.x,
                          at.y, at.stop ? at.stop->done : -1);
}

std::unique_ptr<StepSource> erosionSlowSteps(const SlowRun &run)
{
    return std::make_unique<ErosionSteps>(run.settings, run.workspace, run.picture2, leadingNumber(run.inputs.erosionText));
}

LoopListing erosionListing()
{
    LoopListing listing;
    listing.lines = {GORUNTU_TEXT("PixelWorking", "For k = 1 To derinlik"),
                     GORUNTU_TEXT("PixelWorking", "  For x = derinlik + 1 To genislik − derinlik"),
                     GORUNTU_TEXT("PixelWorking", "    For y = derinlik + 1 To yukseklik − derinlik"),
                     GORUNTU_TEXT("PixelWorking", "      her kanal: (sağ + sol + alt + üst, k uzakta) × 0,25 + sürgüler"),
                     GORUNTU_TEXT("PixelWorking", "      PSet (x, y) ve ızgarada yerine yaz")};
    listing.drawLine = 4;
    return listing;
}

PracticeLevel erosionLevel(const RunInputs &inputs)
{
    return leadingNumber(inputs.erosionText) >= 2 ? PracticeLevel::ErosionDeep : PracticeLevel::ErosionOnePass;
}

// Depth 1 for one pass, 2 or 3 for the deep level, and small sliders.
void erosionDrawnSettings(RunInputs &inputs, PracticeLevel level, PracticeRandom &random)
{
    inputs.erosionText = std::to_string(level == PracticeLevel::ErosionDeep ? random.between(2, 3) : 1);
    drawSliders(inputs, random, 2);
}

// Each new try a shallower depth, never below the level's.
void erosionSmallerSettings(RunInputs &inputs, PracticeLevel level, int attempt)
{
    inputs.erosionText = std::to_string(
        std::max(level == PracticeLevel::ErosionDeep ? 2 : 1, int(leadingNumber(inputs.erosionText)) - attempt));
}

namespace {

// The grid of a question about erosion at a depth with a fraction, from
// the pixel's working: the cells its last draw read with the values read,
// the pixel with its value before the last pass.
bool fractionalErosionGrid(PracticeQuestion &question, const ImageWorkspace &workspace)
{
    const core::Point p = question.pixel;
    const PixelWorking working = pixelWorking(question.inputs, workspace, p.x(), p.y());
    std::vector<const WorkingStep *> passes;
    for (const WorkingStep &s : working.steps)
        if (std::holds_alternative<step::ErosionPass>(s.numbers))
            passes.push_back(&s);
    if (passes.empty() || passes.back()->reads.size() != 4 || passes.back()->parts.size() != 3)
        return false;
    const WorkingStep &last = *passes.back();
    const int k = std::get<step::ErosionPass>(last.numbers).k;
    const auto valuesOf = [](const WorkingStep &pass) {
        std::array<int, 3> v{};
        for (const WorkingStep &part : pass.parts)
            if (const auto *c = std::get_if<step::ErosionChannel>(&part.numbers))
                v[std::size_t(c->channel)] = c->value;
        return v;
    };
    PracticeCell own;
    own.at = p;
    own.own = true;
    own.value = {workspace.kanal(p.x(), p.y(), kRed), workspace.kanal(p.x(), p.y(), kGreen), workspace.kanal(p.x(), p.y(), kBlue)};
    for (const WorkingStep *pass : passes)
        if (std::get<step::ErosionPass>(pass->numbers).k < k)
            own.value = valuesOf(*pass);
    question.grid.push_back(own);
    question.pass = k;
    for (int m = 0; m < 4; ++m) {
        const core::Point cellAt = last.reads[std::size_t(m)];
        if (cellAt.x() < 0 || cellAt.y() < 0 || cellAt.x() > question.genislik || cellAt.y() > question.yukseklik)
            return false;
        std::array<int, 3> value{};
        for (int c = 0; c < 3; ++c)
            value[std::size_t(c)] = std::get<step::ErosionChannel>(last.parts[std::size_t(c)].numbers).around[m];
        // A cell read twice, or the pixel itself, is one cell of the grid.
        auto cell = std::find_if(question.grid.begin(), question.grid.end(), [&](const PracticeCell &c) { return c.at == cellAt; });
        if (cell == question.grid.end()) {
            question.grid.push_back({});
            cell = question.grid.end() - 1;
            cell->at = cellAt;
            cell->value = value;
        } else if (cell->value != value) {
            cell->renewed = value;
        }
        cell->read = true;
    }
    question.radius = 0;
    for (const PracticeCell &cell : question.grid)
        question.radius = std::max({question.radius, std::abs(cell.at.x() - p.x()), std::abs(cell.at.y() - p.y())});
    return true;
}

} // namespace

void erosionGridFromPasses(PracticeQuestion &question, const RunSettings &settings, int n,
                           const std::function<std::array<int, 3>(core::Point)> &before,
                           const std::function<std::array<int, 3>(core::Point)> &after);

// Erosion's question is about its last pass: the grid shows the cells as
// that pass finds them, the left and upper neighbours with the values the
// pass has already put there. Taken from the passes themselves, the grids
// kept after the pass before the last and after the last.
bool erosionPracticeGrid(PracticeQuestion &question, const ImageWorkspace &workspace)
{
    const RunSettings settings = runSettings(question.inputs);
    const int n = int(leadingNumber(question.inputs.erosionText));
    const int lastX = question.genislik, lastY = question.yukseklik;
    const core::Point q = question.pixel;
    // A depth with a fraction: the counters that land on the pixel read
    // other cells than those k from it, and the passes before the last run
    // on counters too. The grid shows the cells the last draw read, each
    // with the value it read there; the pixel with what the pass before
    // left it (or the value imported, before the first).
    if (leadingNumber(question.inputs.erosionText) != double(n))
        return fractionalErosionGrid(question, workspace);

    // Only the cells a question shows or a slip reads are kept from the
    // passes: the pixel, and its neighbours one nearer, at and one farther than k.
    std::vector<core::Point> needed{q};
    for (const int d : {n - 1, n, n + 1})
        if (d >= 1)
            for (const core::Point step : {core::Point(d, 0), core::Point(-d, 0), core::Point(0, d), core::Point(0, -d)})
                needed.push_back(q + step);
    using Cells = std::vector<std::array<int, 3>>;
    Cells before(needed.size()), after(needed.size());
    ErosionGrids grids;
    copyIntoGrids(workspace, grids);
    const auto keep = [&](Cells &into) {
        for (std::size_t i = 0; i < needed.size(); ++i) {
            const core::Point c = needed[i];
            if (c.x() >= 0 && c.y() >= 0 && c.x() <= lastX && c.y() <= lastY)
                into[i] = {grids.cell(0, c.x(), c.y()), grids.cell(1, c.x(), c.y()), grids.cell(2, c.x(), c.y())};
        }
    };
    if (n == 1)
        keep(before);
    if (!erosionGridPassesFast(settings, workspace, grids, n, [&](int k) {
            if (k == n - 1)
                keep(before);
            if (k == n)
                keep(after);
        }))
        return false;
    const auto at = [&](const Cells &cells, core::Point c) {
        return cells[std::size_t(std::find(needed.begin(), needed.end(), c) - needed.begin())];
    };
    erosionGridFromPasses(
        question, settings, n, [&](core::Point c) { return at(before, c); }, [&](core::Point c) { return at(after, c); });
    return true;
}

void erosionGridFromPasses(PracticeQuestion &question, const RunSettings &settings, int n,
                           const std::function<std::array<int, 3>(core::Point)> &before,
                           const std::function<std::array<int, 3>(core::Point)> &after)
{
    const int lastX = question.genislik, lastY = question.yukseklik;
    const auto inner = [&](core::Point p) { return p.x() >= n + 1 && p.x() <= lastX - n && p.y() >= n + 1 && p.y() <= lastY - n; };
    question.pass = n;
    question.radius = n;
    const core::Point p = question.pixel;
    // Right, left, below, above: the rule's order.
    const core::Point around[4] = {p + core::Point(n, 0), p - core::Point(n, 0), p + core::Point(0, n), p - core::Point(0, n)};
    int old[3][4];
    PracticeCell own;
    own.at = p;
    own.own = true;
    own.value = before(p);
    question.grid.push_back(own);
    for (int m = 0; m < 4; ++m) {
        PracticeCell cell;
        cell.at = around[m];
        cell.read = true;
        cell.value = before(around[m]);
        const bool renewed = m % 2 == 1 && inner(around[m]);
        if (renewed)
            cell.renewed = after(around[m]);
        for (int c = 0; c < 3; ++c)
            old[c][m] = cell.value[std::size_t(c)];
        question.grid.push_back(cell);
    }
    const ErodedPixel fromOld = erodedFrom(settings, old);
    question.oldValuesAnswer = std::array<int, 3>{fromOld.value[0], fromOld.value[1], fromOld.value[2]};
    question.slips.push_back({PracticeSlip::OldValues, *question.oldValuesAnswer});
    // The neighbours read one pixel nearer or farther than k, as this pass
    // finds them: the left and upper one renewed where they are inner.
    for (const int d : {n - 1, n + 1}) {
        const core::Point at4[4] = {p + core::Point(d, 0), p - core::Point(d, 0), p + core::Point(0, d), p - core::Point(0, d)};
        if (d < 1 || at4[1].x() < 0 || at4[3].y() < 0 || at4[0].x() > lastX || at4[2].y() > lastY)
            continue;
        int read[3][4];
        for (int m = 0; m < 4; ++m) {
            const std::array<int, 3> value = m % 2 == 1 && inner(at4[m]) ? after(at4[m]) : before(at4[m]);
            for (int c = 0; c < 3; ++c)
                read[c][m] = value[std::size_t(c)];
        }
        const ErodedPixel fromThere = erodedFrom(settings, read);
        question.slips.push_back({PracticeSlip::NeighbourDistance, {fromThere.value[0], fromThere.value[1], fromThere.value[2]}, d});
    }
}

std::optional<ErosionPracticeDraw> erosionPracticeDraw(PracticeQuestion question, const ImageWorkspace &workspace, PracticeRandom &random,
                                                       bool &drew)
{
    drew = false;
    const double depth = leadingNumber(question.inputs.erosionText);
    if (!(depth >= 1) || depth != std::floor(depth) || depth > kDeepestHistory)
        return std::nullopt;
    const int n = int(depth);
    const RunSettings settings = runSettings(question.inputs);
    const int lastX = question.genislik, lastY = question.yukseklik;
    drew = true;
    // The pixels the run draws are the inner region's, in the loops' order:
    // the pixel is drawn first, then only its cells are kept from the passes.
    const int across = lastX - 2 * n, down = lastY - 2 * n;
    if (across < 1 || down < 1)
        return std::nullopt; // no inner region: no pixel drawn
    if (float(lastX) != workspace.genislik || float(lastY) != workspace.yukseklik) {
        drew = false;
        return std::nullopt;
    }
    const int pick = random.below(across * down);
    question.pixel = core::Point(n + 1 + pick / down, n + 1 + pick % down);
    question.form = describe(Effect::Erosion).practice.form;
    const core::Point p = question.pixel;

    auto history = std::make_unique<ErosionHistory>();
    history->depth = n;
    history->lastX = lastX;
    history->lastY = lastY;
    history->only.push_back(p);
    for (int d = 1; d <= n + 1; ++d)
        for (const core::Point step : {core::Point(d, 0), core::Point(-d, 0), core::Point(0, d), core::Point(0, -d)})
            if (const core::Point c = p + step; c.x() >= 0 && c.y() >= 0 && c.x() <= lastX && c.y() <= lastY)
                history->only.push_back(c);
    ErosionGrids grids;
    copyIntoGrids(workspace, grids);
    const auto keep = [&](int) {
        std::vector<std::array<std::uint8_t, 3>> cells(history->only.size());
        for (std::size_t i = 0; i < cells.size(); ++i)
            for (int c = 0; c < 3; ++c)
                cells[i][std::size_t(c)] = std::uint8_t(grids.cell(c, history->only[i].x(), history->only[i].y()));
        history->passes.push_back(std::move(cells));
    };
    keep(0);
    if (!erosionGridPassesFast(settings, workspace, grids, n, keep)) {
        // Passes the fast way does not take: the general way asks the question.
        drew = false;
        return std::nullopt;
    }
    for (int c = 0; c < 3; ++c)
        question.answer[std::size_t(c)] = history->value(n, c, p.x(), p.y());
    const std::optional<RunStop> noStop;
    const WorkingAt at{question.inputs, settings, workspace, p.x(), p.y(), noStop, history.get(), true};
    PixelWorking working = erosionWorkingAt(at);
    const auto passValue = [&](int k) {
        return [&, k](core::Point c) {
            if (c.x() < 0 || c.y() < 0 || c.x() > lastX || c.y() > lastY)
                return std::array<int, 3>{};
            return std::array<int, 3>{history->value(k, 0, c.x(), c.y()), history->value(k, 1, c.x(), c.y()),
                                      history->value(k, 2, c.x(), c.y())};
        };
    };
    erosionGridFromPasses(question, settings, n, passValue(n - 1), passValue(n));
    return ErosionPracticeDraw{std::move(question), std::move(working)};
}

bool erosionDrawQuestion(PracticeQuestion &question, PixelWorking &working, const ImageWorkspace &workspace, PracticeRandom &random,
                         bool &drawsNothing)
{
    bool drew = false;
    std::optional<ErosionPracticeDraw> made = erosionPracticeDraw(question, workspace, random, drew);
    drawsNothing = drew && !made;
    if (!made)
        return false;
    question = std::move(made->question);
    working = std::move(made->working);
    return true;
}
