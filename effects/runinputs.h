// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effect.h"

#include <cstdint>
#include <string>

// What the processing run reads from the main window when it starts. The
// text boxes' contents are kept as typed, in UTF-8.
struct RunInputs
{
    std::string mosaicText = "2";     // Text1
    int brightness = 0;               // HScroll1, -255..255
    int redFilter = 0;                // HScroll2
    int greenFilter = 0;              // HScroll3
    int blueFilter = 0;               // HScroll4
    std::string lowerText = "64";     // Text2
    std::string upperText = "128";    // Text3
    std::string erosionText = "3";    // Text4, read by the erosion step alone
    Effect effect = Effect::Positive; // Option1..Option9
};

// The settings of one run, each one value for the whole run.
struct RunSettings
{
    std::int16_t mosaicSize = 2;
    int brightness = 0;
    int redFilter = 0;
    int greenFilter = 0;
    int blueFilter = 0;
    double lowerBound = 0.0;
    double upperBound = 0.0;
};
