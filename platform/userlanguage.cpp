// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "platform/userlanguage.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace {

// The language of an entry such as "en_GB.UTF-8@euro" or "tr": its letters
// before the territory, the encoding and the modifier, in lower case. Empty
// for "C", "C.UTF-8" and "POSIX", which name no language.
QByteArray languageOf(const QByteArray &entry)
{
    qsizetype end = 0;
    while (end < entry.size() && !QByteArrayView("_.@-").contains(entry[end]))
        ++end;
    const QByteArray language = entry.left(end).toLower();
    if (language == "c" || language == "posix")
        return {};
    return language;
}

} // namespace

bool userLanguageIsEnglish()
{
    const QByteArray forced = qgetenv("GORUNTU_DIL");
    if (!forced.isEmpty())
        return forced.startsWith("en");
    QList<QByteArray> languages = qgetenv("LANGUAGE").split(':');
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray locale = qgetenv(variable);
        if (!locale.isEmpty()) {
            languages << locale;
            break;
        }
    }
    bool anyLanguage = false;
    for (const QByteArray &entry : languages) {
        const QByteArray language = languageOf(entry);
        if (language == "tr")
            return false;
        if (language == "en")
            return true;
        anyLanguage = anyLanguage || !language.isEmpty();
    }
    return anyLanguage;
}
