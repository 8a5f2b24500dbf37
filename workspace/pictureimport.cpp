// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "workspace/pictureimport.h"

#include "surface/conversions.h"
#include "workspace/digits.h"
#include "workspace/digits_fast.h"
#include "workspace/vectorstate.h"

#include <array>
#include <optional>

namespace {

// Sizes the processed-photo box like the original photo, outer size for outer size.
void prepareProcessedPhoto(const PictureSurface &picture1, PictureSurface &picture2)
{
    picture2.setVisible(true);
    picture2.setWidth(picture1.Width());
    picture2.setHeight(picture1.Height());
}

// Whether columns 1..lastColumn, rows 1..lastRow lie in the workspace, so
// that a loop may take each column's cells at once.
bool inWorkspace(int lastColumn, int lastRow)
{
    return ImageWorkspace::inBounds(lastColumn, lastRow) && lastColumn >= 1 && lastRow >= 0;
}

// The capture of a picture whose pixels all lie in the workspace, column by
// column through the surface's and the workspace's cells; false, with nothing
// captured, for any other.
bool captureByColumns(const PictureSurface &picture1, ImageWorkspace &workspace, ImportWatch *watch)
{
    const int lastColumn = int(workspace.genislik), lastRow = int(workspace.yukseklik);
    if (float(lastColumn) != workspace.genislik || float(lastRow) != workspace.yukseklik || !inWorkspace(lastColumn, lastRow)
        || !picture1.columnForReading(1, lastRow) || !picture1.columnForReading(lastColumn, lastRow))
        return false;
    // Sizing the processed photo has just filled it (see vectorstate.h).
    clearVectorState();
    const std::ptrdiff_t stride = picture1.pixelStride();
    for (int i = 1; i <= lastColumn; ++i) {
        const core::Pixel *pixels = picture1.columnForReading(i, lastRow);
        std::int32_t *renk = workspace.renkColumn(i);
        for (int j = 1; j <= lastRow; ++j)
            renk[j] = fromPixel(pixels[j * stride]);
        if (watch)
            watch->captured(i, lastRow);
    }
    return true;
}

// First pass: the colour of every pixel, columns outside, rows inside, from 1.
void capture(const PictureSurface &picture1, ImageWorkspace &workspace, ImportWatch *watch)
{
    if (captureByColumns(picture1, workspace, watch))
        return;
    const float lastColumn = workspace.genislik;
    for (int i = 1; i <= lastColumn; ++i) {
        const float lastRow = workspace.yukseklik;
        int reached = 0;
        for (int j = 1; j <= lastRow; ++j) {
            workspace.setRenk(i, j, picture1.Point(float(i), float(j)));
            reached = j;
        }
        if (watch)
            watch->captured(i, reached);
    }
}

// A colour's red, green and blue values; none for what is not a pixel colour.
using Channels = std::optional<std::array<std::int32_t, 3>>;

// A colour that is not a pixel's at (x, y) stops the split: the rows above
// it in its column were split.
bool stoppedAt(ImportWatch *watch, int x, int y)
{
    if (watch && y > 1)
        watch->split(x, y - 1);
    return false;
}

// The split, column by column, every colour through `channelsOf`.
template <class ChannelsOf>
bool splitColumns(ImageWorkspace &workspace, ProgressIndicator &progress, ImportWatch *watch, ChannelsOf channelsOf)
{
    const int lastColumn = toInt16(workspace.genislik).value_or(0);
    for (int x = 1; x <= lastColumn; ++x) {
        const int lastRow = toInt16(workspace.yukseklik).value_or(0);
        if (inWorkspace(x, lastRow)) {
            // The bar may have repainted itself after the column before.
            clearVectorState();
            // The whole column at once: its cells, bounds tested above.
            const std::int32_t *renk = workspace.renkColumn(x);
            std::int32_t *kanal = workspace.kanalColumn(x);
            for (int y = 1; y <= lastRow; ++y) {
                const Channels channels = channelsOf(renk[y]);
                if (!channels)
                    return stoppedAt(watch, x, y);
                kanal[ImageWorkspace::kPlanes * y + kRed] = (*channels)[0];
                kanal[ImageWorkspace::kPlanes * y + kGreen] = (*channels)[1];
                kanal[ImageWorkspace::kPlanes * y + kBlue] = (*channels)[2];
            }
        } else {
            for (int y = 1; y <= lastRow; ++y) {
                const Channels channels = channelsOf(workspace.renk(x, y));
                if (!channels)
                    return stoppedAt(watch, x, y);
                workspace.setKanal(x, y, kRed, (*channels)[0]);
                workspace.setKanal(x, y, kGreen, (*channels)[1]);
                workspace.setKanal(x, y, kBlue, (*channels)[2]);
            }
        }
        progress.setValue(float(x));
        if (watch)
            watch->split(x, lastRow);
    }
    return true;
}

} // namespace

bool splitChannels(ImageWorkspace &workspace, ProgressIndicator &progress, DigitFunctions functions, ImportWatch *watch)
{
    if (functions == DigitFunctions::Rule)
        return splitColumns(workspace, progress, watch, [](std::int32_t colour) -> Channels {
            const std::optional<ColourSplit> split = splitColour(colour);
            if (!split)
                return std::nullopt;
            return std::array{split->redValue, split->greenValue, split->blueValue};
        });
    if (functions == DigitFunctions::Bytes)
        return splitColumns(workspace, progress, watch, [](std::int32_t colour) -> Channels {
            if (colour < 0 || colour > 16777215)
                return std::nullopt;
            // Red the lowest byte, green the middle, blue the highest: the
            // last eight digits, the eight before them, the rest.
            return std::array{colour & 0xFF, (colour >> 8) & 0xFF, colour >> 16};
        });
    // One split, its strings written over for every pixel.
    FastColourSplit split;
    return splitColumns(workspace, progress, watch, [&split](std::int32_t colour) -> Channels {
        if (!splitColourFast(colour, split))
            return std::nullopt;
        return std::array{split.redValue, split.greenValue, split.blueValue};
    });
}

bool importPixels(const PictureSurface &picture1, PictureSurface &picture2, ProgressIndicator &progress, ImageWorkspace &workspace,
                  ImportWindowSteps &windows, ImportWatch *watch)
{
    prepareProcessedPhoto(picture1, picture2);

    workspace.genislik = picture1.ScaleWidth() - 1.0f;
    workspace.yukseklik = picture1.ScaleHeight() - 1.0f;

    capture(picture1, workspace, watch);

    // The bar shows the split only. With no column to split it stays hidden,
    // rather than being given a maximum below its minimum.
    if (workspace.genislik >= 1.0f) {
        progress.Refresh();
        progress.setBarVisible(true);
        progress.setMin(1.0f);
        progress.setMax(workspace.genislik);
    }

    const bool stoppedEarly = !splitChannels(workspace, progress, DigitFunctions::Bytes, watch);

    windows.showMainWindow();
    windows.hideErrorWindow();
    windows.hideBlackWhiteWindow();
    windows.clearMainWindow();
    picture2.Cls();
    progress.setBarVisible(false);
    return stoppedEarly;
}
