// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/run.h"
#include "effects/leadingnumber.h"
#include "surface/conversions.h"

// Turns the inputs of a run into settings and hands them to the selected effect's step, which
// draws. An invalid mosaic size is reported through the windows before anything is drawn, and the
// run then goes on with 2.
std::optional<std::int16_t> validMosaicSize(std::string_view text)
{
    // A size too large for a 16-bit integer, or infinite, is as wrong as 5.
    const std::optional<std::int16_t> size = toInt16(leadingNumber(text));
    // Emptiness is tested first because an empty optional must not be dereferenced.
    if (!size || *size < 1 || *size > 4)
        return std::nullopt;
    return size;
}

RunSettings runSettings(const RunInputs &inputs)
{
    RunSettings settings;
    settings.mosaicSize = validMosaicSize(inputs.mosaicText).value_or(2);
    settings.brightness = inputs.brightness;
    settings.redFilter = inputs.redFilter;
    settings.greenFilter = inputs.greenFilter;
    settings.blueFilter = inputs.blueFilter;
    settings.lowerBound = leadingNumber(inputs.lowerText);
    settings.upperBound = leadingNumber(inputs.upperText);
    return settings;
}

RunSettings checkedRunSettings(const RunInputs &inputs, RunWindowSteps &windows)
{
    if (!validMosaicSize(inputs.mosaicText)) {
        windows.showMessage(kMosaicMessage, kMosaicTitle);
        windows.setMosaicText("2");
        windows.refreshMainWindow();
    }
    // The inputs still hold the rejected text, so the 2 comes from the fallback in runSettings,
    // not from the box.
    return runSettings(inputs);
}

void processingRun(const RunInputs &inputs, const ImageWorkspace &workspace, DrawTarget picture2, RunWindowSteps &windows)
{
    const RunSettings settings = checkedRunSettings(inputs, windows);

    // EffectRun keeps references, so the settings must live until the step returns.
    describe(inputs.effect).step(EffectRun{settings, inputs, workspace, picture2, windows});
}
