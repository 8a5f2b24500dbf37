// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// A file replaced under a temporary name of the program's own, and the sweep
// of what a killed run left.

#include "platform/filereplacement.h"
#include "platform/systemreason.h"
#include "surface/picturefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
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
        {"s121-2.bmp.MEgBGa", false},                  // the name another saver gives
        {".goruntu-gecici-ABCDEFGHIJKL.tmp", false},   // capitals
        {".goruntu-gecici-0123456789a.tmp", false},    // one short
        {".goruntu-gecici-0123456789abc.tmp", false},  // one long
        {"goruntu-gecici-0123456789az.tmp", false},    // not hidden
        {".goruntu-gecici-0123456789az.tmp~", false},
        {".goruntu-gecici-0123456789a-.tmp", false},
        {".goruntu-gecici-0123456789az.bmp", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isTemporaryName(c.name), c.temporary) << c.name;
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
