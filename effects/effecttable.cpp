// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/effect.h"
#include "effects/blackwhite.h"
#include "effects/colourrange.h"
#include "effects/edgelines.h"
#include "effects/effects.h"
#include "effects/erosion.h"
#include "effects/frostedglass.h"
#include "effects/leadingnumber.h"
#include "effects/pointeffects.h"
#include "effects/practice.h"

#include "core/sourcetext.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

// Makes the mask a table row keeps in `settings`. The enumerators are taken as they stand, with no
// shift as in inLevels below, so each must already be a bit of its own.
constexpr std::uint8_t uses(EffectSetting a)
{
    return std::uint8_t(a);
}
// The two-setting form, for a row such as erosion's, which draws with the sliders and a depth. The
// operator | works in int, so the result is cast back to the byte the row stores.
constexpr std::uint8_t uses(EffectSetting a, EffectSetting b)
{
    return std::uint8_t(std::uint8_t(a) | std::uint8_t(b));
}
// No bit set. Negative and edge lines have it, and their functions below accordingly pass no
// settings on.
constexpr std::uint8_t usesNothing = 0;
using enum EffectSetting;

// Each step as the run calls it: the settings it draws with and its boxes;
// and each rule alone.
void positive(const EffectRun &run)
{
    // EffectRun carries more than a step needs. These small functions pick out the parts, so that
    // steps with different parameters all fit the one function type the table's `step` and
    // `byRule` hold.
    positiveStep(run.settings, run.workspace, run.picture2);
}
// Takes the same EffectRun as the step and hands over the same three parts, so one run's inputs
// can be given to either.
void positiveByRule(const EffectRun &run)
{
    positiveRule(run.settings, run.workspace, run.picture2);
}
// Takes no settings: a slider moved by the user has no way into this effect. Should it ever need
// one, its row's `settings` must change along with this call.
void negative(const EffectRun &run)
{
    negativeStep(run.workspace, run.picture2);
}
void negativeByRule(const EffectRun &run)
{
    negativeRule(run.workspace, run.picture2);
}
void upsideDown(const EffectRun &run)
{
    upsideDownStep(run.settings, run.workspace, run.picture2);
}
void upsideDownByRule(const EffectRun &run)
{
    upsideDownRule(run.settings, run.workspace, run.picture2);
}
void mirror(const EffectRun &run)
{
    mirrorStep(run.settings, run.workspace, run.picture2);
}
void mirrorByRule(const EffectRun &run)
{
    mirrorRule(run.settings, run.workspace, run.picture2);
}
void frostedGlass(const EffectRun &run)
{
    frostedGlassStep(run.settings, run.workspace, run.picture2);
}
void frostedGlassByRule(const EffectRun &run)
{
    frostedGlassRule(run.settings, run.workspace, run.picture2);
}
void colourRange(const EffectRun &run)
{
    colourRangeStep(run.settings, run.workspace, run.picture2);
}
void colourRangeByRule(const EffectRun &run)
{
    colourRangeRule(run.settings, run.workspace, run.picture2);
}
// The window's boxes, kept step by step when the processed photo is.
BlackWhiteTargets blackWhiteTargets(const EffectRun &run)
{
    // The call that shows the window is also the one that gives its boxes, so it has to come
    // before a target can be made. Step and rule both come through here, and so either one shows
    // the window.
    const BlackWhiteBoxes boxes = run.windows.showBlackWhiteWindow();
    BlackWhiteTargets targets;
    // Box k is joined to the processed photo's target under the number k + 1: the first box gets
    // 1, the second 2. Number 0 is given to no box here. `targets` must have room for as many
    // entries as there are boxes.
    for (std::size_t k = 0; k < boxes.size(); ++k)
        targets[k] = run.picture2.alongside(boxes[k], std::uint8_t(k + 1));
    return targets;
}
// Draws into the window's boxes and not straight into `picture2`, which is what
// `drawsOnBlackWhiteWindow` says in this effect's row. `picture2` still matters, as the targets
// are made from it.
void blackWhite(const EffectRun &run)
{
    blackWhiteStep(run.settings, run.workspace, blackWhiteTargets(run));
}
void blackWhiteByRule(const EffectRun &run)
{
    blackWhiteRule(run.settings, run.workspace, blackWhiteTargets(run));
}
// Like negative, works from the workspace alone, in keeping with usesNothing in its row.
void edgeLines(const EffectRun &run)
{
    edgeLinesStep(run.workspace, run.picture2);
}
void edgeLinesByRule(const EffectRun &run)
{
    edgeLinesRule(run.workspace, run.picture2);
}
void erosion(const EffectRun &run)
{
    // Erosion's three grids, made for the run that works on them.
    ErosionGrids grids;
    // The depth goes in as the text typed. erosionStep reads the number from it, and fills the
    // grids only when some pass will draw, so they are handed over unfilled. They last for this
    // one call.
    erosionStep(run.settings, run.workspace, grids, run.inputs.erosionText, run.picture2);
}
// Does what erosionStep does but never tries erosionFast, so the picture comes from the plain
// loops of erosionRule. The check and the copy are repeated here because erosionRule does neither
// itself.
void erosionByRule(const EffectRun &run)
{
    // As the step: without a pass, or with no inner region, nothing is drawn.
    const double n = leadingNumber(run.inputs.erosionText);
    // Written as !(n >= 1) so that a NaN stops here too. The inner region runs from n + 1 to the
    // width or height less n. In a picture 10 wide, depth 4 leaves columns 5 to 6 and goes on;
    // depth 5 would need 6 to 5 and returns. This test must stay the same as erosionStep's, or
    // step and rule would part on small pictures.
    if (!(n >= 1) || n + 1 > run.workspace.genislik - n || n + 1 > run.workspace.yukseklik - n)
        return;
    ErosionGrids grids;
    // Must come before the rule, which reads its neighbours from the grids and writes each result
    // back into them; from the workspace it takes just the width and height.
    copyIntoGrids(run.workspace, grids);
    erosionRule(run.settings, run.workspace, grids, n, run.picture2);
}

// Bit (1 << level) of each level given.
constexpr std::uint8_t inLevels(std::initializer_list<PracticeLevel> levels)
{
    // Levels numbered 0 and 2, for instance, give 1 | 4 = 5. The result is one byte, so a level
    // numbered 8 or more would be lost in the cast. An empty list gives 0, and naming a level
    // twice changes nothing.
    std::uint8_t bits = 0;
    for (const PracticeLevel level : levels)
        bits = std::uint8_t(bits | (1u << unsigned(level)));
    return bits;
}
using enum PracticeLevel;

// Row k must be Effect(k) at option k + 1, which inOrder checks. Captions and rules stay
// untranslated here; effectCaption and effectRule look them up under the same context "Effect".
// The command line's word is made from `englishName`: "Black and white" becomes "black-and-white",
// so a new name changes that word as well. `place` counts within a practice level, not down the
// table: in ColoursAndDots black and white is 0, colour range 1 and frosted glass 2. A field a row
// leaves out takes its default.
constexpr EffectDescription kOwnEffects[kEffectCount] = {
    {.effect = Effect::Positive,
     .option = 1,
     .caption = GORUNTU_TEXT("Effect", "Pozitif"),
     .fileWord = "pozitif",
     .englishName = "Positive",
     .otherEnglishWords = {"", ""},
     .rule = GORUNTU_TEXT("Effect", "Her kanal + parlaklık + kanalın filtresi; 255'ten büyüğü 255, 0'dan küçüğü 0."),
     .settings = uses(Sliders),
     .drawsOnBlackWhiteWindow = false,
     // Upside down and mirror move the colours onto row or column 0, outside
     // the counted extent; the others draw something else of them.
     .drawsAdjustedColoursInPlace = true,
     .step = positive,
     .byRule = positiveByRule,
     .samplePicture = "gecisler.bmp",
     .working = positiveWorking,
     .prepare = nullptr,
     .slowSteps = positiveSlowSteps,
     .listing = positiveListing,
     .practice = {.levels = inLevels({OneChannel, PointEffect}),
                  .place = 0,
                  .level = pointEffectLevel,
                  .drawSettings = slidersAlone,
                  .smallerSettings = nullptr,
                  .form = AnswerForm::Channels,
                  .gridRadius = 0,
                  .marksReads = true,
                  .asksAboutBlack = false,
                  .fillGrid = nullptr,
                  .ruleNote = nullptr}},
    {.effect = Effect::Negative,
     .option = 2,
     .caption = GORUNTU_TEXT("Effect", "Negatif"),
     .fileWord = "negatif",
     .englishName = "Negative",
     .otherEnglishWords = {"", ""},
     .rule = GORUNTU_TEXT("Effect", "16.777.215 − renk: her kanal 255'ten çıkarılır."),
     .settings = usesNothing,
     .drawsOnBlackWhiteWindow = false,
     .step = negative,
     .byRule = negativeByRule,
     .samplePicture = "manzara.jpg",
     .working = negativeWorking,
     .prepare = nullptr,
     .slowSteps = negativeSlowSteps,
     .listing = negativeListing,
     .practice = {.levels = inLevels({OneChannel, PointEffect}),
                  .place = 1,
                  .level = pointEffectLevel,
                  .drawSettings = nullptr,
                  .smallerSettings = nullptr,
                  .form = AnswerForm::Channels,
                  .gridRadius = 0,
                  .marksReads = true,
                  .asksAboutBlack = false,
                  .fillGrid = nullptr,
                  .ruleNote = nullptr}},
    {.effect = Effect::UpsideDown,
     .option = 3,
     .caption = GORUNTU_TEXT("Effect", "Alt üst"),
     .fileWord = "alt-ust",
     .englishName = "Upside down",
     .otherEnglishWords = {"flip", ""},
     .rule = GORUNTU_TEXT("Effect", "Ayarlanmış renkler; y satırı, yükseklik − y satırına çizilir."),
     .settings = uses(Sliders),
     .drawsOnBlackWhiteWindow = false,
     .step = upsideDown,
     .byRule = upsideDownByRule,
     .samplePicture = "yazi.gif",
     .working = upsideDownWorking,
     .prepare = nullptr,
     .slowSteps = upsideDownSlowSteps,
     .listing = upsideDownListing,
     .practice = {.levels = inLevels({PointEffect}),
                  .place = 2,
                  .level = pointEffectLevel,
                  .drawSettings = nullptr,
                  .smallerSettings = nullptr,
                  .form = AnswerForm::Source,
                  .gridRadius = 0,
                  .marksReads = true,
                  .asksAboutBlack = false,
                  .fillGrid = nullptr,
                  .ruleNote = nullptr}},
    {.effect = Effect::Mirror,
     .option = 4,
     .caption = GORUNTU_TEXT("Effect", "Ayna görüntüsü"),
     .fileWord = "ayna-goruntusu",
     .englishName = "Mirror image",
     .otherEnglishWords = {"mirror", "flop"},
     .rule = GORUNTU_TEXT("Effect", "Ayarlanmış renkler; x sütunu, genişlik − x sütununa çizilir."),
     .settings = uses(Sliders),
     .drawsOnBlackWhiteWindow = false,
     .step = mirror,
     .byRule = mirrorByRule,
     .samplePicture = "yazi.gif",
     .working = mirrorWorking,
     .prepare = nullptr,
     .slowSteps = mirrorSlowSteps,
     .listing = mirrorListing,
     .practice = {.levels = inLevels({PointEffect}),
                  .place = 3,
                  .level = pointEffectLevel,
                  .drawSettings = nullptr,
                  .smallerSettings = nullptr,
                  .form = AnswerForm::Source,
                  .gridRadius = 0,
                  .marksReads = true,
                  .asksAboutBlack = false,
                  .fillGrid = nullptr,
                  .ruleNote = nullptr}},
    {.effect = Effect::FrostedGlass,
     .option = 5,
     .caption = GORUNTU_TEXT("Effect", "Buzlu cam"),
     .fileWord = "buzlu-cam",
     .englishName = "Frosted glass",
     // The window's English caption, which its button's width holds.
     .otherEnglishWords = {"mosaic", ""},
     .rule = GORUNTU_TEXT("Effect", "Her a'ncı pikselde, merkezinin ayarlanmış rengiyle 3 × 3'lük bir nokta (a: mozaik)."),
     .settings = uses(Sliders, MosaicSize),
     .drawsOnBlackWhiteWindow = false,
     .step = frostedGlass,
     .byRule = frostedGlassByRule,
     .samplePicture = "manzara.jpg",
     .working = frostedGlassWorking,
     .prepare = nullptr,
     // Kept whole at once.
     .slowSteps = nullptr,
     .listing = frostedGlassListing,
     .practice = {.levels = inLevels({ColoursAndDots}),
                  .place = 2,
                  .level = coloursAndDotsLevel,
                  .drawSettings = frostedGlassDrawnSettings,
                  .smallerSettings = frostedGlassSmallerSettings,
                  .form = AnswerForm::Channels,
                  .gridRadius = 1,
                  .marksReads = false,
                  .asksAboutBlack = false,
                  .fillGrid = nullptr,
                  .ruleNote = nullptr}},
    {.effect = Effect::ColourRange,
     .option = 6,
     .caption = GORUNTU_TEXT("Effect", "Renk aralığı"),
     .fileWord = "renk-araligi",
     .englishName = "Colour range",
     .otherEnglishWords = {"color-range", "range"},
     .rule = GORUNTU_TEXT("Effect", "Bir kanalı alt ile üst sınır arasındaysa ayarlanmış renk, değilse beyaz."),
     .settings = uses(Sliders, RangeBounds),
     .drawsOnBlackWhiteWindow = false,
     .step = colourRange,
     .byRule = colourRangeByRule,
     .samplePicture = "renk-cemberi.gif",
     .working = colourRangeWorking,
     .prepare = nullptr,
     .slowSteps = colourRangeSlowSteps,
     .listing = colourRangeListing,
     .practice = {.levels = inLevels({ColoursAndDots}),
                  .place = 1,
                  .level = coloursAndDotsLevel,
                  .drawSettings = colourRangeDrawnSettings,
                  .smallerSettings = nullptr,
                  .form = AnswerForm::Channels,
                  .gridRadius = 0,
                  .marksReads = true,
                  .asksAboutBlack = false,
                  .fillGrid = nullptr,
                  .ruleNote = nullptr}},
    {.effect = Effect::BlackWhite,
     .option = 7,
     .caption = GORUNTU_TEXT("Effect", "Siyah / Beyaz"),
     .fileWord = "siyah-beyaz",
     .englishName = "Black and white",
     .otherEnglishWords = {"black-white", "grey"},
     .rule = GORUNTU_TEXT("Effect", "Ayarlanmış üç kanalın ortalaması, en yakın tam sayıya yuvarlanmış gri."),
     .settings = uses(Sliders),
     .drawsOnBlackWhiteWindow = true,
     .step = blackWhite,
     .byRule = blackWhiteByRule,
     .samplePicture = "yazi.gif",
     .working = blackWhiteWorking,
     .prepare = nullptr,
     .slowSteps = blackWhiteSlowSteps,
     .listing = blackWhiteListing,
     .practice = {.levels = inLevels({ColoursAndDots}),
                  .place = 0,
                  .level = coloursAndDotsLevel,
                  .drawSettings = slidersAlone,
                  .smallerSettings = nullptr,
                  .form = AnswerForm::Grey,
                  .gridRadius = 0,
                  .marksReads = true,
                  .asksAboutBlack = false,
                  .fillGrid = nullptr,
                  .ruleNote = nullptr}},
    {.effect = Effect::EdgeLines,
     .option = 8,
     .caption = GORUNTU_TEXT("Effect", "Kenar çizgileri"),
     .fileWord = "kenar-cizgileri",
     .englishName = "Edge lines",
     .otherEnglishWords = {"edges", "edge"},
     .rule = GORUNTU_TEXT("Effect", "Her kanal: değer − sekiz komşunun toplamının dokuzda biri; üçünün ortalaması 75 ya da "
                                    "üstüyse siyah, değilse gri 250."),
     .settings = usesNothing,
     .drawsOnBlackWhiteWindow = false,
     .step = edgeLines,
     .byRule = edgeLinesByRule,
     .samplePicture = "sekiller.bmp",
     .working = edgeLinesWorkingAt,
     .prepare = nullptr,
     .slowSteps = edgeLinesSlowSteps,
     .listing = edgeLinesListing,
     .practice = {.levels = inLevels({PracticeLevel::EdgeLines}),
                  .place = 0,
                  .level = edgeLinesLevel,
                  .drawSettings = nullptr,
                  .smallerSettings = nullptr,
                  .form = AnswerForm::Channels,
                  .gridRadius = 1,
                  .marksReads = true,
                  .asksAboutBlack = true,
                  .fillGrid = nullptr,
                  .ruleNote = nullptr}},
    {.effect = Effect::Erosion,
     .option = 9,
     .caption = GORUNTU_TEXT("Effect", "Erozyon"),
     .fileWord = "erozyon",
     .englishName = "Erosion",
     .otherEnglishWords = {"", ""},
     .rule = GORUNTU_TEXT("Effect", "k = 1 … derinlik: her iç piksel, k uzaklıktaki dört komşusunun ortalaması + ayarlar (yerinde)."),
     .settings = uses(Sliders, ErosionDepth),
     .drawsOnBlackWhiteWindow = false,
     .step = erosion,
     .byRule = erosionByRule,
     .samplePicture = "ince-cizgiler.bmp",
     .working = erosionWorkingAt,
     .prepare = erosionPrepared,
     .slowSteps = erosionSlowSteps,
     .listing = erosionListing,
     .practice = {.levels = inLevels({ErosionOnePass, ErosionDeep}),
                  .place = 0,
                  .level = erosionLevel,
                  .drawSettings = erosionDrawnSettings,
                  .smallerSettings = erosionSmallerSettings,
                  .form = AnswerForm::Channels,
                  .gridRadius = 0,
                  .marksReads = true,
                  .asksAboutBlack = false,
                  .fillGrid = erosionPracticeGrid,
                  .ruleNote = kErosionRuleNote,
                  .drawQuestion = erosionDrawQuestion}},
};

// The own effects are in their own order, each at its option button.
constexpr bool inOrder()
{
    // Mirror, for example, stands at k = 3 and so must have option 4. Two rows exchanged, or an
    // option given twice, make this false.
    for (int k = 0; k < kEffectCount; ++k)
        if (kOwnEffects[k].effect != Effect(k) || kOwnEffects[k].option != k + 1)
            return false;
    return true;
}
// Stops the build when a row is out of place. describe relies on this order, since it takes the
// effect's number as the row's index, and so does optionNumbers, which takes the last row's option
// as the highest.
static_assert(inOrder());

// The table: the nine, then those a test build registers.
struct Table
{
    // A fixed array, so registering an effect never moves the rows, and references from describe
    // and spans from effectTable stay valid.
    std::array<EffectDescription, kMostEffects> rows;
    // The rows in use, and so also the index of the next free row and the number the next effect
    // must have. Rows from here on are not effects yet.
    std::size_t size = 0;
};

// Made at the first call, not at program start, so it is ready even when another source file's
// static initialiser asks for it or registers an effect. Callers get the table itself, not a copy;
// of the functions here, registerEffect alone changes it.
Table &table()
{
    static Table made = [] {
        Table own;
        // Copies the rows in order, so `size` ends at kEffectCount. kMostEffects must therefore be
        // no smaller than that.
        for (const EffectDescription &description : kOwnEffects)
            own.rows[own.size++] = description;
        return own;
    }();
    return made;
}

} // namespace

// A view of the rows in use, with nothing copied. Its length is fixed when it is taken: a span
// held across a registerEffect call does not show the new row, so ask again afterwards.
std::span<const EffectDescription> effectTable()
{
    const Table &t = table();
    return {t.rows.data(), t.size};
}

// Goes straight to the row without a search, which is right because row i holds effect i: the
// static_assert sees to it for the own effects and registerEffect for the added ones.
const EffectDescription &describe(Effect effect)
{
    const Table &t = table();
    // Compared with the rows in use, not with the array's length. With nine effects, Effect(9) is
    // refused although the array may have a row 9, for that row is still unfilled.
    if (std::size_t(effect) >= t.size) {
        // Asked for an effect it does not hold: a fault of the program.
        std::fprintf(stderr, "describe: no effect %d in a table of %d\n", int(effect), int(t.size));
        // A reference must be returned and there is no row to refer to, so the program ends here,
        // in release builds too. The message is written first, as abort does not come back.
        std::abort();
    }
    return t.rows[std::size_t(effect)];
}

// Adds one effect at the end and nowhere else: after the nine, the first must be Effect(9) at
// option 10, the next Effect(10) at option 11. It takes effect for effectTable, describe and
// effectOfOption from the next call on.
void registerEffect(const EffectDescription &description)
{
    Table &t = table();
    // Fullness is tested first. That limit also keeps effectCount inside kNumberWords, which has
    // one entry more than the most effects. The five functions named here must be set, as they are
    // in every own row; others, such as `prepare` and `slowSteps`, may be null, as some own rows
    // have them.
    if (t.size == t.rows.size() || description.effect != Effect(t.size) || description.option != int(t.size) + 1 || !description.step
        || !description.byRule || !description.working || !description.listing || !description.practice.level) {
        // The same message serves all the conditions above. If it shows numbers that do follow,
        // such as effect 9 at option 10 after 9, look for a full table or a function left null.
        std::fprintf(stderr, "registerEffect: effect %d at option %d does not follow the %d there are\n", int(description.effect),
                     description.option, int(t.size));
        std::abort();
    }
    // The row is filled at the old size and then counted: with nine effects, row 9 is written and
    // `size` becomes 10. The lists follow by themselves: optionNumbers then gives "1..10" and
    // effectCount "ten".
    t.rows[t.size++] = description;
}

// Turns an option number into its effect, 6 into ColourRange for instance. Any int may be passed:
// 0, a negative number or one past the last option gives nothing, unlike describe, which ends the
// program for an effect it lacks.
std::optional<Effect> effectOfOption(int n)
{
    // Compares the numbers instead of indexing with n - 1, so no range check is needed. Options do
    // not repeat, so the first match is the only one, and registered effects are found as well.
    for (const EffectDescription &description : effectTable())
        if (description.option == n)
            return description.effect;
    return std::nullopt;
}
