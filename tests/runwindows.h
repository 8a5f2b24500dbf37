#pragma once

#include "effects/effects.h"

#include <memory>

// Window steps for a run outside the windows: messages and refreshes go
// nowhere, and the black and white window is five fresh boxes of the size
// the real window gives them.
class QuietRunWindows : public RunWindowSteps
{
public:
    explicit QuietRunWindows(PackedColour back = PictureSurface::kDefaultBackColour)
    {
        for (auto &box : boxes)
            box = std::make_unique<PictureSurface>(233, 161,
                                                   PictureSurface::Settings{false, false, PictureSurface::Border::FixedSingle},
                                                   back);
    }
    void showMessage(const QString &, const QString &) override {}
    void setMosaicText(const QString &) override {}
    void refreshMainWindow() override {}
    BlackWhiteBoxes showBlackWhiteWindow() override
    {
        return {boxes[0].get(), boxes[1].get(), boxes[2].get(), boxes[3].get(), boxes[4].get()};
    }

    std::array<std::unique_ptr<PictureSurface>, 5> boxes;
};
