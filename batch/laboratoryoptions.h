// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "batch/options.h"
#include "effects/laboratory.h"

#include <QStringList>
#include <optional>
#include <variant>

// The laboratory's options, taken out of a command line before the others
// are read: --izgara, --izgara2, --birlestir, --bolen, --ekle, --mutlak,
// --medyan, --gurultu, --tohum, --esik (and their English names). A value
// is the word after the option, whatever it begins with ("--izgara
// -1,0,1,..."), or what follows its "=".
struct LaboratoryWords
{
    QStringList others;               // the command line without them
    QStringList typed;                // theirs as typed ("--grid"), in order
    std::optional<LaboratoryRun> run; // nothing when none was given
};
std::variant<LaboratoryWords, UsageError> takeLaboratoryOptions(const QStringList &words);

// The lines of the help that tell them, in Turkish or in English.
const char *laboratoryHelp(bool english);
