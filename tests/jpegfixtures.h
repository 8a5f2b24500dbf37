// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "fixtures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <gtest/gtest.h>

// A small JPEG (progressive when asked) whose frame header claims width x
// height; what the file lacks the reader fills with grey.
inline QByteArray jpegClaiming(int width, int height, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(makePicture(32, 32, variedColour)));
    const qsizetype sof = bytes.indexOf(progressive ? "\xFF\xC2" : "\xFF\xC0");
    EXPECT_GT(sof, 0);
    bytes[sof + 5] = char(height >> 8);
    bytes[sof + 6] = char(height & 255);
    bytes[sof + 7] = char(width >> 8);
    bytes[sof + 8] = char(width & 255);
    return bytes;
}
