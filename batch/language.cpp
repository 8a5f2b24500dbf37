// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "batch/language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace {

const QString kTranslation = QStringLiteral(":/i18n/goruntu_en.qm");

// Owns the translator that QCoreApplication uses, as Qt keeps just the pointer; null means
// Turkish.
std::unique_ptr<QTranslator> installed;

} // namespace

bool useBatchLanguage(bool english)
{
    // The old translator is taken out before it is deleted, and before the new one is tried, so a
    // failed load leaves Turkish.
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (!english)
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(kTranslation))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

bool batchSpeaksEnglish()
{
    return installed != nullptr;
}

QString windowsEnglish(const char *context, const char *turkish)
{
    // Loaded at the first call and kept apart from the installed one; a failed load stays null and
    // is not tried again.
    static const std::unique_ptr<QTranslator> english = [] {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(kTranslation))
            translator.reset();
        return translator;
    }();
    return english ? english->translate(context, turkish) : QString();
}
