// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effects.h"
#include "effects/laboratory.h"
#include "surface/picturefile.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

// What a command line asks for. Help and the version are answered before
// any other option is looked at.
enum class Request { Pictures, Worksheets, Exercises, Results, Help, Version };

// The command line as read: its words checked, its files not yet looked at.
struct BatchOptions
{
    Request request = Request::Pictures;
    QStringList inputs;                      // files and folders in the order given
    std::optional<QString> output;           // -o, a file or a folder
    QString format;                          // --bicim as given; empty when not
    QString formatOption;                    // --bicim as typed ("--format"), for its refusal
    QString sheetFolder;                     // --sayfa
    RunInputs run;                           // the effect, its sliders and its texts
    std::optional<LaboratoryRun> laboratory; // --izgara, --medyan, --esik...: instead of the effect
    std::optional<int> jobs;                 // -j, 1..1024; nothing: one per core
    bool quiet = false;
    bool verbose = false; // never together with quiet
    // --alistirma: exercise sheets of that many questions, into --sayfa.
    std::optional<int> exercises;
    std::optional<std::uint32_t> seed; // --tohum
    int students = 1;                  // --ogrenci
    std::vector<Effect> effects;       // every -e, in the order given
    bool settingsGiven = false;        // a slider or a text option given
};

// A command line that cannot be carried out: what is told, and the exit status.
struct UsageError
{
    QString message;
    int exitStatus = 2;
};

// The options of `words`, the program's name first, as wordsOf gives them.
// Checked in the order the user meets them: the parser's complaints, then
// -j, --efekt, the four sliders.
std::variant<BatchOptions, UsageError> parseCommandLine(const QStringList &words);

// Whether the words ask for worksheets: known before the options are
// parsed, since worksheets need a GUI application for their fonts.
bool asksForWorksheets(const QStringList &words);

// The effect a text names: its option number, its caption, its English name
// or one of the other English words, without regard to case, blanks and dashes.
std::optional<Effect> effectNamed(const QString &text);

// One option as it is spelled: its letter (or ""), its Turkish and its
// English name, and the word for its value (empty when it takes none).
struct OptionSpelling
{
    const char *letter;
    const char *turkish;
    const char *english;
    const char *valueName;
};
const std::vector<OptionSpelling> &optionSpellings();

// The help, in Turkish or in English.
const char *helpText(bool english);

// Command-line words that are not valid UTF-8 (a file name in another
// encoding) cannot pass through a QString unchanged. Such a word travels
// through the parser as a marker and its bytes in hexadecimal, and becomes
// its own bytes again where it names a file.
QStringList wordsOf(int argc, char *argv[]);
bool isRawWord(const QString &word);
NativePath pathOfWord(const QString &word);
