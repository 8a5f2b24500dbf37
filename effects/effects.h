// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effect.h"
#include "surface/drawtarget.h"
#include "surface/picturesurface.h"
#include "workspace/workspace.h"

#include "core/sourcetext.h"

#include <array>
#include <optional>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// What the processing run reads from the main window when it starts. The
// text boxes' contents are kept as typed, in UTF-8.
struct RunInputs
{
    std::string mosaicText = "2";       // Text1
    int brightness = 0;                 // HScroll1, -255..255
    int redFilter = 0;                  // HScroll2
    int greenFilter = 0;                // HScroll3
    int blueFilter = 0;                 // HScroll4
    std::string lowerText = "64";       // Text2
    std::string upperText = "128";      // Text3
    std::string erosionText = "3";      // Text4, read by the erosion step alone
    Effect effect = Effect::Positive;   // Option1..Option9
};

// The settings of one run, each one value for the whole run.
struct RunSettings
{
    std::int16_t mosaicSize = 2;
    int brightness = 0;
    int redFilter = 0;
    int greenFilter = 0;
    int blueFilter = 0;
    double lowerBound = 0.0;
    double upperBound = 0.0;
};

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

// Three grids of 501 x 501 cells, one each for red, green and blue, all 0
// when made. Each erosion run makes them and lets them go.
// The cells of one position lie together, since erosion reads and writes
// the three at once, and a column's positions follow each other.
class ErosionGrids
{
public:
    // The red, green and blue cells of one position, and a spare that stays 0.
    using Cells = std::array<std::int32_t, 4>;

    ErosionGrids();

    static bool inGrids(int x, int y) { return ImageWorkspace::inBounds(x, y); }
    // Cell c (0 red, 1 green, 2 blue) of position (x, y); outside the grids 0.
    std::int32_t cell(int c, int x, int y) const { return inGrids(x, y) ? cells_[index(x, y)][c] : 0; }
    // Outside the grids nothing is written.
    void setCell(int c, int x, int y, std::int32_t value)
    {
        if (inGrids(x, y))
            cells_[index(x, y)][c] = value;
    }
    // The cells of column x, element y those of row y; x must lie in the grids.
    Cells *column(int x) { return cells_.get() + index(x, 0); }

private:
    static std::size_t index(int x, int y) { return std::size_t(x) * ImageWorkspace::kSize + std::size_t(y); }
    struct Free
    {
        void operator()(Cells *cells) const;
    };
    std::unique_ptr<Cells[], Free> cells_;
};

// What an effect's step works with: the settings of the run, its inputs as
// read (erosion reads its depth from the text), the picture and the boxes.
struct EffectRun
{
    const RunSettings &settings;
    const RunInputs &inputs;
    const ImageWorkspace &workspace;
    DrawTarget picture2;
    RunWindowSteps &windows;
};

// The whole run of "İŞL&E": check the mosaic size (message, reset to "2"),
// read the settings, draw the selected effect.
void processingRun(const RunInputs &inputs, const ImageWorkspace &workspace, DrawTarget picture2,
                   RunWindowSteps &windows);

// The settings a run takes from its inputs, a mosaic size outside 1..4
// replaced by 2 (the run also shows its message then).
RunSettings runSettings(const RunInputs &inputs);
// The run's first part: a mosaic size outside 1..4 is told through `windows`
// (its message, the text set to "2", the main window refreshed), and the
// settings read.
RunSettings checkedRunSettings(const RunInputs &inputs, RunWindowSteps &windows);

// The mosaic size of a text when it lies in 1..4, otherwise nothing.
std::optional<std::int16_t> validMosaicSize(std::string_view text);

// Brightness plus the channel's filter: what the sliders add to channel c.
inline int channelShift(const RunSettings &settings, int c)
{
    const int filter = c == kRed ? settings.redFilter : c == kGreen ? settings.greenFilter : settings.blueFilter;
    return settings.brightness + filter;
}

// A shifted channel value capped at 255 and then floored at 0.
constexpr int clampedChannel(int s)
{
    s = s > 255 ? 255 : s;
    s = s < 0 ? 0 : s;
    return s;
}

// v + brightness + the channel's filter, capped at 255 and then floored at 0.
inline int adjustedChannel(const RunSettings &settings, int c, int v)
{
    return clampedChannel(v + channelShift(settings, c));
}

// The three adjusted channel values of pixel (x, y).
struct AdjustedChannels
{
    int r, g, b;
    PackedColour packed() const { return packColour(r, g, b); }
};

inline AdjustedChannels adjustedChannels(const RunSettings &settings, const ImageWorkspace &workspace, int x, int y)
{
    return {adjustedChannel(settings, kRed, workspace.kanal(x, y, kRed)),
            adjustedChannel(settings, kGreen, workspace.kanal(x, y, kGreen)),
            adjustedChannel(settings, kBlue, workspace.kanal(x, y, kBlue))};
}

// The packed colour of the three adjusted channel values of (x, y).
inline PackedColour adjustedColour(const RunSettings &settings, const ImageWorkspace &workspace, int x, int y)
{
    return adjustedChannels(settings, workspace, x, y).packed();
}

// Whether a channel value lies in the colour range, both bounds included.
inline bool inColourRange(const RunSettings &settings, int v)
{
    return v >= settings.lowerBound && v <= settings.upperBound;
}

// The dot centres of frosted glass along one axis of the picture: first,
// first + step, ... while at most last. The step's loops and the teaching
// lens both take them from here.
struct DotLine
{
    int first;
    int step;
    float last;
    bool holds(int v) const { return v >= first && v <= last && (v - first) % step == 0; }
};
inline DotLine frostedGlassColumns(const RunSettings &settings, const ImageWorkspace &workspace)
{
    const int a = settings.mosaicSize;
    return {a + 1, a, workspace.genislik - float(a)};
}
inline DotLine frostedGlassRows(const RunSettings &settings, const ImageWorkspace &workspace)
{
    const int a = settings.mosaicSize;
    return {a + 1, a, workspace.yukseklik - float(a)};
}
// The width of a frosted-glass dot.
inline constexpr int kFrostedGlassDotWidth = 3;

// The nine effect steps.
void positiveStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);
void negativeStep(const ImageWorkspace &workspace, DrawTarget picture2);
void upsideDownStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);
void mirrorStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);
void frostedGlassStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);
void colourRangeStep(const RunSettings &settings, const ImageWorkspace &workspace, DrawTarget picture2);
void blackWhiteStep(const RunSettings &settings, const ImageWorkspace &workspace, const BlackWhiteTargets &boxes);
void edgeLinesStep(const ImageWorkspace &workspace, DrawTarget picture2);
void erosionStep(const RunSettings &settings, const ImageWorkspace &workspace, ErosionGrids &grids,
                 std::string_view erosionText, DrawTarget picture2);
