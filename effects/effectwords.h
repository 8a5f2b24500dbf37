// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// The effects' own texts in the user's language, for the windows and the
// batch program: the table keeps them in the program's words (context
// "Effect"), and only this puts them through the translation.

#include "effects/effect.h"

#include <QString>

// The option button's caption and the one-line rule.
QString effectCaption(Effect effect);
QString effectRule(Effect effect);
