// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/working.h"

#include <QStringList>

// A listing's lines in the user's language.
QStringList listingWords(const LoopListing &listing);
