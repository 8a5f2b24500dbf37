// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/savename.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

SaveName settledSaveName(const QString &typedPath, const QString &filterFormat)
{
    SaveName name;
    const QFileInfo typed(typedPath);
    // Dots and blanks at the end say nothing: "foto." is "foto".
    QString fileName = typed.fileName();
    while (fileName.endsWith(u'.') || fileName.endsWith(u' '))
        fileName.chop(1);
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    const QString stem = suffix.isEmpty() ? fileName : fileName.left(fileName.size() - suffix.size() - 1);
    // ".bmp" alone would become a hidden file with no name of its own.
    if (stem.count(u'.') == stem.size()) {
        name.refusal = QCoreApplication::translate("SaveName", "Dosyanın bir adı olmalı; yalnızca bir uzantı ya da nokta yetmez.");
        return name;
    }
    if (suffix == u"bmp" || suffix == u"png") {
        name.format = suffix;
        fileName = stem + u'.' + suffix;
    } else {
        name.format = filterFormat;
        // A name that asks for another picture format loses that ending,
        // said so; any other ending is part of the name.
        if (!suffix.isEmpty() && QImageReader::supportedImageFormats().contains(suffix.toLatin1())) {
            name.typedAs = suffix;
            fileName = stem + u'.' + filterFormat;
        } else {
            fileName += u'.' + filterFormat;
        }
    }
    name.path = typed.dir().filePath(fileName);
    return name;
}
