// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/practiceround.h"
#include "effects/practicewords.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// The teacher's file in the working folder.
inline constexpr char kPracticeResultsFile[] = "alistirma-sonuclari.csv";
// Its first line. A file that begins with the older header, of the
// results before they named the picture and every attempt, is written anew
// with this one the next time a round is added, its rows kept, their new
// cells empty.
QByteArray practiceResultsHeader();
QByteArray olderPracticeResultsHeader();
// The outcome's code in the file's "sonuc_kodu" cell, the same in every
// language; and back.
const char *outcomeCode(PracticeOutcome outcome);
std::optional<PracticeOutcome> outcomeOfCode(QStringView code);
// Every attempt of a question as the file's "denemeler" cell shows it:
// "94, 123, 241 (0 ipucu); 94, 123, 240 (2 ipucu)".
QString attemptsText(const PracticeRecord &record);
// The lines of a finished round, one a question, finished at `when`. A row
// is one line: a line break in a cell is a space. A cell that a spreadsheet
// would take for a formula (one that begins with = + - @, a tab or a
// carriage return) is written quoted, with an apostrophe before it.
QByteArray practiceResultLines(const PracticeRound &round, const QDateTime &when);
// What adding a round's lines made of the results file.
struct PracticeResultsSave
{
    QString error;           // why nothing was written, in the user's language; empty once written
    int leftOut = 0;         // lines of the file that were no row, left out of it
    qint64 firstLeftOut = 0; // the first of them, counted from 1
};
// Adds the round's lines to the file in `folder`, under a lock beside it
// that every window saving there takes: two windows on one working folder
// each add their rounds and lose none of the other's. The lines go on at
// the file's end in one write; the file is read line by line, never whole,
// to check that each of its lines is a row. Lines that are not (broken by
// hand, or cut off as a crash wrote them) would take the rows after them
// into a quoted cell: the file is then written anew without them, as a
// whole that takes the old one's place only when it is complete, with the
// old one's permissions and group. A link or any other file that is not a
// plain one under the name is refused, and so is a read-only file.
PracticeResultsSave appendPracticeResults(const QString &folder, const PracticeRound &round, const QDateTime &when);
