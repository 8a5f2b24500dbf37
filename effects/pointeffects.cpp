// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/pointeffects.h"

// "Pozitif" by its rule: the adjusted colour of each pixel, in place.
void positiveRule(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    const float lastX = workspace.genislik;
    for (int x = 1; x <= lastX; ++x) {
        const float lastY = workspace.yukseklik;
        for (int y = 1; y <= lastY; ++y)
            picture2.PSet(x, y, adjustedColour(settings, workspace, x, y));
    }
}

// "Negatif" by its rule: the complement of each stored colour, in place.
void negativeRule(const ImageWorkspace &workspace, DrawTarget picture2)
{
    const float lastX = workspace.genislik;
    for (int x = 1; x <= lastX; ++x) {
        const float lastY = workspace.yukseklik;
        for (int y = 1; y <= lastY; ++y)
            picture2.PSet(x, y, negativeColour(workspace.renk(x, y)));
    }
}

// "Alt üst" by its rule: the adjusted colours, row y drawn at row
// yukseklik - y. Since y starts at 1, the picture's bottom row is left undrawn.
void upsideDownRule(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    const float lastX = workspace.genislik;
    for (int x = 1; x <= lastX; ++x) {
        const float lastY = workspace.yukseklik;
        for (int y = 1; y <= lastY; ++y)
            picture2.PSet(float(x), upsideDownRow(workspace, float(y)), adjustedColour(settings, workspace, x, y));
    }
}

// "Ayna görüntüsü" by its rule: the adjusted colours, column x drawn at
// column genislik - x. Since x starts at 1, the picture's right-hand column
// is left undrawn.
void mirrorRule(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    const float lastX = workspace.genislik;
    for (int x = 1; x <= lastX; ++x) {
        const float lastY = workspace.yukseklik;
        for (int y = 1; y <= lastY; ++y)
            picture2.PSet(mirrorColumn(workspace, float(x)), float(y), adjustedColour(settings, workspace, x, y));
    }
}

void positiveStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    if (!positiveFast(settings, workspace, picture2))
        positiveRule(settings, workspace, picture2);
}

void negativeStep(const ImageWorkspace &workspace, DrawTarget picture2)
{
    if (!negativeFast(workspace, picture2))
        negativeRule(workspace, picture2);
}

void upsideDownStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    if (!upsideDownFast(settings, workspace, picture2))
        upsideDownRule(settings, workspace, picture2);
}

void mirrorStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2)
{
    if (!mirrorFast(settings, workspace, picture2))
        mirrorRule(settings, workspace, picture2);
}
