// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The lens's mask over its grid, made from a working's numbers.

#include "effects/lensmask.h"
#include "effects/edgelines.h"
#include "effects/workingsteps.h"
#include "effects/workingtext.h"
#include "effects/workingwords.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

using namespace workingtext;

// Turns the recorded steps of one pixel into what the lens shows: marked cells with short labels,
// and a caption giving the sum in figures. A first walk gathers the erosion passes, a second lets
// each other kind of step add its part, and the chosen erosion pass is laid on last, its caption
// replacing any earlier one. The order of steps matters, as the edge strength line is appended to
// the caption the edge channel has set. A channel outside 0..2 is brought to the nearest end, and
// a pass out of range means the last one.
LensMask lensMask(const PixelWorking &working, int channel, int pass)
{
    LensMask mask;
    const int c = std::clamp(channel, 0, 2);
    std::vector<const WorkingStep *> passes;
    // Keeps pointers into the working's own steps, in their order; they are used only within this
    // call, while the working cannot change.
    for (const WorkingStep &s : working.steps)
        if (std::holds_alternative<step::ErosionPass>(s.numbers))
            passes.push_back(&s);
    const QString name = channelName(c);
    for (const WorkingStep &s : working.steps) {
        // Edge steps of the other two channels fail this test and match no branch below, so they
        // leave no mark on the mask.
        if (const auto *edge = std::get_if<step::EdgeChannel>(&s.numbers); edge && edge->channel == c) {
            // The mask in the grid's own order: +1 at the centre, −1/9 around.
            mask.cells.push_back({working.source, MaskCell::Role::Read, QStringLiteral("×1 = %1").arg(edge->value)});
            for (int n = 0; n < 8; ++n) {
                const core::Point at = working.source + core::Point(kEdgeNeighbours[n][0], kEdgeNeighbours[n][1]);
                // Dividing by 9.0 keeps the fraction: a neighbour of 90 contributes −10, one of 80
                // contributes −8.88…, cut to one decimal for the small cell.
                mask.cells.push_back({at, MaskCell::Role::Read, QStringLiteral("×−⅑ = %1").arg(decimal(-edge->neighbours[n] / 9.0, 1))});
            }
            mask.caption = translated(QT_TRANSLATE_NOOP("PixelWorking", "%1: %2 − %3 / 9 = %4 → %5"))
                               .arg(name)
                               .arg(edge->value)
                               .arg(edge->sum)
                               .arg(decimal(edge->exact))
                               .arg(edge->response);
        } else if (const auto *strength = std::get_if<step::EdgeStrength>(&s.numbers)) {
            mask.strength = strength->strength;
            // Appended, not assigned, so the channel's own line stays above it. Responses of 90,
            // 60 and 75 give 225 / 3 = 75, which just counts as black.
            mask.caption += QLatin1Char('\n')
                            + translated(QT_TRANSLATE_NOOP("PixelWorking", "güç (%1 + %2 + %3) / 3 = %4: 75 ve üstü siyah"))
                                  .arg(strength->response[0])
                                  .arg(strength->response[1])
                                  .arg(strength->response[2])
                                  .arg(strength->strength);
        } else if (const auto *flip = std::get_if<step::FlipSource>(&s.numbers)) {
            mask.arrowFrom = flip->source;
            mask.cells.push_back({flip->source, MaskCell::Role::Source, translated(QT_TRANSLATE_NOOP("PixelWorking", "kaynak"))});
        } else if (const auto *dot = std::get_if<step::LastDot>(&s.numbers)) {
            // Marks the eight cells around the centre. The centre is left out here and added after
            // the loop as the source, so that no cell gets two roles.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dx != 0 || dy != 0)
                        mask.cells.push_back({dot->centre + core::Point(dx, dy), MaskCell::Role::Footprint, QString()});
            mask.cells.push_back({dot->centre, MaskCell::Role::Source, translated(QT_TRANSLATE_NOOP("PixelWorking", "okunan"))});
            mask.caption = translated(QT_TRANSLATE_NOOP("PixelWorking", "Nokta 3 × 3 boyar (kesikli); yalnız merkezi (%1, %2) okunur."))
                               .arg(dot->centre.x())
                               .arg(dot->centre.y());
        } else if (const auto *range = std::get_if<step::RangeTest>(&s.numbers)) {
            // All three channels are listed whichever one the lens is set to, because the test
            // looks at the three values together.
            QStringList channels;
            for (int k = 0; k < 3; ++k)
                channels << QStringLiteral("%1 %2 %3")
                                .arg(channelName(k))
                                .arg(range->value[k])
                                .arg(range->inside[k] ? QStringLiteral("∈") : QStringLiteral("∉"));
            mask.caption = QStringLiteral("%1  %2").arg(channels.join(QStringLiteral(", ")), rangeBounds(range->lower, range->upper));
        } else if (const auto *mean = std::get_if<step::MeanOfThree>(&s.numbers)) {
            // Shows the mean twice: with its fraction, as in (10 + 20 + 25) / 3 = 18.33…, and then
            // as the whole result the step recorded.
            mask.caption = translated(QT_TRANSLATE_NOOP("PixelWorking", "(%1 + %2 + %3) / 3 = %4 → %5"))
                               .arg(mean->value[0])
                               .arg(mean->value[1])
                               .arg(mean->value[2])
                               .arg(decimal(mean->sum() / 3.0))
                               .arg(mean->mean);
        }
    }
    if (!passes.empty()) {
        mask.passes = int(passes.size());
        // Passes are counted from 1. With four recorded, asking for 2 shows the second, while 0 or
        // 9 shows the fourth.
        mask.pass = pass >= 1 && pass <= mask.passes ? pass : mask.passes;
        const WorkingStep &shown = *passes[std::size_t(mask.pass - 1)];
        const auto &numbers = std::get<step::ErosionPass>(shown.numbers);
        // Relies on each erosion pass carrying three parts in channel order, each holding an
        // ErosionChannel; std::get throws if a part holds another kind.
        const auto &values = std::get<step::ErosionChannel>(shown.parts[std::size_t(c)].numbers);
        // Right, left, below, above, as the pass reads them; the left and
        // upper ones renewed in this pass already when inside the region.
        const MaskCell::Role roles[4] = {MaskCell::Role::Read, numbers.leftIsNew ? MaskCell::Role::Renewed : MaskCell::Role::Read,
                                         MaskCell::Role::Read, numbers.aboveIsNew ? MaskCell::Role::Renewed : MaskCell::Role::Read};
        // The cell, its role and its value are matched by index alone, so reads, roles and around
        // must keep one order. Stops early if the step lists fewer than four reads.
        for (int n = 0; n < 4 && n < int(shown.reads.size()); ++n)
            mask.cells.push_back({shown.reads[std::size_t(n)], roles[n], QStringLiteral("%1 ×¼").arg(values.around[n])});
        mask.cells.push_back({numbers.pixel, MaskCell::Role::Source, QStringLiteral("= %1").arg(values.value)});
        // "Geçiş k/n" as slow motion's status counts: pass k of the run's n
        // (the depth's whole part), whichever of this pixel's draws is
        // shown and however far a stopped or paused run went. A depth with a
        // fraction may draw the pixel more than once in a pass: which of
        // them is said too.
        mask.countsDraws = numbers.drawsInPass > 1;
        // Starts from the shown pass so that the total is never below it, even with no region
        // step. A depth of 3.5 gives a total of 3, so pass 2 reads as 2/3.
        int runPasses = numbers.k;
        for (const WorkingStep &s : working.steps)
            if (const auto *region = std::get_if<step::ErosionRegion>(&s.numbers))
                runPasses = std::max(runPasses, int(std::floor(region->depth)));
        // Completed before it goes into the caption below; place markers still open in it would be
        // filled by the caption's own arguments.
        const QString passText = numbers.drawsInPass > 1
                                     ? translated(QT_TRANSLATE_NOOP("PixelWorking", "Geçiş %1/%2, çizim %3/%4"))
                                           .arg(numbers.k)
                                           .arg(runPasses)
                                           .arg(numbers.draw)
                                           .arg(numbers.drawsInPass)
                                     : translated(QT_TRANSLATE_NOOP("PixelWorking", "Geçiş %1/%2")).arg(numbers.k).arg(runPasses);
        // Multiplying by 0.25 shows the quarter before it becomes the stored value: 10 + 20 + 30 +
        // 41 = 101 gives 25.25, with the recorded result after the arrow.
        mask.caption = translated(QT_TRANSLATE_NOOP("PixelWorking", "%1, %2: (%3 + %4 + %5 + %6) × ¼ = %7 → %8"))
                           .arg(passText)
                           .arg(name)
                           .arg(values.around[0])
                           .arg(values.around[1])
                           .arg(values.around[2])
                           .arg(values.around[3])
                           .arg(decimal(values.sum * 0.25))
                           .arg(values.value);
    }
    return mask;
}
