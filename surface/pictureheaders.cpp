// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "surface/pictureheaders.h"

#include "surface/picturefile.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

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

// The reduction the JPEG reader picks when asked for a smaller size: 1, 2, 4
// or 8, from the smaller of the width and height ratios, so that what it
// decodes is never smaller than asked for in either direction.
qint64 jpegReduction(QSize declared, QSize target)
{
    const qint64 ratio = std::min(declared.width() / target.width(), declared.height() / target.height());
    return ratio < 2 ? 1 : ratio < 4 ? 2 : ratio < 8 ? 4 : 8;
}

} // namespace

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
    if (!oldHeader && headerSize < 108 && (header.compression == 3 || header.compression == 6) && (header.bits == 16 || header.bits == 32))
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

// Bytes the reader takes to decode the picture, judged from the header only.
qint64 decodingBytes(const QByteArray &format, QSize declared, QSize target, bool scalesWhileDecoding, QIODevice &file,
                     const std::optional<BitmapHeader> &bitmap, QString &refusal)
{
    const qint64 pixels = qint64(declared.width()) * declared.height();
    if (format == "jpeg") {
        const std::optional<JpegFrame> frame = jpegFrame(file);
        if (frame && frame->progressive && frame->scans > kMostJpegScans) {
            refusal =
                QCoreApplication::translate("PictureFiles", "JPEG dosyası bozuk: %1'den fazla tarama geçişi var.").arg(kMostJpegScans);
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
            return screenWidth > 0 && screenHeight > 0 && (left + width > screenWidth || top + height > screenHeight);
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
