// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// A file replaced under a temporary name of the program's own, and the sweep
// of what a killed run left.

#include "platform/descriptors.h"
#include "platform/filereplacement.h"
#include "platform/systemreason.h"
#include "surface/picturefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::filesystem::path under(const QTemporaryDir &dir, const char *name)
{
    return std::filesystem::path(QFile::encodeName(dir.path()).toStdString()) / name;
}

void writeFile(const std::filesystem::path &path, const QByteArray &bytes)
{
    QFile file(QFile::decodeName(QByteArray::fromStdString(path.native())));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

QByteArray contentsOf(const std::filesystem::path &path)
{
    QFile file(QFile::decodeName(QByteArray::fromStdString(path.native())));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// The names in the folder, hidden ones too.
std::vector<std::string> namesIn(const std::filesystem::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().native());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(TemporaryNames, OnlyTheProgramsOwnPatternIsATemporary)
{
    const struct
    {
        const char *name;
        bool temporary;
    } cases[] = {
        {".goruntu-gecici-0123456789az.tmp", true},
        {".goruntu-gecici-abcdefghijkl.tmp", true},
        {"s121-2.bmp.MEgBGa", false},                 // the name another saver gives
        {".goruntu-gecici-ABCDEFGHIJKL.tmp", false},  // capitals
        {".goruntu-gecici-0123456789a.tmp", false},   // one short
        {".goruntu-gecici-0123456789abc.tmp", false}, // one long
        {"goruntu-gecici-0123456789az.tmp", false},   // not hidden
        {".goruntu-gecici-0123456789az.tmp~", false},
        {".goruntu-gecici-0123456789a-.tmp", false},
        {".goruntu-gecici-0123456789az.bmp", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isTemporaryName(c.name), c.temporary) << c.name;
}

TEST(TemporaryNames, AnOldFileKeptAsideCarriesItsOwnName)
{
    const struct
    {
        const char *name;
        const char *own; // nullptr: not a kept old file
    } cases[] = {
        {".goruntu-eski-0123456789az-manzara-negatif.bmp.tmp", "manzara-negatif.bmp"},
        {".goruntu-eski-abcdefghijkl-a.tmp", "a"},
        {".goruntu-eski-abcdefghijkl-.tmp", nullptr},      // no name
        {".goruntu-eski-abcdefghijkl-..tmp", nullptr},     // "."
        {".goruntu-eski-abcdefghijkl-...tmp", nullptr},    // ".."
        {".goruntu-eski-ABCDEFGHIJKL-a.bmp.tmp", nullptr}, // capitals
        {".goruntu-eski-0123456789a-a.bmp.tmp", nullptr},  // one short
        {".goruntu-eski-0123456789abXa.bmp.tmp", nullptr}, // no dash after the random part
        {".goruntu-eski-0123456789ab-a.bmp", nullptr},
        {".goruntu-gecici-0123456789az.tmp", nullptr},
        {"", nullptr},
    };
    for (const auto &c : cases) {
        const std::optional<std::string> own = keptFilesName(c.name);
        EXPECT_EQ(own.has_value(), c.own != nullptr) << c.name;
        if (own && c.own) {
            EXPECT_EQ(*own, c.own) << c.name;
        }
        EXPECT_FALSE(isTemporaryName(c.name) && own) << c.name;
    }
}

// The save calls of a file system with links, or without (FAT), where an
// old file moves aside while its set is written; `beforeRename`, when set,
// is called before each rename of a new file onto its name, and refuses it
// when it returns an error number.
struct SetCalls
{
    std::function<int(const char *to)> beforeRename;
    SaveCalls before;
    explicit SetCalls(bool links)
    {
        SaveCalls calls = systemSaveCalls();
        if (!links)
            calls.link = [](int, const char *, const char *) {
                errno = EPERM;
                return -1;
            };
        const auto rename = calls.rename;
        calls.rename = [this, rename](int folder, const char *from, const char *to) {
            if (beforeRename && isTemporaryName(from))
                if (const int error = beforeRename(to)) {
                    errno = error;
                    return -1;
                }
            return rename(folder, from, to);
        };
        before = replaceSaveCalls(calls);
    }
    ~SetCalls() { replaceSaveCalls(before); }
};

std::vector<PictureToSave> setOfFive(const std::filesystem::path &folder, Qt::GlobalColor colour)
{
    std::vector<PictureToSave> set;
    for (const char *name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp", "e.bmp"}) {
        set.push_back({QImage(3, 2, QImage::Format_RGB32), folder / name});
        set.back().image.fill(colour);
    }
    return set;
}

TEST(FileReplacement, ASweepWhileASetIsWrittenTakesNoneOfItsOldFiles)
{
    // Another run sweeps the folder while this one's last file takes its
    // name, which then fails: every old file must still be there to go back.
    QTemporaryDir dir;
    const auto folder = under(dir, "");
    for (const char *name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp", "e.bmp"})
        writeFile(folder / name, QByteArray("eski ") + name);
    const std::vector<std::string> before = namesIn(folder);
    for (const bool links : {false, true}) {
        SCOPED_TRACE(links ? "with links" : "without links");
        SetCalls calls(links);
        int swept = -1, restored = -1;
        calls.beforeRename = [&](const char *to) {
            if (std::string(to) != "e.bmp")
                return 0;
            swept = sweepTemporaries(folder, &restored);
            return EIO;
        };
        EXPECT_FALSE(savePictures(setOfFive(folder, Qt::red)).isEmpty());
        EXPECT_EQ(swept, 0);
        EXPECT_EQ(restored, 0);
        for (const char *name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp", "e.bmp"})
            EXPECT_EQ(contentsOf(folder / name), QByteArray("eski ") + name) << name;
        EXPECT_EQ(namesIn(folder), before);
    }
}

TEST(FileReplacement, WhatAKilledSetLeftIsPutBackBySweeping)
{
    // As a run killed while its set was written leaves the folder: each old
    // file under its kept name, its own name empty or already the new file's.
    QTemporaryDir dir;
    const auto folder = under(dir, "");
    writeFile(folder / ".goruntu-eski-0123456789ab-a.bmp.tmp", "eski a"); // a.bmp not yet placed
    writeFile(folder / ".goruntu-eski-0123456789ac-b.bmp.tmp", "eski b"); // b.bmp placed
    writeFile(folder / "b.bmp", "yeni b");
    writeFile(folder / ".goruntu-gecici-0123456789ad.tmp", "yeni c"); // c's new file, unnamed yet
    writeFile(folder / "c.bmp", "eski c");
    // Held by a running program: left as it is.
    writeFile(folder / ".goruntu-eski-0123456789ae-d.bmp.tmp", "eski d");
    const int held = ::open((folder / ".goruntu-eski-0123456789ae-d.bmp.tmp").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    int restored = 0;
    EXPECT_EQ(sweepTemporaries(folder, &restored), 1);
    EXPECT_EQ(restored, 2);
    EXPECT_EQ(contentsOf(folder / "a.bmp"), "eski a");
    EXPECT_EQ(contentsOf(folder / "b.bmp"), "eski b");
    EXPECT_EQ(contentsOf(folder / "c.bmp"), "eski c");
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{".goruntu-eski-0123456789ae-d.bmp.tmp", "a.bmp", "b.bmp", "c.bmp"}));
    ::close(held);
}

TEST(FileReplacement, TheOldFileStaysUntilTheCommitAndKeepsItsPermissions)
{
    QTemporaryDir dir;
    const auto target = under(dir, "a.bmp");
    writeFile(target, "eski");
    ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
    {
        FileReplacement replacement(target);
        ASSERT_EQ(replacement.open(), QString());
        ASSERT_EQ(replacement.device().write("yeni"), 4);
        // Beside the old file, nothing but a temporary of the program's own
        // name (none where the file has no name until its commit), held.
        const std::vector<std::string> names = namesIn(target.parent_path());
        ASSERT_LE(names.size(), 2u);
        if (names.size() == 2) {
            EXPECT_TRUE(isTemporaryName(names[0])) << names[0];
        }
        EXPECT_EQ(contentsOf(target), "eski");
        EXPECT_EQ(sweepTemporaries(target.parent_path()), 0);
        EXPECT_EQ(namesIn(target.parent_path()), names);
        ASSERT_EQ(replacement.commit(), QString());
    }
    EXPECT_EQ(contentsOf(target), "yeni");
    EXPECT_EQ(namesIn(target.parent_path()), std::vector<std::string>{"a.bmp"});
    struct stat status;
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0604u);
    // Not committed: the temporary goes, the file stays.
    {
        FileReplacement abandoned(target);
        ASSERT_EQ(abandoned.open(), QString());
        abandoned.device().write("yarim");
    }
    EXPECT_EQ(contentsOf(target), "yeni");
    EXPECT_EQ(namesIn(target.parent_path()), std::vector<std::string>{"a.bmp"});
}

TEST(FileReplacement, AFileInARemovedWorkingFolderSaysTheFolderWasRemoved)
{
    QTemporaryDir dir;
    const auto folder = under(dir, "gidecek");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    // In a child: the working folder is the process's own.
    const pid_t pid = fork();
    if (pid == 0) {
        if (::chdir(folder.c_str()) != 0 || ::rmdir(folder.c_str()) != 0)
            _exit(99);
        if (!workingFolderRemoved())
            _exit(98);
        FileReplacement replacement("b.bmp");
        _exit(replacement.open() == removedFolderReason() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(workingFolderRemoved());
}

TEST(FileReplacement, ASetWhoseThirdRenameIsRefusedPutsTheOldFilesBack)
{
    // A shared class folder, sticky as /tmp: anyone may make files in it, but
    // only a file's owner may replace it. The third name's old file is
    // another user's; every name passes the checks before the writing, and
    // the third rename is refused only at the end.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs a second user to own the third file";
    QTemporaryDir top;
    const auto folder = under(top, "ortak");
    ASSERT_EQ(::chmod(QFile::encodeName(top.path()).constData(), 0755), 0);
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
    const uid_t user = 65534, other = 65533;
    std::vector<PictureToSave> set;
    for (const char *name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp", "e.bmp"}) {
        const auto path = folder / name;
        if (std::string(name) != "b.bmp") { // the second is new
            writeFile(path, QByteArray("eski ") + name);
            ASSERT_EQ(::chown(path.c_str(), std::string(name) == "c.bmp" ? other : user, user), 0);
        }
        set.push_back({QImage(3, 2, QImage::Format_RGB32), path});
        set.back().image.fill(Qt::red);
    }
    const std::vector<std::string> before = namesIn(folder);
    const pid_t pid = fork();
    if (pid == 0) {
        if (setgid(user) != 0 || setuid(user) != 0)
            _exit(99);
        const QString error = savePictures(set);
        _exit(error.contains(QStringLiteral("izin yok")) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    for (const char *name : {"a.bmp", "c.bmp", "d.bmp", "e.bmp"})
        EXPECT_EQ(contentsOf(folder / name), QByteArray("eski ") + name) << name;
    // No new second file, no temporary, no second name of an old file.
    EXPECT_EQ(namesIn(folder), before);
}

} // namespace

// The files a process may still open under its limit: every descriptor
// below the limit that is taken counts, one opened above it (before the
// limit was lowered) does not. Run in a child, whose limit may be lowered.
TEST(Descriptors, FreeCountsTheOpenOnesBelowTheLimitAlone)
{
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        rlimit limit{};
        if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_max < 1024)
            ::_exit(77);
        limit.rlim_cur = 1024;
        const int file = ::open("/dev/null", O_RDONLY);
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0 || file < 0 || ::dup2(file, 700) != 700)
            ::_exit(10);
        limit.rlim_cur = 256;
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            ::_exit(11);
        // Asked of every number in turn, as the count is by definition.
        int taken = 0;
        for (int fd = 0; fd < 256; ++fd)
            taken += ::fcntl(fd, F_GETFD) != -1;
        const std::optional<int> before = descriptorsFree();
        if (!before || *before != 256 - taken)
            ::_exit(12);
        for (int i = 0; i < 10; ++i)
            if (::open("/dev/null", O_RDONLY) < 0)
                ::_exit(13);
        const std::optional<int> after = descriptorsFree();
        ::_exit(after && *after == *before - 10 ? 0 : 14);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "the hard limit on open files is below 1024";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10 a descriptor above the limit not made, 12 the count differs, "
                                         "14 ten more files not counted";
}
