// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "batch/options.h"
#include "batch/report.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

// "--sonuclar --sayfa KLASÖR": a teacher's summary of practice. From one or
// more results files (alistirma-sonuclari.csv), one printable page per
// class: per student and per effect the questions tried, those right first
// time, the hints used and the slips named most often, with a bar for each
// student drawn by the program. A class is the folder its files lie in.

// What one student did with one effect.
struct EffectTally
{
    int tried = 0; // questions answered at least once
    int rightFirstTime = 0;
    int rightLater = 0; // after a hint or a retry
    int wrong = 0;
    int skipped = 0;
    int hints = 0;
    std::map<QString, int> slips; // by the slip's code
};

struct ClassSummary
{
    QString name;
    // By student, then by effect as the file names it.
    std::map<QString, std::map<QString, EffectTally>> students;
};

// A line that is no row of a results file, told by its file and number.
struct ResultsProblem
{
    QString file;
    qint64 line = 0;
    QString why;
};

struct ResultsSummary
{
    std::vector<ClassSummary> classes;
    std::vector<ResultsProblem> problems;
};

// One results file as read: its name as told, its class, its bytes.
struct ResultsFile
{
    QString shownName;
    QString className;
    QByteArray bytes;
};

// The summary of the files, every line that is no row left out and told.
ResultsSummary summariseResults(const std::vector<ResultsFile> &files);
// A class's printable page.
QString classSummaryPage(const ClassSummary &summary);

// The options carried out: the files read, the pages written all together
// into the folder. The exit status: 0 even with lines left out (they are
// told), 1 when a file cannot be read or no page written.
int writeResultsSummary(const BatchOptions &options, BatchReport &report);
