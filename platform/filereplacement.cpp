// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "platform/filereplacement.h"

#include "platform/systemreason.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <mutex>
#include <string>
#include <utility>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr std::string_view kPrefix = ".goruntu-gecici-";
constexpr std::string_view kKeptPrefix = ".goruntu-eski-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kRandomLength = 12;
constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
// The longest name a folder takes, on the usual file systems.
constexpr std::size_t kLongestName = 255;

std::string randomPart()
{
    std::string random;
    for (std::size_t k = 0; k < kRandomLength; ++k)
        random += kAlphabet[QRandomGenerator::global()->bounded(int(kAlphabet.size()))];
    return random;
}

std::string temporaryName()
{
    return std::string(kPrefix) + randomPart() + std::string(kSuffix);
}

// The second name an old file keeps while its set is written: the file's
// own name is in it, so that what a killed run left can be put back in its
// place (".goruntu-eski-", twelve random letters and digits, "-", the name,
// ".tmp"); a temporary's name where the whole would be too long.
std::string keptName(const std::string &name)
{
    std::string kept = std::string(kKeptPrefix) + randomPart() + "-" + name + std::string(kSuffix);
    return kept.size() <= kLongestName ? kept : temporaryName();
}

} // namespace

std::optional<std::string> keptFilesName(std::string_view name)
{
    const std::size_t fixed = kKeptPrefix.size() + kRandomLength + 1 + kSuffix.size();
    if (name.size() <= fixed || !name.starts_with(kKeptPrefix) || !name.ends_with(kSuffix)
        || name[kKeptPrefix.size() + kRandomLength] != '-')
        return std::nullopt;
    if (name.substr(kKeptPrefix.size(), kRandomLength).find_first_not_of(kAlphabet) != std::string_view::npos)
        return std::nullopt;
    const std::string_view own = name.substr(kKeptPrefix.size() + kRandomLength + 1, name.size() - fixed);
    if (own == "." || own == ".." || own.find('/') != std::string_view::npos || own.find('\0') != std::string_view::npos)
        return std::nullopt;
    return std::string(own);
}

bool isTemporaryName(std::string_view name)
{
    if (name.size() != kPrefix.size() + kRandomLength + kSuffix.size() || !name.starts_with(kPrefix) || !name.ends_with(kSuffix))
        return false;
    const std::string_view random = name.substr(kPrefix.size(), kRandomLength);
    return random.find_first_not_of(kAlphabet) == std::string_view::npos;
}

FileReplacement::FileReplacement(std::filesystem::path target) : target_(std::move(target)) {}

namespace {

SaveCalls &callsInUse()
{
    static SaveCalls calls = systemSaveCalls();
    return calls;
}

// The folders whose syncs are held back, each once; saves on several
// workers note theirs at the same time.
struct HeldFolders
{
    std::mutex lock;
    bool holding = false;
    std::vector<std::filesystem::path> folders;
};

HeldFolders &heldFolders()
{
    static HeldFolders held;
    return held;
}

} // namespace

SaveCalls replaceSaveCalls(SaveCalls calls)
{
    std::swap(calls, callsInUse());
    return calls;
}

void holdFolderSyncs(bool hold)
{
    HeldFolders &held = heldFolders();
    const std::lock_guard<std::mutex> lock(held.lock);
    held.holding = hold;
}

#ifdef Q_OS_UNIX

namespace {

// Why nothing could be made in the folder: its own reason when the folder
// has been removed meanwhile (a removed folder has no links left), which
// the system tells as a missing file or a refusal.
QString reasonIn(int folder, int error)
{
    struct stat status;
    if (folder >= 0 && ::fstat(folder, &status) == 0 && status.st_nlink == 0)
        return removedFolderReason();
    return systemReason(error);
}

// The file's data and its size on the disk: what a later crash must not
// lose. The rest of its metadata (times) need not wait for the disk.
int syncFileData(int fd)
{
#ifdef Q_OS_LINUX
    return ::fdatasync(fd);
#else
    return ::fsync(fd);
#endif
}

// A folder's entries on the disk: the names just given live in the folder,
// not in the files, and a crash right after the save would otherwise lose them.
int syncFolderEntries(int folder)
{
    return ::fsync(folder);
}

// The file without a name given one, through /proc.
int nameUnnamedFile(int fd, int folder, const char *name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), folder, name, AT_SYMLINK_FOLLOW);
}

int renameIn(int folder, const char *from, const char *to)
{
    return ::renameat(folder, from, folder, to);
}

int linkIn(int folder, const char *existing, const char *newName)
{
    return ::linkat(folder, existing, folder, newName, 0);
}

int unlinkIn(int folder, const char *name)
{
    return ::unlinkat(folder, name, 0);
}

} // namespace

SaveCalls systemSaveCalls()
{
    return {syncFileData, syncFolderEntries, nameUnnamedFile, renameIn, linkIn, unlinkIn};
}

void syncHeldFolders()
{
    HeldFolders &held = heldFolders();
    std::vector<std::filesystem::path> folders;
    {
        const std::lock_guard<std::mutex> lock(held.lock);
        folders.swap(held.folders);
    }
    // A folder that cannot be synced leaves its files complete and in place.
    for (const std::filesystem::path &folder : folders)
        if (const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
            callsInUse().syncFolder(fd);
            ::close(fd);
        }
}

FileReplacement::~FileReplacement()
{
    const SaveCalls &calls = callsInUse();
    file_.close();
    if (!temporary_.empty())
        calls.unlink(folder_, temporary_.c_str());
    if (!kept_.empty() && !moved_)
        calls.unlink(folder_, kept_.c_str());
    releaseOld();
    if (descriptor_ >= 0)
        ::close(descriptor_); // the lock goes with it
    if (folder_ >= 0)
        ::close(folder_);
}

QString FileReplacement::open()
{
    const std::filesystem::path parent = target_.parent_path();
    folder_ = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
        const int error = errno;
        if (target_.is_relative() && workingFolderRemoved())
            return removedFolderReason();
        return systemReason(error);
    }
#ifdef O_TMPFILE
    // A file without a name, given one at the commit through /proc. (A
    // file system without such files, as some network ones, or a removed
    // folder, refuses: a named temporary then tells why, or is made.)
    static const bool linkable = ::access("/proc/self/fd", X_OK) == 0;
    if (linkable) {
        const int fd = ::openat(folder_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (fd >= 0) {
            while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {}
            descriptor_ = fd;
            unnamed_ = true;
        }
    }
#endif
    for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
        std::string name = temporaryName();
        const int fd = ::openat(folder_, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return reasonIn(folder_, errno);
        }
        // Locked before anything is written: a sweep that took the file in
        // the moment between its making and the lock has removed it, and
        // another name is tried.
        struct stat status;
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {}
        if (::fstat(fd, &status) != 0 || status.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        descriptor_ = fd;
        temporary_ = std::move(name);
    }
    if (descriptor_ < 0)
        return systemReason(EEXIST);
    // The replaced file's permissions and group, before anything is in the file.
    struct stat old;
    const std::string name = target_.filename().native();
    if (::fstatat(folder_, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode)) {
        // Its group too, where the user may give it (the owner is the
        // user's own); before the mode, which a change of group may clear.
        if (::fchown(descriptor_, uid_t(-1), old.st_gid) != 0) {
            // Not one of the user's groups: the new file keeps its own.
        }
        ::fchmod(descriptor_, old.st_mode & 07777);
    }
    if (!file_.open(descriptor_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return file_.errorString();
    return QString();
}

QFileDevice &FileReplacement::device()
{
    return file_;
}

QString FileReplacement::finish()
{
    if (finished_)
        return QString();
    errno = 0;
    if (!file_.flush())
        return systemReason(errno, file_.errorString());
    if (callsInUse().syncFile(descriptor_) != 0 && errno != EINVAL && errno != EROFS)
        return systemReason(errno);
    finished_ = true;
    return QString();
}

void FileReplacement::startSync()
{
    if (finished_ || descriptor_ < 0 || !file_.flush())
        return;
#ifdef Q_OS_LINUX
    // Writing begun, not waited for; finish() waits and tells what failed.
    ::sync_file_range(descriptor_, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

QString FileReplacement::commit()
{
    const QString reason = place(false);
    syncFolders({this});
    return reason;
}

QString FileReplacement::place(bool keepingOld)
{
    const SaveCalls &calls = callsInUse();
    if (const QString reason = finish(); !reason.isEmpty())
        return reason;
    const std::string name = target_.filename().native();
    if (name.empty() || name == "." || name == "..")
        return systemReason(EISDIR);
    // The file without a name takes a temporary's, still locked, just
    // before it takes its own.
    for (int attempt = 0; unnamed_ && temporary_.empty() && attempt < 100; ++attempt) {
        std::string second = temporaryName();
        if (calls.nameUnnamed(descriptor_, folder_, second.c_str()) == 0)
            temporary_ = std::move(second);
        else if (errno != EEXIST)
            return reasonIn(folder_, errno);
    }
    if (temporary_.empty())
        return systemReason(EEXIST);
    if (keepingOld) {
        struct stat old;
        hadOld_ = ::fstatat(folder_, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
        // Locked before it has a second name, the old file is never swept
        // away while this set may still need it (a sweep takes only what no
        // running program holds); one that cannot be opened goes unlocked.
        if (hadOld_ && S_ISREG(old.st_mode) && oldLock_ < 0) {
            oldLock_ = ::openat(folder_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (oldLock_ >= 0 && ::flock(oldLock_, LOCK_EX | LOCK_NB) != 0) {
                // Held by another program writing it at this moment.
                const int error = errno == EWOULDBLOCK ? EBUSY : errno;
                ::close(oldLock_);
                oldLock_ = -1;
                return systemReason(error);
            }
        }
        for (int attempt = 0; hadOld_ && kept_.empty() && attempt < 100; ++attempt) {
            std::string second = keptName(name);
            if (calls.link(folder_, name.c_str(), second.c_str()) == 0) {
                kept_ = std::move(second);
            } else if (errno != EEXIST) {
                // No second link on this file system (or none allowed): the
                // old file moves aside, to a name no file has.
                struct stat taken;
                if (::fstatat(folder_, second.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0)
                    continue;
                if (calls.rename(folder_, name.c_str(), second.c_str()) != 0)
                    return reasonIn(folder_, errno);
                kept_ = std::move(second);
                moved_ = true;
            }
        }
        if (hadOld_ && kept_.empty())
            return systemReason(EEXIST);
    }
    if (calls.rename(folder_, temporary_.c_str(), name.c_str()) != 0) {
        const int error = errno;
        // The old file moved aside comes back at once.
        if (moved_ && calls.rename(folder_, kept_.c_str(), name.c_str()) == 0) {
            kept_.clear();
            moved_ = false;
        }
        return reasonIn(folder_, error);
    }
    temporary_.clear();
    placed_ = true;
    return QString();
}

void FileReplacement::releaseOld()
{
    if (oldLock_ >= 0)
        ::close(oldLock_); // the lock goes with it
    oldLock_ = -1;
}

void FileReplacement::undo()
{
    if (!placed_)
        return;
    const SaveCalls &calls = callsInUse();
    const std::string name = target_.filename().native();
    if (!kept_.empty()) {
        if (calls.rename(folder_, kept_.c_str(), name.c_str()) == 0) {
            kept_.clear();
            moved_ = false;
        }
    } else if (!hadOld_) {
        calls.unlink(folder_, name.c_str());
    }
    releaseOld();
}

void FileReplacement::dropOld()
{
    if (!kept_.empty() && callsInUse().unlink(folder_, kept_.c_str()) == 0) {
        kept_.clear();
        moved_ = false;
    }
    releaseOld();
}

void FileReplacement::syncFolders(const std::vector<FileReplacement *> &files)
{
    std::vector<std::pair<dev_t, ino_t>> seen;
    HeldFolders &held = heldFolders();
    for (FileReplacement *file : files) {
        struct stat status;
        if (file->folder_ < 0 || ::fstat(file->folder_, &status) != 0)
            continue;
        const std::pair<dev_t, ino_t> folder{status.st_dev, status.st_ino};
        if (std::find(seen.begin(), seen.end(), folder) != seen.end())
            continue;
        seen.push_back(folder);
        {
            const std::lock_guard<std::mutex> lock(held.lock);
            if (held.holding) {
                std::filesystem::path path = file->target_.parent_path();
                if (path.empty())
                    path = ".";
                if (std::find(held.folders.begin(), held.folders.end(), path) == held.folders.end())
                    held.folders.push_back(std::move(path));
                continue;
            }
        }
        // A folder that cannot be synced leaves the files complete and in
        // place; only a crash before the system writes the folder itself
        // could still lose a name, and nothing here can help that.
        callsInUse().syncFolder(file->folder_);
    }
}

QString commitTogether(const std::vector<std::unique_ptr<FileReplacement>> &files)
{
    // Every file's data on the disk before any name is taken: a file that
    // cannot be written then leaves every old file as it was.
    for (const auto &file : files)
        if (const QString reason = file->finish(); !reason.isEmpty())
            return reason;
    // One file alone is replaced by its rename, which is whole or not at all.
    const bool keepingOld = files.size() > 1;
    QString failure;
    std::size_t n = 0;
    for (; n < files.size() && failure.isEmpty(); ++n)
        failure = files[n]->place(keepingOld);
    if (!failure.isEmpty()) {
        // Back as it was, the latest first.
        for (std::size_t k = n; k-- > 0;)
            files[k]->undo();
    } else {
        for (const auto &file : files)
            file->dropOld();
    }
    std::vector<FileReplacement *> all;
    for (const auto &file : files)
        all.push_back(file.get());
    FileReplacement::syncFolders(all);
    return failure;
}

int sweepTemporaries(const std::filesystem::path &folder, int *restored)
{
    if (restored)
        *restored = 0;
    const int at = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (at < 0)
        return 0;
    // The names first: putting an old file back changes the folder.
    std::vector<std::string> names;
    if (DIR *entries = ::fdopendir(::dup(at))) {
        while (const dirent *entry = ::readdir(entries))
            if (isTemporaryName(entry->d_name) || keptFilesName(entry->d_name))
                names.emplace_back(entry->d_name);
        ::closedir(entries);
    }
    int removed = 0;
    for (const std::string &name : names) {
        // A link is refused by O_NOFOLLOW, a pipe does not hold the open.
        const int fd = ::openat(at, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status, again;
        // Held by a writer: its lock stands; a killed writer's went with it.
        const bool left = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()
                          && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(at, name.c_str(), &again, AT_SYMLINK_NOFOLLOW) == 0
                          && again.st_dev == status.st_dev && again.st_ino == status.st_ino;
        if (left) {
            if (const std::optional<std::string> own = keptFilesName(name)) {
                // The set that kept it was not finished: its old file goes
                // back under its own name, over any new one, which then goes.
                if (::renameat(at, name.c_str(), at, own->c_str()) == 0 && restored)
                    ++*restored;
            } else if (::unlinkat(at, name.c_str(), 0) == 0) {
                ++removed;
            }
        }
        ::close(fd);
    }
    ::close(at);
    return removed;
}

#else

FileReplacement::~FileReplacement() = default;

QString FileReplacement::open()
{
    file_ = std::make_unique<QSaveFile>(QString::fromStdWString(target_.native()));
    file_->setDirectWriteFallback(false);
    errno = 0;
    if (!file_->open(QIODevice::WriteOnly))
        return systemReason(errno, file_->errorString());
    return QString();
}

QFileDevice &FileReplacement::device()
{
    return *file_;
}

QString FileReplacement::finish()
{
    errno = 0;
    if (!file_->flush())
        return systemReason(errno, file_->errorString());
    return QString();
}

void FileReplacement::startSync() {}

QString FileReplacement::commit()
{
    errno = 0;
    if (!file_->commit())
        return systemReason(errno, file_->errorString());
    return QString();
}

QString commitTogether(const std::vector<std::unique_ptr<FileReplacement>> &files)
{
    for (const auto &file : files)
        if (const QString reason = file->commit(); !reason.isEmpty())
            return reason;
    return QString();
}

int sweepTemporaries(const std::filesystem::path &, int *restored)
{
    if (restored)
        *restored = 0;
    return 0;
}

SaveCalls systemSaveCalls()
{
    return {};
}

void syncHeldFolders()
{
    const std::lock_guard<std::mutex> lock(heldFolders().lock);
    heldFolders().folders.clear();
}

#endif
