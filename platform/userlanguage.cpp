#include "platform/userlanguage.h"

#include <QByteArray>
#include <QtGlobal>

bool userLanguageIsEnglish()
{
    const QByteArray forced = qgetenv("GORUNTU_DIL");
    if (!forced.isEmpty())
        return forced.startsWith("en");
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return value.startsWith("en");
    }
    return false;
}
