// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
//
// The page has no practice: effects/practice.cpp, where these live, is
// written with the toolkit's strings throughout. The effect table names
// them for each effect's practice, so the page's build needs them to link;
// none is ever called on the page, and one that were would end the core at
// once rather than answer anything.

#include "effects/practice.h"

#include <cstdlib>

int PracticeRandom::below(int) { std::abort(); }
void drawSliders(RunInputs &, PracticeRandom &, int) { std::abort(); }
void slidersAlone(RunInputs &, PracticeLevel, PracticeRandom &) { std::abort(); }
PracticeLevel pointEffectLevel(const RunInputs &) { std::abort(); }
PracticeLevel coloursAndDotsLevel(const RunInputs &) { std::abort(); }
PracticeLevel edgeLinesLevel(const RunInputs &) { std::abort(); }
