// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/effectwords.h"

#include <QCoreApplication>

QString effectCaption(Effect effect)
{
    return QCoreApplication::translate("Effect", describe(effect).caption);
}

QString effectRule(Effect effect)
{
    return QCoreApplication::translate("Effect", describe(effect).rule);
}
