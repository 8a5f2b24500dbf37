// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effects.h"

#include <memory>

// Window steps for a run outside the windows: messages and refreshes go
// nowhere, and the black and white window is five fresh boxes of the size
// the real window gives them (or of another outer size and border).
class QuietRunWindows : public RunWindowSteps
{
public:
    explicit QuietRunWindows(PackedColour back = PictureSurface::kDefaultBackColour, core::Size outer = core::Size(233, 161),
                             PictureSurface::Border border = PictureSurface::Border::FixedSingle)
    {
        for (auto &box : boxes)
            box = std::make_unique<PictureSurface>(outer.width(), outer.height(), PictureSurface::Settings{false, false, border}, back);
    }
    void showMessage(const char *, const char *) override {}
    void setMosaicText(const std::string &) override {}
    void refreshMainWindow() override {}
    BlackWhiteBoxes showBlackWhiteWindow() override
    {
        blackWhiteShown = true;
        return {boxes[0].get(), boxes[1].get(), boxes[2].get(), boxes[3].get(), boxes[4].get()};
    }

    std::array<std::unique_ptr<PictureSurface>, 5> boxes;
    bool blackWhiteShown = false;
};
