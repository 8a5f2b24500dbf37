// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// Whether the user's language is English. GORUNTU_DIL ("en" or "tr") decides
// when it is set. Otherwise the user's list of languages does, as gettext
// reads it: the entries of LANGUAGE ("de:en"), then the locale, the first of
// LC_ALL, LC_MESSAGES and LANG that is set. Whichever of Turkish and English
// comes first in the list decides; a list naming other languages only is
// English (the program's translation for the rest of the world); a list
// naming no language at all, the C and POSIX locales or nothing set, is
// Turkish, the program's own. Both programs ask it.
bool userLanguageIsEnglish();
