#include "effects/pointeffects.h"

// "Pozitif": the adjusted colour of each pixel, in place.
void positiveStep(const RunSettings &settings, const ImageWorkspace &workspace, PictureSurface &picture2)
{
    if (pointEffectFast(Effect::Positive, settings, workspace, picture2))
        return;
    const float lastX = workspace.genislik;
    for (int x = 1; x <= lastX; ++x) {
        const float lastY = workspace.yukseklik;
        for (int y = 1; y <= lastY; ++y)
            picture2.PSet(x, y, adjustedColour(settings, workspace, x, y));
    }
}

// "Negatif": the complement of each stored colour, in place; the sliders play no part.
void negativeStep(const ImageWorkspace &workspace, PictureSurface &picture2)
{
    if (pointEffectFast(Effect::Negative, RunSettings{}, workspace, picture2))
        return;
    const float lastX = workspace.genislik;
    for (int x = 1; x <= lastX; ++x) {
        const float lastY = workspace.yukseklik;
        for (int y = 1; y <= lastY; ++y)
            picture2.PSet(x, y, 16777215 - workspace.renk(x, y));
    }
}

// "Alt üst": the adjusted colours, row y drawn at row yukseklik - y. Since y
// starts at 1, the picture's bottom row is left undrawn.
void upsideDownStep(const RunSettings &settings, const ImageWorkspace &workspace, PictureSurface &picture2)
{
    if (pointEffectFast(Effect::UpsideDown, settings, workspace, picture2))
        return;
    const float lastX = workspace.genislik;
    for (int x = 1; x <= lastX; ++x) {
        const float lastY = workspace.yukseklik;
        for (int y = 1; y <= lastY; ++y)
            picture2.PSet(float(x), workspace.yukseklik - float(y), adjustedColour(settings, workspace, x, y));
    }
}

// "Ayna görüntüsü": the adjusted colours, column x drawn at column genislik - x.
// Since x starts at 1, the picture's right-hand column is left undrawn.
void mirrorStep(const RunSettings &settings, const ImageWorkspace &workspace, PictureSurface &picture2)
{
    if (pointEffectFast(Effect::Mirror, settings, workspace, picture2))
        return;
    const float lastX = workspace.genislik;
    for (int x = 1; x <= lastX; ++x) {
        const float lastY = workspace.yukseklik;
        for (int y = 1; y <= lastY; ++y)
            picture2.PSet(workspace.genislik - float(x), float(y), adjustedColour(settings, workspace, x, y));
    }
}
