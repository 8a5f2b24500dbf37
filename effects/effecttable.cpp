// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/effect.h"
#include "effects/effects.h"

#include <QCoreApplication>

namespace {

constexpr std::uint8_t uses(EffectSetting a) { return std::uint8_t(a); }
constexpr std::uint8_t uses(EffectSetting a, EffectSetting b) { return std::uint8_t(std::uint8_t(a) | std::uint8_t(b)); }
constexpr std::uint8_t usesNothing = 0;
using enum EffectSetting;

// Each step as the run calls it: the settings it draws with and its boxes.
void positive(const EffectRun &run) { positiveStep(run.settings, run.workspace, run.picture2); }
void negative(const EffectRun &run) { negativeStep(run.workspace, run.picture2); }
void upsideDown(const EffectRun &run) { upsideDownStep(run.settings, run.workspace, run.picture2); }
void mirror(const EffectRun &run) { mirrorStep(run.settings, run.workspace, run.picture2); }
void frostedGlass(const EffectRun &run) { frostedGlassStep(run.settings, run.workspace, run.picture2); }
void colourRange(const EffectRun &run) { colourRangeStep(run.settings, run.workspace, run.picture2); }
void blackWhite(const EffectRun &run)
{
    // The window's boxes, kept step by step when the processed photo is.
    const BlackWhiteBoxes boxes = run.windows.showBlackWhiteWindow();
    BlackWhiteTargets targets;
    for (std::size_t k = 0; k < boxes.size(); ++k)
        targets[k] = run.picture2.alongside(boxes[k], std::uint8_t(k + 1));
    blackWhiteStep(run.settings, run.workspace, targets);
}
void edgeLines(const EffectRun &run) { edgeLinesStep(run.workspace, run.picture2); }
void erosion(const EffectRun &run)
{
    // Erosion's three grids, made for the run that works on them.
    ErosionGrids grids;
    erosionStep(run.settings, run.workspace, grids, run.inputs.erosionText, run.picture2);
}

constexpr std::array<EffectDescription, kEffectCount> kEffects = {{
    {Effect::Positive, 1, QT_TRANSLATE_NOOP("Effect", "Pozitif"), "pozitif", "Positive",
     QT_TRANSLATE_NOOP("Effect", "Her kanal + parlaklık + kanalın filtresi; 255'ten büyüğü 255, 0'dan küçüğü 0."),
     uses(Sliders), false, positive, "gecisler.bmp"},
    {Effect::Negative, 2, QT_TRANSLATE_NOOP("Effect", "Negatif"), "negatif", "Negative",
     QT_TRANSLATE_NOOP("Effect", "16.777.215 − renk: her kanal 255'ten çıkarılır."), usesNothing, false, negative, "manzara.jpg"},
    {Effect::UpsideDown, 3, QT_TRANSLATE_NOOP("Effect", "Alt üst"), "alt-ust", "Upside down",
     QT_TRANSLATE_NOOP("Effect", "Ayarlanmış renkler; y satırı, yükseklik − y satırına çizilir."), uses(Sliders), false,
     upsideDown, "yazi.gif"},
    {Effect::Mirror, 4, QT_TRANSLATE_NOOP("Effect", "Ayna görüntüsü"), "ayna-goruntusu", "Mirror image",
     QT_TRANSLATE_NOOP("Effect", "Ayarlanmış renkler; x sütunu, genişlik − x sütununa çizilir."), uses(Sliders), false,
     mirror, "yazi.gif"},
    {Effect::FrostedGlass, 5, QT_TRANSLATE_NOOP("Effect", "Buzlu cam"), "buzlu-cam", "Frosted glass",
     QT_TRANSLATE_NOOP("Effect", "Her a'ncı pikselde, merkezinin ayarlanmış rengiyle 3 × 3'lük bir nokta (a: mozaik)."),
     uses(Sliders, MosaicSize), false, frostedGlass, "manzara.jpg"},
    {Effect::ColourRange, 6, QT_TRANSLATE_NOOP("Effect", "Renk aralığı"), "renk-araligi", "Colour range",
     QT_TRANSLATE_NOOP("Effect", "Bir kanalı alt ile üst sınır arasındaysa ayarlanmış renk, değilse beyaz."),
     uses(Sliders, RangeBounds), false, colourRange, "renk-cemberi.gif"},
    {Effect::BlackWhite, 7, QT_TRANSLATE_NOOP("Effect", "Siyah / Beyaz"), "siyah-beyaz", "Black and white",
     QT_TRANSLATE_NOOP("Effect", "Ayarlanmış üç kanalın ortalaması, en yakın tam sayıya yuvarlanmış gri."), uses(Sliders),
     true, blackWhite, "yazi.gif"},
    {Effect::EdgeLines, 8, QT_TRANSLATE_NOOP("Effect", "Kenar çizgileri"), "kenar-cizgileri", "Edge lines",
     QT_TRANSLATE_NOOP("Effect", "Her kanal: değer − sekiz komşunun toplamının dokuzda biri; üçünün ortalaması 75 ya da "
                                 "üstüyse siyah, değilse gri 250."),
     usesNothing, false, edgeLines, "sekiller.bmp"},
    {Effect::Erosion, 9, QT_TRANSLATE_NOOP("Effect", "Erozyon"), "erozyon", "Erosion",
     QT_TRANSLATE_NOOP("Effect", "k = 1 … derinlik: her iç piksel, k uzaklıktaki dört komşusunun ortalaması + ayarlar (yerinde)."),
     uses(Sliders, ErosionDepth), false, erosion, "ince-cizgiler.bmp"},
}};

// The table is in the effects' own order, each at its option button.
constexpr bool inOrder()
{
    for (std::size_t k = 0; k < kEffects.size(); ++k)
        if (kEffects[k].effect != Effect(k) || kEffects[k].option != int(k) + 1)
            return false;
    return true;
}
static_assert(inOrder());

} // namespace

const std::array<EffectDescription, kEffectCount> &effectTable()
{
    return kEffects;
}

const EffectDescription &describe(Effect effect)
{
    return kEffects[std::size_t(effect)];
}

std::optional<Effect> effectOfOption(int n)
{
    for (const EffectDescription &description : kEffects)
        if (description.option == n)
            return description.effect;
    return std::nullopt;
}

QString effectCaption(Effect effect)
{
    return QCoreApplication::translate("Effect", describe(effect).caption);
}

QString effectRule(Effect effect)
{
    return QCoreApplication::translate("Effect", describe(effect).rule);
}
