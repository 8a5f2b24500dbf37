// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The wrong readings of each rule that practice can name: every one worked
// out for the question's pixel from the working's own numbers, the rule
// read the wrong way, so that a slip is named only when the student's
// answer is what that wrong reading gives.
#include "effects/practice.h"

#include "effects/rounding.h"
#include "effects/working.h"
#include "workspace/workspace.h"

#include <algorithm>
#include <variant>

namespace {

int clamped(int v)
{
    return std::clamp(v, 0, 255);
}

// A colour in the question's form: a grey is its red three times.
std::array<int, 3> inForm(const PracticeQuestion &question, PackedColour colour)
{
    if (question.form == AnswerForm::Grey)
        return {redOf(colour), redOf(colour), redOf(colour)};
    return {redOf(colour), greenOf(colour), blueOf(colour)};
}

// The steps of one kind, in the working's order.
template <class Step>
std::vector<const Step *> stepsOf(const std::vector<WorkingStep> &steps)
{
    std::vector<const Step *> found;
    for (const WorkingStep &s : steps)
        if (const auto *numbers = std::get_if<Step>(&s.numbers))
            found.push_back(numbers);
    return found;
}

bool anySlider(const RunInputs &inputs)
{
    return inputs.brightness != 0 || inputs.redFilter != 0 || inputs.greenFilter != 0 || inputs.blueFilter != 0;
}

// A flip's source pixel one column (mirror) or one row (upside down) off,
// as "genislik − x + 1" or "− 1" would give it; and the pixel itself, as if
// nothing were flipped.
void flipReadings(const PracticeQuestion &question, const PixelWorking &working, std::vector<SlipReading> &readings)
{
    const auto flips = stepsOf<step::FlipSource>(working.steps);
    if (flips.empty())
        return;
    const step::FlipSource &flip = *flips.back();
    const bool rows = flip.effect == Effect::UpsideDown;
    for (const int off : {+1, -1}) {
        const int x = rows ? flip.source.x() : question.genislik - flip.drawn.x() + off;
        const int y = rows ? question.yukseklik - flip.drawn.y() + off : flip.source.y();
        readings.push_back({PracticeSlip::FlipOffByOne, {x, y, -1}});
    }
    readings.push_back({PracticeSlip::Unchanged, {question.pixel.x(), question.pixel.y(), -1}});
}

// Erosion's last pass at the pixel, read the wrong ways: a half rounded up,
// the sum past 255 or under 0 left, the sliders' shift left out.
void erosionReadings(const PixelWorking &working, std::vector<SlipReading> &readings)
{
    const WorkingStep *lastPass = nullptr;
    for (const WorkingStep &s : working.steps)
        if (std::holds_alternative<step::ErosionPass>(s.numbers))
            lastPass = &s;
    if (!lastPass)
        return;
    const auto channels = stepsOf<step::ErosionChannel>(lastPass->parts);
    if (channels.size() != 3)
        return;
    SlipReading school{PracticeSlip::SchoolRounding}, clamp{PracticeSlip::ClampForgotten}, sliders{PracticeSlip::SlidersLeftOut};
    for (const step::ErosionChannel *c : channels) {
        const std::size_t i = std::size_t(c->channel);
        // The sum is of values 0..255: a quarter of it plus a half, rounded down.
        school.answer[i] = clamped((c->sum + 2) / 4 + c->shift);
        clamp.answer[i] = c->mean + c->shift;
        sliders.answer[i] = clamped(c->mean);
    }
    readings.push_back(school);
    readings.push_back(clamp);
    readings.push_back(sliders);
}

// The point effects', black and white's and edge lines' wrong readings.
void pointReadings(const PracticeQuestion &question, const PixelWorking &working, const ImageWorkspace &workspace,
                   std::vector<SlipReading> &readings)
{
    const EffectDescription &effect = describe(question.effect());
    // The sliders left out: the same rule with every slider at 0.
    if (effect.uses(EffectSetting::Sliders) && anySlider(question.inputs)) {
        RunInputs plain = question.inputs;
        plain.brightness = plain.redFilter = plain.greenFilter = plain.blueFilter = 0;
        const PixelWorking without = pixelWorking(plain, workspace, question.pixel.x(), question.pixel.y());
        if (without.drawn)
            readings.push_back({PracticeSlip::SlidersLeftOut, inForm(question, without.colour)});
    }
    // The clamp forgotten: the adjusted sums as they are, where the answer
    // is the adjusted colour (or, for black and white, their mean).
    const auto adjusted = stepsOf<step::AdjustedChannel>(working.steps);
    if (adjusted.size() == 3) {
        std::array<int, 3> sums{}, values{};
        bool outside = false;
        for (const step::AdjustedChannel *a : adjusted) {
            sums[std::size_t(a->channel)] = a->sum();
            values[std::size_t(a->channel)] = clamped(a->sum());
            outside = outside || a->sum() != clamped(a->sum());
        }
        if (outside) {
            if (!stepsOf<step::MeanOfThree>(working.steps).empty()) {
                const int mean = meanOfThree(sums[0], sums[1], sums[2]);
                readings.push_back({PracticeSlip::ClampForgotten, {mean, mean, mean}});
            } else if (values == question.answer) {
                readings.push_back({PracticeSlip::ClampForgotten, sums});
            }
        }
    }
    // The mean of three rounded down or up.
    for (const step::MeanOfThree *m : stepsOf<step::MeanOfThree>(working.steps)) {
        const int down = m->sum() / 3, up = (m->sum() + 2) / 3;
        for (const int grey : {down, up})
            if (grey != m->mean)
                readings.push_back({PracticeSlip::MeanRounding, {grey, grey, grey}});
    }
    // Edge lines: the strength rounded down or up, across the threshold.
    for (const step::EdgeStrength *e : stepsOf<step::EdgeStrength>(working.steps)) {
        const int total = e->total();
        const int down = total >= 0 ? total / 3 : -((-total + 2) / 3), up = total >= 0 ? (total + 2) / 3 : -(-total / 3);
        for (const int strength : {down, up})
            if ((strength >= 75) != (e->strength >= 75)) {
                const int grey = strength >= 75 ? 0 : 250;
                readings.push_back({PracticeSlip::MeanRounding, {grey, grey, grey}});
            }
    }
    // The pixel's own stored values, as if the effect did nothing.
    const int x = question.pixel.x(), y = question.pixel.y();
    // (Black and white's grey without the sliders is named above.)
    if (question.form != AnswerForm::Grey)
        readings.push_back(
            {PracticeSlip::Unchanged, {workspace.kanal(x, y, kRed), workspace.kanal(x, y, kGreen), workspace.kanal(x, y, kBlue)}});
}

} // namespace

std::vector<SlipReading> slipReadings(const PracticeQuestion &question, const PixelWorking &working, const ImageWorkspace &workspace)
{
    std::vector<SlipReading> readings;
    if (question.form == AnswerForm::Source)
        flipReadings(question, working, readings);
    else if (question.effect() == Effect::Erosion)
        erosionReadings(working, readings);
    else
        pointReadings(question, working, workspace, readings);
    return readings;
}
