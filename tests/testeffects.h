// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effect.h"
#include "effects/effects.h"

// The effects of the test build, each in a file of its own, registered
// after the program's nine (testeffects.cpp) when a test program starts:
// every test that goes over the effect table meets them too. The programs
// themselves have the nine alone.
EffectDescription sepiaEffect(Effect effect);

// The first effect a test build adds: "Sepya".
inline constexpr Effect kTestSepia = Effect(kEffectCount);
