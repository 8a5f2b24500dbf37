// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/listingwords.h"

#include <QCoreApplication>

QStringList listingWords(const LoopListing &listing)
{
    QStringList lines;
    for (const char *line : listing.lines)
        lines << QCoreApplication::translate(listing.context, line);
    return lines;
}
