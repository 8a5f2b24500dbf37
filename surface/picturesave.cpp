// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "surface/picturesave.h"

#include "platform/filereplacement.h"
#include "platform/systemreason.h"
#include "surface/bitmapfile.h"
#include "surface/workingfiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The picture's data on the disk, or why it is not.
QString synced(FileReplacement &replacement)
{
    if (const QString reason = replacement.finish(); !reason.isEmpty())
        return QCoreApplication::translate("PictureFiles", "Resim diske yazılamadı (%1).").arg(reason);
    return QString();
}

// Writes `picture` into its temporary file, to the disk and not only into a
// buffer: a file device keeps the last small writes in memory until it
// closes, and an error it meets then would go unnoticed by the commit. The
// data is synced here, once, before any file of the set takes its name
// (unless `syncNow` is false: then by the commit, with the rest of its set).
QString writeCompletely(FileReplacement &replacement, const QImage &picture, const char *format, bool syncNow = true)
{
    QFileDevice &file = replacement.device();
    // A PNG is encoded in memory first: libpng prints its own line to
    // standard error when a write fails under it (a full disk), and the
    // failure is told here, as the program's own.
    if (qstricmp(format, "png") == 0) {
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
            return QCoreApplication::translate("PictureFiles", "Resim yazılamadı (%1).").arg(writer.errorString());
        errno = 0;
        if (file.write(encoded) != encoded.size())
            return QCoreApplication::translate("PictureFiles", "Resim yazılamadı (%1).").arg(systemReason(errno, file.errorString()));
    } else if (const QByteArray bitmap = qstricmp(format, "bmp") == 0 ? bitmapFileOf(picture) : QByteArray(); !bitmap.isEmpty()) {
        // A BMP made here, as Qt makes it, and written at once.
        errno = 0;
        if (file.write(bitmap) != bitmap.size())
            return QCoreApplication::translate("PictureFiles", "Resim yazılamadı (%1).").arg(systemReason(errno, file.errorString()));
    } else {
        QImageWriter writer(&file, format);
        errno = 0;
        if (!writer.write(picture.convertToFormat(QImage::Format_RGB32))) {
            const QString reason = file.error() != QFileDevice::NoError ? systemReason(errno, file.errorString()) : writer.errorString();
            return QCoreApplication::translate("PictureFiles", "Resim yazılamadı (%1).").arg(reason);
        }
    }
    errno = 0;
    if (!file.flush())
        return QCoreApplication::translate("PictureFiles", "Resim yazılamadı (%1).").arg(systemReason(errno, file.errorString()));
    if (!syncNow)
        return QString();
    return synced(replacement);
}

} // namespace

// Why a file cannot take the name `path` in its folder, the name being
// longer than the folder's file system allows; empty when it can. Asked
// before anything is written: the rename at the end would fail otherwise,
// after the parts of a set before it had taken their names.
QString nameTooLong(const NativePath &path)
{
#ifdef Q_OS_UNIX
    const NativePath folder = path.parent_path();
    errno = 0;
    const long most = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    const qsizetype length = qsizetype(path.filename().native().size());
    if (most > 0 && length > most)
        return QCoreApplication::translate("PictureFiles", "Dosya adı bu klasör için çok uzun (%1 bayt; en çok %2).").arg(length).arg(most);
#else
    Q_UNUSED(path);
#endif
    return QString();
}

QString savePicture(const QImage &image, const QString &path, const char *format)
{
    return savePictures({{image, nativePath(path)}}, format);
}

QString savePicture(const QImage &image, const NativePath &path, const char *format)
{
    return savePictures({{image, path}}, format);
}

namespace {

// The files of a set into their temporaries, the texts first; the
// pictures' data synced at once with `syncNow`, left to the commit otherwise.
QString writeSet(const std::vector<PictureToSave> &pictures, const char *format, const std::vector<TextToSave> &texts, bool syncNow,
                 std::vector<std::unique_ptr<FileReplacement>> &files)
{
    // Every name is judged before any file is written: a set is written
    // whole or not at all. A link is never written through, as it would
    // replace a file elsewhere, wherever it points.
    std::vector<NativePath> paths;
    for (const PictureToSave &picture : pictures) {
        if (picture.image.isNull())
            return QCoreApplication::translate("PictureFiles", "Kaydedilecek resim boş.");
        paths.push_back(picture.path);
    }
    for (const TextToSave &text : texts)
        paths.push_back(text.path);
    for (const NativePath &path : paths) {
        if (const QString special = notAPlainFile(path); !special.isEmpty())
            return special;
        std::error_code error;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(path, error)))
            return QCoreApplication::translate("PictureFiles", "Bu adda bir klasör var; dosya yazılamaz.");
        if (const QString tooLong = nameTooLong(path); !tooLong.isEmpty())
            return tooLong;
    }
    // Each file under a temporary name beside its own; every temporary so
    // far is removed with its FileReplacement when one cannot be written.
    for (const TextToSave &text : texts) {
        auto file = std::make_unique<FileReplacement>(text.path);
        QString reason = file->open();
        errno = 0;
        if (reason.isEmpty() && (file->device().write(text.text) != text.text.size() || !file->device().flush()))
            reason = systemReason(errno, file->device().errorString());
        if (reason.isEmpty())
            reason = file->finish();
        if (!reason.isEmpty())
            return QCoreApplication::translate("PictureFiles", "“%1” yazılamadı (%2).").arg(displayName(text.path.filename()), reason);
        files.push_back(std::move(file));
    }
    for (const PictureToSave &picture : pictures) {
        // A file that is not whole is never put in the place of the old one.
        auto file = std::make_unique<FileReplacement>(picture.path);
        if (const QString reason = file->open(); !reason.isEmpty())
            return QCoreApplication::translate("PictureFiles", "Dosya yazmak için açılamadı (%1).").arg(reason);
        const QString error = writeCompletely(*file, picture.image, format, syncNow);
        if (!error.isEmpty())
            return error;
        files.push_back(std::move(file));
    }
    return QString();
}

QString committed(const std::vector<std::unique_ptr<FileReplacement>> &files)
{
    if (const QString reason = commitTogether(files); !reason.isEmpty())
        return QCoreApplication::translate("PictureFiles", "Dosya kaydedilemedi (%1).").arg(reason);
    return QString();
}

} // namespace

QString savePictures(const std::vector<PictureToSave> &pictures, const char *format, const std::vector<TextToSave> &texts)
{
    std::vector<std::unique_ptr<FileReplacement>> files;
    if (const QString error = writeSet(pictures, format, texts, true, files); !error.isEmpty())
        return error;
    return committed(files);
}

QString writePictures(const std::vector<PictureToSave> &pictures, const char *format, WrittenPictures &written)
{
    written.files.clear();
    const QString error = writeSet(pictures, format, {}, false, written.files);
    if (!error.isEmpty())
        written.files.clear(); // the temporaries so far removed
    return error;
}

void startSyncing(WrittenPictures &written)
{
    for (const auto &file : written.files)
        file->startSync();
}

QString commitPictures(WrittenPictures &written)
{
    // Each picture's data on the disk before any name is taken, each
    // failure told as when it is synced as it is written.
    for (const auto &file : written.files)
        if (const QString error = synced(*file); !error.isEmpty())
            return error;
    return committed(written.files);
}
