// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/practice.h"

#include "effects/erosion.h"
#include "effects/leadingnumber.h"
#include "effects/working.h"
#include "workspace/pixelloop.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Two backgrounds unlike in every channel: a pixel shows the same on both
// only when the run drew it.
constexpr PackedColour kFirstBackground = 0x00000000;
// practiceRun makes the run once on each background and compares the two boxes. A pixel left alone
// is black in one and white in the other, while a drawn pixel has the same colour in both, even
// when that colour is itself black or white.
constexpr PackedColour kSecondBackground = 0x00FFFFFF;

// The window steps of a run that has no windows: the black and white
// window's boxes are the picture's size, on the run's background.
class PracticeWindows : public RunWindowSteps
{
public:
    PracticeWindows(int width, int height, PackedColour back) : width_(width), height_(height), back_(back) {}
    void showMessage(const char *, const char *) override {}
    void setMosaicText(const std::string &) override {}
    void refreshMainWindow() override {}
    // The boxes are made when the run asks for the window: only "Siyah /
    // Beyaz" does, and five boxes of the largest picture are 5 MB to fill.
    BlackWhiteBoxes showBlackWhiteWindow() override
    {
        for (auto &box : boxes)
            if (!box)
                box = std::make_unique<PictureSurface>(width_, height_,
                                                       PictureSurface::Settings{false, false, PictureSurface::Border::None}, back_);
        return {boxes[0].get(), boxes[1].get(), boxes[2].get(), boxes[3].get(), boxes[4].get()};
    }
    std::array<std::unique_ptr<PictureSurface>, 5> boxes;

private:
    int width_, height_;
    PackedColour back_;
};

// The extent as a whole number: 12.7 gives 12, while anything below 1, above kLastIndex or not a
// number gives 0. The test comes before the conversion because turning an out-of-range float into
// an int is undefined.
int extentOf(float extent)
{
    return extent >= 1 && extent <= ImageWorkspace::kLastIndex ? int(extent) : 0;
}

// One processing run onto a box of the picture's size filled with `back`:
// the processed photo, or for "Siyah / Beyaz" the box of the mean.
PictureSurface runOnto(const ImageWorkspace &workspace, const RunInputs &inputs, PackedColour back)
{
    const int width = extentOf(workspace.genislik) + 1, height = extentOf(workspace.yukseklik) + 1;
    PictureSurface picture2(width, height, {false, false, PictureSurface::Border::None}, back);
    PracticeWindows windows(width, height, back);
    processingRun(inputs, workspace, picture2, windows);
    if (describe(inputs.effect).drawsOnBlackWhiteWindow)
        return windows.boxes[1] ? *windows.boxes[1] : PictureSurface(width, height, {false, false, PictureSurface::Border::None}, back);
    return picture2;
}

// The workspace pixel a flip draws at (x, y), as the run draws it: the same
// run on a picture whose every pixel carries its own position in its
// colour, the sliders at 0 so that the colours pass unchanged.
core::Point flipSource(const ImageWorkspace &workspace, const RunInputs &inputs, core::Point pixel)
{
    auto coded = std::make_unique<ImageWorkspace>();
    coded->genislik = workspace.genislik;
    coded->yukseklik = workspace.yukseklik;
    for (int x = 0; x <= ImageWorkspace::kLastIndex; ++x)
        for (int y = 0; y <= ImageWorkspace::kLastIndex; ++y) {
            const int r = x & 255, g = y & 255, b = (x >> 8) | ((y >> 8) << 1);
            coded->setKanal(x, y, kRed, r);
            coded->setKanal(x, y, kGreen, g);
            coded->setKanal(x, y, kBlue, b);
            coded->setRenk(x, y, packColour(r, g, b));
        }
    RunInputs plain = inputs;
    plain.brightness = plain.redFilter = plain.greenFilter = plain.blueFilter = 0;
    const PackedColour colour = runOnto(*coded, plain, kFirstBackground).Point(pixel.x(), pixel.y());
    const int b = blueOf(colour);
    return {redOf(colour) + ((b & 1) << 8), greenOf(colour) + ((b >> 1) << 8)};
}

// The settings of a question about `effect`, as its entry draws them.
RunInputs drawnSettings(Effect effect, PracticeLevel level, PracticeRandom &random)
{
    RunInputs inputs;
    inputs.effect = effect;
    if (const auto draw = describe(effect).practice.drawSettings)
        draw(inputs, level, random);
    return inputs;
}

AnswerForm formOf(Effect effect, PracticeLevel level)
{
    if (level == PracticeLevel::OneChannel)
        return AnswerForm::Channel;
    return describe(effect).practice.form;
}

std::array<int, 3> storedAt(const ImageWorkspace &workspace, core::Point at)
{
    return {workspace.kanal(at.x(), at.y(), kRed), workspace.kanal(at.x(), at.y(), kGreen), workspace.kanal(at.x(), at.y(), kBlue)};
}

// The stored values around the pixel; the cells the rule reads marked where
// marking them does not give the answer away (the flips' source, frosted
// glass's dot centre).
void fillGrid(PracticeQuestion &question, const ImageWorkspace &workspace, const PixelWorking &working)
{
    const EffectPractice &practice = describe(question.effect()).practice;
    question.radius = practice.gridRadius;
    const bool marked = practice.marksReads;
    for (int dx = -question.radius; dx <= question.radius; ++dx)
        for (int dy = -question.radius; dy <= question.radius; ++dy) {
            PracticeCell cell;
            cell.at = question.pixel + core::Point(dx, dy);
            cell.value = storedAt(workspace, cell.at);
            cell.own = dx == 0 && dy == 0;
            cell.read = marked && std::find(working.reach.begin(), working.reach.end(), cell.at) != working.reach.end();
            question.grid.push_back(cell);
        }
}

} // namespace

int PracticeRandom::below(int n)
{
    // With no choice to make, nothing is taken from the engine, so such a call leaves the later
    // draws as they were.
    if (n <= 1)
        return 0;
    // The engine's 32-bit words, the last incomplete run of n refused, so
    // that every value is as likely.
    const std::uint64_t range = std::uint64_t(std::numeric_limits<std::uint32_t>::max()) + 1;
    // For n = 10 the 4294967296 possible words leave a remainder of 6, so the limit is 4294967290
    // and the six words from there on are drawn again. Without this, 0 to 5 would come up slightly
    // more often than 6 to 9. The sum needs 64 bits, as the range itself does not fit in 32.
    const std::uint64_t limit = range - range % std::uint64_t(n);
    for (;;) {
        const std::uint64_t word = std::uint64_t(engine_()) & 0xFFFFFFFFu;
        if (word < limit)
            return int(word % std::uint64_t(n));
    }
}

std::vector<Effect> effectsOfLevel(PracticeLevel level)
{
    // The effects whose entries name the level, each at its place.
    std::vector<const EffectDescription *> inLevel;
    for (const EffectDescription &description : effectTable())
        if (description.practice.levels & (1u << unsigned(level)))
            inLevel.push_back(&description);
    std::stable_sort(inLevel.begin(), inLevel.end(),
                     [](const EffectDescription *a, const EffectDescription *b) { return a->practice.place < b->practice.place; });
    std::vector<Effect> effects;
    for (const EffectDescription *description : inLevel)
        effects.push_back(description->effect);
    return effects;
}

int deepestErosionFor(const ImageWorkspace &workspace)
{
    const double shorter = std::min(double(workspace.genislik), double(workspace.yukseklik));
    return shorter >= 3 ? int(std::floor((shorter - 1) / 2)) : 0;
}

PracticeLevel levelOf(Effect effect, const RunInputs &inputs)
{
    return describe(effect).practice.level(inputs);
}

// Slider settings in steps of ten, often 0 for a filter.
void drawSliders(RunInputs &inputs, PracticeRandom &random, int largest)
{
    // `largest` counts steps of ten, so 6 allows -60 to 60. A filter takes a second number from
    // `random` only when its first is not 0, so changing the order or number of draws here changes
    // every question that follows from the same generator state.
    inputs.brightness = random.between(-largest, largest) * 10;
    for (int *filter : {&inputs.redFilter, &inputs.greenFilter, &inputs.blueFilter})
        *filter = random.below(2) == 0 ? 0 : random.between(-largest, largest) * 10;
}

void slidersAlone(RunInputs &inputs, PracticeLevel, PracticeRandom &random)
{
    drawSliders(inputs, random, 6);
}

PracticeLevel pointEffectLevel(const RunInputs &)
{
    return PracticeLevel::PointEffect;
}

PracticeLevel coloursAndDotsLevel(const RunInputs &)
{
    return PracticeLevel::ColoursAndDots;
}

PracticeLevel edgeLinesLevel(const RunInputs &)
{
    return PracticeLevel::EdgeLines;
}

PracticeRun practiceRun(const ImageWorkspace &workspace, const RunInputs &inputs)
{
    // The box on the first background is the one kept, and the answers are read from it. Its width
    // and height stay 0 until they are taken from the box below.
    PracticeRun run{runOnto(workspace, inputs, kFirstBackground), {}, 0, 0};
    const PictureSurface other = runOnto(workspace, inputs, kSecondBackground);
    run.width = int(run.box.ScaleWidth());
    run.height = int(run.box.ScaleHeight());
    // One entry for each pixel of the box, column by column, at x * height + y.
    run.drawn.resize(std::size_t(run.width) * run.height);
    for (int x = 0; x < run.width; ++x)
        for (int y = 0; y < run.height; ++y)
            run.drawn[std::size_t(x) * run.height + y] = run.box.Point(x, y) == other.Point(x, y);
    return run;
}

namespace {

// A colour no effect is likely to draw: a run onto it shows the pixels it
// left as that colour.
constexpr PackedColour kUnlikelyBackground = 0x00030201;

// The run once, onto the unlikely background: a pixel of that colour is
// taken as not drawn. One drawn in exactly that colour is then never asked
// about, which costs a question nothing; the second run that would tell
// it apart costs as much as the first.
PracticeRun drawnOnce(const ImageWorkspace &workspace, const RunInputs &inputs)
{
    PracticeRun run{runOnto(workspace, inputs, kUnlikelyBackground), {}, 0, 0};
    run.width = int(run.box.ScaleWidth());
    run.height = int(run.box.ScaleHeight());
    run.drawn.resize(std::size_t(run.width) * run.height);
    for (int x = 0; x < run.width; ++x)
        for (int y = 0; y < run.height; ++y)
            run.drawn[std::size_t(x) * run.height + y] = run.box.Point(x, y) != kUnlikelyBackground;
    return run;
}

// Whether the picture's extent is whole and at least 1 × 1: the questions'
// pixels and grids need it.
bool askable(const ImageWorkspace &workspace)
{
    const int lastX = extentOf(workspace.genislik), lastY = extentOf(workspace.yukseklik);
    return lastX >= 1 && lastY >= 1 && float(lastX) == workspace.genislik && float(lastY) == workspace.yukseklik;
}

// The wrong readings and the hints of a question whose answer and grid are
// made, from its pixel's working.
void finishQuestion(PracticeQuestion &question, const PixelWorking &working, const ImageWorkspace &workspace)
{
    for (const SlipReading &reading : slipReadings(question, working, workspace))
        question.slips.push_back(reading);
    question.working = working;
}

// The answer, the grid, the wrong readings and the hints of a question
// whose settings, pixel and form are chosen, from the run that drew it.
bool completeQuestion(PracticeQuestion &question, const ImageWorkspace &workspace, const PracticeRun &run)
{
    const EffectPractice &practice = describe(question.effect()).practice;
    const PackedColour colour = run.box.Point(question.pixel.x(), question.pixel.y());
    switch (question.form) {
    case AnswerForm::Channel:
    case AnswerForm::Channels:
        question.answer = {redOf(colour), greenOf(colour), blueOf(colour)};
        break;
    case AnswerForm::Grey:
        question.answer = {redOf(colour), redOf(colour), redOf(colour)};
        break;
    case AnswerForm::Source: {
        const core::Point source = flipSource(workspace, question.inputs, question.pixel);
        question.answer = {source.x(), source.y(), -1};
        break;
    }
    }

    const PixelWorking working = pixelWorking(question.inputs, workspace, question.pixel.x(), question.pixel.y());
    if (practice.fillGrid) {
        if (!practice.fillGrid(question, workspace))
            return false;
    } else {
        fillGrid(question, workspace, working);
    }
    finishQuestion(question, working, workspace);
    return true;
}

} // namespace

std::optional<PracticeQuestion> practiceQuestionAt(const ImageWorkspace &workspace, const RunInputs &inputs, PracticeLevel level,
                                                   core::Point pixel, AnswerForm form, int channel)
{
    if (!askable(workspace))
        return std::nullopt;
    PracticeQuestion question;
    question.level = level;
    question.inputs = inputs;
    question.genislik = extentOf(workspace.genislik);
    question.yukseklik = extentOf(workspace.yukseklik);
    question.pixel = pixel;
    question.form = form;
    question.channel = channel;
    const PracticeRun run = practiceRun(workspace, inputs);
    if (pixel.x() < 1 || pixel.y() < 1 || !run.drew(pixel.x(), pixel.y()))
        return std::nullopt;
    if (!completeQuestion(question, workspace, run))
        return std::nullopt;
    return question;
}

std::optional<PracticeQuestion> practiceQuestion(const ImageWorkspace &workspace, Effect effect, PracticeLevel level,
                                                 PracticeRandom &random, const std::optional<RunInputs> &settings)
{
    if (!askable(workspace))
        return std::nullopt;
    const int lastX = extentOf(workspace.genislik), lastY = extentOf(workspace.yukseklik);
    const EffectPractice &practice = describe(effect).practice;
    // A few settings are tried: a depth too large for a small picture draws nothing.
    for (int attempt = 0; attempt < 4; ++attempt) {
        PracticeQuestion question;
        question.level = level;
        question.inputs = settings ? *settings : drawnSettings(effect, level, random);
        question.inputs.effect = effect;
        // Each new try settings that draw more (a smaller mosaic, a shallower depth).
        if (!settings && attempt > 0 && practice.smallerSettings)
            practice.smallerSettings(question.inputs, level, attempt);
        question.genislik = lastX;
        question.yukseklik = lastY;
        // Erosion draws its question from its passes, worked out once.
        if (practice.drawQuestion) {
            PixelWorking working;
            bool drawsNothing = false;
            if (practice.drawQuestion(question, working, workspace, random, drawsNothing)) {
                finishQuestion(question, working, workspace);
                return question;
            }
            if (drawsNothing) {
                if (settings)
                    return std::nullopt;
                continue;
            }
        }
        const PracticeRun run = drawnOnce(workspace, question.inputs);

        // The pixels the run draws, never column 0 or row 0; edge lines'
        // black ones apart, so that half the questions are about an edge.
        std::vector<core::Point> drawn, black;
        drawn.reserve(std::size_t(lastX) * std::size_t(lastY));
        forEachPixel(float(lastX), float(lastY), [&](int x, int y) {
            if (run.drew(x, y)) {
                drawn.push_back({x, y});
                if (practice.asksAboutBlack && run.box.Point(x, y) == 0)
                    black.push_back({x, y});
            }
        });
        if (drawn.empty()) {
            if (settings)
                return std::nullopt;
            continue;
        }
        const std::vector<core::Point> &from = !black.empty() && random.below(2) == 0 ? black : drawn;
        question.pixel = from[std::size_t(random.below(int(from.size())))];
        question.form = formOf(effect, level);
        if (question.form == AnswerForm::Channel)
            question.channel = random.below(3);
        if (!completeQuestion(question, workspace, run))
            return std::nullopt;
        return question;
    }
    return std::nullopt;
}

PracticeCheck checkAnswer(const PracticeQuestion &question, const std::array<int, 3> &given)
{
    PracticeCheck check;
    // Which numbers the form asks for; a source pixel is one verdict.
    std::array<bool, 3> asked{};
    switch (question.form) {
    case AnswerForm::Channel:
        asked[std::size_t(question.channel)] = true;
        break;
    case AnswerForm::Grey:
    case AnswerForm::Source:
        asked[0] = true;
        break;
    case AnswerForm::Channels:
        asked = {true, true, true};
        break;
    }
    const auto same = [&](const std::array<int, 3> &a, const std::array<int, 3> &b, std::size_t c) {
        return question.form == AnswerForm::Source ? a[0] == b[0] && a[1] == b[1] : a[c] == b[c];
    };
    check.right = true;
    for (std::size_t c = 0; c < 3; ++c) {
        PracticeVerdict &verdict = check.numbers[c];
        verdict.asked = asked[c];
        if (!verdict.asked)
            continue;
        verdict.right = same(given, question.answer, c);
        check.right = check.right && verdict.right;
        if (verdict.right)
            continue;
        // The first wrong reading that gives this number, where it differs from the answer.
        for (const SlipReading &reading : question.slips)
            if (same(reading.answer, given, c) && !same(reading.answer, question.answer, c)) {
                verdict.slip = reading.slip;
                verdict.distance = reading.distance;
                break;
            }
    }
    check.oldValuesFault = !check.right && question.oldValuesAnswer && given == *question.oldValuesAnswer;
    return check;
}
