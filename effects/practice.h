// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "core/geometry.h"
#include "effects/effects.h"

#include <QString>
#include <QStringList>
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

// The level's name in the user's language (context "Practice").
QString practiceLevelName(PracticeLevel level);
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
    bool own = false;     // the pixel asked about
    bool read = false;    // a cell the rule reads for it
    std::optional<std::array<int, 3>> renewed;
};

struct PracticeQuestion
{
    PracticeLevel level = PracticeLevel::PointEffect;
    RunInputs inputs;     // the effect and its settings, as "İŞLE" reads them
    core::Point pixel;
    AnswerForm form = AnswerForm::Channels;
    int channel = 0;      // AnswerForm::Channel: 0 red, 1 green, 2 blue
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
    // The hints in the order they are given: the rule, the rule with the
    // pixel's numbers, the whole working.
    QStringList hints;

    Effect effect() const { return inputs.effect; }
};

// A question about `effect` at `level`, with settings and a pixel drawn from
// `random`; `settings`, when given, are used instead of drawn settings (the
// effect still `effect`). Nothing when the run draws no pixel of the picture
// (a picture too small for the erosion depth).
std::optional<PracticeQuestion> practiceQuestion(const ImageWorkspace &workspace, Effect effect, PracticeLevel level,
                                                 PracticeRandom &random, const std::optional<RunInputs> &settings = {});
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

// The settings the effect reads, in words ("parlaklık 20, kırmızı -10").
QString practiceSettingsText(const RunInputs &inputs);

// What a run of `inputs` draws on a box the size of the picture whose
// pixels are `back` before the run (for "Siyah / Beyaz" its mean box), and
// whether it drew each pixel: the same run on another background shows the
// pixels it left. The practice's answers and its tests read it.
struct PracticeRun
{
    PictureSurface box;
    std::vector<bool> drawn; // column by column, (genislik + 1) x (yukseklik + 1)
    int width = 0, height = 0;
    bool drew(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height && drawn[std::size_t(x) * height + y];
    }
};
PracticeRun practiceRun(const ImageWorkspace &workspace, const RunInputs &inputs);

// What checking an answer says.
struct PracticeCheck
{
    bool right = false;
    // Erosion: the answer is what the pass gives from the old values of the
    // neighbours it has already renewed.
    bool oldValuesFault = false;
};
PracticeCheck checkAnswer(const PracticeQuestion &question, const std::array<int, 3> &given);

// The question's grid as an HTML table, the same on screen and on paper:
// a column for each x, a row for each y, in each cell the red, green and
// blue values before the run (for erosion before its last pass), the
// renewed values of erosion's left and upper neighbours beneath. The pixel
// asked about is framed; the cells its rule reads are shaded; a cell past
// the picture's extent is marked.
QString practiceGridHtml(const PracticeQuestion &question);
// What the question asks, in words ("Pikselin kırmızısı kaç olur?").
QString practiceQuestionText(const PracticeQuestion &question);
