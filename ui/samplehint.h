// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effect.h"

#include <QImage>
#include <QRect>
#include <QString>

// The share (0 … 1) of the pixels of `area` in `picture` that have the colour
// more than half of them have; 0 when no colour has more than half, or the
// area holds no pixel.
double majorityColourShare(const QImage &picture, QRect area);

// A result at least this share one colour looks broken more than it teaches
// (edge lines on a photograph: the grey ground, the picture's black rim and
// hardly a line inside).
inline constexpr double kNearlyOneColour = 0.95;

// What the status bar suggests after `effect` drew a result whose majority
// colour covers `share` of it, on the picture `pictureName`: the sample
// picture made for the effect, when the result is nearly one colour and the
// picture is not that sample already; empty otherwise.
QString sampleSuggestion(Effect effect, double share, const QString &pictureName);
