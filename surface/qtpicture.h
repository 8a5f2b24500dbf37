// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "core/geometry.h"
#include "core/picture.h"
#include "surface/packedcolour.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

// The edge between the image core and the windows: the core's pictures,
// pixels and geometry as Qt's types and back. The core never includes this.

inline QPoint toQPoint(core::Point p)
{
    return {p.x(), p.y()};
}
inline core::Point toPoint(QPoint p)
{
    return {p.x(), p.y()};
}
inline QSize toQSize(core::Size s)
{
    return {s.width(), s.height()};
}
inline core::Size toSize(QSize s)
{
    return {s.width(), s.height()};
}
inline QRect toQRect(core::Rect r)
{
    return {r.left(), r.top(), r.width(), r.height()};
}
inline core::Rect toRect(QRect r)
{
    return {r.left(), r.top(), r.width(), r.height()};
}

// A QRgb is 0xAARRGGBB, as a core pixel is.
static_assert(sizeof(QRgb) == sizeof(core::Pixel));

inline QRgb toQRgb(PackedColour colour)
{
    return toPixel(colour);
}
inline PackedColour fromQRgb(QRgb rgb)
{
    return fromPixel(rgb);
}

inline QImage::Format qImageFormat(core::Picture::Format format)
{
    switch (format) {
    case core::Picture::Format::Opaque:
        return QImage::Format_RGB32;
    case core::Picture::Format::Alpha:
        return QImage::Format_ARGB32;
    case core::Picture::Format::PremultipliedAlpha:
        return QImage::Format_ARGB32_Premultiplied;
    }
    return QImage::Format_RGB32;
}

// The picture's own pixels seen as a QImage, read only: nothing is copied,
// so the view must not outlive the picture nor see it reallocated. For
// painting what a box shows.
inline QImage qImageView(const core::Picture &picture)
{
    if (picture.isNull())
        return QImage();
    return QImage(reinterpret_cast<const uchar *>(picture.bits()), picture.width(), picture.height(),
                  qsizetype(picture.stride() * qsizetype(sizeof(core::Pixel))), qImageFormat(picture.format()));
}

// A QImage of the picture with pixels of its own.
inline QImage toQImage(const core::Picture &picture)
{
    return qImageView(picture).copy();
}

// A decoded QImage as the core's picture: its pixels as they are when they
// are in one of the core's three formats, else converted to the one that
// keeps them (with coverage, or opaque). Throws std::bad_alloc when there is
// no room for the copy.
inline core::Picture toPicture(const QImage &image)
{
    if (image.isNull())
        return core::Picture();
    core::Picture::Format format;
    QImage source;
    switch (image.format()) {
    case QImage::Format_RGB32:
        format = core::Picture::Format::Opaque;
        source = image;
        break;
    case QImage::Format_ARGB32:
        format = core::Picture::Format::Alpha;
        source = image;
        break;
    case QImage::Format_ARGB32_Premultiplied:
        format = core::Picture::Format::PremultipliedAlpha;
        source = image;
        break;
    default:
        format = image.hasAlphaChannel() ? core::Picture::Format::Alpha : core::Picture::Format::Opaque;
        source = image.convertToFormat(qImageFormat(format));
        if (source.isNull())
            throw std::bad_alloc();
        break;
    }
    core::Picture picture(source.width(), source.height(), format);
    for (int y = 0; y < source.height(); ++y) {
        const auto *line = reinterpret_cast<const core::Pixel *>(source.constScanLine(y));
        std::copy(line, line + source.width(), picture.row(y));
    }
    return picture;
}
