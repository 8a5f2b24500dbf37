// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effects.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

// A class worksheet: the original picture and the nine effects with the
// settings given, each with its name, its settings and its rule in a line.

struct SheetPicture
{
    QString name;     // "Orijinal", "Pozitif", ...
    QString fileWord; // "orijinal", "pozitif", ... for file names
    QString settings; // the settings the picture was drawn with
    QString rule;     // the rule in one line
    QImage picture;   // the same pixels the tool writes for the effect alone
};

// The ten pictures of a sheet. For "Siyah / Beyaz" the picture is its
// mean-based rendering, the one "Kaydet" saves.
std::vector<SheetPicture> sheetPictures(const QImage &picture, const RunInputs &inputs);

// Where picture n of a contact sheet stands, for `pictures` of the sheet.
QPoint sheetPlace(const std::vector<SheetPicture> &pictures, int n);

// One printable picture of the whole sheet, the pictures at their own size
// (drawing its texts needs a GUI application for the fonts).
QImage contactSheet(const std::vector<SheetPicture> &pictures, const QString &title);

// One picture's page in the index of a class's worksheets.
// The files' names are as the file system spells them, which need not be
// valid UTF-8; the pages' addresses carry their bytes percent-encoded.
struct WorksheetEntry
{
    QString picture;     // the input's file name, as told
    QByteArray page;     // its page's file name, beside the index
    QByteArray original; // the page's original picture, beside it
};
// The index of the pages, in their order.
QString sheetIndex(const std::vector<WorksheetEntry> &entries);

// The sheet as an HTML page that shows `files` (the pictures' file names, in order).
QString sheetPage(const std::vector<SheetPicture> &pictures, const QString &title, const std::vector<QByteArray> &files);
