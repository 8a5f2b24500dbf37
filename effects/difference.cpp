// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/difference.h"

#include <algorithm>
#include <cstdlib>

// Compares the two photos over the area they share, counted from the top left corner, and leaves
// the rest of the result black.
QImage differencePicture(const QImage &original, const QImage &processed, QSize size)
{
    QImage difference(size, QImage::Format_RGB32);
    // A new QImage's pixels are uninitialised, and the loops write only the shared area.
    difference.fill(Qt::black);
    const int width = std::min({size.width(), original.width(), processed.width()});
    const int height = std::min({size.height(), original.height(), processed.height()});
    // The casts below need 32-bit pixels, whatever format the photos came in.
    const QImage a = original.convertToFormat(QImage::Format_RGB32);
    const QImage b = processed.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const QRgb *from = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *to = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(difference.scanLine(y));
        // Red 40 against 100 gives 60, as does 100 against 40.
        for (int x = 0; x < width; ++x)
            out[x] = qRgb(std::abs(qRed(to[x]) - qRed(from[x])), std::abs(qGreen(to[x]) - qGreen(from[x])),
                          std::abs(qBlue(to[x]) - qBlue(from[x])));
    }
    return difference;
}
