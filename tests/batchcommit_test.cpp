// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// A folder run's files committed beside the work: each one's data on the
// disk before it takes its name, told only once it has it, its folder
// synced once before the summary; and the two steps of a save on their own.

#include "batch/run.h"
#include "platform/filereplacement.h"
#include "surface/picturefile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace {

// A stream whose text the test reads back, on the thread that writes it.
class Stream
{
public:
    Stream() : file_(std::tmpfile()) {}
    ~Stream() { std::fclose(file_); }
    std::FILE *file() const { return file_; }
    std::string text() const
    {
        std::fflush(file_);
        std::string out(std::size_t(std::ftell(file_)), '\0');
        std::rewind(file_);
        out.resize(std::fread(out.data(), 1, out.size(), file_)); // left at the end again
        return out;
    }

private:
    std::FILE *file_;
};

std::string inodeOf(int fd)
{
    struct stat status;
    return ::fstat(fd, &status) == 0 ? '#' + std::to_string(status.st_ino) : std::string("?");
}

std::string inodeAt(int folder, const char *name)
{
    struct stat status;
    return ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 ? '#' + std::to_string(status.st_ino) : std::string("?");
}

// The calls of saves on any thread, in the order they were made: a file's
// sync by its inode, a name taken as "rename #inode name", a folder's sync
// with what the report had told by then.
class RecordedCalls
{
public:
    explicit RecordedCalls(const Stream &told)
    {
        const SaveCalls system = systemSaveCalls();
        previous_ = replaceSaveCalls({
            [=, this](int fd) {
                note("syncFile " + inodeOf(fd));
                return system.syncFile(fd);
            },
            [=, this, &told](int folder) {
                // Held folders are synced by the run's own thread, the one
                // that tells: its stream may be read here.
                toldAtFolderSync.push_back(told.text());
                note("syncFolder");
                return system.syncFolder(folder);
            },
            system.nameUnnamed,
            [=, this](int folder, const char *from, const char *to) {
                const std::string file = inodeAt(folder, from);
                const int result = system.rename(folder, from, to);
                if (result == 0)
                    note("rename " + file + ' ' + to);
                return result;
            },
            system.link,
            system.unlink,
        });
    }
    ~RecordedCalls() { replaceSaveCalls(previous_); }

    // Where `call` was first made, or -1.
    int at(const std::string &call) const
    {
        const std::lock_guard<std::mutex> hold(lock_);
        for (std::size_t k = 0; k < calls_.size(); ++k)
            if (calls_[k] == call)
                return int(k);
        return -1;
    }
    std::size_t count(const std::string &start) const
    {
        const std::lock_guard<std::mutex> hold(lock_);
        std::size_t found = 0;
        for (const std::string &call : calls_)
            found += call.rfind(start, 0) == 0;
        return found;
    }
    int last(const std::string &start) const
    {
        const std::lock_guard<std::mutex> hold(lock_);
        for (std::size_t k = calls_.size(); k-- > 0;)
            if (calls_[k].rfind(start, 0) == 0)
                return int(k);
        return -1;
    }

    std::vector<std::string> toldAtFolderSync;

private:
    void note(std::string call)
    {
        const std::lock_guard<std::mutex> hold(lock_);
        calls_.push_back(std::move(call));
    }

    mutable std::mutex lock_;
    std::vector<std::string> calls_;
    SaveCalls previous_;
};

QImage pictureOf(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 40 + seed * 7) % 256, (y * 60 + seed) % 256, (x + y + seed * 30) % 256));
    return image;
}

std::string inodeOfPath(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? '#' + std::to_string(status.st_ino) : std::string("?");
}

TEST(BatchCommits, EachFileIsOnTheDiskBeforeItsNameAndTheFolderBeforeTheSummary)
{
    // A folder of six small pictures, one at a time and on three workers;
    // a negative (one file a picture) and black and white (a set of five).
    struct Case
    {
        const char *jobs, *effect;
        std::vector<const char *> suffixes; // of each picture's outputs
    };
    const Case cases[] = {
        {"1", "negatif", {""}},
        {"3", "negatif", {""}},
        {"3", "Siyah / Beyaz", {"-orijinal", "-ortalama", "-kirmizi", "-yesil", "-mavi"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "-j " << c.jobs << " -e " << c.effect);
        QTemporaryDir dir;
        const QDir top(dir.path());
        ASSERT_TRUE(top.mkdir("girdi"));
        const int pictures = 6;
        for (int k = 0; k < pictures; ++k)
            ASSERT_TRUE(pictureOf(3 + k, 2 + k % 3, k).save(top.filePath(QStringLiteral("girdi/p%1.bmp").arg(k)), "BMP"));
        const QString output = top.filePath("cikti");
        const auto parsed = parseCommandLine({"goruntu-toplu", "-v", "-j", c.jobs, "-e", c.effect, top.filePath("girdi"), "-o", output});
        ASSERT_TRUE(std::holds_alternative<BatchOptions>(parsed));

        Stream stream;
        BatchReport report(stream.file());
        int status = -1;
        {
            RecordedCalls recorded(stream);
            holdFolderSyncs(true); // as the program does
            status = carryOut(std::get<BatchOptions>(parsed), report);
            holdFolderSyncs(false);
            syncHeldFolders();

            EXPECT_EQ(status, 0);
            EXPECT_EQ(report.written(), pictures);
            for (int k = 0; k < pictures; ++k) {
                // Every file of the picture synced before any of them took its name.
                int lastSync = -1, firstName = INT_MAX;
                for (const char *suffix : c.suffixes) {
                    const QString name = QStringLiteral("p%1%2.bmp").arg(k).arg(QLatin1String(suffix));
                    const std::string file = inodeOfPath(QDir(output).filePath(name));
                    SCOPED_TRACE(name.toStdString() + ' ' + file);
                    const int synced = recorded.at("syncFile " + file);
                    const int named = recorded.at("rename " + file + ' ' + name.toStdString());
                    ASSERT_GE(synced, 0);
                    ASSERT_GE(named, 0);
                    EXPECT_EQ(recorded.count("syncFile " + file), 1u);
                    lastSync = std::max(lastSync, synced);
                    firstName = std::min(firstName, named);
                }
                EXPECT_LT(lastSync, firstName) << "picture " << k;
            }
            // The output folder synced once, after the last name was taken,
            // and before the summary was told (every picture's line was).
            EXPECT_EQ(recorded.count("syncFolder"), 1u);
            EXPECT_GT(recorded.last("syncFolder"), recorded.last("rename "));
            ASSERT_EQ(recorded.toldAtFolderSync.size(), 1u);
            const std::string toldThen = recorded.toldAtFolderSync.front();
            EXPECT_EQ(toldThen.find("resim:"), std::string::npos) << toldThen;
            for (int k = 0; k < pictures; ++k)
                EXPECT_NE(toldThen.find(QStringLiteral("p%1.bmp ->").arg(k).toStdString()), std::string::npos) << toldThen;
        }
        EXPECT_NE(stream.text().find("goruntu-toplu: 6 resim: 6 yazıldı, 0 yazılamadı."), std::string::npos) << stream.text();
        // Nothing left but the outputs.
        EXPECT_EQ(QDir(output).entryList(QDir::Files | QDir::Hidden).size(), qsizetype(pictures * c.suffixes.size()));
    }
}

// Work that leaves its "files" to the run: committed where the run says,
// and told only once they are.
struct CommitLog
{
    std::mutex lock;
    std::map<std::size_t, std::thread::id> committedOn;
    std::map<std::size_t, std::thread::id> workedOn;
};

FileWork committingWork(CommitLog &log, std::set<std::size_t> failing = {})
{
    return [&log, failing](std::size_t n, FreshWorkspace &) {
        {
            const std::lock_guard<std::mutex> hold(log.lock);
            log.workedOn[n] = std::this_thread::get_id();
        }
        FileOutcome outcome;
        outcome.commit = std::make_shared<FileCommit>(
            FileCommit{[] {},
                       [&log, n, failing](FileOutcome &told) {
                           {
                               const std::lock_guard<std::mutex> hold(log.lock);
                               log.committedOn[n] = std::this_thread::get_id();
                           }
                           const bool fails = failing.count(n) != 0;
                           told.lines.push_back({fails ? Message::Failure : Message::Note,
                                                 QStringLiteral("%1 %2").arg(n).arg(fails ? "yazılamadı" : "yazıldı")});
                           told.written = !fails;
                       }});
        return outcome;
    };
}

TEST(BatchCommits, OutcomesAreToldInOrderOnlyOnceCommittedAndOffTheWorkersWhereThereIsRoom)
{
    struct Case
    {
        std::size_t jobs, pictures, setsWaiting;
        bool offTheWorkers; // committed on other threads than the work
    };
    const Case cases[] = {
        {1, 8, kMostSetsWaiting, true},  // one at a time: the work here, the commits beside it
        {3, 12, kMostSetsWaiting, true}, // on workers
        {3, 12, 0, false},               // no descriptors to spare: each worker commits its own
        {4, 1, kMostSetsWaiting, false}, // one picture: committed at once
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.jobs << " jobs, " << c.pictures << " pictures, " << c.setsWaiting << " waiting");
        CommitLog log;
        const std::set<std::size_t> failing = {c.pictures / 2};
        Stream stream;
        BatchReport report(stream.file(), true);
        std::vector<NativePath> pictures(c.pictures, NativePath("/girdi/a.bmp"));
        const int status = runFiles(pictures, c.jobs, committingWork(log, failing), report, Summary::Pictures, c.setsWaiting);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(report.written(), int(c.pictures) - 1);
        EXPECT_EQ(report.failed(), 1);
        // Only the failure is told with -q: its line came from the commit.
        EXPECT_EQ(stream.text(), "goruntu-toplu: " + std::to_string(c.pictures / 2)
                                     + " yazılamadı\n"
                                       "goruntu-toplu: "
                                     + std::to_string(c.pictures) + " resim: " + std::to_string(c.pictures - 1)
                                     + " yazıldı, 1 yazılamadı.\n");
        ASSERT_EQ(log.committedOn.size(), c.pictures);
        for (std::size_t n = 0; n < c.pictures; ++n)
            EXPECT_EQ(log.committedOn[n] != log.workedOn[n], c.offTheWorkers) << "picture " << n;
    }
}

TEST(BatchCommits, TheNotesAreToldInInputOrderAfterTheirCommits)
{
    CommitLog log;
    Stream stream;
    BatchReport report(stream.file());
    std::vector<NativePath> pictures(20, NativePath("/girdi/a.bmp"));
    EXPECT_EQ(runFiles(pictures, 4, committingWork(log), report), 0);
    std::string expected;
    for (int n = 0; n < 20; ++n)
        expected += "goruntu-toplu: " + std::to_string(n) + " yazıldı\n";
    expected += "goruntu-toplu: 20 resim: 20 yazıldı, 0 yazılamadı.\n";
    EXPECT_EQ(stream.text(), expected);
}

TEST(PictureSavesInTwoSteps, AWrittenSetTakesItsNamesOnlyWhenCommittedAndDroppedLeavesTheOldFiles)
{
    struct Case
    {
        bool commit;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.commit ? "committed" : "dropped");
        QTemporaryDir dir;
        const QDir top(dir.path());
        QFile old(top.filePath("a.bmp"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("eski a");
        old.close();
        const std::vector<PictureToSave> set = {{pictureOf(3, 2, 1), nativePath(top.filePath("a.bmp"))},
                                                {pictureOf(2, 3, 2), nativePath(top.filePath("b.bmp"))}};
        {
            WrittenPictures written;
            ASSERT_EQ(writePictures(set, "bmp", written), QString());
            startSyncing(written);
            // Written, not named: the old file as it was, no new name.
            QFile before(top.filePath("a.bmp"));
            ASSERT_TRUE(before.open(QIODevice::ReadOnly));
            EXPECT_EQ(before.readAll(), QByteArray("eski a"));
            EXPECT_FALSE(top.exists("b.bmp"));
            if (c.commit) {
                EXPECT_EQ(commitPictures(written), QString());
            }
        }
        if (c.commit) {
            for (const PictureToSave &picture : set)
                EXPECT_EQ(QImage(QString::fromStdString(picture.path.native())), picture.image.convertToFormat(QImage::Format_RGB32));
            EXPECT_EQ(top.entryList(QDir::Files | QDir::Hidden), (QStringList{"a.bmp", "b.bmp"}));
        } else {
            QFile after(top.filePath("a.bmp"));
            ASSERT_TRUE(after.open(QIODevice::ReadOnly));
            EXPECT_EQ(after.readAll(), QByteArray("eski a"));
            EXPECT_EQ(top.entryList(QDir::Files | QDir::Hidden), QStringList{"a.bmp"}); // no temporary left
        }
    }
}

TEST(PictureSavesInTwoSteps, ANameThatCannotBeWrittenIsRefusedBeforeAnyFile)
{
    QTemporaryDir dir;
    const QDir top(dir.path());
    ASSERT_TRUE(top.mkdir("b.bmp"));
    WrittenPictures written;
    const QString error = writePictures(
        {{pictureOf(2, 2, 1), nativePath(top.filePath("a.bmp"))}, {pictureOf(2, 2, 2), nativePath(top.filePath("b.bmp"))}}, "bmp", written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(written.files.empty());
    EXPECT_EQ(top.entryList(QDir::Files | QDir::Hidden), QStringList{});
}

} // namespace
