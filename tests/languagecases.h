// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// The language rule as both programs must keep it: each case the language
// variables it sets (every other one of GORUNTU_DIL, LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG unset) and whether the program speaks English. The
// window program and goruntu-toplu are each run under every case.

#include <QProcessEnvironment>
#include <QStringList>

struct LanguageCase
{
    const char *name;
    QStringList environment;
    bool english;
};

inline const LanguageCase kLanguageCases[] = {
    // No language named: the program's own Turkish.
    {"unset", {}, false},
    {"C", {"LANG=C"}, false},
    {"C.UTF-8", {"LANG=C.UTF-8"}, false},
    {"POSIX in LC_ALL", {"LC_ALL=POSIX"}, false},
    {"POSIX in LANG", {"LANG=POSIX"}, false},
    {"C over an English LANG", {"LC_ALL=C", "LANG=en_US.UTF-8"}, false},
    {"tr_TR", {"LANG=tr_TR.UTF-8"}, false},
    {"en_US", {"LANG=en_US.UTF-8"}, true},
    {"en_GB", {"LANG=en_GB.UTF-8"}, true},
    // Any other language: the program's English, not its Turkish.
    {"German", {"LANG=de_DE.UTF-8"}, true},
    {"Brazilian Portuguese", {"LANG=pt_BR.UTF-8"}, true},
    {"fr_FR in LC_MESSAGES", {"LC_MESSAGES=fr_FR.UTF-8", "LANG=C"}, true},
    {"LC_ALL over LANG", {"LC_ALL=tr_TR.UTF-8", "LANG=en_US.UTF-8"}, false},
    // The list: whichever of Turkish and English comes first.
    {"LANGUAGE first", {"LANGUAGE=en_GB:tr", "LANG=tr_TR.UTF-8"}, true},
    {"LANGUAGE=de:en", {"LANGUAGE=de:en", "LANG=de_DE.UTF-8"}, true},
    {"LANGUAGE=de:tr", {"LANGUAGE=de:tr", "LANG=de_DE.UTF-8"}, false},
    {"LANGUAGE=tr:en", {"LANGUAGE=tr:en", "LANG=en_US.UTF-8"}, false},
    {"LANGUAGE=en:tr", {"LANGUAGE=en:tr", "LANG=tr_TR.UTF-8"}, true},
    // A list of other languages falls back to the locale's, as the texts do.
    {"LANGUAGE=de, locale Turkish", {"LANGUAGE=de", "LANG=tr_TR.UTF-8"}, false},
    {"LANGUAGE=de, locale C", {"LANGUAGE=de", "LANG=C"}, true},
    {"LANGUAGE empty entries", {"LANGUAGE=:", "LANG=C"}, false},
    // GORUNTU_DIL over everything.
    {"forced Turkish", {"LANG=en_US.UTF-8", "GORUNTU_DIL=tr"}, false},
    {"forced English", {"LANG=tr_TR.UTF-8", "GORUNTU_DIL=en"}, true},
    {"forced English over LANGUAGE", {"LANGUAGE=tr", "LANG=C", "GORUNTU_DIL=en"}, true},
};

// The caller's environment with the language variables of `c` only.
inline QProcessEnvironment languageEnvironment(const LanguageCase &c)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"GORUNTU_DIL", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(variable));
    for (const QString &setting : c.environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    return env;
}
