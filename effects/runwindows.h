// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "surface/drawtarget.h"
#include "surface/picturesurface.h"

#include "core/sourcetext.h"

#include <array>
#include <string>

// The five boxes of the black and white window: the picture, grey by the
// mean, grey by red, by green, by blue.
using BlackWhiteBoxes = std::array<PictureSurface *, 5>;
// The same boxes as a run draws on them.
using BlackWhiteTargets = std::array<DrawTarget, 5>;
inline BlackWhiteTargets drawTargets(const BlackWhiteBoxes &boxes)
{
    return {boxes[0], boxes[1], boxes[2], boxes[3], boxes[4]};
}

// What a run does to windows; the main window fills it in, tests record it.
class RunWindowSteps
{
public:
    virtual ~RunWindowSteps() = default;
    // A modal box with one OK button and no icon; returns once it is closed.
    // The text and the title are the program's own (context "ProcessingRun"),
    // which the window puts into the user's language.
    virtual void showMessage(const char *text, const char *title) = 0;
    // Text1's new contents, in UTF-8.
    virtual void setMosaicText(const std::string &text) = 0;
    virtual void refreshMainWindow() = 0;
    // Shows the black and white window (creating it the first time), not modally.
    virtual BlackWhiteBoxes showBlackWhiteWindow() = 0;
};

// The mosaic message in the program's own words; a window shows it in the
// user's language (context "ProcessingRun").
inline constexpr char kMosaicMessage[] = GORUNTU_TEXT("ProcessingRun", "Mozaik büyüklüğü 1...4 arasında olabilir.");
inline constexpr char kMosaicTitle[] = GORUNTU_TEXT("ProcessingRun", "Dikkat!");
