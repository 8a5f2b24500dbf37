// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/working.h"

#include "effects/blackwhite.h"
#include "effects/colourrange.h"
#include "effects/edgelines.h"
#include "effects/erosion.h"
#include "effects/frostedglass.h"
#include "effects/lanes.h"
#include "effects/leadingnumber.h"
#include "effects/pointeffects.h"
#include "effects/rounding.h"
#include "surface/conversions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace {

// A step of the working, kept only when the steps are asked for: a check of
// every pixel wants the numbers alone.
void say(PixelWorking &working, step::Numbers numbers, std::vector<QPoint> reads = {})
{
    if (working.withWords)
        working.steps.push_back({std::move(numbers), std::move(reads), {}});
}

// The adjusted channels of workspace pixel (x, y), with a step for each.
AdjustedChannels adjustedWorking(const RunSettings &settings, const ImageWorkspace &workspace, int x, int y,
                                 PixelWorking &working)
{
    const QPoint pixel(x, y);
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
step::NotVisited notVisited(const ImageWorkspace &workspace, int x, int y, bool refreshed = false)
{
    return {QPoint(x, y), workspace.genislik, workspace.yukseklik, refreshed};
}

void drawnAs(PixelWorking &working, PackedColour colour)
{
    working.drawn = true;
    working.colour = colour;
    say(working, step::Drawn{colour});
}

// "Pozitif", "Alt üst", "Ayna görüntüsü": the adjusted colour of the source pixel.
PixelWorking pointWorking(PixelWorking working, Effect effect, const RunSettings &settings, const ImageWorkspace &workspace, int x, int y)
{
    const int lastX = int(workspace.genislik), lastY = int(workspace.yukseklik);
    const QPoint source = pointEffectSource(effect, workspace, QPoint(x, y));
    if (!workspace.captured(source.x(), source.y())) {
        if (effect == Effect::UpsideDown && x >= 1 && x <= lastX && y == lastY)
            say(working, step::FlipLeavesEdge{effect, y});
        else if (effect == Effect::Mirror && y >= 1 && y <= lastY && x == lastX)
            say(working, step::FlipLeavesEdge{effect, x});
        else
            say(working, notVisited(workspace, x, y));
        return working;
    }
    if (effect != Effect::Positive)
        say(working, step::FlipSource{effect, source, QPoint(x, y)});
    working.source = source;
    working.reach = {source};
    const AdjustedChannels c = adjustedWorking(settings, workspace, source.x(), source.y(), working);
    drawnAs(working, c.packed());
    return working;
}

// "Negatif": 16,777,215 less the stored packed colour.
PixelWorking negativeWorking(PixelWorking working, const ImageWorkspace &workspace, int x, int y)
{
    if (!workspace.captured(x, y)) {
        say(working, notVisited(workspace, x, y));
        return working;
    }
    working.source = QPoint(x, y);
    working.reach = {working.source};
    const PackedColour renk = workspace.renk(x, y);
    const PackedColour negative = negativeColour(renk);
    say(working, step::StoredColour{working.source, renk}, {working.source});
    say(working, step::Complement{renk, negative});
    drawnAs(working, negative);
    return working;
}

// "Renk aralığı": the adjusted colour when a channel lies within the bounds, else white.
PixelWorking colourRangeWorking(PixelWorking working, const RunSettings &settings, const QString &lowerText,
                                const QString &upperText, const ImageWorkspace &workspace, int x, int y)
{
    if (!workspace.captured(x, y)) {
        say(working, notVisited(workspace, x, y, true));
        return working;
    }
    working.source = QPoint(x, y);
    working.reach = {working.source};
    const ColourRangePixel range = colourRangePixel(settings, adjustedWorking(settings, workspace, x, y, working));
    const AdjustedChannels &c = range.adjusted;
    say(working, step::RangeTest{settings.lowerBound, settings.upperBound, lowerText, upperText, {c.r, c.g, c.b},
                                 {range.inside[0], range.inside[1], range.inside[2]}});
    drawnAs(working, range.colour());
    return working;
}

// "Siyah / Beyaz": the stored colour, the rounded mean and each adjusted channel as grey.
PixelWorking blackWhiteWorking(PixelWorking working, const RunSettings &settings, const ImageWorkspace &workspace, int x, int y)
{
    if (!workspace.captured(x, y)) {
        say(working, notVisited(workspace, x, y));
        return working;
    }
    working.source = QPoint(x, y);
    working.reach = {working.source};
    const AdjustedChannels c = adjustedWorking(settings, workspace, x, y, working);
    const BlackWhitePixel pixel = blackWhitePixel(workspace.renk(x, y), c);
    say(working, step::MeanOfThree{{c.r, c.g, c.b}, pixel.mean});
    std::copy(std::begin(pixel.shown), std::end(pixel.shown), working.blackWhite.begin());
    say(working, step::BlackWhiteBoxes{workspace.renk(x, y), pixel.mean, {c.r, c.g, c.b}});
    drawnAs(working, pixel.shown[1]);
    return working;
}

// "Buzlu cam": which dot, if any, covered the pixel last.
// `drawnLast` is the dot a slow run drew last over the pixel before it
// paused, when that is not yet the run's last one.
PixelWorking frostedGlassWorking(PixelWorking working, const RunSettings &settings, const ImageWorkspace &workspace, int x, int y,
                                 std::optional<QPoint> drawnLast = std::nullopt)
{
    const DotLine columns = frostedGlassColumns(settings, workspace), rows = frostedGlassRows(settings, workspace);
    say(working, step::DotCentres{settings.mosaicSize, columns.first, columns.last, rows.last, kFrostedGlassDotWidth});
    const std::optional<QPoint> dot = drawnLast ? drawnLast : lastDotOver(settings, workspace, x, y);
    if (!dot) {
        say(working, step::NoDot{});
        return working;
    }
    const QPoint centre = *dot;
    working.source = centre;
    working.reach = {centre};
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                working.reach.push_back(centre + QPoint(dx, dy));
    say(working, step::LastDot{centre}, {centre});
    const AdjustedChannels c = adjustedWorking(settings, workspace, centre.x(), centre.y(), working);
    drawnAs(working, c.packed());
    return working;
}

// "Kenar çizgileri": each channel's response, their mean and the threshold.
PixelWorking edgeLinesWorkingOf(PixelWorking working, const ImageWorkspace &workspace, int x, int y)
{
    if (!workspace.captured(x, y)) {
        say(working, notVisited(workspace, x, y));
        return working;
    }
    working.source = QPoint(x, y);
    working.reach = {working.source};
    for (const auto &[dx, dy] : kEdgeNeighbours)
        working.reach.push_back(QPoint(x + dx, y + dy));
    const EdgeLinesWorking edge = edgeLinesWorking(workspace, x, y);
    for (int c = 0; c < 3 && working.withWords; ++c) {
        step::EdgeChannel channel{c, {}, edge.sum[c], edge.value[c], edge.exact[c], edge.response[c]};
        int n = 0;
        for (const auto &[dx, dy] : kEdgeNeighbours)
            channel.neighbours[n++] = workspace.kanal(x + dx, y + dy, kRed + c);
        say(working, channel, working.reach);
    }
    say(working, step::EdgeStrength{{edge.response[0], edge.response[1], edge.response[2]}, edge.strength});
    say(working, step::EdgeThreshold{edge.strength, edge.black});
    step::EdgeNeighboursPastThePicture outside{0, 0, 0};
    for (const auto &[dx, dy] : kEdgeNeighbours) {
        const int nx = x + dx, ny = y + dy;
        if (!ImageWorkspace::inBounds(nx, ny))
            ++outside.pastTheWorkspace;
        else if (nx == 0 || ny == 0)
            ++outside.inMargin;
        else if (!workspace.captured(nx, ny))
            ++outside.leftOver;
    }
    if (outside.inMargin + outside.pastTheWorkspace + outside.leftOver > 0)
        say(working, outside);
    drawnAs(working, edge.colour());
    return working;
}

} // namespace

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
struct ErosionHistory
{
    int depth = 0;
    int lastX = 0, lastY = 0;
    // passes[k]: the three channels of every cell (x, y), x, y in 0..last.
    std::vector<std::vector<std::array<std::uint8_t, 3>>> passes;
    std::optional<ErosionDraws> draws;

    int value(int k, int c, int x, int y) const { return passes[std::size_t(k)][std::size_t(x) * (lastY + 1) + y][c]; }
};

namespace {

// Erosion runs kept this deep at most: each pass keeps a copy of the grids.
constexpr int kDeepestHistory = 32;

// The passes by the rule's loops on the grids, every draw kept: for a depth
// n >= 1 that leaves an inner region. The same reads and writes as
// erosionRule, in its order, with nothing drawn; the mean of four channels
// rounded ties to even and the sliders' shift as erosion's fast path takes
// them (shown equal to the rule there).
std::unique_ptr<ErosionHistory> erosionDrawsKept(const RunSettings &settings, const ImageWorkspace &workspace, double n)
{
    auto history = std::make_unique<ErosionHistory>();
    ErosionDraws &draws = history->draws.emplace();
    const double lastX = workspace.genislik - n, lastY = workspace.yukseklik - n;
    for (double x = n + 1; x <= lastX; x += 1)
        draws.across.push_back(x);
    for (double y = n + 1; y <= lastY; y += 1)
        draws.down.push_back(y);
    for (const double x : draws.across)
        draws.columnOf.push_back(toIndex(x));
    for (const double y : draws.down)
        draws.rowOf.push_back(toIndex(y));
    ErosionGrids grids;
    copyIntoGrids(workspace, grids);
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
        if (inGrids(right) && inGrids(left) && inGrids(below) && inGrids(above) && inGrids(draws.columnOf)
            && inGrids(draws.rowOf)) {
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
                const ErosionGrids::Cells &r = cells(right[i], y), &l = cells(left[i], y), &b = cells(x, below[j]),
                                          &a = cells(x, above[j]);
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
std::unique_ptr<ErosionHistory> erosionHistory(const RunSettings &settings, const ImageWorkspace &workspace,
                                               double n)
{
    if (!(n >= 1) || n + 1 > workspace.genislik - n || n + 1 > workspace.yukseklik - n)
        return nullptr;
    if (n != std::floor(n) || n > kDeepestHistory)
        return erosionDrawsKept(settings, workspace, n);
    auto history = std::make_unique<ErosionHistory>();
    history->depth = int(n);
    history->lastX = int(workspace.genislik);
    history->lastY = int(workspace.yukseklik);
    if (float(history->lastX) != workspace.genislik || float(history->lastY) != workspace.yukseklik)
        return erosionDrawsKept(settings, workspace, n);
    ErosionGrids grids;
    copyIntoGrids(workspace, grids);
    const auto keep = [&](int) {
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
    if (!erosionGridPassesFast(settings, workspace, grids, n, keep))
        return erosionDrawsKept(settings, workspace, n);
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

// "Erozyon": every pass at the pixel, as the passes worked it out in place;
// with `limit` only the first `limit` draws on it, where a slow run stands.
PixelWorking erosionWorking(PixelWorking working, const RunSettings &settings, const ImageWorkspace &workspace, const QString &depthText,
                            const ErosionHistory *history, int x, int y, int limit = -1)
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
        say(working, step::ErosionOutside{QPoint(x, y), within});
        return working;
    }
    if (limit >= 0 && std::size_t(limit) < seen.size())
        seen.resize(std::size_t(limit));

    working.source = QPoint(x, y);
    working.reach = {working.source};
    const int deepest = int(std::floor(n));
    for (int k = 1; k <= deepest; ++k)
        for (const QPoint around : {QPoint(k, 0), QPoint(-k, 0), QPoint(0, k), QPoint(0, -k)})
            working.reach.push_back(working.source + around);
    say(working, step::ErosionInPlace{});
    // The counters that land on the pixel, in the order the loops draw: x
    // outside, y inside.
    const std::vector<double> acrossAt = countersLandingOn(firstX, lastX, x), downAt = countersLandingOn(firstY, lastY, y);
    const int drawsInPass = std::max<int>(1, int(acrossAt.size() * downAt.size()));
    for (std::size_t i = 0; i < seen.size() && working.withWords; ++i) {
        const Seen &seenPass = seen[i];
        const int k = int(seenPass.k);
        const QPoint at(x, y);
        const int draw = int(i) % drawsInPass;
        step::ErosionPass numbers{k, at, x - k >= firstX, y - k >= firstY};
        if (!acrossAt.empty() && !downAt.empty()) {
            numbers.atX = acrossAt[std::size_t(draw) / downAt.size()];
            numbers.atY = downAt[std::size_t(draw) % downAt.size()];
        }
        numbers.draw = draw + 1;
        numbers.drawsInPass = drawsInPass;
        WorkingStep pass{numbers, {at + QPoint(k, 0), at - QPoint(k, 0), at + QPoint(0, k), at - QPoint(0, k)}, {}};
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

} // namespace

RunWorking::RunWorking(const RunInputs &inputs, const ImageWorkspace &workspace, QSize box)
    : inputs_(inputs), workspace_(workspace), box_(box)
{
}

RunWorking::~RunWorking() = default;

void RunWorking::prepare() const
{
    if (inputs_.effect == Effect::Erosion && !erosionTried_) {
        erosionTried_ = true;
        erosion_ = erosionHistory(runSettings(inputs_), workspace_, leadingNumber(inputs_.erosionText));
    }
}

PixelWorking RunWorking::at(int x, int y, Words words) const
{
    PixelWorking working = atInAll(x, y, words, std::nullopt);
    // A draw past the box's edge is lost: the box keeps nothing of it.
    if (working.drawn && box_.isValid() && (x < 0 || y < 0 || x >= box_.width() || y >= box_.height())) {
        working.drawn = false;
        if (working.withWords && !working.steps.empty() && std::holds_alternative<step::Drawn>(working.steps.back().numbers))
            working.steps.back() = {step::OutsideTheBox{QPoint(x, y), box_.width(), box_.height()}, {}, {}};
    }
    return working;
}

PixelWorking RunWorking::at(int x, int y, const RunStop &stop, Words words) const
{
    PixelWorking working;
    working.withWords = words == Words::Written;
    if (stop.all > 0 && stop.done == 0) {
        say(working, step::NotReachedYet{QPoint(x, y), stop.stopped, stop.refreshed});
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
    PixelWorking blank;
    blank.withWords = words == Words::Written;
    const RunInputs &inputs = inputs_;
    const ImageWorkspace &workspace = workspace_;
    const RunSettings settings = runSettings(inputs);
    prepare();
    switch (inputs.effect) {
    case Effect::Positive:
    case Effect::UpsideDown:
    case Effect::Mirror: return pointWorking(blank, inputs.effect, settings, workspace, x, y);
    case Effect::Negative: return negativeWorking(blank, workspace, x, y);
    case Effect::FrostedGlass:
        return frostedGlassWorking(blank, settings, workspace, x, y, stop ? std::optional<QPoint>(stop->lastDraw) : std::nullopt);
    case Effect::ColourRange: return colourRangeWorking(blank, settings, inputs.lowerText, inputs.upperText, workspace, x, y);
    case Effect::BlackWhite: return blackWhiteWorking(blank, settings, workspace, x, y);
    case Effect::EdgeLines: return edgeLinesWorkingOf(blank, workspace, x, y);
    case Effect::Erosion:
        return erosionWorking(blank, settings, workspace, inputs.erosionText, erosion_.get(), x, y, stop ? stop->done : -1);
    }
    return {};
}

QStringList wordsOf(const PixelWorking &working)
{
    QStringList words;
    for (const WorkingStep &step : working.steps) {
        words << wordsOf(step);
        for (const WorkingStep &part : step.parts)
            words << wordsOf(part);
    }
    return words;
}

PixelWorking pixelWorking(const RunInputs &inputs, const ImageWorkspace &workspace, int x, int y)
{
    return RunWorking(inputs, workspace).at(x, y);
}
