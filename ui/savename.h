// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QString>

// The file "Ctrl+S" really writes for the name typed into its dialog and the
// format of the filter chosen there ("bmp" or "png"): settled before anything
// is asked, so that the question about replacing a file is about that file.
struct SaveName
{
    QString path;    // the file written; empty when the name is refused
    QString format;  // "bmp" or "png"
    QString typedAs; // another picture format the typed name asked for ("jpg"), which is not written
    QString refusal; // why nothing can be written under that name
};

SaveName settledSaveName(const QString &typedPath, const QString &filterFormat);
