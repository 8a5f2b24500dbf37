// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "batch/options.h"
#include "batch/report.h"
#include "effects/practice.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// "--alistirma N --sayfa KLASÖR": exercise sheets on paper. For one picture,
// N questions drawn from a seed, each about a pixel a run draws: a sheet
// to answer on, its answer key with the worked calculation, and the key as
// CSV whose every line is a command line away from the pixel it answers.

struct ExerciseRequest
{
    QString picture; // the picture's name as shown on the sheet
    int questions = 0;
    std::uint32_t seed = 0;
    int students = 1;                  // sheets, each with other questions
    std::vector<Effect> effects;       // none: all nine mixed
    std::optional<RunInputs> settings; // given on the command line: every question's
};

// One student's sheet: its questions, in order.
struct ExerciseSheet
{
    int number = 0; // 1.. when there are several, 0 for the one sheet
    std::vector<PracticeQuestion> questions;
};

// The sheets of a request on the picture in `workspace`; fewer questions
// than asked when the picture is too small for the effects asked for.
// With `stopped`, asked between questions, drawing ends (the sheets then
// unfinished) once it answers true.
std::vector<ExerciseSheet> exerciseSheets(const ImageWorkspace &workspace, const ExerciseRequest &request,
                                          const std::function<bool()> &stopped = {});

// The settings of a question as the options that reproduce its run:
// "--brightness 20 --red -10 --green 0 --blue 0"; empty for an effect that
// reads none.
QString settingsOptions(const RunInputs &inputs);

// The code a sheet and its key carry, "K7Q-3XB": made from the sheet's
// questions, so that a key is matched to its sheet without the seed on it.
QString sheetCode(const ExerciseSheet &sheet);

// The three files of a sheet.
QString exerciseSheetPage(const ExerciseSheet &sheet, const ExerciseRequest &request);
// The key links to its sheet by the sheet's file name, byte for byte.
QString answerKeyPage(const ExerciseSheet &sheet, const ExerciseRequest &request, const QByteArray &sheetFileName);
QByteArray answerKeyCsv(const ExerciseSheet &sheet);
inline constexpr char kAnswerKeyHeader[] = "effect,x,y,settings,answer_r,answer_g,answer_b\n";

// The options carried out: the picture read and imported, the sheets
// written into the folder all together or none. The exit status.
int writeExercises(const BatchOptions &options, BatchReport &report);
