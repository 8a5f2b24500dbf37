#include "surface/picturefile.h"

#include "surface/systemreason.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

#ifdef Q_OS_UNIX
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
    return QStringLiteral("Dosya BMP, JPEG ya da GIF resmi olarak okunamadı.");
}

quint32 little32(const QByteArray &bytes, qsizetype at)
{
    if (at < 0 || at + 4 > bytes.size())
        return 0;
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData() + at);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

quint16 little16(const QByteArray &bytes, qsizetype at)
{
    if (at < 0 || at + 2 > bytes.size())
        return 0;
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData() + at);
    return quint16(b[0] | b[1] << 8);
}

// Walks a run-length coded BMP stream the way the reader decodes it and tells
// whether every pixel gets a value: a stream that ends early, jumps over
// pixels or closes a row before its end would leave pixels unset.
bool runLengthCoversEveryPixel(const QByteArray &bytes, qsizetype at, qint64 width, qint64 height, bool fourBits)
{
    qint64 x = 0, y = 0;
    auto next = [&](int &value) {
        if (at >= bytes.size())
            return false;
        value = uchar(bytes[at++]);
        return true;
    };
    while (y < height) {
        int count = 0, code = 0;
        if (!next(count))
            return false;
        if (count > 0) { // a run of one colour (or two, alternating, in four bits)
            if (!next(code))
                return false;
            x += count;
            continue;
        }
        if (!next(code))
            return false;
        if (code == 0) { // end of line
            if (x < width)
                return false;
            x = 0;
            ++y;
        } else if (code == 1) { // end of bitmap
            return y == height - 1 && x >= width;
        } else if (code == 2) { // a jump leaves pixels unset
            return false;
        } else { // `code` pixels stored as they are, padded to whole words
            const qsizetype stored = fourBits ? (code + 1) / 2 : code;
            at += stored + (stored % 2);
            if (at > bytes.size())
                return false;
            x += code;
        }
    }
    return true;
}

// The image reader leaves pixels unset, without any error, where a BMP file
// ends before its pixel data does; such a file is refused here. Returns the
// reason, or an empty text when the file holds every pixel.
QString incompleteBitmap(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The headers, the masks and the palette lie in the first bytes.
    QByteArray bytes = file.read(2048);
    if (bytes.size() < 26 || !bytes.startsWith("BM"))
        return QString();

    const quint32 headerSize = little32(bytes, 14);
    const bool oldHeader = headerSize == 12;
    const qint64 width = oldHeader ? little16(bytes, 18) : qint32(little32(bytes, 18));
    const qint64 signedHeight = oldHeader ? little16(bytes, 20) : qint32(little32(bytes, 22));
    const qint64 height = std::abs(signedHeight);
    const int bits = little16(bytes, oldHeader ? 24 : 28);
    const quint32 compression = oldHeader ? 0 : little32(bytes, 30);
    if (width <= 0 || height <= 0 || bits <= 0)
        return QString(); // the reader refuses these itself

    // Pixel data starts at the offset the file gives, but not before the
    // header, the colour masks and the palette.
    qint64 start = 14 + qint64(headerSize);
    if (!oldHeader && headerSize < 108 && (compression == 3 || compression == 6) && (bits == 16 || bits == 32))
        start += compression == 6 ? 16 : 12;
    if (bits <= 8) {
        const quint32 used = oldHeader ? 0 : little32(bytes, 46);
        start += qint64(used ? used : 1u << bits) * (oldHeader ? 3 : 4);
    }
    start = std::max<qint64>(start, little32(bytes, 10));

    const QString missing = QStringLiteral("Resim dosyası eksik: piksellerinin bir kısmı dosyada yok.");
    if (compression == 1 || compression == 2) {
        bytes += file.readAll();
        return runLengthCoversEveryPixel(bytes, start, width, height, compression == 2) ? QString() : missing;
    }
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    return start + rowBytes * height > file.size() ? missing : QString();
}

} // namespace

LoadedPicture loadPicture(const QString &path, QSize largest)
{
    const QFileInfo info(path);
    if (!info.exists())
        return refused(QStringLiteral("Dosya bulunamadı."));
    if (info.isDir())
        return refused(QStringLiteral("Bu bir klasör; resim dosyası değil."));
    if (!info.isReadable())
        return refused(QStringLiteral("Dosyayı okuma izni yok."));
    if (info.size() == 0)
        return refused(QStringLiteral("Dosya boş."));

    QImageReader::setAllocationLimit(kPictureAllocationLimitMB);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) {
        if (reader.error() == QImageReader::DeviceError)
            return refused(QStringLiteral("Dosya açılamadı."));
        return refused(notAPicture());
    }

    QSize declared = reader.size();
    // A BMP stored from the top down declares a negative height.
    if (declared.height() < 0 && reader.format() == "bmp")
        declared.setHeight(-declared.height());
    if (!declared.isValid() || declared.isEmpty())
        return refused(QStringLiteral("Resmin boyutları geçersiz; dosya bozuk."));

    QSize target = declared;
    if (declared.width() > largest.width() || declared.height() > largest.height()) {
        target = declared.scaled(largest, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        reader.setScaledSize(target);
    }
    // A reader that cannot decode at a smaller size first builds the whole
    // picture; refuse it here with a clear reason rather than let it fail.
    const qint64 fullBytes = qint64(declared.width()) * declared.height() * 4;
    const qint64 decodedBytes = reader.supportsOption(QImageIOHandler::ScaledSize)
                                        ? qint64(target.width()) * target.height() * 4
                                        : fullBytes;
    if (decodedBytes > qint64(kPictureAllocationLimitMB) * 1024 * 1024)
        return refused(QStringLiteral("Resim çok büyük (%1 × %2 piksel); açmak için gereken bellek sınırı aşılıyor.")
                               .arg(declared.width())
                               .arg(declared.height()));

    if (reader.format() == "bmp") {
        const QString incomplete = incompleteBitmap(path);
        if (!incomplete.isEmpty())
            return refused(incomplete);
    }

    QImage image;
    if (!reader.read(&image) || image.isNull())
        return refused(QStringLiteral("Resim bozuk ya da eksik; okunamadı."));
    if (image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    LoadedPicture result;
    result.originalSize = declared;
    result.picture = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                   : QImage::Format_RGB32);
    return result;
}

namespace {

// Writes `picture` into its temporary file, to the disk and not only into a
// buffer: QSaveFile keeps the last small writes in memory until it closes,
// and an error it meets then would go unnoticed by its commit.
QString writeCompletely(QSaveFile &file, const QImage &picture, const char *format)
{
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Dosya yazmak için açılamadı (%1).").arg(systemReason(errno, file.errorString()));

    QImageWriter writer(&file, format);
    errno = 0;
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32))) {
        const QString reason = file.error() != QFileDevice::NoError ? systemReason(errno, file.errorString())
                                                                     : writer.errorString();
        return QStringLiteral("Resim yazılamadı (%1).").arg(reason);
    }
    errno = 0;
    if (!file.flush())
        return QStringLiteral("Resim yazılamadı (%1).").arg(systemReason(errno, file.errorString()));
#ifdef Q_OS_UNIX
    // The commit syncs too, but does not look at the result.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return QStringLiteral("Resim diske yazılamadı (%1).").arg(systemReason(errno));
#endif
    return QString();
}

} // namespace

QString savePicture(const QImage &image, const QString &path, const char *format)
{
    return savePictures({{image, path}}, format);
}

QString savePictures(const std::vector<PictureToSave> &pictures, const char *format)
{
    std::vector<std::unique_ptr<QSaveFile>> files;
    for (const PictureToSave &picture : pictures) {
        if (QFileInfo(picture.path).isDir())
            return QStringLiteral("Bu adda bir klasör var; dosya yazılamaz.");
        if (picture.image.isNull())
            return QStringLiteral("Kaydedilecek resim boş.");
        // A file that is not whole is never put in the place of the old one.
        auto file = std::make_unique<QSaveFile>(picture.path);
        file->setDirectWriteFallback(false);
        const QString error = writeCompletely(*file, picture.image, format);
        if (!error.isEmpty())
            return error; // every temporary file so far is removed with its QSaveFile
        files.push_back(std::move(file));
    }
    for (const auto &file : files) {
        errno = 0;
        if (!file->commit())
            return QStringLiteral("Dosya kaydedilemedi (%1).").arg(systemReason(errno, file->errorString()));
    }
    return QString();
}
