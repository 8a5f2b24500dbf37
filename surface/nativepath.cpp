// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "surface/nativepath.h"

#include <QByteArray>
#include <QFile>

NativePath nativePath(const QString &path)
{
#ifdef Q_OS_UNIX
    // The same encoding QFile applies to names, so both reach the same file.
    return NativePath(QFile::encodeName(path).toStdString());
#else
    return NativePath(path.toStdWString());
#endif
}

// For showing only: a byte replaced by U+FFFD is lost, so nativePath() of this text may name a
// different file.
QString displayName(const NativePath &path)
{
#ifdef Q_OS_UNIX
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#else
    return QString::fromStdWString(path.native());
#endif
}
