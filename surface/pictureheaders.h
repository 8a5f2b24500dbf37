// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// What a picture file's first bytes declare, read before anything is
// decoded, for the file reader to judge a file by: a header may claim any
// size, and a damaged file may hold less than it claims.

#include <QByteArray>
#include <QIODevice>
#include <QSize>
#include <QString>
#include <optional>

// What the first bytes of a BMP file declare.
struct BitmapHeader
{
    qint64 width = 0, height = 0;
    int bits = 0;
    quint32 compression = 0;
    qint64 pixelStart = 0;
};
std::optional<BitmapHeader> bitmapHeader(QIODevice &file);

// The image reader leaves pixels unset, without any error, where a BMP file
// ends before its pixel data does. The reason such a file is refused, or an
// empty text when the file holds every pixel.
QString incompleteBitmap(QIODevice &file, const BitmapHeader &header);

// Bytes the reader takes to decode the picture, judged from the header only;
// `refusal` set where the header alone refuses the file.
qint64 decodingBytes(const QByteArray &format, QSize declared, QSize target, bool scalesWhileDecoding, QIODevice &file,
                     const std::optional<BitmapHeader> &bitmap, QString &refusal);

// A GIF whose first image lies partly outside its logical screen.
bool gifFrameOutsideScreen(QIODevice &file);

// The picture format that a file's first bytes name, among BMP, JPEG, GIF
// and PNG; empty for any other file.
QByteArray formatByItsFirstBytes(QIODevice &file);
