// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effects.h"
#include "fixtures.h"
#include "runwindows.h"
#include "workspace/import.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A picture imported as "Geri Dön" imports it: the workspace, the original
// photo showing the picture and the processed photo the import sized, its
// "rgbler.txt" in a folder of its own.
struct ImportedPicture
{
    explicit ImportedPicture(const QImage &picture) : picture1(makeOriginalPhoto(picture)), picture2(makeProcessedPhoto())
    {
        NoImportWindows windows;
        NoProgress progress;
        importPicture(picture1, picture2, progress, workspace, windows, QDir(dir.path()).filePath("rgbler.txt"));
    }
    QTemporaryDir dir;
    ImageWorkspace workspace;
    PictureSurface picture1;
    PictureSurface picture2;
};

// Records what a run does to windows.
class RecordingRunWindows : public QuietRunWindows
{
public:
    void showMessage(const char *text, const char *title) override
    {
        calls.push_back("message " + std::string(text) + " / " + title);
        if (onMessage)
            onMessage();
    }
    void setMosaicText(const std::string &text) override { calls.push_back("Text1=" + text); }
    void refreshMainWindow() override { calls.push_back("refresh Form1"); }
    BlackWhiteBoxes showBlackWhiteWindow() override
    {
        calls.push_back("show Form4");
        return QuietRunWindows::showBlackWhiteWindow();
    }

    std::vector<std::string> calls;
    std::function<void()> onMessage;
};

// Every pixel of the surface's inner area against what it should show.
inline void expectSurface(const PictureSurface &surface, const std::function<PackedColour(int, int)> &expected)
{
    int mismatches = 0;
    for (int x = 0; x < surface.ScaleWidth(); ++x)
        for (int y = 0; y < surface.ScaleHeight(); ++y)
            if (surface.Point(x, y) != expected(x, y)) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << surface.Point(x, y) << ", expected " << expected(x, y);
                if (++mismatches == 10)
                    return;
            }
}

// A width x height picture in a workspace that also holds what a larger
// picture left past its extent, as after importing a 501 x 501 picture and
// then a smaller one: the cells the effects read beyond the extent are not 0.
inline void fillWithLeftovers(ImageWorkspace &workspace, int width, int height)
{
    fillWorkspace(workspace, 501, 501, [](int x, int y) { return packColour(x % 256, (y * 3) % 256, (x + y) % 256); });
    fillWorkspace(workspace, width, height, variedColour);
}
