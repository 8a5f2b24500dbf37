// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "surface/nativepath.h"
#include "surface/picturesave.h"
#include "surface/poolthreads.h"
#include "surface/qtpicture.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

// Reading picture files. Errors come back as data with a Turkish reason;
// the windows decide how to show them. The file's headers are judged in
// pictureheaders.h, the picture scaled in scaling.h; saving is picturesave.h's
// and Qt's thread pool poolthreads.h's, both included here for the callers.

struct LoadedPicture
{
    QImage picture;     // null when the file was refused
    QSize originalSize; // size the file declares, before any scaling
    QString error;      // why the file was refused; empty on success

    bool ok() const { return error.isEmpty(); }
    bool scaled() const { return ok() && picture.size() != originalSize; }
};

// Bounds on what one picture file may cost, whatever its header claims; a
// file beyond them is refused before anything is decoded. A 6000 x 4000 BMP,
// a 50-megapixel JPEG and a 20-megapixel progressive JPEG lie within them.
constexpr qint64 kLargestPictureFileBytes = qint64(256) * 1024 * 1024;
// Memory the decoding may take, judged from the header.
constexpr qint64 kDecodingBudgetBytes = qint64(160) * 1024 * 1024;
// The image reader's own limit, in megabytes: a second fence behind the budget.
constexpr int kPictureAllocationLimitMB = 192;
// A sequential JPEG is decoded block by block even when reduced.
constexpr qint64 kMostJpegPixels = 200'000'000;
// Each scan of a progressive JPEG is a pass over the whole picture; real
// files have about ten.
constexpr int kMostJpegScans = 100;

// Reads a BMP, JPEG or GIF file (the first frame of a GIF). A picture larger
// than `largest` in either direction is scaled down to fit, keeping its aspect
// ratio; JPEG is then decoded directly at the smaller size.
// `beforeDecoding`, when given, is told the memory the decoding will take
// (judged from the header) just before it starts, and may wait there.
LoadedPicture loadPicture(const NativePath &path, QSize largest, const std::function<void(qint64 bytes)> &beforeDecoding = {});
LoadedPicture loadPicture(const QString &path, QSize largest);
// The same with the largest size in the core's geometry
// (ImageWorkspace::kLargestPicture).
inline LoadedPicture loadPicture(const NativePath &path, core::Size largest, const std::function<void(qint64 bytes)> &beforeDecoding = {})
{
    return loadPicture(path, toQSize(largest), beforeDecoding);
}
inline LoadedPicture loadPicture(const QString &path, core::Size largest)
{
    return loadPicture(path, toQSize(largest));
}

// Whether Qt reads the file without any image plugin: a BMP or a PNG, told
// by its first bytes. False for any other file, and for one that cannot be read.
bool readableWithoutImagePlugins(const NativePath &path);
