// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "surface/bitmapfile.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace {

void put16(uchar *&at, std::uint16_t value)
{
    *at++ = uchar(value);
    *at++ = uchar(value >> 8);
}

void put32(uchar *&at, std::uint32_t value)
{
    put16(at, std::uint16_t(value));
    put16(at, std::uint16_t(value >> 16));
}

constexpr qsizetype kFileHeaderBytes = 14;
constexpr qsizetype kInfoHeaderBytes = 40;

} // namespace

QByteArray bitmapFileOf(const QImage &picture)
{
    if (picture.isNull())
        return {};
    const QImage pixels = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    if (pixels.isNull())
        return {};
    const qsizetype width = pixels.width(), height = pixels.height();
    const qsizetype rowBytes = (width * 24 + 31) / 32 * 4;
    const qsizetype pixelBytes = rowBytes * height;
    const qsizetype fileBytes = kFileHeaderBytes + kInfoHeaderBytes + pixelBytes;
    if (fileBytes > qsizetype(INT32_MAX))
        return {};
    QByteArray file;
    try {
        file = QByteArray(fileBytes, Qt::Uninitialized);
    } catch (const std::bad_alloc &) {
        return {};
    }
    uchar *at = reinterpret_cast<uchar *>(file.data());
    // The file header: "BM", the file's size, two reserved words, where the pixels start.
    *at++ = 'B';
    *at++ = 'M';
    put32(at, std::uint32_t(fileBytes));
    put16(at, 0);
    put16(at, 0);
    put32(at, std::uint32_t(kFileHeaderBytes + kInfoHeaderBytes));
    // The information header: its size, the picture's size (a positive
    // height: bottom row first), one plane of 24 bits, no compression, the
    // pixels' size, the resolution, no colour table.
    put32(at, std::uint32_t(kInfoHeaderBytes));
    put32(at, std::uint32_t(width));
    put32(at, std::uint32_t(height));
    put16(at, 1);
    put16(at, 24);
    put32(at, 0);
    put32(at, std::uint32_t(pixelBytes));
    put32(at, std::uint32_t(pixels.dotsPerMeterX()));
    put32(at, std::uint32_t(pixels.dotsPerMeterY()));
    put32(at, 0);
    put32(at, 0);
    for (qsizetype y = height - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(int(y)));
        uchar *row = at;
        for (qsizetype x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            *at++ = uchar(qBlue(pixel));
            *at++ = uchar(qGreen(pixel));
            *at++ = uchar(qRed(pixel));
        }
        std::memset(at, 0, std::size_t(row + rowBytes - at));
        at = row + rowBytes;
    }
    return file;
}
