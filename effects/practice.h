// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effects.h"
#include "effects/working.h"

#include "core/geometry.h"
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

// Practice: the program picks a pixel that a run draws and asks the student
// what the run draws there. Every right answer is read from a run of the
// effect itself, on boxes of its own; the hints are the working's words.

// The levels of practice, from one channel of a point effect up to erosion
// passes that read neighbours renewed in the same pass.
enum class PracticeLevel : std::uint8_t {
    OneChannel,     // one channel of "Pozitif" or "Negatif"
    PointEffect,    // a whole point effect, the flips' source pixel included
    ColoursAndDots, // "Siyah / Beyaz", "Renk aralığı", "Buzlu cam"
    EdgeLines,      // "Kenar çizgileri"
    ErosionOnePass, // "Erozyon" at depth 1
    ErosionDeep,    // "Erozyon" at depth 2 or 3
};
inline constexpr int kPracticeLevelCount = 6;
// The hints of a question: the rule, the rule with the pixel's numbers, the whole working.
inline constexpr int kPracticeHintCount = 3;

// The effects a level asks about.
std::vector<Effect> effectsOfLevel(PracticeLevel level);

// Numbers drawn from a seed, the same on every machine: the engine's output
// is fixed by the standard, and the numbers are made from it here rather
// than by the library's distributions, which differ between libraries.
class PracticeRandom
{
public:
    explicit PracticeRandom(std::uint32_t seed) : engine_(seed) {}
    // 0 .. n - 1, each as likely; n >= 1.
    int below(int n);
    // lowest .. highest, both included.
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }

private:
    std::mt19937 engine_;
};

// What the student answers with.
enum class AnswerForm : std::uint8_t {
    Channel,  // one channel's value (`channel` says which)
    Channels, // red, green and blue
    Grey,     // one grey value, the same in all three channels
    Source,   // the x and y of the workspace pixel drawn here
};

// One cell of the question's grid: the workspace values the rule reads
// before the run (for erosion, before the last pass), and for erosion's
// left and upper neighbours the values this pass has already put there.
struct PracticeCell
{
    core::Point at;
    std::array<int, 3> value{};
    bool own = false;  // the pixel asked about
    bool read = false; // a cell the rule reads for it
    std::optional<std::array<int, 3>> renewed;
};

// The slips a wrong answer can be put down to. Each is named only when the
// answer is what that wrong reading of the rule gives, worked out for the
// question's own pixel.
enum class PracticeSlip : std::uint8_t {
    SchoolRounding,    // a half rounded up, where the rule rounds it to the even neighbour
    FlipOffByOne,      // the mirror's column or the flip's row one off
    ClampForgotten,    // a value over 255 or under 0 left as it was
    SlidersLeftOut,    // brightness and the filters not added
    OldValues,         // erosion: the left and upper neighbours' values before this pass
    NeighbourDistance, // erosion: the neighbours read at another distance than k
    MeanRounding,      // the mean of three rounded down or up instead of to the nearest
    Unchanged,         // the pixel's own values, the effect not applied
};
inline constexpr int kPracticeSlipCount = 8;

// What one slip gives for the question: the answer as that wrong reading of
// the rule works it out (in the question's form), and for the neighbour
// distance the distance read.
struct SlipReading
{
    PracticeSlip slip;
    std::array<int, 3> answer{};
    int distance = 0;
};

struct PracticeQuestion
{
    PracticeLevel level = PracticeLevel::PointEffect;
    RunInputs inputs; // the effect and its settings, as "İŞLE" reads them
    core::Point pixel;
    AnswerForm form = AnswerForm::Channels;
    int channel = 0; // AnswerForm::Channel: 0 red, 1 green, 2 blue
    // What the run draws: red, green, blue; a grey three times; a source
    // pixel's x, y and -1.
    std::array<int, 3> answer{};
    // The picture's extent, which the flips' rule needs.
    int genislik = 0, yukseklik = 0;
    // The grid around the pixel, `radius` cells to each side.
    int radius = 0;
    std::vector<PracticeCell> grid;
    // Erosion: the pass the grid is before, and the answer the pass would
    // give if it read the old values of the neighbours it has renewed.
    int pass = 0;
    std::optional<std::array<int, 3>> oldValuesAnswer;
    // The wrong readings of the rule a wrong answer is compared with, in the
    // order they are named.
    std::vector<SlipReading> slips;
    // How the run reached the pixel, step by step: the hints are made from
    // it in words (practicewords.h), the rule, the rule with the pixel's
    // numbers, the whole working.
    PixelWorking working;

    Effect effect() const { return inputs.effect; }
};

// The question about `pixel` of a run of `inputs` at `level`, answered in
// `form` (`channel` for one channel); nothing when the run does not draw
// the pixel or the picture cannot be asked about.
std::optional<PracticeQuestion> practiceQuestionAt(const ImageWorkspace &workspace, const RunInputs &inputs, PracticeLevel level,
                                                   core::Point pixel, AnswerForm form, int channel = 0);

// A question about `effect` at `level`, with settings and a pixel drawn from
// `random`; `settings`, when given, are used instead of drawn settings (the
// effect still `effect`). Nothing when the run draws no pixel of the picture
// (a picture too small for the erosion depth).
std::optional<PracticeQuestion> practiceQuestion(const ImageWorkspace &workspace, Effect effect, PracticeLevel level,
                                                 PracticeRandom &random, const std::optional<RunInputs> &settings = {});
// The deepest whole erosion depth that leaves the picture an inner region
// (n + 1 <= genislik - n on both axes); 0 when none does.
int deepestErosionFor(const ImageWorkspace &workspace);

// The level a question about `effect` with `inputs` belongs to, as a sheet
// of all nine effects mixes them.
PracticeLevel levelOf(Effect effect, const RunInputs &inputs);

// What the effects' entries draw their questions with.
// Slider settings in steps of ten up to `largest` tens, often 0 for a filter.
void drawSliders(RunInputs &inputs, PracticeRandom &random, int largest);
// The sliders alone, up to 60.
void slidersAlone(RunInputs &inputs, PracticeLevel level, PracticeRandom &random);
// The level of an effect whatever its settings.
PracticeLevel pointEffectLevel(const RunInputs &inputs);
PracticeLevel coloursAndDotsLevel(const RunInputs &inputs);
PracticeLevel edgeLinesLevel(const RunInputs &inputs);

// What a run of `inputs` draws on a box the size of the picture whose
// pixels are `back` before the run (for "Siyah / Beyaz" its mean box), and
// whether it drew each pixel: the same run on another background shows the
// pixels it left. The practice's answers and its tests read it.
struct PracticeRun
{
    PictureSurface box;
    std::vector<bool> drawn; // column by column, (genislik + 1) x (yukseklik + 1)
    int width = 0, height = 0;
    bool drew(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && drawn[std::size_t(x) * height + y]; }
};
PracticeRun practiceRun(const ImageWorkspace &workspace, const RunInputs &inputs);

// One number of an answer: right, or wrong with the slip that gives it
// where one does.
struct PracticeVerdict
{
    bool asked = false; // the form asks for this number
    bool right = false;
    std::optional<PracticeSlip> slip;
    int distance = 0; // the neighbour distance the slip read
};

// The wrong readings of the rule at the question's pixel that a run's
// working shows (rounding, clamp, sliders, a flip one off, the pixel left
// as it was), in the order they are named; erosion's grid adds its own.
std::vector<SlipReading> slipReadings(const PracticeQuestion &question, const PixelWorking &working, const ImageWorkspace &workspace);

// What checking an answer says.
struct PracticeCheck
{
    bool right = false;
    // Erosion: the answer is what the pass gives from the old values of the
    // neighbours it has already renewed.
    bool oldValuesFault = false;
    // Number by number: red, green, blue for a colour; the one channel
    // asked for; the grey in the first; a source pixel's x and y as one
    // verdict in the first (a flip's slip moves the pixel, not a number).
    std::array<PracticeVerdict, 3> numbers{};
};
PracticeCheck checkAnswer(const PracticeQuestion &question, const std::array<int, 3> &given);
