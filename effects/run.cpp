#include "effects/effects.h"
#include "effects/leadingnumber.h"
#include "surface/conversions.h"

ErosionGrids::ErosionGrids() : cells_(std::size_t(3) * ImageWorkspace::kSize * ImageWorkspace::kSize, 0)
{
}

std::optional<std::int16_t> validMosaicSize(const QString &text)
{
    // A size too large for a 16-bit integer, or infinite, is as wrong as 5.
    const std::optional<std::int16_t> size = toInt16(leadingNumber(text));
    if (!size || *size < 1 || *size > 4)
        return std::nullopt;
    return size;
}

int adjustedChannel(const RunSettings &settings, int c, int v)
{
    const int filter = c == kRed ? settings.redFilter : c == kGreen ? settings.greenFilter : settings.blueFilter;
    int s = v + settings.brightness + filter;
    if (s > 255)
        s = 255;
    if (s < 0)
        s = 0;
    return s;
}

PackedColour adjustedColour(const RunSettings &settings, const ImageWorkspace &workspace, int x, int y)
{
    const int r = adjustedChannel(settings, kRed, workspace.kanal(x, y, kRed));
    const int g = adjustedChannel(settings, kGreen, workspace.kanal(x, y, kGreen));
    const int b = adjustedChannel(settings, kBlue, workspace.kanal(x, y, kBlue));
    return packColour(r, g, b);
}

void processingRun(const RunInputs &inputs, const ImageWorkspace &workspace, PictureSurface &picture2,
                   RunWindowSteps &windows)
{
    ErosionGrids grids;

    RunSettings settings;
    const std::optional<std::int16_t> mosaicSize = validMosaicSize(inputs.mosaicText);
    if (!mosaicSize) {
        windows.showMessage(kMosaicMessage, kMosaicTitle);
        windows.setMosaicText(QStringLiteral("2"));
        windows.refreshMainWindow();
    }
    settings.mosaicSize = mosaicSize.value_or(2);

    settings.brightness = inputs.brightness;
    settings.redFilter = inputs.redFilter;
    settings.greenFilter = inputs.greenFilter;
    settings.blueFilter = inputs.blueFilter;
    settings.lowerBound = leadingNumber(inputs.lowerText);
    settings.upperBound = leadingNumber(inputs.upperText);

    switch (inputs.selectedOption) {
    case 1: positiveStep(settings, workspace, picture2); break;
    case 2: negativeStep(workspace, picture2); break;
    case 3: upsideDownStep(settings, workspace, picture2); break;
    case 4: mirrorStep(settings, workspace, picture2); break;
    case 5: frostedGlassStep(settings, workspace, picture2); break;
    case 6: colourRangeStep(settings, workspace, picture2); break;
    case 7: blackWhiteStep(settings, workspace, windows.showBlackWhiteWindow()); break;
    case 8: edgeLinesStep(workspace, picture2); break;
    case 9: erosionStep(settings, workspace, grids, inputs.erosionText, picture2); break;
    default: break;
    }
}
