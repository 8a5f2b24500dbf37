// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "surface/scaling.h"

#include "surface/poolthreads.h"

#include <algorithm>

namespace {

// The picture scaled down to `target` on the calling thread alone: each
// pixel the mean of the source pixels it covers (premultiplied where the
// picture has transparency). For when the thread pool cannot run.
QImage averagedDown(const QImage &source, QSize target)
{
    const bool alpha = source.hasAlphaChannel();
    QImage scaled(target, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (scaled.isNull())
        return scaled; // no memory for it
    const qint64 sw = source.width(), sh = source.height(), tw = target.width(), th = target.height();
    for (qint64 ty = 0; ty < th; ++ty) {
        const int y0 = int(ty * sh / th), y1 = std::max(int((ty + 1) * sh / th), y0 + 1);
        QRgb *line = reinterpret_cast<QRgb *>(scaled.scanLine(int(ty)));
        for (qint64 tx = 0; tx < tw; ++tx) {
            const int x0 = int(tx * sw / tw), x1 = std::max(int((tx + 1) * sw / tw), x0 + 1);
            qint64 r = 0, g = 0, b = 0, a = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const QRgb p = qPremultiply(source.pixel(x, y));
                    r += qRed(p), g += qGreen(p), b += qBlue(p), a += qAlpha(p);
                }
            const qint64 n = qint64(y1 - y0) * (x1 - x0);
            line[tx] = qRgba(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n), alpha ? int((a + n / 2) / n) : 255);
        }
    }
    return scaled;
}

} // namespace

// The picture scaled down smoothly by Qt, or where not one thread can
// start, averaged down here on this thread alone.
QImage scaledDown(const QImage &image, QSize target)
{
    if (!poolHasItsThreads())
        return averagedDown(image, target);
    return image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The picture in the workspace's pixel format: converted by Qt, or where
// Qt would share the work out and not one thread can start, pixel by pixel
// here.
QImage inWorkingFormat(const QImage &image)
{
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() == format)
        return image;
    const bool sharedOut = image.sizeInBytes() > 2 * (qsizetype(1) << 16);
    if (!sharedOut || poolHasItsThreads())
        return image.convertToFormat(format);
    QImage converted(image.size(), format);
    if (converted.isNull())
        return converted;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(converted.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = format == QImage::Format_RGB32 ? image.pixel(x, y) | 0xFF000000u : qPremultiply(image.pixel(x, y));
    }
    return converted;
}

// Whether `target` is at most half of `declared` along the axis that
// shrinks least, as a reader that scales by eighths works it out.
bool halvedOrMore(QSize declared, QSize target)
{
    return declared.width() >= 2 * target.width() && declared.height() >= 2 * target.height();
}
