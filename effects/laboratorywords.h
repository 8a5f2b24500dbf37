// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// The laboratory's workings and lens in the user's language, for the
// windows and the batch program (context "LaboratoryWorking").

#include "effects/laboratoryworking.h"
#include "effects/workingwords.h"

#include <QString>
#include <QStringList>

// The lens over a laboratory pixel, for channel `channel` (0..2): each cell
// a grid reads with its weight and product, the cells of a median holding
// the middle value, the threshold's pixel; under it the channel's division,
// rounding, offset and clamp, the sorted values or the rule's truth.
LensMask laboratoryLensMask(const LaboratoryWorking &working, int channel);

// A step, and a whole working, in the user's language.
QString wordsOf(const LaboratoryStep &step);
QStringList wordsOf(const LaboratoryWorking &working);

// Why a setting cannot be used, in the user's language (context "Laboratory").
QString refusalWords(const LaboratoryRefusal &refusal);
