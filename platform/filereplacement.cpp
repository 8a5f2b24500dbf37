// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "platform/filereplacement.h"

#include "platform/systemreason.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cerrno>
#include <string>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr std::string_view kPrefix = ".goruntu-gecici-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kRandomLength = 12;
constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";

std::string temporaryName()
{
    std::string name(kPrefix);
    for (std::size_t k = 0; k < kRandomLength; ++k)
        name += kAlphabet[QRandomGenerator::global()->bounded(int(kAlphabet.size()))];
    name += kSuffix;
    return name;
}

} // namespace

bool isTemporaryName(std::string_view name)
{
    if (name.size() != kPrefix.size() + kRandomLength + kSuffix.size() || !name.starts_with(kPrefix) || !name.ends_with(kSuffix))
        return false;
    const std::string_view random = name.substr(kPrefix.size(), kRandomLength);
    return random.find_first_not_of(kAlphabet) == std::string_view::npos;
}

FileReplacement::FileReplacement(std::filesystem::path target) : target_(std::move(target)) {}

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

} // namespace

FileReplacement::~FileReplacement()
{
    file_.close();
    if (!temporary_.empty())
        ::unlinkat(folder_, temporary_.c_str(), 0);
    if (!kept_.empty())
        ::unlinkat(folder_, kept_.c_str(), 0);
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
            while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
            }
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
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        if (::fstat(fd, &status) != 0 || status.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        descriptor_ = fd;
        temporary_ = std::move(name);
    }
    if (descriptor_ < 0)
        return systemReason(EEXIST);
    // The replaced file's permissions, before anything is in the file.
    struct stat old;
    const std::string name = target_.filename().native();
    if (::fstatat(folder_, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode))
        ::fchmod(descriptor_, old.st_mode & 07777);
    if (!file_.open(descriptor_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return file_.errorString();
    return QString();
}

QFileDevice &FileReplacement::device()
{
    return file_;
}

QString FileReplacement::commit()
{
    errno = 0;
    if (!file_.flush())
        return systemReason(errno, file_.errorString());
    if (::fdatasync(descriptor_) != 0 && errno != EINVAL && errno != EROFS)
        return systemReason(errno);
    const std::string name = target_.filename().native();
    if (name.empty() || name == "." || name == "..")
        return systemReason(EISDIR);
    // The file without a name takes a temporary's, still locked, just
    // before it takes its own.
    for (int attempt = 0; unnamed_ && temporary_.empty() && attempt < 100; ++attempt) {
        std::string second = temporaryName();
        const std::string self = "/proc/self/fd/" + std::to_string(descriptor_);
        if (::linkat(AT_FDCWD, self.c_str(), folder_, second.c_str(), AT_SYMLINK_FOLLOW) == 0)
            temporary_ = std::move(second);
        else if (errno != EEXIST)
            return reasonIn(folder_, errno);
    }
    if (temporary_.empty())
        return systemReason(EEXIST);
    if (::renameat(folder_, temporary_.c_str(), folder_, name.c_str()) != 0)
        return reasonIn(folder_, errno);
    temporary_.clear();
    return QString();
}

bool FileReplacement::keepOld()
{
    const std::string name = target_.filename().native();
    struct stat old;
    hadOld_ = ::fstatat(folder_, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!hadOld_)
        return true;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string second = temporaryName();
        if (::linkat(folder_, name.c_str(), folder_, second.c_str(), 0) == 0) {
            kept_ = std::move(second);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

void FileReplacement::undo()
{
    const std::string name = target_.filename().native();
    if (!kept_.empty()) {
        if (::renameat(folder_, kept_.c_str(), folder_, name.c_str()) == 0)
            kept_.clear();
    } else if (!hadOld_) {
        ::unlinkat(folder_, name.c_str(), 0);
    }
}

QString commitTogether(const std::vector<std::unique_ptr<FileReplacement>> &files)
{
    // One file alone is replaced by its rename, which is whole or not at all.
    if (files.size() > 1)
        for (const auto &file : files)
            file->keepOld();
    for (std::size_t n = 0; n < files.size(); ++n)
        if (const QString reason = files[n]->commit(); !reason.isEmpty()) {
            for (std::size_t k = 0; k < n; ++k)
                files[k]->undo();
            return reason;
        }
    return QString();
}

int sweepTemporaries(const std::filesystem::path &folder)
{
    const int at = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (at < 0)
        return 0;
    DIR *entries = ::fdopendir(::dup(at));
    int removed = 0;
    while (entries) {
        const dirent *entry = ::readdir(entries);
        if (!entry)
            break;
        if (!isTemporaryName(entry->d_name))
            continue;
        // A link is refused by O_NOFOLLOW, a pipe does not hold the open.
        const int fd = ::openat(at, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status, again;
        // Held by a writer: its lock stands; a killed writer's went with it.
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(at, entry->d_name, &again, AT_SYMLINK_NOFOLLOW) == 0
            && again.st_dev == status.st_dev && again.st_ino == status.st_ino && ::unlinkat(at, entry->d_name, 0) == 0)
            ++removed;
        ::close(fd);
    }
    if (entries)
        ::closedir(entries);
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

int sweepTemporaries(const std::filesystem::path &)
{
    return 0;
}

#endif
