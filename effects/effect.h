// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The nine effects, in the order of their option buttons Option1 to Option9.
enum class Effect : std::uint8_t {
    Positive,
    Negative,
    UpsideDown,
    Mirror,
    FrostedGlass,
    ColourRange,
    BlackWhite,
    EdgeLines,
    Erosion,
};
inline constexpr int kEffectCount = 9;

// The settings of a run that an effect reads. Every run checks the mosaic
// size; only frosted glass draws with it.
enum class EffectSetting : std::uint8_t {
    Sliders = 1,      // brightness and the three filters, HScroll1..HScroll4
    MosaicSize = 2,   // Text1
    RangeBounds = 4,  // Text2, Text3
    ErosionDepth = 8, // Text4
};

struct EffectRun;
// What an effect draws, from the run's settings onto its boxes.
using EffectStep = void (*)(const EffectRun &run);

// One effect, as every part of the program knows it.
struct EffectDescription
{
    Effect effect;
    // Its option button, Option1..Option9.
    int option;
    // The option button's caption, the program's own text (translated in
    // context "Effect").
    const char *caption;
    // The word that stands for it in a file name: "manzara-negatif.bmp".
    const char *fileWord;
    // Its name in English, whatever the window's design width lets its
    // caption say.
    const char *englishName;
    // What it does to a pixel, in one line (translated in context "Effect").
    const char *rule;
    // The settings it reads, EffectSetting values or-ed together.
    std::uint8_t settings;
    // It fills the black and white window's five boxes instead of the
    // processed photo.
    bool drawsOnBlackWhiteWindow;
    EffectStep step;
    // The sample picture ("Örnek resimler") drawn to show it best.
    const char *samplePicture;

    bool uses(EffectSetting setting) const { return settings & std::uint8_t(setting); }
};

// Every effect in the order of the option buttons.
const std::array<EffectDescription, kEffectCount> &effectTable();
const EffectDescription &describe(Effect effect);

// The effect of option button n, 1..9; nothing for any other n.
std::optional<Effect> effectOfOption(int n);

// The caption and the rule in the user's language.
QString effectCaption(Effect effect);
QString effectRule(Effect effect);
