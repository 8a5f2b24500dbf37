// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/practice.h"

#include <QString>
#include <QStringList>
#include <array>

// Practice's numbers in the user's language (context "Practice"): the
// hint with the pixel's numbers put in the rule and every result left
// blank, what a check says channel by channel, the slip's explanation, the
// kind word after a right answer. Nothing here works anything out: the
// numbers come from the question and its check.

// The three hints of a question, from its pixel's working: the rule (and
// the effect's note), the rule with the pixel's numbers and every result
// left blank, the whole working.
QStringList practiceHints(const PracticeQuestion &question);
// The rule's formulas with the pixel's own numbers, each result a "?".
QString practiceNumbersHint(const PixelWorking &working);
// What a slip is, in a sentence a 14-year-old reads at once; `k` the pass's
// distance, `distance` the one read (the neighbour distance slip).
QString slipExplanation(PracticeSlip slip, int distance = 0, int k = 0);
// The slip's short code in the results file ("okul_yuvarlamasi"), the
// same in every language; and back (nothing for a code that is none).
const char *slipCode(PracticeSlip slip);
std::optional<PracticeSlip> slipOfCode(QStringView code);
// The slip's short name for a summary ("okul yuvarlaması").
QString slipName(PracticeSlip slip);
// What checking `given` said, one line a number: "Kırmızı 94: doğru.",
// "Mavi 241: yanlış — …"; the first line "Yanlış." when the answer is wrong.
QString checkWords(const PracticeQuestion &question, const PracticeCheck &check, const std::array<int, 3> &given);
// After a right answer: "Doğru: 50. Aferin!", a kind word chosen by
// `number` (the question's), another after a hint or a retry.
QString rightWords(const PracticeQuestion &question, int number, bool firstTime);

// The level's name in the user's language (context "Practice").
QString practiceLevelName(PracticeLevel level);

// The settings the effect reads, in words ("parlaklık 20, kırmızı -10").
QString practiceSettingsText(const RunInputs &inputs);

// The question's grid as an HTML table, the same on screen and on paper:
// a column for each x, a row for each y, in each cell the red, green and
// blue values before the run (for erosion before its last pass), the
// renewed values of erosion's left and upper neighbours beneath. The pixel
// asked about is framed; the cells its rule reads are shaded; a cell past
// the picture's extent is marked.
QString practiceGridHtml(const PracticeQuestion &question);

// What the question asks, in words ("Pikselin kırmızısı kaç olur?").
QString practiceQuestionText(const PracticeQuestion &question);

// An answer as a line of the file shows it: "12, 40, 255", "128", "(3, 7)".
QString answerText(const PracticeQuestion &question, const std::array<int, 3> &answer);
