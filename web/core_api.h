// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// What the page calls in the image core (core_api.cpp): compiled to
// WebAssembly for the page, and natively for the benchmark that sets the two
// side by side.

#include <cstdint>

extern "C" {

// Captures and splits a picture of width × height pixels, `pixels` holding
// four bytes a pixel (red, green, blue, alpha), row after row from the
// top-left, as a browser decodes it: the program's import into a fresh
// workspace. 0 when the picture is larger than the workspace (501 × 501) or
// has no pixel, the workspace then left as it was.
int importPixels(const std::uint8_t *pixels, int width, int height);

// The extent of the last import: genislik and yukseklik.
int extentWidth();
int extentHeight();

// The cells themselves, for reading a whole plane at once: renk(x, y) at
// element 501 x + y, kanal(x, y, c) at 4 (501 x + y) + c. They move with
// each import.
const std::int32_t *renkCells();
const std::int32_t *kanalCells();

// The digit string of `colour` and its three parts made eight digits long,
// by the rule the lesson teaches: "digits blue green red red-value
// green-value blue-value", or "" for what is not a pixel colour.
const char *colourSplitText(std::int32_t colour);

// The program's nine effects as JSON, from its effect table: each one's
// option button, caption and rule (the program's own texts, which the
// page's catalogue puts into words), file word, the settings it reads
// (EffectSetting bits) and whether it draws on the black and white window;
// the sliders' range and the text boxes' first contents.
const char *effectCatalogue();

// The run of option button `option` (1..9) on the last import, with the
// main window's settings: the texts as typed (UTF-8), the sliders' values.
// The number of pictures drawn (1, or 5 for the black and white window's
// boxes), plus 16 when the mosaic size was refused (its message shown and 2
// taken); -1 for no such effect or nothing imported.
int runEffect(int option, const char *mosaic, int brightness, int red, int green, int blue, const char *lower, const char *upper,
              const char *erosion);

// Picture k (0 on) of the last run, as red, green, blue, alpha bytes row
// after row, the size of the import's picture; null for no such picture.
const std::uint8_t *drawnPixels(int k);

// Slow motion of a run: the run of `option` with those settings, made as
// its steps are shown (the core's slow steps of the effect). Twice the
// number of its draws, plus 1 when the mosaic size was refused; -1 for no
// such effect, nothing imported or a run too long to show.
int startSlowRun(int option, const char *mosaic, int brightness, int red, int green, int blue, const char *lower, const char *upper,
                 const char *erosion);
// Its passes, as the desktop's slow motion counts them.
int slowRunPasses();
// The next part of its steps, in their order: how many, 0 once all are out.
// slowSteps() holds six numbers a step: its kind (0 draw, 1 refresh), its
// box (0 the processed photo, 1 to 5 the black and white window's), the
// dot's width, x, y and the colour drawn.
int nextSlowSteps();
const std::int32_t *slowSteps();
// Lets the run go.
void endSlowRun();

// The page's language for the working's words: 0 Turkish (the program's
// own texts), 1 English, with setWord's translations (context, Turkish,
// English) from the desktop's translation file.
void setLanguage(int english);
void setWord(const char *context, const char *turkish, const char *english);
// How the last run (runEffect) reached pixel (x, y) of its box, step by
// step, in the desktop's words, a line a step; "" before any run.
const char *workingLines(int x, int y);
// What the desktop's lens draws over its grid for that working: channel
// 0 red, 1 green, 2 blue, and for erosion the pass (1 on, 0 the last). JSON:
// the cells the rule reads (x, y, role: 0 read, 1 the frosted glass's dot,
// 2 the source, 3 renewed in this pass; the note), the line under the grid,
// edge lines' strength and threshold, the source pixel and the passes;
// "" before any run.
const char *lensMaskText(int x, int y, int channel, int pass);

// Practice, as the desktop's practice panel asks it: a round of `count`
// questions at `level` (1..6) on the last import, its number made from
// `drawn` as the panel makes it from a number it draws. The number of
// questions; 0 when the picture has none at that level.
int practiceStart(int level, unsigned drawn, int count);
// The round's current question as JSON: the round's number, the question's
// place, the level's name, what it asks and the settings in words, the
// answer boxes' captions, the pixel, and the grid's cells (x, y, the three
// values, own, read, outside, renewed values or null); "null" with no round
// or at its end, with the end's score in "end".
const char *practiceQuestionNow();
// The current question's grid as the desktop shows and prints it (an HTML
// table: the pixel asked about framed, the cells its rule reads shaded).
const char *practiceGrid();
// The next hint of the current question, as the panel writes it above its
// text ("İpucu 2:"), a line, then the hint; the panel's "all hints given"
// words once all three are out.
const char *practiceHint();
// Checks an answer (the numbers typed in the boxes shown, in their order):
// 1 and the panel's words for a right answer (the kind word, then the
// whole working) or 0 and the check's words, a line a number.
int practiceCheck(int first, int second, int third);
const char *practiceFeedback();
// On to the next question: the previous one's right answer in words when it
// was not answered right, "" when it was.
const char *practiceNext();
// At a round's end, its score in the panel's words (the counts, then each
// question's answer and outcome); "" while it goes on.
const char *practiceScore();
// The six levels' names in the page's language, a line each.
const char *practiceLevelNames();
}
