// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QStringList>

// Whether the user's language is English. GORUNTU_DIL ("en" or "tr") decides
// when it is set. Otherwise the user's list of languages does: the list Qt
// reads from the system (QLocale::uiLanguages(); on Linux the entries of
// LANGUAGE, such as "de:en", or else the locale of LC_ALL, LC_MESSAGES or
// LANG), and after it the locale of the program's messages, the first of
// LC_ALL, LC_MESSAGES and LANG that is set, where the texts fall back to when
// no entry of the list has a translation. See languagesAreEnglish(). Both
// programs ask it.
bool userLanguageIsEnglish();

// The rule on a list of languages ("de-DE", "en_GB.UTF-8", "tr"), first
// choice first: whichever of Turkish and English comes first decides; a list
// naming other languages only is English (the program's translation for the
// rest of the world); a list naming no language at all (empty, "C",
// "C.UTF-8", "POSIX") is Turkish, the program's own.
bool languagesAreEnglish(const QStringList &languages);
