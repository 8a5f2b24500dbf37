// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/workingtext.h"

#include <QCoreApplication>
#include <QLocale>

namespace workingtext {

QString translated(const char *text)
{
    return QCoreApplication::translate("PixelWorking", text);
}

// A fraction with two decimals, or as many as `decimals` says.
QString decimal(double v, int decimals)
{
    return QLocale().toString(v, 'f', decimals);
}

QString channelName(int c)
{
    static const char *const names[] = {QT_TRANSLATE_NOOP("PixelWorking", "Kırmızı"), QT_TRANSLATE_NOOP("PixelWorking", "Yeşil"),
                                        QT_TRANSLATE_NOOP("PixelWorking", "Mavi")};
    return translated(names[c]);
}

} // namespace workingtext
