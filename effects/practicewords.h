// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/practice.h"

#include <QString>
#include <array>

// Practice's numbers in the user's language (context "Practice"): the
// hint with the pixel's numbers put in the rule and every result left
// blank, what a check says channel by channel, the slip's explanation, the
// kind word after a right answer. Nothing here works anything out: the
// numbers come from the question and its check.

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
