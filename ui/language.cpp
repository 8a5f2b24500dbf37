// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/language.h"

#include "platform/userlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

std::unique_ptr<QTranslator> programTexts, qtTexts;

} // namespace

Language usersLanguage()
{
    return userLanguageIsEnglish() ? Language::English : Language::Turkish;
}

bool useLanguage(Language language)
{
    for (std::unique_ptr<QTranslator> *translator : {&programTexts, &qtTexts})
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    auto load = [](std::unique_ptr<QTranslator> &slot, const QString &name, const QString &folder) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(name, folder))
            return false;
        QCoreApplication::installTranslator(translator.get());
        slot = std::move(translator);
        return true;
    };
    // Numbers in the worked calculations as the language writes them: 3,50
    // and 65.536 in Turkish, 3.50 and 65,536 in English.
    QLocale::setDefault(language == Language::English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                                      : QLocale(QLocale::Turkish, QLocale::Turkey));
    // The program's texts are Turkish as written; English is a translation.
    // Qt's texts are English as written; Turkish is Qt's translation.
    if (language == Language::English)
        return load(programTexts, QStringLiteral("goruntu_en"), QStringLiteral(":/i18n"));
    return load(qtTexts, QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool useUsersLanguage()
{
    return useLanguage(usersLanguage());
}
