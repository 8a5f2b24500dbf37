// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>

// The fixed-name files in the working folder ("rgbler.txt", "~~deneme.bmp",
// "~~~siyahbeyaz.bmp") are plain files of the program's own. Something else
// found under such a name (a symbolic link, a named pipe, a device) is left
// alone: writing through it would touch a file elsewhere or wait forever.

// Why the name at `path` must not be written: it exists and is not a plain
// file (nor a folder, which the callers report themselves). Empty otherwise.
QString notAPlainFile(const QString &path);
QString notAPlainFile(const std::filesystem::path &path);

// Opens `file` for output, creating it or emptying it, when it is a plain
// file or absent; never follows a link and never waits on a pipe. Returns the
// reason, in Turkish, when it did not open it.
QString openPlainFileForOutput(QFile &file);
