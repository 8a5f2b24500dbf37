#pragma once

// Whether the user's language is English: GORUNTU_DIL ("en" or "tr") decides
// when it is set; otherwise the first of LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG that is set, starting with "en". Every other case is Turkish, the
// program's own language, the C and POSIX locales too. Both programs ask it.
bool userLanguageIsEnglish();
