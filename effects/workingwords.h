// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// The workings, the loop listings and the lens in the user's language, for
// the windows and the batch program: the core works them out as numbers and
// the program's own texts, and only these put them into words (context
// "PixelWorking"), through the translation and the user's locale. The
// lens mask and the listings have files of their own (lensmask.h,
// listingwords.h), included here for the windows that show all three.

#include "effects/working.h"
#include "effects/workingsteps.h"
#include "effects/lensmask.h"
#include "effects/listingwords.h"

#include <QString>
#include <QStringList>

// A step in the user's language, its parts left out.
QString wordsOf(const WorkingStep &step);
// Every step of a working in words, each part after the step it belongs to.
QStringList wordsOf(const PixelWorking &working);

// The colour range's bounds as every text writes them, in the user's
// locale: "[100; 180,5]" with a decimal comma, "[100, 180.5]" with a point.
QString rangeBounds(double lower, double upper);
