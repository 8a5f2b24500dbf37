// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QString>
#include <filesystem>

// A file's path as the file system spells it. On Linux a name is a string of
// bytes that need not be valid UTF-8, which a QString cannot always hold.
using NativePath = std::filesystem::path;
NativePath nativePath(const QString &path);
// The path as text for the user: bytes that are not UTF-8 show as U+FFFD.
QString displayName(const NativePath &path);
