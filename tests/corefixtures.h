// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// What the tests of the image core share; plain C++, no Qt, so that the
// core's own tests (core_tests) use it as the others do.

#include "core/picture.h"
#include "surface/packedcolour.h"
#include "surface/picturesurface.h"
#include "surface/progress.h"
#include "workspace/workspace.h"

#include <functional>
#include <string>
#include <vector>

// A colour that differs from pixel to pixel in every channel.
inline PackedColour variedColour(int x, int y)
{
    return packColour((x * 7 + y * 3) % 256, (x * 5 + y * 11 + 40) % 256, (x * 13 + y * 2 + 90) % 256);
}

// An opaque core picture of width x height whose pixel (x, y) has the packed colour colourAt(x, y).
inline core::Picture pictureOf(int width, int height, const std::function<PackedColour(int, int)> &colourAt)
{
    core::Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, toPixel(colourAt(x, y)));
    return picture;
}

// The processed-photo box: no kept drawing, no border, fixed size.
inline PictureSurface makeProcessedPhoto()
{
    return PictureSurface(225, 153, {false, false, PictureSurface::Border::None});
}

// Records every call the import makes to a progress bar, in order.
class RecordingProgress : public ProgressIndicator
{
public:
    void Refresh() override { calls.push_back("Refresh"); }
    void setBarVisible(bool v) override
    {
        calls.push_back(v ? "Visible=1" : "Visible=0");
        visible = v;
    }
    void setMin(float m) override { calls.push_back("Min=" + number(m)); }
    void setMax(float m) override { calls.push_back("Max=" + number(m)); }
    void setValue(float v) override { calls.push_back("Value=" + number(v)); }

    std::vector<std::string> calls;
    bool visible = false;

private:
    static std::string number(float f) { return std::to_string(static_cast<long long>(f)); }
};

// Puts a width x height picture into the workspace as a complete import
// leaves it: extent (width - 1, height - 1), cells 1.. of both axes filled.
inline void fillWorkspace(ImageWorkspace &workspace, int width, int height, const std::function<PackedColour(int, int)> &colourAt)
{
    workspace.genislik = float(width - 1);
    workspace.yukseklik = float(height - 1);
    for (int x = 1; x < width; ++x)
        for (int y = 1; y < height; ++y) {
            const PackedColour colour = colourAt(x, y);
            workspace.setRenk(x, y, colour);
            workspace.setKanal(x, y, kRed, redOf(colour));
            workspace.setKanal(x, y, kGreen, greenOf(colour));
            workspace.setKanal(x, y, kBlue, blueOf(colour));
        }
}
