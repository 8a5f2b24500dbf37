// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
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
//
// The file's data goes to the disk once, before any name is taken; its
// folder is synced once its name is taken (once for a whole set), so that a
// crash right after a save loses neither the file nor its name.
class FileReplacement
{
public:
    explicit FileReplacement(std::filesystem::path target);
    ~FileReplacement(); // the temporary removed unless committed
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    // Makes the temporary, with the permissions of the file it replaces
    // (and its group, where the user may give it).
    // The reason, in Turkish, when it could not; empty otherwise.
    QString open();
    // The temporary, open for writing.
    QFileDevice &device();
    // Everything written, on the disk: the buffer emptied and the data
    // synced, once. The reason, in Turkish, when it was not; empty otherwise.
    QString finish();
    // The data sent on its way to the disk without waiting for it (where the
    // system can): files started so, then finished one after another, reach
    // the disk together, in one commit of the file system's journal rather
    // than one each. Nothing is promised until finish(); errors are its.
    void startSync();
    // The temporary finished (when it was not yet), in the file's place, and
    // its folder synced. The reason, in Turkish, when it was not; empty otherwise.
    QString commit();

private:
    friend QString commitTogether(const std::vector<std::unique_ptr<FileReplacement>> &files);
    // The temporary in the file's place. In a set (`keepingOld`), the old
    // file first keeps a second name (a temporary's) until the set is whole:
    // a link to it, or where the file system has no links, the old file
    // itself moved aside.
    QString place(bool keepingOld);
    // After its set failed: the old file back under its name, the file
    // itself; a name that had no old file is removed again.
    void undo();
    // Once the set is whole: the old file's second name gone.
    void dropOld();
    // The old file's lock given up.
    void releaseOld();
    // Each folder of `files` synced once (or noted, while folder syncs are held).
    static void syncFolders(const std::vector<FileReplacement *> &files);

    std::filesystem::path target_;
#ifdef Q_OS_UNIX
    int folder_ = -1;
    int descriptor_ = -1;
    std::string temporary_; // the name in the folder, empty when none
    bool unnamed_ = false;  // a file without a name until its commit
    std::string kept_;      // the old file's second name, empty when none
    bool moved_ = false;    // the old file itself moved aside to `kept_`
    int oldLock_ = -1;      // the old file, locked while its second name stands
    bool hadOld_ = false;
    bool placed_ = false; // the file took its name
    bool finished_ = false;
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

// The name of the file whose old version a set keeps under `name` while it
// is written (".goruntu-eski-…-manzara-negatif.bmp.tmp" → "manzara-negatif.bmp");
// nothing for any other name.
std::optional<std::string> keptFilesName(std::string_view name);

// Clears `folder` of what this program's writes left when they were cut off
// (kill -9, a power cut), the user's own plain files that no running program
// holds: temporaries are removed, and an old file a set kept aside goes back
// under its own name (whatever took that name since: the set was not
// finished), so that a file is never lost under a name swept away. Links are
// neither followed nor removed, and nothing outside `folder` is looked at.
// The number of temporaries removed; the old files put back are counted in
// `restored` when given.
int sweepTemporaries(const std::filesystem::path &folder, int *restored = nullptr);

// The calls a save makes to the file system once its files are written:
// each file's data synced, an unnamed file given a name, the names taken (an
// old file's name kept by a link, or the old file moved aside, until the
// whole set is in place) and given up, the folders synced so that the new
// names are on the disk too. Names are within the open folder `folder`.
// Each returns 0, or -1 with errno set, as the system's own do. A test puts
// recording or failing ones in their place.
struct SaveCalls
{
    std::function<int(int fd)> syncFile;
    std::function<int(int folder)> syncFolder;
    std::function<int(int fd, int folder, const char *name)> nameUnnamed;
    std::function<int(int folder, const char *from, const char *to)> rename;
    std::function<int(int folder, const char *existing, const char *newName)> link;
    std::function<int(int folder, const char *name)> unlink;
};
// The system's own calls.
SaveCalls systemSaveCalls();
// Puts `calls` in use for every save from now on and returns those in use
// before. Not while a save runs.
SaveCalls replaceSaveCalls(SaveCalls calls);

// A run of many saves into a few folders may sync each folder once, at its
// end, rather than after every save: while held, a save notes the folders it
// gave names in, and syncHeldFolders() syncs each noted folder once. The
// files themselves are still synced, each before it takes its name.
void holdFolderSyncs(bool hold);
void syncHeldFolders();
