#pragma once

// The language the windows speak: Turkish, the program's own, unless the
// user's is English. Qt's own texts (the message boxes' buttons, the file
// dialogs) follow: Qt's Turkish translation, which Debian ships in
// qt6-translations-l10n, or Qt's English.
enum class Language { Turkish, English };

// English when GORUNTU_DIL is "en" or, without it, when the first of
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set starts with "en";
// Turkish in every other case, the C and POSIX locales too.
Language usersLanguage();

// Puts the translations of `language` in place of any earlier ones. False
// when one of them is missing (the texts then stay as the program has them).
bool useLanguage(Language language);

// The language of the start: usersLanguage().
bool useUsersLanguage();
