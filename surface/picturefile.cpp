#include "surface/picturefile.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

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

} // namespace

LoadedPicture loadPicture(const QString &path, QSize largest)
{
    const QFileInfo info(path);
    if (!info.exists())
        return refused(QStringLiteral("Dosya bulunamadı."));
    if (info.isDir())
        return refused(QStringLiteral("Bu bir klasör; resim dosyası değil."));
    if (info.size() == 0)
        return refused(QStringLiteral("Dosya boş."));

    QImageReader::setAllocationLimit(kPictureAllocationLimitMB);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) {
        if (reader.error() == QImageReader::DeviceError)
            return refused(QStringLiteral("Dosya açılamadı (okuma izni yok ya da dosya kilitli)."));
        return refused(notAPicture());
    }

    const QSize declared = reader.size();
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

QString savePicture(const QImage &image, const QString &path)
{
    if (QFileInfo(path).isDir())
        return QStringLiteral("Bu adda bir klasör var; dosya yazılamaz.");
    if (image.isNull())
        return QStringLiteral("Kaydedilecek resim boş.");

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Dosya yazmak için açılamadı (%1).").arg(file.errorString());

    QImageWriter writer(&file, "bmp");
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        return QStringLiteral("Resim yazılamadı (%1).").arg(reason);
    }
    if (!file.commit())
        return QStringLiteral("Dosya kaydedilemedi (%1).").arg(file.errorString());
    return QString();
}
