// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "fixtures.h"
#include "jpegfixtures.h"
#include "surface/picturefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QSize kLargest(501, 501);

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class PictureFiles : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

TEST_F(PictureFiles, SavedBmpIs24BitAndReadsBackPixelForPixel)
{
    const QImage picture = makePicture(7, 5, variedColour);
    ASSERT_EQ(savePicture(picture, path("a.bmp")), QString());
    const QByteArray bytes = readAll(path("a.bmp"));
    ASSERT_GT(bytes.size(), 30);
    EXPECT_EQ(bytes.left(2), "BM");
    EXPECT_EQ(int(bytes[28]), 24);

    const LoadedPicture loaded = loadPicture(path("a.bmp"), kLargest);
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    EXPECT_FALSE(loaded.scaled());
    ASSERT_EQ(loaded.picture.size(), QSize(7, 5));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(fromQRgb(loaded.picture.pixel(x, y)), variedColour(x, y));
}

TEST_F(PictureFiles, ReadsJpegAndGifToo)
{
    const QImage grey = makePicture(16, 8, [](int, int) { return 0x00808080; });
    ASSERT_TRUE(grey.save(path("a.jpg"), "JPG", 95));
    const LoadedPicture jpeg = loadPicture(path("a.jpg"), kLargest);
    ASSERT_TRUE(jpeg.ok()) << jpeg.error.toStdString();
    EXPECT_EQ(jpeg.picture.size(), QSize(16, 8));
    EXPECT_NEAR(qRed(jpeg.picture.pixel(3, 3)), 128, 3);

    writeFile(path("a.gif"), oneRedPixelGif());
    const LoadedPicture gif = loadPicture(path("a.gif"), kLargest);
    ASSERT_TRUE(gif.ok()) << gif.error.toStdString();
    ASSERT_EQ(gif.picture.size(), QSize(1, 1));
    EXPECT_EQ(fromQRgb(gif.picture.pixel(0, 0)), packColour(200, 100, 50));
}

TEST_F(PictureFiles, AnOversizedPictureIsScaledToFitKeepingItsShape)
{
    struct Case
    {
        const char *name;
        const char *format;
        QSize size;
    };
    const Case cases[] = {
        {"wide.bmp", "BMP", {1000, 400}},
        {"tall.jpg", "JPG", {300, 1600}},
        {"square.bmp", "BMP", {502, 502}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(makePicture(c.size.width(), c.size.height(), variedColour).save(path(c.name), c.format));
        const LoadedPicture loaded = loadPicture(path(c.name), kLargest);
        ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
        EXPECT_TRUE(loaded.scaled());
        EXPECT_EQ(loaded.originalSize, c.size);
        const QSize got = loaded.picture.size();
        EXPECT_EQ(std::max(got.width(), got.height()), 501);
        EXPECT_LE(got.width(), 501);
        EXPECT_LE(got.height(), 501);
        EXPECT_NEAR(double(got.width()) / got.height(), double(c.size.width()) / c.size.height(), 0.02);
    }
}

TEST_F(PictureFiles, ALongNarrowJpegIsDecodedReducedWhicheverWayItLies)
{
    // 45 megapixels: decoded whole they would pass the memory budget, but
    // scaled to fit they are decoded at an eighth of the size, the reader
    // taking the smaller of the width and height ratios, about 90 whichever
    // way the picture lies. Its short side against the largest size,
    // 1000 / 501, is under 2: a picture reduced by that would be decoded
    // whole and refused.
    const QSize cases[] = {{45000, 1000}, {1000, 45000}};
    for (const QSize declared : cases) {
        SCOPED_TRACE(std::to_string(declared.width()) + " x " + std::to_string(declared.height()));
        const QString name = QStringLiteral("uzun-%1x%2.jpg").arg(declared.width()).arg(declared.height());
        writeFile(path(name), jpegClaiming(declared.width(), declared.height()));
        const LoadedPicture loaded = loadPicture(path(name), kLargest);
        ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
        EXPECT_EQ(loaded.originalSize, declared);
        EXPECT_EQ(loaded.picture.size(), declared.scaled(kLargest, Qt::KeepAspectRatio));
    }
}

TEST_F(PictureFiles, APictureOfExactlyTheLargestSizeIsNotScaled)
{
    ASSERT_TRUE(makePicture(501, 501, variedColour).save(path("max.bmp"), "BMP"));
    const LoadedPicture loaded = loadPicture(path("max.bmp"), kLargest);
    ASSERT_TRUE(loaded.ok());
    EXPECT_FALSE(loaded.scaled());
    EXPECT_EQ(fromQRgb(loaded.picture.pixel(500, 500)), variedColour(500, 500));
}

TEST_F(PictureFiles, FilesThatAreNotPicturesAreRefusedWithAReason)
{
    writeFile(path("empty.bmp"), QByteArray());
    writeFile(path("text.bmp"), "Bu bir resim değil, yalnızca metin.\n");
    writeFile(path("damaged.bmp"), QByteArray("BM\x10\x00\x00\x00\x00\x00", 8));
    writeFile(path("damaged.gif"), QByteArray("GIF89a\x01", 7));
    QDir(dir.path()).mkdir("folder.bmp");
    for (const char *name : {"empty.bmp", "text.bmp", "damaged.bmp", "damaged.gif", "folder.bmp", "missing.bmp"}) {
        SCOPED_TRACE(name);
        const LoadedPicture loaded = loadPicture(path(name), kLargest);
        EXPECT_FALSE(loaded.ok());
        EXPECT_FALSE(loaded.error.isEmpty());
        EXPECT_TRUE(loaded.picture.isNull());
    }
    EXPECT_EQ(loadPicture(path("empty.bmp"), kLargest).error, QStringLiteral("Dosya boş."));
}

TEST_F(PictureFiles, SavingReplacesAnEarlierFile)
{
    ASSERT_EQ(savePicture(makePicture(3, 3, [](int, int) { return 0; }), path("~~deneme.bmp")), QString());
    ASSERT_EQ(savePicture(makePicture(4, 2, [](int, int) { return kWhite; }), path("~~deneme.bmp")), QString());
    const LoadedPicture loaded = loadPicture(path("~~deneme.bmp"), kLargest);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.picture.size(), QSize(4, 2));
    EXPECT_EQ(fromQRgb(loaded.picture.pixel(3, 1)), kWhite);
}

TEST_F(PictureFiles, ASaveOntoADirectoryFailsWithAReason)
{
    QDir(dir.path()).mkdir("~~deneme.bmp");
    const QString error = savePicture(makePicture(3, 3, variedColour), path("~~deneme.bmp"));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(path("~~deneme.bmp")).isDir());
}

TEST_F(PictureFiles, ASaveThatCannotBeWrittenLeavesTheOldFileIntact)
{
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = path("readonly");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString target = QDir(folder).filePath("~~deneme.bmp");
    ASSERT_EQ(savePicture(makePicture(3, 3, variedColour), target), QString());
    const QByteArray before = readAll(target);
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);

    const int status = runUnprivileged([&] {
        const QString error = savePicture(makePicture(9, 9, [](int, int) { return 0; }), target);
        return error.isEmpty() ? 1 : 0;
    });
    chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_EQ(status, 0) << "the save into a read-only folder must report a failure";
    EXPECT_EQ(readAll(target), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"~~deneme.bmp"});
}

} // namespace

#include <csignal>
#include <sys/resource.h>

namespace {

// Runs `body` in a child process whose files may not grow past `bytes`:
// for it the disk is full there. Returns body's exit status, 98 or 99 when
// the child could not run it.
int runOnAFullDisk(rlim_t bytes, const std::function<int()> &body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(99);
        _exit(body());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return 98;
    return WEXITSTATUS(status);
}

TEST(PictureFilesOnAFullDisk, ASaveThatRunsOutOfRoomLeavesTheOldFileIntact)
{
    // A small picture stays in the file's buffer until it closes; a large one
    // meets the full disk while it is written.
    struct Case
    {
        const char *name;
        QSize size;
        rlim_t room;
    };
    const Case cases[] = {
        {"small, failing at close", {10, 10}, 200},
        {"large, failing midway", {100, 100}, 4096},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString target = QDir(dir.path()).filePath("~~deneme.bmp");
        ASSERT_EQ(savePicture(makePicture(4, 4, variedColour), target), QString());
        const QByteArray before = readAll(target);

        const int status = runOnAFullDisk(c.room, [&] {
            const QString error = savePicture(makePicture(c.size.width(), c.size.height(), variedColour), target);
            return error.contains(QStringLiteral("dosya izin verilen en büyük boyutu aşıyor")) ? 0 : 1;
        });
        EXPECT_EQ(status, 0) << "the save must report, in Turkish, that it could not write";
        EXPECT_EQ(readAll(target), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"~~deneme.bmp"});
    }
}

TEST(PictureFilesWithoutThreads, ALargePictureIsScaledWhereNoThreadCanStart)
{
    // As a school lab that caps a user's processes: in a child process that
    // may start no thread, a picture too large for the workspace is still
    // read and scaled, within seconds, not waited on for ever.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("buyuk.bmp");
    QImage large(2000, 1500, QImage::Format_RGB32);
    large.fill(qRgb(40, 120, 200));
    ASSERT_TRUE(large.save(path, "BMP"));
    // Readable by the user the child becomes when the tests run as root.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);

    const pid_t pid = fork();
    if (pid == 0) {
        alarm(20);                                // a wait for ever ends the child by its signal
        if (geteuid() == 0 && setuid(65534) != 0) // root's processes are not counted
            _exit(97);
        const rlimit none{0, 0};
        if (setrlimit(RLIMIT_NPROC, &none) != 0)
            _exit(99);
        const LoadedPicture loaded = loadPicture(path, QSize(501, 501));
        if (!loaded.ok() || loaded.picture.size() != QSize(2000, 1500).scaled(QSize(501, 501), Qt::KeepAspectRatio))
            _exit(1);
        _exit(loaded.picture.pixel(250, 180) == qRgb(40, 120, 200) && loaded.picture.pixel(0, 0) == qRgb(40, 120, 200) ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(PictureFilesWithoutMemory, RunningOutOfMemoryIsSaidSoNotCalledDamage)
{
#ifdef GORUNTU_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer's shadow memory does not live under a limit on address space";
#endif
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("buyuk.bmp");
    QImage large(4000, 3000, QImage::Format_RGB32); // 46 MB to decode
    large.fill(qRgb(40, 120, 200));
    ASSERT_TRUE(large.save(path, "BMP"));

    const pid_t pid = fork();
    if (pid == 0) {
        // The address space the child has now, and 24 MB more: too little
        // for the decoding, enough for the rest.
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            _exit(99);
        const QByteArray text = status.readAll();
        const qsizetype at = text.indexOf("VmSize:");
        if (at < 0)
            _exit(99);
        const rlim_t size = rlim_t(text.mid(at + 7, text.indexOf("kB", at) - at - 7).trimmed().toLongLong()) * 1024;
        const rlimit limit{size + (24 << 20), size + (24 << 20)};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(99);
        const LoadedPicture loaded = loadPicture(path, QSize(501, 501));
        _exit(!loaded.ok() && loaded.error.contains(QStringLiteral("bellek yetmedi")) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(PictureFilesOnAFullDisk, AGroupIsWrittenWholeOrNotAtAll)
{
    // Four small pictures fit, the fifth does not: none may take its name.
    QTemporaryDir dir;
    std::vector<PictureToSave> group;
    for (int k = 0; k < 5; ++k) {
        const int side = k == 4 ? 40 : 3;
        group.push_back({makePicture(side, side, variedColour), nativePath(QDir(dir.path()).filePath(QStringLiteral("b%1.bmp").arg(k)))});
    }
    ASSERT_EQ(savePicture(makePicture(2, 2, variedColour), group[0].path), QString());
    const QByteArray before = readAll(displayName(group[0].path));

    EXPECT_EQ(runOnAFullDisk(1024, [&] { return savePictures(group).isEmpty() ? 1 : 0; }), 0);
    EXPECT_EQ(readAll(displayName(group[0].path)), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"b0.bmp"});

    ASSERT_EQ(savePictures(group), QString());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 5);
    EXPECT_EQ(loadPicture(group[4].path, kLargest).picture.size(), QSize(40, 40));
}

TEST(PictureSets, ASetWhoseThirdNameCannotTakeAFileLeavesEveryOldFileAsItWas)
{
    // Five files over old ones, as a black and white set or a worksheet is
    // written, the third of them a name no file may take.
    const struct
    {
        const char *name;
        std::function<QString(const QDir &)> third; // makes the third name, returns it
        const char *reason;
    } cases[] = {
        {"a link to a file elsewhere",
         [](const QDir &d) {
             QFile::link(d.filePath("../kurban.bmp"), d.filePath("c.bmp"));
             return d.filePath("c.bmp");
         },
         "sembolik bağlantı"},
        {"a dangling link",
         [](const QDir &d) {
             QFile::link(d.filePath("../yok/x.bmp"), d.filePath("c.bmp"));
             return d.filePath("c.bmp");
         },
         "sembolik bağlantı"},
        {"a link to the folder itself",
         [](const QDir &d) {
             QFile::link(d.absolutePath(), d.filePath("c.bmp"));
             return d.filePath("c.bmp");
         },
         "sembolik bağlantı"},
        {"a name too long for the file system", [](const QDir &d) { return d.filePath(QString(300, u'c') + ".bmp"); }, "çok uzun"},
        {"a folder",
         [](const QDir &d) {
             d.mkdir("c.bmp");
             return d.filePath("c.bmp");
         },
         "klasör var"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir top;
        QDir(top.path()).mkdir("cikti");
        const QDir out(QDir(top.path()).filePath("cikti"));
        writeFile(QDir(top.path()).filePath("kurban.bmp"), "kurban");
        std::vector<PictureToSave> set;
        for (const char *name : {"a.bmp", "b.bmp", "", "d.bmp", "e.bmp"}) {
            const QString path = *name ? out.filePath(name) : c.third(out);
            if (*name)
                writeFile(path, QByteArray("eski ") + name);
            set.push_back({makePicture(3, 2, variedColour), nativePath(path)});
        }
        const QStringList before = out.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);

        const QString error = savePictures(set);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
        for (const char *name : {"a.bmp", "b.bmp", "d.bmp", "e.bmp"})
            EXPECT_EQ(readAll(out.filePath(name)), QByteArray("eski ") + name);
        EXPECT_EQ(readAll(QDir(top.path()).filePath("kurban.bmp")), QByteArray("kurban"));
        EXPECT_FALSE(QFileInfo::exists(QDir(top.path()).filePath("yok")));
        // No temporary file left behind.
        EXPECT_EQ(out.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System), before);
    }
}

} // namespace

namespace {

TEST(PicturePaths, ADoubledSeparatorAfterARootStillLoads)
{
    // The file selection window joins its directory, "/" and the name: in
    // the root directory that gives "//name".
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("a.bmp");
    ASSERT_TRUE(makePicture(3, 2, variedColour).save(path, "BMP"));
    const QString doubled = QStringLiteral("/") + path;
    ASSERT_TRUE(doubled.startsWith("//"));
    const LoadedPicture loaded = loadPicture(doubled, QSize(501, 501));
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    EXPECT_EQ(loaded.picture.size(), QSize(3, 2));
}

} // namespace

#include "platform/filereplacement.h"

#include <climits>
#include <string>
#include <unistd.h>

namespace {

// A save's calls to the file system, recorded as "rename .goruntu-gecici-….tmp
// a.bmp" (names within their folder), a file's sync and the naming of an
// unnamed file by the file's inode ("syncFile #1234", "nameUnnamed #1234
// .goruntu-gecici-….tmp"), a folder's sync by its path. Each is passed on to
// the system's own unless `failing` gives it an error number to fail with.
class RecordedSaveCalls
{
public:
    using Failing = std::function<int(const std::string &call, const std::string &a, const std::string &b)>;
    explicit RecordedSaveCalls(Failing failing = {}) : failing_(std::move(failing))
    {
        const SaveCalls system = systemSaveCalls();
        previous_ = replaceSaveCalls({
            [=, this](int fd) {
                // A temporary made with a name has it as it is synced.
                if (const std::string name = leafOf(pathOf(fd)); isTemporaryName(name))
                    madeUnder_[inodeOf(fd)] = name;
                return pass("syncFile", inodeOf(fd), "", [&] { return system.syncFile(fd); });
            },
            [=, this](int folder) { return pass("syncFolder", pathOf(folder), "", [&] { return system.syncFolder(folder); }); },
            [=, this](int fd, int folder, const char *name) {
                return pass("nameUnnamed", inodeOf(fd), name, [&] { return system.nameUnnamed(fd, folder, name); });
            },
            [=, this](int folder, const char *from, const char *to) {
                return pass("rename", from, to, [&] { return system.rename(folder, from, to); });
            },
            [=, this](int folder, const char *from, const char *to) {
                return pass("link", from, to, [&] { return system.link(folder, from, to); });
            },
            [=, this](int folder, const char *name) { return pass("unlink", name, "", [&] { return system.unlink(folder, name); }); },
        });
    }
    ~RecordedSaveCalls() { replaceSaveCalls(previous_); }

    std::vector<std::string> calls;

    // The calls named `call`, as "a b".
    std::vector<std::string> of(const std::string &call) const
    {
        std::vector<std::string> found;
        for (const std::string &line : calls)
            if (line.rfind(call + ' ', 0) == 0)
                found.push_back(line.substr(call.size() + 1));
        return found;
    }
    // Where the first call beginning with `start` is, or -1.
    int at(const std::string &start) const
    {
        for (std::size_t k = 0; k < calls.size(); ++k)
            if (calls[k].rfind(start, 0) == 0)
                return int(k);
        return -1;
    }
    // The name in the folder that the file synced as `synced` ("#1234")
    // had just before it took its own: the temporary's it was given, or the
    // one it was made under. Empty when none is recorded.
    std::string temporaryOf(const std::string &synced) const
    {
        for (const std::string &named : of("nameUnnamed"))
            if (named.rfind(synced + ' ', 0) == 0)
                return named.substr(synced.size() + 1);
        const auto made = madeUnder_.find(synced);
        return made == madeUnder_.end() ? std::string() : made->second;
    }

    static std::string inodeOf(int fd)
    {
        struct stat status;
        return ::fstat(fd, &status) == 0 ? '#' + std::to_string(status.st_ino) : std::string("?");
    }
    static std::string inodeOf(const QString &path)
    {
        struct stat status;
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? '#' + std::to_string(status.st_ino) : std::string("?");
    }

private:
    static std::string leafOf(const std::string &path) { return path.substr(path.rfind('/') + 1); }
    static std::string pathOf(int fd)
    {
        char target[PATH_MAX] = {};
        const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
        return length > 0 ? std::string(target, std::size_t(length)) : std::string("?");
    }
    int pass(const std::string &call, const std::string &a, const std::string &b, const std::function<int()> &system)
    {
        calls.push_back(b.empty() ? call + ' ' + a : call + ' ' + a + ' ' + b);
        if (const int error = failing_ ? failing_(call, a, b) : 0) {
            errno = error;
            return -1;
        }
        return system();
    }

    Failing failing_;
    SaveCalls previous_;
    std::map<std::string, std::string> madeUnder_;
};

TEST(PictureSaves, EveryFileIsSyncedOnceAndItsFolderAfterTheNamesAreTaken)
{
    // A set of three over one old file and two new names; a lone picture
    // into a folder of its own.
    QTemporaryDir dir;
    const QDir top(dir.path());
    top.mkdir("tek");
    writeFile(top.filePath("b.bmp"), "eski b");
    const std::vector<PictureToSave> set = {{makePicture(3, 2, variedColour), nativePath(top.filePath("a.bmp"))},
                                            {makePicture(2, 3, variedColour), nativePath(top.filePath("b.bmp"))},
                                            {makePicture(1, 1, variedColour), nativePath(top.filePath("c.bmp"))}};
    RecordedSaveCalls recorded;
    ASSERT_EQ(savePictures(set), QString());
    ASSERT_EQ(savePicture(makePicture(4, 4, variedColour), top.filePath("tek/d.bmp")), QString());

    // Each file synced once, the very file that now has the name, and every
    // file of the set before any name is taken.
    const std::vector<std::string> synced = recorded.of("syncFile");
    ASSERT_EQ(synced.size(), 4u);
    const char *targets[] = {"a.bmp", "b.bmp", "c.bmp", "tek/d.bmp"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(synced[k], RecordedSaveCalls::inodeOf(top.filePath(targets[k]))) << targets[k];
    const int firstRename = recorded.at("rename");
    ASSERT_GE(firstRename, 0);
    EXPECT_LT(recorded.at("syncFile " + synced[2]), firstRename);
    EXPECT_LT(recorded.at("syncFile " + synced[2]), recorded.at("nameUnnamed"));
    // Each folder synced once, after the last name of its set is taken and
    // the old file's second name is gone.
    const std::string folder = QFile::encodeName(top.path()).toStdString();
    EXPECT_EQ(recorded.of("syncFolder"), (std::vector<std::string>{folder, folder + "/tek"}));
    const std::string lastTemporary = recorded.temporaryOf(synced[2]);
    ASSERT_TRUE(isTemporaryName(lastTemporary)) << lastTemporary;
    EXPECT_GT(recorded.at("syncFolder " + folder), recorded.at("rename " + lastTemporary + " c.bmp"));
    const std::vector<std::string> unlinked = recorded.of("unlink");
    ASSERT_EQ(unlinked.size(), 1u);
    // The old file's second name says whose it is, to be put back by a sweep
    // if this run were cut off.
    EXPECT_EQ(keptFilesName(unlinked[0]), std::optional<std::string>("b.bmp")) << unlinked[0];
    EXPECT_GE(recorded.at("link b.bmp " + unlinked[0]), 0);
    EXPECT_GT(recorded.at("syncFolder " + folder), recorded.at("unlink " + unlinked[0]));
    EXPECT_GT(recorded.at("syncFolder " + folder + "/tek"), recorded.at("rename " + recorded.temporaryOf(synced[3]) + " d.bmp"));

    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(loadPicture(set[k].path, kLargest).picture.size(), set[k].image.size());
    EXPECT_EQ(top.entryList(QDir::Files | QDir::Hidden), (QStringList{"a.bmp", "b.bmp", "c.bmp"}));
}

// `failing` for its first matching call only: what gives a name back
// afterwards is let through.
RecordedSaveCalls::Failing once(RecordedSaveCalls::Failing failing)
{
    return [failing, done = std::make_shared<bool>(false)](const std::string &call, const std::string &a, const std::string &b) {
        const int error = *done ? 0 : failing(call, a, b);
        *done = *done || error != 0;
        return error;
    };
}

TEST(PictureSaves, HeldFolderSyncsComeOnceForEachFolderWhenAsked)
{
    // As a folder of pictures is written: three saves into one folder and
    // one into another, their folders synced once each, when asked.
    QTemporaryDir dir;
    const QDir top(dir.path());
    top.mkdir("b");
    RecordedSaveCalls recorded;
    holdFolderSyncs(true);
    for (const char *name : {"a1.bmp", "a2.bmp", "b/b1.bmp", "a3.bmp"})
        EXPECT_EQ(savePicture(makePicture(2, 2, variedColour), top.filePath(name)), QString()) << name;
    const std::size_t savedCalls = recorded.calls.size();
    EXPECT_EQ(recorded.of("syncFile").size(), 4u);
    EXPECT_TRUE(recorded.of("syncFolder").empty());
    syncHeldFolders();
    holdFolderSyncs(false);
    const std::string folder = QFile::encodeName(top.path()).toStdString();
    EXPECT_EQ(recorded.of("syncFolder"), (std::vector<std::string>{folder, folder + "/b"}));
    EXPECT_EQ(recorded.calls.size(), savedCalls + 2);
    // Asked again, nothing is left to sync; no longer held, a save syncs its own.
    syncHeldFolders();
    EXPECT_EQ(recorded.of("syncFolder").size(), 2u);
    EXPECT_EQ(savePicture(makePicture(2, 2, variedColour), top.filePath("a4.bmp")), QString());
    EXPECT_EQ(recorded.of("syncFolder").size(), 3u);
}

TEST(PictureSets, ASetWhoseThirdPartCannotTakeItsNameGivesEveryOldFileBack)
{
    // Five pictures over old files, as a black and white set is written; the
    // fourth name has no old file. The third part fails as its name is taken.
    using Calls = std::vector<std::string>;
    const struct
    {
        const char *name;
        RecordedSaveCalls::Failing failing;
    } cases[] = {
        {"its temporary cannot take the name",
         [](const std::string &call, const std::string &, const std::string &to) { return call == "rename" && to == "c.bmp" ? EIO : 0; }},
        {"no links on the file system: the old file moves aside, the new one cannot follow",
         [failRename = once([](const std::string &call, const std::string &, const std::string &to) {
              return call == "rename" && to == "c.bmp" ? EIO : 0;
          })](const std::string &call, const std::string &from, const std::string &to) {
             return call == "link" ? EPERM : failRename(call, from, to);
         }},
        {"no links on the file system, and the old file cannot move aside",
         [](const std::string &call, const std::string &from, const std::string &) {
             return call == "link" ? EPERM : call == "rename" && from == "c.bmp" ? EACCES : 0;
         }},
        {"the fifth part fails instead, after the new name",
         [](const std::string &call, const std::string &, const std::string &to) {
             return call == "rename" && to == "e.bmp" ? ENOSPC : 0;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QDir out(dir.path());
        std::vector<PictureToSave> set;
        std::map<QString, ino_t> inodes;
        for (const char *name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp", "e.bmp"}) {
            if (QByteArray(name) != "d.bmp") {
                writeFile(out.filePath(name), QByteArray("eski ") + name);
                struct stat status;
                ASSERT_EQ(::stat(QFile::encodeName(out.filePath(name)).constData(), &status), 0);
                inodes[name] = status.st_ino;
            }
            set.push_back({makePicture(3, 2, variedColour), nativePath(out.filePath(name))});
        }
        RecordedSaveCalls recorded(c.failing);
        const QString error = savePictures(set);
        EXPECT_TRUE(error.contains(QStringLiteral("kaydedilemedi"))) << error.toStdString();
        // Every old file as it was, byte for byte and the very file; no new
        // name, no temporary left.
        for (const auto &[name, inode] : inodes) {
            EXPECT_EQ(readAll(out.filePath(name)), "eski " + name.toUtf8());
            struct stat status;
            ASSERT_EQ(::stat(QFile::encodeName(out.filePath(name)).constData(), &status), 0);
            EXPECT_EQ(status.st_ino, inode) << name.toStdString();
        }
        EXPECT_EQ(out.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
                  (QStringList{"a.bmp", "b.bmp", "c.bmp", "e.bmp"}));
        EXPECT_EQ(recorded.of("syncFolder"), Calls{QFile::encodeName(out.path()).toStdString()});
        // The parts before the failing one had taken their names.
        const std::string second = recorded.temporaryOf(recorded.of("syncFile")[1]);
        ASSERT_TRUE(isTemporaryName(second)) << second;
        EXPECT_GE(recorded.at("rename " + second + " b.bmp"), 0);
    }
}

namespace {

// A set of three pictures, a.bmp to c.bmp, over old files that say "eski" and their name.
std::vector<PictureToSave> setOverOldFiles(const QDir &out)
{
    std::vector<PictureToSave> set;
    for (const char *name : {"a.bmp", "b.bmp", "c.bmp"}) {
        writeFile(out.filePath(name), QByteArray("eski ") + name);
        set.push_back({makePicture(3, 2, variedColour), nativePath(out.filePath(name))});
    }
    return set;
}

} // namespace

TEST(PictureSets, APartWhoseDataCannotReachTheDiskLeavesEveryNameAsItWas)
{
    // The third part's sync fails (a disk that fails the write back): as
    // every part is synced before any takes its name, no name was taken yet.
    QTemporaryDir dir;
    const QDir out(dir.path());
    const std::vector<PictureToSave> set = setOverOldFiles(out);
    int syncs = 0;
    RecordedSaveCalls recorded([&syncs](const std::string &call, const std::string &, const std::string &) {
        return call == "syncFile" && ++syncs == 3 ? EIO : 0;
    });
    const QString error = savePictures(set);
    EXPECT_TRUE(error.contains(QStringLiteral("diske yazılamadı"))) << error.toStdString();
    EXPECT_EQ(recorded.of("syncFile").size(), 3u);
    EXPECT_TRUE(recorded.of("rename").empty());
    EXPECT_TRUE(recorded.of("link").empty());
    for (const char *name : {"a.bmp", "b.bmp", "c.bmp"})
        EXPECT_EQ(readAll(out.filePath(name)), QByteArray("eski ") + name) << name;
    EXPECT_EQ(out.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
              (QStringList{"a.bmp", "b.bmp", "c.bmp"}));
}

TEST(PictureSets, WithoutLinksASetStillReplacesItsOldFilesWhole)
{
    // A file system without hard links (a memory stick's): each old file
    // moves aside until the whole set is in place, then goes.
    QTemporaryDir dir;
    const QDir out(dir.path());
    const std::vector<PictureToSave> set = setOverOldFiles(out);
    RecordedSaveCalls recorded(
        [](const std::string &call, const std::string &, const std::string &) { return call == "link" ? EPERM : 0; });
    ASSERT_EQ(savePictures(set), QString());
    for (const PictureToSave &picture : set)
        EXPECT_EQ(loadPicture(picture.path, kLargest).picture.size(), QSize(3, 2));
    EXPECT_EQ(out.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
              (QStringList{"a.bmp", "b.bmp", "c.bmp"}));
    EXPECT_EQ(recorded.of("unlink").size(), 3u);
}

} // namespace
