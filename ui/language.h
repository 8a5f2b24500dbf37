// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// The language the windows speak: Turkish, the program's own, or English, its
// one translation, for users of English and of every other language. Qt's own texts (the message boxes' buttons, the file
// dialogs) follow: Qt's Turkish translation, which Debian ships in
// qt6-translations-l10n, or Qt's English.
enum class Language { Turkish, English };

// By userLanguageIsEnglish(): GORUNTU_DIL, or the user's list of languages
// (QLocale::uiLanguages(), then the messages' locale); Turkish where Turkish
// comes before English, and for the C and POSIX locales; English otherwise.
Language usersLanguage();

// Puts the translations of `language` in place of any earlier ones. False
// when one of them is missing (the texts then stay as the program has them).
bool useLanguage(Language language);

// The language of the start: usersLanguage().
bool useUsersLanguage();
