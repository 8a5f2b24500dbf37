// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "surface/packedcolour.h"

#include <QLabel>
#include <QPoint>
#include <QString>
#include <array>
#include <optional>

class ImageWorkspace;
class PictureSurface;

// Where the colour of a described pixel was read.
enum class PixelSource {
    Workspace, // the import's capture and split
    Box,       // the picture box itself: not imported, or outside the imported extent
    Processed, // what the processed photo shows
};

// One pixel as the import sees it: coordinates, the packed colour in decimal
// and in 0x00BBGGRR, its base-2 digit string, the blue, green and red parts
// that the cut and padding make of it in the order they stand in the string,
// and the three channel values. Rich text, the digits in a fixed-width face.
// `channels`, when given, are the values stored for the pixel (the workspace's
// `kanal`); otherwise those that the parts read as.
QString describePixel(const QString &title, QPoint at, PackedColour colour, PixelSource source,
                      std::optional<std::array<int, 3>> channels = std::nullopt);

// The panel under the main window's photos: it describes the pixel under the
// mouse, over the original photo and over the processed one, for the same
// (x, y), and is empty while the mouse is elsewhere.
class PixelPanel : public QLabel
{
    Q_OBJECT
public:
    explicit PixelPanel(QWidget *parent = nullptr);

    // The mouse is over inner pixel `at` of a photo.
    void describe(QPoint at, const PictureSurface &original, const PictureSurface &processed, const ImageWorkspace &workspace,
                  bool workspaceHoldsOriginal, bool showProcessed);
    void clearPixel() { setText(QString()); }
};
