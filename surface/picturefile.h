// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "surface/qtpicture.h"

#include <QImage>
#include <QSize>
#include <QString>
#include "platform/filereplacement.h"
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

// Reading and writing picture files. Errors come back as data with a Turkish
// reason; the windows decide how to show them.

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

// A file's path as the file system spells it. On Linux a name is a string of
// bytes that need not be valid UTF-8, which a QString cannot always hold.
using NativePath = std::filesystem::path;
NativePath nativePath(const QString &path);
// The path as text for the user: bytes that are not UTF-8 show as U+FFFD.
QString displayName(const NativePath &path);

// Reads a BMP, JPEG or GIF file (the first frame of a GIF). A picture larger
// than `largest` in either direction is scaled down to fit, keeping its aspect
// ratio; JPEG is then decoded directly at the smaller size.
// `beforeDecoding`, when given, is told the memory the decoding will take
// (judged from the header) just before it starts, and may wait there.
// Qt shares the work on a large picture (its smooth scaling, its
// conversions between pixel formats) out to its thread pool, and waits for
// a thread that could not be started for ever. The first picture that needs
// it measures once how many threads the user may start, keeps the pool to
// them and starts them, never to expire; false when not one could start
// (the pictures are then shrunk and converted on the calling thread). A
// program that starts threads of its own asks first, so that they leave
// the pool its room.
bool poolHasItsThreads();
// Keeps the pool to at most `most` threads (each takes a descriptor for its
// wake-up channel, where open files are few); 0: none, the pictures then
// shrunk and converted on the calling thread. Before the first picture.
void keepPoolThreadsTo(int most);

LoadedPicture loadPicture(const NativePath &path, QSize largest,
                          const std::function<void(qint64 bytes)> &beforeDecoding = {});
LoadedPicture loadPicture(const QString &path, QSize largest);
// The same with the largest size in the core's geometry
// (ImageWorkspace::kLargestPicture).
inline LoadedPicture loadPicture(const NativePath &path, core::Size largest,
                                 const std::function<void(qint64 bytes)> &beforeDecoding = {})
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

// Writes `image` as a 24-bit Windows BMP (or in another format Qt writes,
// such as "png"), replacing any file at `path` only once the new one is
// complete. Returns an empty text on success, otherwise the reason, in Turkish.
QString savePicture(const QImage &image, const QString &path, const char *format = "bmp");
QString savePicture(const QImage &image, const NativePath &path, const char *format = "bmp");

struct PictureToSave
{
    QImage image;
    NativePath path;
};

// A text written with pictures as one set, as a page beside its pictures.
struct TextToSave
{
    QByteArray text;
    NativePath path;
};

// Writes every picture (and every text) or none: each goes to a temporary
// file first, and the files take their names only once all of them are
// complete on the disk. Should one of them fail to take its name, those that
// took theirs give them back to the old files, as they were. Names that are
// links, special files or folders, or too long for their folder, are refused
// before anything is written.
QString savePictures(const std::vector<PictureToSave> &pictures, const char *format = "bmp",
                     const std::vector<TextToSave> &texts = {});

// savePictures in two steps, for a run that syncs many sets together: the
// pictures written into their temporaries (nothing synced yet, no name
// taken), then, later and on any thread, synced and given their names. A
// set dropped before its commit leaves every old file as it was.
struct WrittenPictures
{
    std::vector<std::unique_ptr<FileReplacement>> files;
};
// The first step, with the refusals and errors of savePictures; empty on success.
QString writePictures(const std::vector<PictureToSave> &pictures, const char *format, WrittenPictures &written);
// The data of every file sent on its way to the disk, not waited for.
void startSyncing(WrittenPictures &written);
// The second step: every file's data on the disk, then all the names or
// none. The reason, in Turkish, when they were not; empty otherwise.
QString commitPictures(WrittenPictures &written);

// The calls a save makes (SaveCalls, replaceSaveCalls) and the held folder
// syncs of a run of many saves (holdFolderSyncs, syncHeldFolders) are
// FileReplacement's, declared with it.
