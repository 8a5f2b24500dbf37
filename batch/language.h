// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QString>

// The batch renderer's language, by the same rule and from the same
// translation file as the windows: Turkish, its own, or English. Its
// messages are translated in context "Batch", the effects' captions and
// rules in context "Effect", as the windows have them.

// Installs the English translation when `english`; false when it cannot be
// loaded (the texts then stay Turkish). Needs the application.
bool useBatchLanguage(bool english);

// Whether the English translation is in use.
bool batchSpeaksEnglish();

// The windows' English for an effect caption ("Buzlu cam" -> "Mosaic"),
// whatever the language in use; empty when there is none.
QString windowsEnglish(const char *context, const char *turkish);
