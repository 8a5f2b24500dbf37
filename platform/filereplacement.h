// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

class QSaveFile;

// A file written beside the one it replaces, under a temporary name of the
// program's own, and given the file's name only once it is complete: the
// old file stays as it was until then. The name is a path's own bytes, which
// need not be valid UTF-8.
//
// The temporary is named ".goruntu-gecici-", twelve random letters and
// digits, ".tmp": no name a user gives a file looks like it, so that what a
// killed run left behind can be told apart and swept away. Where the system
// allows, the file has no name at all while it is written and takes the
// temporary's only for the moment before its rename; a kill then leaves
// nothing. It is locked from the start: a sweep never takes a temporary
// that a running program still holds.
class FileReplacement
{
public:
    explicit FileReplacement(std::filesystem::path target);
    ~FileReplacement(); // the temporary removed unless committed
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    // Makes the temporary, with the permissions of the file it replaces.
    // The reason, in Turkish, when it could not; empty otherwise.
    QString open();
    // The temporary, open for writing.
    QFileDevice &device();
    // The temporary's data to the disk and the temporary in the file's
    // place. The reason, in Turkish, when it was not; empty otherwise.
    QString commit();

private:
    friend QString commitTogether(const std::vector<std::unique_ptr<FileReplacement>> &files);
    // Before a commit of several: the old file kept under a second name (a
    // temporary's) until the set is whole. False when it cannot be (a file
    // system without hard links): a commit then cannot be undone.
    bool keepOld();
    // After a commit, when another of its set failed: the old file back.
    void undo();

    std::filesystem::path target_;
#ifdef Q_OS_UNIX
    int folder_ = -1;
    int descriptor_ = -1;
    std::string temporary_; // the name in the folder, empty when none
    bool unnamed_ = false;  // a file without a name until its commit
    std::string kept_;      // the old file's second name, empty when none
    bool hadOld_ = false;
    QFile file_;
#else
    std::unique_ptr<QSaveFile> file_;
#endif
};

// Commits every file or none: when one cannot take its name, those that
// took theirs get their old files back (or are removed, where there was
// none). The reason, in Turkish, when they were not; empty otherwise.
QString commitTogether(const std::vector<std::unique_ptr<FileReplacement>> &files);

// Whether a file's name is one that FileReplacement gives its temporaries.
bool isTemporaryName(std::string_view name);

// Removes from `folder` the temporaries that this program's writes left
// when they were cut off (kill -9, a power cut): plain files with a
// temporary's name, the user's own, that no running program holds. Links
// are neither followed nor removed, and nothing outside `folder` is looked
// at. The number removed.
int sweepTemporaries(const std::filesystem::path &folder);
