// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The BMP files the program makes itself, against Qt's own BMP writer.

#include "surface/bitmapfile.h"
#include "surface/picturefile.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray writtenByQt(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    EXPECT_TRUE(writer.write(picture.convertToFormat(QImage::Format_RGB32)));
    return bytes;
}

// Every pixel different, in every channel; with `alpha`, transparency that varies too.
QImage variedPicture(int width, int height, QImage::Format format)
{
    QImage picture(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(
                x, y, qRgba((x * 37 + y * 11) % 256, (x * 5 + y * 59 + 40) % 256, (x * 13 + y * 2 + 90) % 256, (x * 29 + y * 7 + 1) % 256));
    return picture;
}

TEST(BitmapFiles, EachIsByteForByteWhatQtsWriterMakes)
{
    // Widths whose rows need 0 to 3 bytes of padding, a single pixel, a
    // single row and column; resolutions as files bring them.
    struct Case
    {
        int width, height;
        QImage::Format format;
        int dotsPerMeter; // 0: the picture's own
    };
    const Case cases[] = {
        {1, 1, QImage::Format_RGB32, 0},    {2, 3, QImage::Format_RGB32, 0},  {3, 2, QImage::Format_RGB32, 3937},
        {4, 4, QImage::Format_RGB32, 2835}, {5, 1, QImage::Format_RGB32, 0},  {1, 7, QImage::Format_RGB32, 11811},
        {31, 2, QImage::Format_RGB32, 0},   {6, 5, QImage::Format_ARGB32, 0}, {7, 3, QImage::Format_ARGB32_Premultiplied, 3780},
        {9, 4, QImage::Format_RGB888, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", format " << int(c.format) << ", " << c.dotsPerMeter);
        QImage picture = variedPicture(c.width, c.height, c.format);
        if (c.dotsPerMeter) {
            picture.setDotsPerMeterX(c.dotsPerMeter);
            picture.setDotsPerMeterY(c.dotsPerMeter + 1);
        }
        const QByteArray own = bitmapFileOf(picture);
        const QByteArray qt = writtenByQt(picture);
        ASSERT_EQ(own.size(), qt.size());
        EXPECT_EQ(own, qt);
    }
    // A paletted picture (a GIF's) is written as its colours, in 24 bits.
    QImage paletted(5, 3, QImage::Format_Indexed8);
    paletted.setColorTable({qRgb(200, 100, 50), qRgb(0, 0, 0), qRgb(10, 220, 130)});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            paletted.setPixel(x, y, uint((x + y) % 3));
    EXPECT_EQ(bitmapFileOf(paletted), writtenByQt(paletted));
    EXPECT_TRUE(bitmapFileOf(QImage()).isEmpty());
}

TEST(BitmapFiles, ASavedBmpReadsBackAsThePicture)
{
    QTemporaryDir dir;
    const QImage picture = variedPicture(13, 6, QImage::Format_RGB32);
    const QString path = QDir(dir.path()).filePath("a.bmp");
    ASSERT_EQ(savePicture(picture, path), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), writtenByQt(picture));
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), picture);
}

} // namespace
