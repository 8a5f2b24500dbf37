// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "platform/userlanguage.h"

#include <QByteArray>
#include <QLocale>
#include <QtGlobal>

namespace {

// The language of an entry such as "en_GB.UTF-8@euro", "en-Latn-GB" or "tr":
// its letters before the script, the territory, the encoding and the
// modifier, in lower case. Empty for "C", "C.UTF-8" and "POSIX", which name
// no language.
QString languageOf(const QString &entry)
{
    qsizetype end = 0;
    while (end < entry.size() && !QStringView(u"_.@-").contains(entry[end]))
        ++end;
    const QString language = entry.left(end).toLower();
    if (language == u"c" || language == u"posix")
        return {};
    return language;
}

// The locale the messages are written in, as the C library takes it: the
// first of LC_ALL, LC_MESSAGES and LANG that is set; empty when none is.
QString messagesLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const QString locale = qEnvironmentVariable(variable); !locale.isEmpty())
            return locale;
    return {};
}

} // namespace

bool languagesAreEnglish(const QStringList &languages)
{
    bool anyLanguage = false;
    for (const QString &entry : languages) {
        const QString language = languageOf(entry);
        if (language == u"tr")
            return false;
        if (language == u"en")
            return true;
        anyLanguage = anyLanguage || !language.isEmpty();
    }
    return anyLanguage;
}

bool userLanguageIsEnglish()
{
    const QByteArray forced = qgetenv("GORUNTU_DIL");
    if (!forced.isEmpty())
        return forced.startsWith("en");
    const QString locale = messagesLocale();
    // The C and POSIX locales, with no LANGUAGE list before them: the
    // program's own Turkish, whatever language a Qt puts in the list for them
    // (6.4 gives "C"; a Qt may give "en-US").
    if (languageOf(locale).isEmpty() && qEnvironmentVariableIsEmpty("LANGUAGE") && QLocale::system().language() == QLocale::C)
        return false;
    QStringList languages = QLocale::system().uiLanguages();
    if (!locale.isEmpty())
        languages << locale;
    return languagesAreEnglish(languages);
}
