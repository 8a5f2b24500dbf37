// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "surface/nativepath.h"

#include "platform/filereplacement.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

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
QString savePictures(const std::vector<PictureToSave> &pictures, const char *format = "bmp", const std::vector<TextToSave> &texts = {});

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
