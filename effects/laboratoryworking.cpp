// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/laboratoryworking.h"

#include "core/sourcetext.h"

#include <algorithm>

namespace {

// Works out how one pixel came by its colour and records each stage as a step with its numbers. A
// pixel that is not drawn gets a single step and no colour. Otherwise the cells read are listed
// once, row by row from the top, the chosen operation adds its steps and leaves three channel
// values, and these are packed into the colour that the closing step repeats. The row order is
// shared: the window list and the value, weight and median arrays all run the same way, so index i
// means the same cell in each. The listing at the end is separate and depends on the settings
// alone.
std::vector<core::Point> windowOf(int x, int y, int r)
{
    std::vector<core::Point> cells;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            cells.emplace_back(x + dx, y + dy);
    return cells;
}

// The sum is taken from the caller, not added up again here, so the step shows the very figure the
// division goes on with. The arrays hold 25 cells, which limits the radius to 2.
labstep::GridCells gridCells(const LaboratoryGrid &grid, int number, const LaboratoryPicture &picture, int x, int y, int c, double sum)
{
    labstep::GridCells cells{number, c, grid.size, {}, {}, sum};
    const int r = grid.radius();
    int i = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx, ++i) {
            // Value and weight take the same dx and dy: the grid lies over the picture unturned,
            // its upper left weight on the upper left neighbour.
            cells.value[i] = picture.value(x + dx, y + dy, c);
            cells.weight[i] = grid.weight(dx, dy);
        }
    return cells;
}

labstep::ThresholdTest thresholdTest(const ThresholdRule &rule, int r, int g, int b, bool onGridResult)
{
    labstep::ThresholdTest test{{r, g, b}, thresholdGrey(r, g, b), rule, {}, thresholdHolds(rule, r, g, b), onGridResult};
    // The rule's truth is already settled above; this only fills in the separate truths. The array
    // has kMostThresholdConditions places, so a rule must not hold more; places beyond its
    // conditions stay false.
    for (std::size_t i = 0; i < rule.conditions.size(); ++i) {
        // Each condition alone, as a rule of one.
        ThresholdRule one;
        one.conditions = {rule.conditions[i]};
        test.truth[i] = thresholdHolds(one, r, g, b);
    }
    return test;
}

} // namespace

LaboratoryWorking laboratoryWorking(const LaboratorySettings &settings, const LaboratoryPicture &picture, const LaboratoryInput &input,
                                    int x, int y)
{
    LaboratoryWorking working;
    const int r = settings.radius();
    // Must come before any picture value is read, as the code below reads the whole window without
    // testing the edges. The result keeps drawn false and an empty reach.
    if (!laboratoryDraws(settings, picture, x, y)) {
        working.steps.push_back({labstep::NotDrawn{core::Point(x, y), r, picture.width(), picture.height(), !picture.holds(x, y)}, {}});
        return working;
    }
    working.drawn = true;
    working.reach = windowOf(x, y, r);
    if (input.noisy)
        working.steps.push_back({labstep::NoisyInput{input.percent, input.seed}, {}});
    int v[3] = {};
    switch (settings.operation) {
    case LaboratoryOperation::Grid: {
        const PreparedLaboratory prepared(settings);
        for (int c = 0; c < 3; ++c) {
            const GridChannelWorking channel = gridChannelWorking(prepared, picture, x, y, c);
            working.steps.push_back({gridCells(settings.grid, 1, picture, x, y, c, channel.sum), working.reach});
            if (settings.secondGrid) {
                working.steps.push_back({gridCells(*settings.secondGrid, 2, picture, x, y, c, channel.secondSum), working.reach});
                working.steps.push_back({labstep::GridCombined{c, settings.combine, channel.sum, channel.secondSum, channel.combined}, {}});
            }
            // The bars are reported for a single grid only; with two, the combining step has
            // already made the sum one that cannot be negative. An unset divisor is marked as the
            // default one.
            working.steps.push_back({labstep::GridDivision{c, channel.combined, settings.absolute && !settings.secondGrid, channel.sum,
                                                           settings.divisorInUse(), !settings.divisor, channel.quotient, channel.rounded,
                                                           settings.offset, channel.withOffset, channel.value},
                                     {}});
            v[c] = channel.value;
        }
        // Comes after the channel loop because the rule needs all three finished values, offset
        // and clamp included. Its step lists no cells, since it reads results and not the picture.
        if (settings.threshold) {
            const labstep::ThresholdTest test = thresholdTest(*settings.threshold, v[0], v[1], v[2], true);
            working.steps.push_back({test, {}});
            const int shade = test.holds ? 255 : 0;
            v[0] = v[1] = v[2] = shade;
        }
        break;
    }
    case LaboratoryOperation::Median:
        for (int c = 0; c < 3; ++c) {
            // For size 3 the middle is 9 / 2 = 4, the fifth of nine sorted values; for size 5 it
            // is 25 / 2 = 12, the thirteenth of 25.
            labstep::MedianCells cells{c, settings.medianSize, {}, settings.medianSize * settings.medianSize / 2, {}};
            int i = 0;
            for (const core::Point &cell : working.reach) {
                cells.window[i] = cells.sorted[i] = picture.value(cell.x(), cell.y(), c);
                ++i;
            }
            // Sorts only the i places filled. With size 3 the other 16 hold zeros, which would
            // crowd to the front and pull the median down.
            std::sort(cells.sorted, cells.sorted + i);
            working.steps.push_back({cells, working.reach});
            v[c] = cells.value();
        }
        break;
    case LaboratoryOperation::Threshold: {
        // The rule is read without a test for its presence, so settings with this operation must
        // carry one.
        const labstep::ThresholdTest test = thresholdTest(*settings.threshold, picture.value(x, y, 0), picture.value(x, y, 1),
                                                          picture.value(x, y, 2), false);
        working.steps.push_back({test, working.reach});
        v[0] = v[1] = v[2] = test.holds ? 255 : 0;
        break;
    }
    }
    working.colour = packColour(v[0], v[1], v[2]);
    working.steps.push_back({labstep::Drawn{working.colour}, {}});
    return working;
}

LoopListing laboratoryListing(const LaboratorySettings &settings)
{
    LoopListing listing;
    listing.context = "LaboratoryWorking";
    const char *value = "";
    switch (settings.operation) {
    case LaboratoryOperation::Grid:
        value = settings.secondGrid
                    ? GORUNTU_TEXT("LaboratoryWorking", "    r, g, b = yuvarla(birleşik(Σ a × kanal, Σ b × kanal) / bölen) + ekle, 0…255")
                    : GORUNTU_TEXT("LaboratoryWorking", "    r, g, b = yuvarla(Σ ağırlık × kanal / bölen) + ekle, 0…255");
        break;
    case LaboratoryOperation::Median:
        value = GORUNTU_TEXT("LaboratoryWorking", "    r, g, b = her kanalda komşuların ortancası");
        break;
    case LaboratoryOperation::Threshold:
        value = GORUNTU_TEXT("LaboratoryWorking", "    kural uyarsa beyaz, uymazsa siyah");
        break;
    }
    listing.lines = {"For x = 1 To genislik", "  For y = 1 To yukseklik",
                     GORUNTU_TEXT("LaboratoryWorking", "    ızgara resmin dışına taşmıyorsa:"), value,
                     "    Picture2.PSet (x, y), RGB(r, g, b)"};
    // Counted from 0: index 4 is the PSet line, the last of the five. Adding or moving a line
    // above it means changing this number.
    listing.drawLine = 4;
    return listing;
}
