// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/samplehint.h"
#include "effects/effectwords.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

// Measures how much of a picture area one majority colour covers, and words a hint to try an
// effect's sample picture when such a share is high. The two functions share no state; the share
// passes between them through the caller.
double majorityColourShare(const QImage &picture, QRect area)
{
    const QImage rgb = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    area &= rgb.rect();
    if (area.isEmpty())
        return 0;
    // One pass finds the only colour that can have more than half (the
    // majority vote), a second counts it.
    QRgb candidate = 0;
    qint64 votes = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            // Alpha is forced opaque, so pixels that differ only in that byte count as one colour.
            const QRgb colour = line[x] | 0xFF000000u;
            if (votes == 0)
                candidate = colour;
            // Another colour cancels one vote: A, A, B, A gives 1, 2, 1, 2 and leaves A. Without a
            // majority the survivor means nothing, hence the recount.
            votes += colour == candidate ? 1 : -1;
        }
    }
    qint64 count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            count += (line[x] | 0xFF000000u) == candidate;
    }
    const qint64 pixels = qint64(area.width()) * area.height();
    return 2 * count > pixels ? double(count) / double(pixels) : 0.0;
}

QString sampleSuggestion(Effect effect, double share, const QString &pictureName)
{
    const QString sample = QLatin1String(describe(effect).samplePicture);
    if (share < kNearlyOneColour || pictureName.compare(sample, Qt::CaseInsensitive) == 0)
        return {};
    const int percent = int(std::floor(share * 100));
    // After the first arg the text holds "%97", itself a marker; the two-argument call fills the
    // lowest ones, %2 and %3, and leaves it alone.
    return QCoreApplication::translate("MainWindow", "Sonuç neredeyse tek renk (%%1'i aynı renk): %2 en iyi “%3” "
                                                     "örnek resminde görünür (Değiştir → Örnek resimler).")
        .arg(percent)
        .arg(effectCaption(effect), sample);
}
