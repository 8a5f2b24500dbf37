// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "surface/picturefile.h"

#include "platform/systemreason.h"
#include "surface/memoryprobe.h"
#include "surface/pictureheaders.h"
#include "surface/poolthreads.h"
#include "surface/scaling.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cerrno>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

LoadedPicture refused(const QString &reason)
{
    LoadedPicture result;
    result.error = reason;
    return result;
}

QString notAPicture()
{
    return QCoreApplication::translate("PictureFiles", "Dosya BMP, JPEG ya da GIF resmi olarak okunamadı.");
}

QString outOfMemory(qint64 bytes)
{
    return QCoreApplication::translate("PictureFiles",
                                       "Resmi açmaya bellek yetmedi (%1 MB gerekiyor); daha az program açıkken yeniden deneyin.")
        .arg((bytes + (1 << 20) - 1) >> 20);
}

QString tooLarge(QSize declared)
{
    return QCoreApplication::translate("PictureFiles", "Resim çok büyük (%1 × %2 piksel); açmak için gereken bellek sınırı aşılıyor.")
        .arg(declared.width())
        .arg(declared.height());
}

// Opens the file by the name the file system knows it by, which need not be
// valid UTF-8 and so need not survive a trip through QString.
QString openForReading(const NativePath &path, QFile &file)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return QCoreApplication::translate("PictureFiles", "Dosya bulunamadı.");
        if (error == EACCES || error == EPERM)
            return QCoreApplication::translate("PictureFiles", "Dosyayı okuma izni yok.");
        return QCoreApplication::translate("PictureFiles", "Dosya açılamadı (%1).").arg(systemReason(error));
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode) || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        ::close(fd);
        return folder ? QCoreApplication::translate("PictureFiles", "Bu bir klasör; resim dosyası değil.")
                      : QCoreApplication::translate("PictureFiles", "Bu sıradan bir dosya değil; resim dosyası olarak okunmaz.");
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QCoreApplication::translate("PictureFiles", "Dosya açılamadı.");
    }
    return QString();
#else
    const QString name = QString::fromStdWString(path.native());
    const QFileInfo info(name);
    if (!info.exists())
        return QCoreApplication::translate("PictureFiles", "Dosya bulunamadı.");
    if (info.isDir())
        return QCoreApplication::translate("PictureFiles", "Bu bir klasör; resim dosyası değil.");
    file.setFileName(name);
    if (!file.open(QIODevice::ReadOnly))
        return info.isReadable() ? QCoreApplication::translate("PictureFiles", "Dosya açılamadı.")
                                 : QCoreApplication::translate("PictureFiles", "Dosyayı okuma izni yok.");
    return QString();
#endif
}

} // namespace

bool readableWithoutImagePlugins(const NativePath &path)
{
    QFile file;
    if (!openForReading(path, file).isEmpty())
        return false;
    const QByteArray format = formatByItsFirstBytes(file);
    return format == "bmp" || format == "png";
}

LoadedPicture loadPicture(const QString &path, QSize largest)
{
    return loadPicture(nativePath(path), largest);
}

LoadedPicture loadPicture(const NativePath &path, QSize largest, const std::function<void(qint64 bytes)> &beforeDecoding)
{
    QFile file;
    const QString unopened = openForReading(path, file);
    if (!unopened.isEmpty())
        return refused(unopened);
    if (file.size() == 0)
        return refused(QCoreApplication::translate("PictureFiles", "Dosya boş."));
    if (file.size() > kLargestPictureFileBytes)
        return refused(QCoreApplication::translate("PictureFiles", "Dosya çok büyük (%1 MB); en çok %2 MB'lık resim dosyaları açılır.")
                           .arg(file.size() / (1024 * 1024))
                           .arg(kLargestPictureFileBytes / (1024 * 1024)));

    // The reader's limit is one setting for the whole process, set once
    // (the batch renderer reads on several threads at a time).
    static const bool limitSet = [] {
        QImageReader::setAllocationLimit(kPictureAllocationLimitMB);
        return true;
    }();
    (void)limitSet;
    // The formats the program is meant for are told by their first bytes:
    // only that format's reader is asked then (for BMP and PNG, Qt's own,
    // no plugin at all), instead of every image plugin being loaded to be
    // asked in turn. Any other file is judged by every reader, as before.
    const QByteArray named = formatByItsFirstBytes(file);
    QImageReader reader(&file, named);
    reader.setDecideFormatFromContent(named.isEmpty());
    reader.setAutoDetectImageFormat(named.isEmpty());
    if (!reader.canRead())
        return refused(notAPicture());

    const QByteArray format = reader.format();
    QSize declared = reader.size();
    // A BMP stored from the top down declares a negative height.
    if (declared.height() < 0 && format == "bmp")
        declared.setHeight(-declared.height());
    if (!declared.isValid() || declared.isEmpty())
        return refused(QCoreApplication::translate("PictureFiles", "Resmin boyutları geçersiz; dosya bozuk."));

    QSize target = declared;
    if (declared.width() > largest.width() || declared.height() > largest.height())
        target = declared.scaled(largest, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));

    // Everything below is judged from the header, before anything is decoded:
    // a header may claim any size, and a reader that cannot decode at a
    // smaller size first builds the whole picture.
    QString refusal;
    const std::optional<BitmapHeader> bitmap = format == "bmp" ? bitmapHeader(file) : std::nullopt;
    // A reader that decodes at a smaller size (JPEG) shrinks the rest of the
    // way with Qt's smooth scaling: only where its threads can start, and
    // only where the picture shrinks to half or less. JPEG then decodes at
    // 4/8 of its size or less, which is quicker than decoding it whole; at a
    // scale between 5/8 and 7/8 the decoder has no fast path and takes
    // longer than the whole picture decoded and scaled down here.
    const bool shrunkByTheReader = target != declared && halvedOrMore(declared, target)
                                   && reader.supportsOption(QImageIOHandler::ScaledSize) && poolHasItsThreads();
    const qint64 bytes = decodingBytes(format, declared, target, shrunkByTheReader, file, bitmap, refusal);
    if (!refusal.isEmpty())
        return refused(refusal);
    if (bytes > kDecodingBudgetBytes)
        return refused(tooLarge(declared));
    if (bitmap) {
        const QString incomplete = incompleteBitmap(file, *bitmap);
        if (!incomplete.isEmpty())
            return refused(incomplete);
    }
    if (format == "gif" && gifFrameOutsideScreen(file))
        return refused(
            QCoreApplication::translate("PictureFiles", "GIF dosyası bozuk: resmi, dosyanın kendi ekran alanının dışına taşıyor."));

    if (beforeDecoding)
        beforeDecoding(bytes);
    // The checks moved through the file; the reader starts again at its beginning.
    file.seek(0);
    QImageReader decoder(&file, format);
    decoder.setAutoDetectImageFormat(false); // the format is known: its reader alone
    // A reader that decodes at a smaller size (JPEG) is given the size; for
    // the others the picture is scaled here, as the reader would scale it.
    if (shrunkByTheReader)
        decoder.setScaledSize(target);
    QImage image;
    if (!decoder.read(&image) || image.isNull()) {
        // A reader that ran out of memory fails as it does on a damaged
        // file: whether memory can be had tells them apart, with room to
        // spare for what the reader takes besides the pixels (its buffers,
        // a thread's first memory). Where other work shares the memory,
        // what it held a moment ago may be free by now: a damaged file
        // fails the same way twice, a picture that only found no memory
        // then is read the second time.
        const qint64 withRoom = 2 * bytes + (qint64(64) << 20);
        if (!memoryAvailable(withRoom))
            return refused(outOfMemory(bytes));
        file.seek(0);
        QImageReader again(&file, format);
        again.setAutoDetectImageFormat(false);
        if (shrunkByTheReader)
            again.setScaledSize(target);
        if (!again.read(&image) || image.isNull()) {
            if (!memoryAvailable(withRoom))
                return refused(outOfMemory(bytes));
            return refused(QCoreApplication::translate("PictureFiles", "Resim bozuk ya da eksik; okunamadı."));
        }
    }
    if (image.size() != target)
        image = scaledDown(image, target);
    if (image.isNull())
        return refused(outOfMemory(bytes));

    LoadedPicture result;
    result.originalSize = declared;
    result.picture = inWorkingFormat(image);
    return result;
}
