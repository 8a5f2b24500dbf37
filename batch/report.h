// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "batch/options.h"

#include <QString>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// What a message is: a failure is always told; a note (a picture scaled,
// the mosaic message, a renamed output, the summary) is not with --sessiz.
enum class Message { Failure, Note };

struct FileOutcome;

// What is left of a file's road once its pictures are in their temporaries:
// their syncs and names, done by the run for many files together while the
// workers go on (or at once). The outcome is told only after `finish`.
struct FileCommit
{
    std::function<void()> start;               // the data sent on its way to the disk, not waited for
    std::function<void(FileOutcome &)> finish; // on the disk and named, or why not, told in the outcome
};

// What one file's road told, and whether its outputs were written.
struct FileOutcome
{
    std::vector<std::pair<Message, QString>> lines;
    bool written = false;
    std::shared_ptr<FileCommit> commit = nullptr; // none once the outputs are named (or failed)
};

// What a run tells, every line after the program's name: the files'
// messages in input order, on a terminal a progress line before each file,
// and at the end a summary of how many were written. Every message is the
// program's own Turkish text, translated in context "Batch" like the
// windows' texts in theirs.
class BatchReport
{
public:
    explicit BatchReport(std::FILE *stream, bool quiet = false, bool progressLine = false);
    // On standard error: the progress line only on a terminal, and neither
    // with --sessiz nor with --ayrintili, whose lines it would break.
    static BatchReport onStandardError(const BatchOptions &options);

    void say(const QString &text, Message kind = Message::Failure) const;
    // The error told; the exit status.
    int refuse(const UsageError &error) const;

    // File n of `count`, `picture`, is the one waited for.
    void fileStarts(std::size_t n, std::size_t count, const NativePath &picture) const;
    // The file's lines, and it counted as written or not.
    void fileTold(const FileOutcome &outcome);
    // The summary of a run over `count` pictures; the exit status.
    int picturesSummary(std::size_t count) const;
    int worksheetsSummary(std::size_t count) const;

    int written() const { return written_; }
    int failed() const { return failed_; }

private:
    int summary(const QString &text) const;

    std::FILE *stream_;
    bool quiet_;
    bool progressLine_;
    int written_ = 0;
    int failed_ = 0;
};
