// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

// The program's nine effects, in the order of their option buttons Option1
// to Option9. A test build may register more after them (registerEffect),
// numbered on from 9.
enum class Effect : std::uint8_t {
    Positive,
    Negative,
    UpsideDown,
    Mirror,
    FrostedGlass,
    ColourRange,
    BlackWhite,
    EdgeLines,
    Erosion,
};
// The program's own effects, each with its design button.
inline constexpr int kEffectCount = 9;
// The most effects the table holds, the program's own and those a test
// build registers.
inline constexpr int kMostEffects = 16;

// The settings of a run that an effect reads. Every run checks the mosaic
// size; only frosted glass draws with it.
enum class EffectSetting : std::uint8_t {
    Sliders = 1,      // brightness and the three filters, HScroll1..HScroll4
    MosaicSize = 2,   // Text1
    RangeBounds = 4,  // Text2, Text3
    ErosionDepth = 8, // Text4
};

struct EffectRun;
struct WorkingAt;
struct PixelWorking;
struct RunKept;
struct RunInputs;
struct RunSettings;
struct SlowRun;
struct LoopListing;
struct PracticeQuestion;
class ImageWorkspace;
class StepSource;
class PracticeRandom;
enum class PracticeLevel : std::uint8_t;
enum class AnswerForm : std::uint8_t;

// What an effect draws, from the run's settings onto its boxes.
using EffectStep = void (*)(const EffectRun &run);
// How a run of the effect reached one pixel of its box, step by step.
using EffectWorking = PixelWorking (*)(const WorkingAt &at);
// What a run's workings need that the run makes once (erosion's passes),
// made before the first pixel's; null when there is nothing such. It takes
// from the workspace at once what it needs and hands back the making, which
// reads nothing else and may run on another thread; null when nothing is to
// be made. The making is called once; it gives up soon after `letGo` is
// set, with nothing.
using EffectMaking = std::function<std::unique_ptr<RunKept>(const std::atomic<bool> &letGo)>;
using EffectPreparation = EffectMaking (*)(const RunInputs &inputs, const RunSettings &settings, const ImageWorkspace &workspace);
// The run's steps at the pace of a lesson, made as they are shown.
using EffectSlowSteps = std::unique_ptr<StepSource> (*)(const SlowRun &run);
// The effect's loop as a few lines of pseudo-code.
using EffectListing = LoopListing (*)();

// What practice asks about an effect.
struct EffectPractice
{
    // The levels whose rounds ask about it, bit (1 << level) for each, and
    // its place among the effects a round of such a level draws from.
    std::uint8_t levels;
    int place;
    // The level a question about a run with `inputs` belongs to.
    PracticeLevel (*level)(const RunInputs &inputs);
    // The settings a question draws; null for none (the effect reads none).
    void (*drawSettings)(RunInputs &inputs, PracticeLevel level, PracticeRandom &random);
    // After a try that drew nothing (attempt 1, 2, ...), settings that draw
    // more; null to try the same again.
    void (*smallerSettings)(RunInputs &inputs, PracticeLevel level, int attempt);
    // What the student answers with, above the level of one channel.
    AnswerForm form;
    // The cells around the pixel the grid shows, and whether those the rule
    // reads are marked (not where marking gives the answer away).
    int gridRadius;
    bool marksReads;
    // Half its questions are about a black pixel, where the box has one.
    bool asksAboutBlack;
    // Fills the question's grid itself (erosion's from its passes); null
    // for the stored values around the pixel. False when it cannot.
    bool (*fillGrid)(PracticeQuestion &question, const ImageWorkspace &workspace);
    // A line the rule's hint adds, the program's own text (context
    // "Practice"); null for none.
    const char *ruleNote;
    // Draws the pixel, the answer, the grid and the working of a question
    // whose settings are chosen from what the run makes once (erosion's
    // passes), instead of from the run and the working apart; false when
    // it leaves the question to the general way. `drew` then tells whether
    // the run draws any pixel at all. Null for the general way.
    bool (*drawQuestion)(PracticeQuestion &question, PixelWorking &working, const ImageWorkspace &workspace, PracticeRandom &random,
                         bool &drawsNothing) = nullptr;
};

// One effect, as every part of the program knows it.
struct EffectDescription
{
    Effect effect;
    // Its option button, Option1..Option9; a test build's effects have
    // buttons of their own after them.
    int option;
    // The option button's caption, the program's own text (context
    // "Effect"; effects/effectwords.h puts it into the user's language).
    const char *caption;
    // The word that stands for it in a file name: "manzara-negatif.bmp".
    const char *fileWord;
    // Its name in English, whatever the window's design width lets its
    // caption say.
    const char *englishName;
    // More English words the batch program takes for it; "" for none.
    const char *otherEnglishWords[2];
    // What it does to a pixel, in one line, the program's own text (context
    // "Effect").
    const char *rule;
    // The settings it reads, EffectSetting values or-ed together.
    std::uint8_t settings;
    // It fills the black and white window's five boxes instead of the
    // processed photo.
    bool drawsOnBlackWhiteWindow;
    // Its processed photo holds every pixel's adjusted colour where the
    // pixel is, so that the photo's histogram is the adjusted channels'.
    bool drawsAdjustedColoursInPlace = false;
    // What it draws, by its fast path where it has one and may take the
    // run, by its rule otherwise; and by its rule's loops alone, pixel by
    // pixel (the same as `step` for an effect without a fast path).
    EffectStep step;
    EffectStep byRule;
    // The sample picture ("Örnek resimler") drawn to show it best.
    const char *samplePicture;
    // The teaching lens: the working at one pixel, and what it needs made once.
    EffectWorking working;
    EffectPreparation prepare;
    // Slow motion: the steps made as they are shown; null to keep the run
    // whole at once and hand it out in one part.
    EffectSlowSteps slowSteps;
    EffectListing listing;
    EffectPractice practice;

    bool uses(EffectSetting setting) const { return settings & std::uint8_t(setting); }
};

// Every effect in the order of the option buttons: the program's nine,
// then any a test build registered.
std::span<const EffectDescription> effectTable();
const EffectDescription &describe(Effect effect);

// Adds an effect after those there are, for a test build: its `effect` and
// `option` must be the next ones (Effect(10) at option 11 after a tenth).
// The programs themselves register none.
void registerEffect(const EffectDescription &description);

// The effect of option button n; nothing for any other n.
std::optional<Effect> effectOfOption(int n);
