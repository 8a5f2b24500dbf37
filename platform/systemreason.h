// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QString>

// The reason a file operation failed, in Turkish, from the error number that
// the failing call left behind. Numbers without a Turkish text fall back to
// `fallback` (the system's own text), so no reason is ever lost.
QString systemReason(int errorNumber, const QString &fallback = QString());

// The reason for a file that could not be made in a folder removed under the
// running program, as its working folder can be: the system tells it as a
// missing file or a refusal.
QString removedFolderReason();
// Whether the working folder has been removed, so that no relative path
// leads anywhere.
bool workingFolderRemoved();
