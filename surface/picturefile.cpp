// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "surface/picturefile.h"

#include "platform/filereplacement.h"
#include "platform/systemreason.h"
#include "surface/bitmapfile.h"
#include "surface/workingfiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <future>
#include <system_error>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

LoadedPicture refused(const QString &reason)
{
    LoadedPicture result;
    result.error = reason;
    return result;
}

QString notAPicture()
{
    return QCoreApplication::translate("PictureFiles", "Dosya BMP, JPEG ya da GIF resmi olarak okunamadı.");
}

quint32 little32(const QByteArray &bytes, qsizetype at)
{
    if (at < 0 || at + 4 > bytes.size())
        return 0;
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData() + at);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

quint16 little16(const QByteArray &bytes, qsizetype at)
{
    if (at < 0 || at + 2 > bytes.size())
        return 0;
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData() + at);
    return quint16(b[0] | b[1] << 8);
}

// Reads a file byte by byte through a small buffer, so that a check can walk
// as far as it needs and no further, however long the file claims to be.
class ByteStream
{
public:
    explicit ByteStream(QIODevice &device, qint64 from = 0) : device_(device) { device_.seek(from); }
    bool next(int &value)
    {
        if (at_ == buffer_.size()) {
            buffer_ = device_.read(64 * 1024);
            at_ = 0;
            if (buffer_.isEmpty())
                return false;
        }
        value = uchar(buffer_[at_++]);
        return true;
    }
    bool skip(qint64 count)
    {
        const qint64 buffered = buffer_.size() - at_;
        if (count <= buffered) {
            at_ += count;
            return true;
        }
        const qint64 target = device_.pos() + (count - buffered);
        buffer_.clear();
        at_ = 0;
        return target <= device_.size() && device_.seek(target);
    }

private:
    QIODevice &device_;
    QByteArray buffer_;
    qsizetype at_ = 0;
};

// Walks a run-length coded BMP stream the way the reader decodes it and tells
// whether every pixel gets a value: a stream that ends early, jumps over
// pixels or closes a row before its end would leave pixels unset.
bool runLengthCoversEveryPixel(ByteStream &stream, qint64 width, qint64 height, bool fourBits)
{
    qint64 x = 0, y = 0;
    while (y < height) {
        int count = 0, code = 0;
        if (!stream.next(count) || !stream.next(code))
            return false;
        if (count > 0) { // a run of one colour (or two, alternating, in four bits)
            x += count;
            continue;
        }
        if (code == 0) { // end of line
            if (x < width)
                return false;
            x = 0;
            ++y;
        } else if (code == 1) { // end of bitmap
            return y == height - 1 && x >= width;
        } else if (code == 2) { // a jump leaves pixels unset
            return false;
        } else { // `code` pixels stored as they are, padded to whole words
            const qint64 stored = fourBits ? (code + 1) / 2 : code;
            if (!stream.skip(stored + (stored % 2)))
                return false;
            x += code;
        }
    }
    return true;
}

// What the first bytes of a BMP file declare.
struct BitmapHeader
{
    qint64 width = 0, height = 0;
    int bits = 0;
    quint32 compression = 0;
    qint64 pixelStart = 0;
};

std::optional<BitmapHeader> bitmapHeader(QIODevice &file)
{
    file.seek(0);
    // The headers, the masks and the palette lie in the first bytes.
    const QByteArray bytes = file.read(2048);
    if (bytes.size() < 26 || !bytes.startsWith("BM"))
        return std::nullopt;
    BitmapHeader header;
    const quint32 headerSize = little32(bytes, 14);
    const bool oldHeader = headerSize == 12;
    header.width = oldHeader ? little16(bytes, 18) : qint32(little32(bytes, 18));
    header.height = std::abs(oldHeader ? little16(bytes, 20) : qint64(qint32(little32(bytes, 22))));
    header.bits = little16(bytes, oldHeader ? 24 : 28);
    header.compression = oldHeader ? 0 : little32(bytes, 30);

    // Pixel data starts at the offset the file gives, but not before the
    // header, the colour masks and the palette.
    qint64 start = 14 + qint64(headerSize);
    if (!oldHeader && headerSize < 108 && (header.compression == 3 || header.compression == 6)
        && (header.bits == 16 || header.bits == 32))
        start += header.compression == 6 ? 16 : 12;
    if (header.bits > 0 && header.bits <= 8) {
        const quint32 used = oldHeader ? 0 : little32(bytes, 46);
        start += qint64(used ? used : 1u << header.bits) * (oldHeader ? 3 : 4);
    }
    header.pixelStart = std::max<qint64>(start, little32(bytes, 10));
    return header;
}

// The image reader leaves pixels unset, without any error, where a BMP file
// ends before its pixel data does; such a file is refused here. Returns the
// reason, or an empty text when the file holds every pixel.
QString incompleteBitmap(QIODevice &file, const BitmapHeader &header)
{
    if (header.width <= 0 || header.height <= 0 || header.bits <= 0)
        return QString(); // the reader refuses these itself
    const QString missing = QCoreApplication::translate("PictureFiles", "Resim dosyası eksik: piksellerinin bir kısmı dosyada yok.");
    if (header.compression == 1 || header.compression == 2) {
        if (header.pixelStart >= file.size())
            return missing;
        ByteStream stream(file, header.pixelStart);
        return runLengthCoversEveryPixel(stream, header.width, header.height, header.compression == 2) ? QString() : missing;
    }
    const qint64 rowBytes = (header.width * header.bits + 31) / 32 * 4;
    return header.pixelStart + rowBytes * header.height > file.size() ? missing : QString();
}

// What a JPEG file's frame header declares, and how many scans follow it.
struct JpegFrame
{
    int width = 0, height = 0, components = 0;
    bool progressive = false;
    int scans = 0;
};

// Walks the JPEG's marker segments up to the frame header, and for a
// progressive JPEG on through every scan (each a pass over the whole
// picture), stopping once there are more scans than any real file has.
std::optional<JpegFrame> jpegFrame(QIODevice &file)
{
    ByteStream stream(file);
    int a = 0, b = 0;
    if (!stream.next(a) || !stream.next(b) || a != 0xFF || b != 0xD8)
        return std::nullopt;
    std::optional<JpegFrame> frame;
    int marker = 0;
    while (true) {
        // A marker: one or more 0xFF, then its code.
        int byte = 0;
        if (!stream.next(byte))
            return frame;
        if (byte != 0xFF)
            continue;
        do {
            if (!stream.next(marker))
                return frame;
        } while (marker == 0xFF);
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue; // stuffed byte, or a marker without a segment
        if (marker == 0xD9)
            return frame;
        int high = 0, low = 0;
        if (!stream.next(high) || !stream.next(low))
            return frame;
        const int length = high << 8 | low;
        if (length < 2)
            return frame;
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame && !frame && length >= 8) {
            int header[6];
            for (int &value : header)
                if (!stream.next(value))
                    return frame;
            frame = JpegFrame{header[3] << 8 | header[4], header[1] << 8 | header[2], header[5],
                              marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE, 0};
            if (!stream.skip(length - 8))
                return frame;
            continue;
        }
        if (!stream.skip(length - 2))
            return frame;
        if (marker == 0xDA && frame) {
            ++frame->scans;
            if (!frame->progressive || frame->scans > kMostJpegScans)
                return frame;
        }
    }
}

QString outOfMemory(qint64 bytes)
{
    return QCoreApplication::translate("PictureFiles", "Resmi açmaya bellek yetmedi (%1 MB gerekiyor); daha az program açıkken yeniden deneyin.")
        .arg((bytes + (1 << 20) - 1) >> 20);
}

QString tooLarge(QSize declared)
{
    return QCoreApplication::translate("PictureFiles", "Resim çok büyük (%1 × %2 piksel); açmak için gereken bellek sınırı aşılıyor.")
        .arg(declared.width())
        .arg(declared.height());
}

// The reduction the JPEG reader picks when asked for a smaller size: 1, 2, 4
// or 8, from the smaller of the width and height ratios, so that what it
// decodes is never smaller than asked for in either direction.
qint64 jpegReduction(QSize declared, QSize target)
{
    const qint64 ratio = std::min(declared.width() / target.width(), declared.height() / target.height());
    return ratio < 2 ? 1 : ratio < 4 ? 2 : ratio < 8 ? 4 : 8;
}

// Bytes the reader takes to decode the picture, judged from the header only.
qint64 decodingBytes(const QByteArray &format, QSize declared, QSize target, bool scalesWhileDecoding,
                     QIODevice &file, const std::optional<BitmapHeader> &bitmap, QString &refusal)
{
    const qint64 pixels = qint64(declared.width()) * declared.height();
    if (format == "jpeg") {
        const std::optional<JpegFrame> frame = jpegFrame(file);
        if (frame && frame->progressive && frame->scans > kMostJpegScans) {
            refusal = QCoreApplication::translate("PictureFiles", "JPEG dosyası bozuk: %1'den fazla tarama geçişi var.").arg(kMostJpegScans);
            return 0;
        }
        const qint64 reduction = jpegReduction(declared, target);
        qint64 bytes = (declared.width() / reduction + 1) * (declared.height() / reduction + 1) * 4;
        if (frame && frame->progressive) // every coefficient of the whole picture is kept until the last scan
            bytes += (qint64(declared.width()) + 7) / 8 * ((declared.height() + 7) / 8) * 128 * std::max(frame->components, 1);
        // Even reduced, every block of a sequential JPEG is decoded.
        if (pixels > kMostJpegPixels)
            return std::numeric_limits<qint64>::max();
        return bytes;
    }
    qint64 bytes = scalesWhileDecoding ? qint64(target.width()) * target.height() * 4 : pixels * 4;
    if (bitmap && bitmap->bits <= 8)
        bytes += pixels; // the palette indices first, then the colours
    return bytes;
}

// A GIF whose first image lies partly outside its logical screen has pixels
// that the file never gives; the reader would have to make them up.
bool gifFrameOutsideScreen(QIODevice &file)
{
    file.seek(0);
    const QByteArray head = file.read(13);
    if (head.size() < 13 || !head.startsWith("GIF"))
        return false;
    const int screenWidth = little16(head, 6), screenHeight = little16(head, 8);
    ByteStream stream(file, 13);
    const int flags = uchar(head[10]);
    if (flags & 0x80 && !stream.skip(3 * (2 << (flags & 7))))
        return false;
    int introducer = 0;
    while (stream.next(introducer)) {
        if (introducer == ',') {
            int d[8];
            for (int &value : d)
                if (!stream.next(value))
                    return false;
            const int left = d[0] | d[1] << 8, top = d[2] | d[3] << 8, width = d[4] | d[5] << 8, height = d[6] | d[7] << 8;
            // A screen of 0 × 0 takes its size from the image.
            return screenWidth > 0 && screenHeight > 0
                   && (left + width > screenWidth || top + height > screenHeight);
        }
        if (introducer != '!')
            return false;
        int label = 0, size = 0;
        if (!stream.next(label))
            return false;
        while (stream.next(size) && size > 0)
            if (!stream.skip(size))
                return false;
    }
    return false;
}

// The picture format that a file's first bytes name, among BMP, JPEG, GIF
// and PNG; empty for any other file. Each reader recognises its format by
// these bytes (a JPEG by its first two, which may begin other files too:
// it is named here by three, and any other is judged by every reader).
QByteArray formatByItsFirstBytes(QIODevice &file)
{
    file.seek(0);
    const QByteArray head = file.peek(8);
    if (head.startsWith("BM"))
        return "bmp";
    if (head.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return "gif";
    if (head.startsWith("\x89PNG\r\n\x1A\n"))
        return "png";
    return QByteArray();
}

// Opens the file by the name the file system knows it by, which need not be
// valid UTF-8 and so need not survive a trip through QString.
QString openForReading(const NativePath &path, QFile &file)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return QCoreApplication::translate("PictureFiles", "Dosya bulunamadı.");
        if (error == EACCES || error == EPERM)
            return QCoreApplication::translate("PictureFiles", "Dosyayı okuma izni yok.");
        return QCoreApplication::translate("PictureFiles", "Dosya açılamadı (%1).").arg(systemReason(error));
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode) || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        ::close(fd);
        return folder ? QCoreApplication::translate("PictureFiles", "Bu bir klasör; resim dosyası değil.")
                      : QCoreApplication::translate("PictureFiles", "Bu sıradan bir dosya değil; resim dosyası olarak okunmaz.");
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QCoreApplication::translate("PictureFiles", "Dosya açılamadı.");
    }
    return QString();
#else
    const QString name = QString::fromStdWString(path.native());
    const QFileInfo info(name);
    if (!info.exists())
        return QCoreApplication::translate("PictureFiles", "Dosya bulunamadı.");
    if (info.isDir())
        return QCoreApplication::translate("PictureFiles", "Bu bir klasör; resim dosyası değil.");
    file.setFileName(name);
    if (!file.open(QIODevice::ReadOnly))
        return info.isReadable() ? QCoreApplication::translate("PictureFiles", "Dosya açılamadı.") : QCoreApplication::translate("PictureFiles", "Dosyayı okuma izni yok.");
    return QString();
#endif
}

} // namespace

NativePath nativePath(const QString &path)
{
#ifdef Q_OS_UNIX
    return NativePath(QFile::encodeName(path).toStdString());
#else
    return NativePath(path.toStdWString());
#endif
}

QString displayName(const NativePath &path)
{
#ifdef Q_OS_UNIX
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#else
    return QString::fromStdWString(path.native());
#endif
}

bool readableWithoutImagePlugins(const NativePath &path)
{
    QFile file;
    if (!openForReading(path, file).isEmpty())
        return false;
    const QByteArray format = formatByItsFirstBytes(file);
    return format == "bmp" || format == "png";
}

LoadedPicture loadPicture(const QString &path, QSize largest)
{
    return loadPicture(nativePath(path), largest);
}

namespace {

// Whether `bytes` of memory could be had now, asked of the system itself:
// an allocation that is only tested for null may be left out by the
// compiler (clang does), which then answers yes whatever the memory.
bool memoryAvailable(qint64 bytes)
{
    const std::size_t size = std::size_t(std::max<qint64>(bytes, 1));
#ifdef Q_OS_UNIX
    void *const mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return false;
    ::munmap(mapped, size);
    return true;
#else
    char *volatile held = new (std::nothrow) char[size];
    const bool had = held != nullptr;
    delete[] held;
    return had;
#endif
}

// How many threads could run at once now, up to `most`, each as a thread of
// Qt's pool would: with an allocation of its own (which gives a thread a
// memory arena of its own). Each is kept waiting until all have started, so
// that every one counts against the limits on processes and memory.
int threadsThatCanStart(int most)
{
    std::promise<void> letGo;
    const std::shared_future<void> released = letGo.get_future().share();
    std::vector<std::thread> started;
    try {
        while (int(started.size()) < most)
            started.emplace_back([released] {
                void *volatile held = std::malloc(1024);
                released.wait();
                std::free(held);
            });
    } catch (const std::system_error &) {
        // No room for one more: the count so far is the answer.
    }
    letGo.set_value();
    for (std::thread &thread : started)
        thread.join();
    return int(started.size());
}

// The picture scaled down to `target` on the calling thread alone: each
// pixel the mean of the source pixels it covers (premultiplied where the
// picture has transparency). For when the thread pool cannot run.
QImage averagedDown(const QImage &source, QSize target)
{
    const bool alpha = source.hasAlphaChannel();
    QImage scaled(target, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (scaled.isNull())
        return scaled; // no memory for it
    const qint64 sw = source.width(), sh = source.height(), tw = target.width(), th = target.height();
    for (qint64 ty = 0; ty < th; ++ty) {
        const int y0 = int(ty * sh / th), y1 = std::max(int((ty + 1) * sh / th), y0 + 1);
        QRgb *line = reinterpret_cast<QRgb *>(scaled.scanLine(int(ty)));
        for (qint64 tx = 0; tx < tw; ++tx) {
            const int x0 = int(tx * sw / tw), x1 = std::max(int((tx + 1) * sw / tw), x0 + 1);
            qint64 r = 0, g = 0, b = 0, a = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const QRgb p = qPremultiply(source.pixel(x, y));
                    r += qRed(p), g += qGreen(p), b += qBlue(p), a += qAlpha(p);
                }
            const qint64 n = qint64(y1 - y0) * (x1 - x0);
            line[tx] = qRgba(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n), alpha ? int((a + n / 2) / n) : 255);
        }
    }
    return scaled;
}

// Starts `count` threads of `pool` now, each held until all have started
// (or a while has passed), and tells how many did start. A thread the
// system refuses takes its task with it; the others finish theirs.
int startPoolThreads(QThreadPool &pool, int count)
{
    // Shared with the tasks: one that starts late still finds them.
    struct Meeting
    {
        QSemaphore arrived, gate;
    };
    const auto meeting = std::make_shared<Meeting>();
    for (int n = 0; n < count; ++n)
        pool.start([meeting] {
            meeting->arrived.release();
            meeting->gate.acquire();
        });
    // A thread that can start does so at once; the wait is long only where
    // some cannot.
    const int started = meeting->arrived.tryAcquire(count, 1000) ? count : meeting->arrived.available();
    meeting->gate.release(count);
    return started;
}

// Whether Qt may share the work on a large picture out. Its smooth scaling
// (the program's own, and the JPEG reader's, which shrinks a picture it
// decoded at a larger size) and its conversions between pixel formats give
// slices of a large picture to the shared thread pool and wait for every
// one; a slice given to a thread the system refused to start is never done,
// and the wait never ends. Where a user's processes or memory are limited
// (as on school computers) the room is measured once, for the whole
// process: the pool is kept to the threads that could start, and they are
// started then and never let expire, so that no later slice waits for a new
// thread. False when not one could start.
std::atomic<int> poolThreadsAtMost{std::numeric_limits<int>::max()};

} // namespace

void keepPoolThreadsTo(int most)
{
    poolThreadsAtMost.store(std::max(most, 0));
}

bool poolHasItsThreads()
{
    static const bool has = [] {
        QThreadPool *pool = QThreadPool::globalInstance();
        const int most = poolThreadsAtMost.load();
        if (most < 1)
            return false;
        // Two spared for what the work itself allocates meanwhile (a thread's
        // memory arena); how many threads share it changes nothing in the
        // picture. Where none can start the pool is left untouched: a task
        // given to it then would be lost with its thread, and the pool would
        // wait for it at the end of the program.
        const int canStart = threadsThatCanStart(pool->maxThreadCount() + 2);
        if (canStart < 1)
            return false;
        const int room = std::min(std::clamp(canStart - 2, 1, pool->maxThreadCount()), most);
        pool->setExpiryTimeout(-1);
        pool->setMaxThreadCount(room);
        return startPoolThreads(*pool, room) > 0;
    }();
    return has;
}

namespace {

// The picture scaled down smoothly by Qt, or where not one thread can
// start, averaged down here on this thread alone.
QImage scaledDown(const QImage &image, QSize target)
{
    if (!poolHasItsThreads())
        return averagedDown(image, target);
    return image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The picture in the workspace's pixel format: converted by Qt, or where
// Qt would share the work out and not one thread can start, pixel by pixel
// here.
QImage inWorkingFormat(const QImage &image)
{
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() == format)
        return image;
    const bool sharedOut = image.sizeInBytes() > 2 * (qsizetype(1) << 16);
    if (!sharedOut || poolHasItsThreads())
        return image.convertToFormat(format);
    QImage converted(image.size(), format);
    if (converted.isNull())
        return converted;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(converted.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = format == QImage::Format_RGB32 ? image.pixel(x, y) | 0xFF000000u : qPremultiply(image.pixel(x, y));
    }
    return converted;
}

// Whether `target` is at most half of `declared` along the axis that
// shrinks least, as a reader that scales by eighths works it out.
bool halvedOrMore(QSize declared, QSize target)
{
    return declared.width() >= 2 * target.width() && declared.height() >= 2 * target.height();
}

} // namespace

LoadedPicture loadPicture(const NativePath &path, QSize largest, const std::function<void(qint64 bytes)> &beforeDecoding)
{
    QFile file;
    const QString unopened = openForReading(path, file);
    if (!unopened.isEmpty())
        return refused(unopened);
    if (file.size() == 0)
        return refused(QCoreApplication::translate("PictureFiles", "Dosya boş."));
    if (file.size() > kLargestPictureFileBytes)
        return refused(QCoreApplication::translate("PictureFiles", "Dosya çok büyük (%1 MB); en çok %2 MB'lık resim dosyaları açılır.")
                           .arg(file.size() / (1024 * 1024))
                           .arg(kLargestPictureFileBytes / (1024 * 1024)));

    // The reader's limit is one setting for the whole process, set once
    // (the batch renderer reads on several threads at a time).
    static const bool limitSet = [] {
        QImageReader::setAllocationLimit(kPictureAllocationLimitMB);
        return true;
    }();
    (void)limitSet;
    // The formats the program is meant for are told by their first bytes:
    // only that format's reader is asked then (for BMP and PNG, Qt's own,
    // no plugin at all), instead of every image plugin being loaded to be
    // asked in turn. Any other file is judged by every reader, as before.
    const QByteArray named = formatByItsFirstBytes(file);
    QImageReader reader(&file, named);
    reader.setDecideFormatFromContent(named.isEmpty());
    reader.setAutoDetectImageFormat(named.isEmpty());
    if (!reader.canRead())
        return refused(notAPicture());

    const QByteArray format = reader.format();
    QSize declared = reader.size();
    // A BMP stored from the top down declares a negative height.
    if (declared.height() < 0 && format == "bmp")
        declared.setHeight(-declared.height());
    if (!declared.isValid() || declared.isEmpty())
        return refused(QCoreApplication::translate("PictureFiles", "Resmin boyutları geçersiz; dosya bozuk."));

    QSize target = declared;
    if (declared.width() > largest.width() || declared.height() > largest.height())
        target = declared.scaled(largest, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));

    // Everything below is judged from the header, before anything is decoded:
    // a header may claim any size, and a reader that cannot decode at a
    // smaller size first builds the whole picture.
    QString refusal;
    const std::optional<BitmapHeader> bitmap = format == "bmp" ? bitmapHeader(file) : std::nullopt;
    // A reader that decodes at a smaller size (JPEG) shrinks the rest of the
    // way with Qt's smooth scaling: only where its threads can start, and
    // only where the picture shrinks to half or less. JPEG then decodes at
    // 4/8 of its size or less, which is quicker than decoding it whole; at a
    // scale between 5/8 and 7/8 the decoder has no fast path and takes
    // longer than the whole picture decoded and scaled down here.
    const bool shrunkByTheReader = target != declared && halvedOrMore(declared, target)
        && reader.supportsOption(QImageIOHandler::ScaledSize) && poolHasItsThreads();
    const qint64 bytes = decodingBytes(format, declared, target, shrunkByTheReader, file, bitmap, refusal);
    if (!refusal.isEmpty())
        return refused(refusal);
    if (bytes > kDecodingBudgetBytes)
        return refused(tooLarge(declared));
    if (bitmap) {
        const QString incomplete = incompleteBitmap(file, *bitmap);
        if (!incomplete.isEmpty())
            return refused(incomplete);
    }
    if (format == "gif" && gifFrameOutsideScreen(file))
        return refused(QCoreApplication::translate("PictureFiles", "GIF dosyası bozuk: resmi, dosyanın kendi ekran alanının dışına taşıyor."));

    if (beforeDecoding)
        beforeDecoding(bytes);
    // The checks moved through the file; the reader starts again at its beginning.
    file.seek(0);
    QImageReader decoder(&file, format);
    decoder.setAutoDetectImageFormat(false); // the format is known: its reader alone
    // A reader that decodes at a smaller size (JPEG) is given the size; for
    // the others the picture is scaled here, as the reader would scale it.
    if (shrunkByTheReader)
        decoder.setScaledSize(target);
    QImage image;
    if (!decoder.read(&image) || image.isNull()) {
        // A reader that ran out of memory fails as it does on a damaged
        // file: whether memory can be had tells them apart, with room to
        // spare for what the reader takes besides the pixels (its buffers,
        // a thread's first memory). Where other work shares the memory,
        // what it held a moment ago may be free by now: a damaged file
        // fails the same way twice, a picture that only found no memory
        // then is read the second time.
        const qint64 withRoom = 2 * bytes + (qint64(64) << 20);
        if (!memoryAvailable(withRoom))
            return refused(outOfMemory(bytes));
        file.seek(0);
        QImageReader again(&file, format);
        again.setAutoDetectImageFormat(false);
        if (shrunkByTheReader)
            again.setScaledSize(target);
        if (!again.read(&image) || image.isNull()) {
            if (!memoryAvailable(withRoom))
                return refused(outOfMemory(bytes));
            return refused(QCoreApplication::translate("PictureFiles", "Resim bozuk ya da eksik; okunamadı."));
        }
    }
    if (image.size() != target)
        image = scaledDown(image, target);
    if (image.isNull())
        return refused(outOfMemory(bytes));

    LoadedPicture result;
    result.originalSize = declared;
    result.picture = inWorkingFormat(image);
    return result;
}

namespace {

// The picture's data on the disk, or why it is not.
QString synced(FileReplacement &replacement)
{
    if (const QString reason = replacement.finish(); !reason.isEmpty())
        return QCoreApplication::translate("PictureFiles", "Resim diske yazılamadı (%1).").arg(reason);
    return QString();
}

// Writes `picture` into its temporary file, to the disk and not only into a
// buffer: a file device keeps the last small writes in memory until it
// closes, and an error it meets then would go unnoticed by the commit. The
// data is synced here, once, before any file of the set takes its name
// (unless `syncNow` is false: then by the commit, with the rest of its set).
QString writeCompletely(FileReplacement &replacement, const QImage &picture, const char *format, bool syncNow = true)
{
    QFileDevice &file = replacement.device();
    // A PNG is encoded in memory first: libpng prints its own line to
    // standard error when a write fails under it (a full disk), and the
    // failure is told here, as the program's own.
    if (qstricmp(format, "png") == 0) {
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
            return QCoreApplication::translate("PictureFiles", "Resim yazılamadı (%1).").arg(writer.errorString());
        errno = 0;
        if (file.write(encoded) != encoded.size())
            return QCoreApplication::translate("PictureFiles", "Resim yazılamadı (%1).").arg(systemReason(errno, file.errorString()));
    } else if (const QByteArray bitmap = qstricmp(format, "bmp") == 0 ? bitmapFileOf(picture) : QByteArray(); !bitmap.isEmpty()) {
        // A BMP made here, as Qt makes it, and written at once.
        errno = 0;
        if (file.write(bitmap) != bitmap.size())
            return QCoreApplication::translate("PictureFiles", "Resim yazılamadı (%1).").arg(systemReason(errno, file.errorString()));
    } else {
        QImageWriter writer(&file, format);
        errno = 0;
        if (!writer.write(picture.convertToFormat(QImage::Format_RGB32))) {
            const QString reason = file.error() != QFileDevice::NoError ? systemReason(errno, file.errorString())
                                                                         : writer.errorString();
            return QCoreApplication::translate("PictureFiles", "Resim yazılamadı (%1).").arg(reason);
        }
    }
    errno = 0;
    if (!file.flush())
        return QCoreApplication::translate("PictureFiles", "Resim yazılamadı (%1).").arg(systemReason(errno, file.errorString()));
    if (!syncNow)
        return QString();
    return synced(replacement);
}

} // namespace

// Why a file cannot take the name `path` in its folder, the name being
// longer than the folder's file system allows; empty when it can. Asked
// before anything is written: the rename at the end would fail otherwise,
// after the parts of a set before it had taken their names.
QString nameTooLong(const NativePath &path)
{
#ifdef Q_OS_UNIX
    const NativePath folder = path.parent_path();
    errno = 0;
    const long most = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    const qsizetype length = qsizetype(path.filename().native().size());
    if (most > 0 && length > most)
        return QCoreApplication::translate("PictureFiles", "Dosya adı bu klasör için çok uzun (%1 bayt; en çok %2).").arg(length).arg(most);
#else
    Q_UNUSED(path);
#endif
    return QString();
}

QString savePicture(const QImage &image, const QString &path, const char *format)
{
    return savePictures({{image, nativePath(path)}}, format);
}

QString savePicture(const QImage &image, const NativePath &path, const char *format)
{
    return savePictures({{image, path}}, format);
}

namespace {

// The files of a set into their temporaries, the texts first; the
// pictures' data synced at once with `syncNow`, left to the commit otherwise.
QString writeSet(const std::vector<PictureToSave> &pictures, const char *format, const std::vector<TextToSave> &texts,
                 bool syncNow, std::vector<std::unique_ptr<FileReplacement>> &files)
{
    // Every name is judged before any file is written: a set is written
    // whole or not at all. A link is never written through, as it would
    // replace a file elsewhere, wherever it points.
    std::vector<NativePath> paths;
    for (const PictureToSave &picture : pictures) {
        if (picture.image.isNull())
            return QCoreApplication::translate("PictureFiles", "Kaydedilecek resim boş.");
        paths.push_back(picture.path);
    }
    for (const TextToSave &text : texts)
        paths.push_back(text.path);
    for (const NativePath &path : paths) {
        if (const QString special = notAPlainFile(path); !special.isEmpty())
            return special;
        std::error_code error;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(path, error)))
            return QCoreApplication::translate("PictureFiles", "Bu adda bir klasör var; dosya yazılamaz.");
        if (const QString tooLong = nameTooLong(path); !tooLong.isEmpty())
            return tooLong;
    }
    // Each file under a temporary name beside its own; every temporary so
    // far is removed with its FileReplacement when one cannot be written.
    for (const TextToSave &text : texts) {
        auto file = std::make_unique<FileReplacement>(text.path);
        QString reason = file->open();
        errno = 0;
        if (reason.isEmpty() && (file->device().write(text.text) != text.text.size() || !file->device().flush()))
            reason = systemReason(errno, file->device().errorString());
        if (reason.isEmpty())
            reason = file->finish();
        if (!reason.isEmpty())
            return QCoreApplication::translate("PictureFiles", "“%1” yazılamadı (%2).").arg(displayName(text.path.filename()), reason);
        files.push_back(std::move(file));
    }
    for (const PictureToSave &picture : pictures) {
        // A file that is not whole is never put in the place of the old one.
        auto file = std::make_unique<FileReplacement>(picture.path);
        if (const QString reason = file->open(); !reason.isEmpty())
            return QCoreApplication::translate("PictureFiles", "Dosya yazmak için açılamadı (%1).").arg(reason);
        const QString error = writeCompletely(*file, picture.image, format, syncNow);
        if (!error.isEmpty())
            return error;
        files.push_back(std::move(file));
    }
    return QString();
}

QString committed(const std::vector<std::unique_ptr<FileReplacement>> &files)
{
    if (const QString reason = commitTogether(files); !reason.isEmpty())
        return QCoreApplication::translate("PictureFiles", "Dosya kaydedilemedi (%1).").arg(reason);
    return QString();
}

} // namespace

QString savePictures(const std::vector<PictureToSave> &pictures, const char *format, const std::vector<TextToSave> &texts)
{
    std::vector<std::unique_ptr<FileReplacement>> files;
    if (const QString error = writeSet(pictures, format, texts, true, files); !error.isEmpty())
        return error;
    return committed(files);
}

QString writePictures(const std::vector<PictureToSave> &pictures, const char *format, WrittenPictures &written)
{
    written.files.clear();
    const QString error = writeSet(pictures, format, {}, false, written.files);
    if (!error.isEmpty())
        written.files.clear(); // the temporaries so far removed
    return error;
}

void startSyncing(WrittenPictures &written)
{
    for (const auto &file : written.files)
        file->startSync();
}

QString commitPictures(WrittenPictures &written)
{
    // Each picture's data on the disk before any name is taken, each
    // failure told as when it is synced as it is written.
    for (const auto &file : written.files)
        if (const QString error = synced(*file); !error.isEmpty())
            return error;
    return committed(written.files);
}
