// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QByteArray>
#include <QImage>

// The picture as a whole 24-bit Windows BMP file, byte for byte as Qt's own
// BMP writer makes it: a 14-byte file header and a 40-byte information
// header, then the rows from the bottom up, each pixel blue, green, red and
// each row padded with zeros to a multiple of four bytes. Made in memory,
// to be written at once, and without the image plugins' shared state, which
// every writer takes in turn and workers writing at the same time wait for.
// Empty where there is no memory for it (or no picture).
QByteArray bitmapFileOf(const QImage &picture);
