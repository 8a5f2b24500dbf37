// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// Damaged and hostile picture files: each is refused with a reason or gives a
// picture whose every pixel is defined, never a crash, a hang or a picture
// larger than the workspace.

#include "fixtures.h"
#include "jpegfixtures.h"
#include "surface/picturefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace {

const QSize kLargest(501, 501);

void put16(QByteArray &b, int v)
{
    b.append(char(v & 255)).append(char((v >> 8) & 255));
}
void put32(QByteArray &b, qint64 v)
{
    for (int k = 0; k < 4; ++k)
        b.append(char((v >> (8 * k)) & 255));
}

// A BMP file with a Windows info header and whatever fields the case needs.
QByteArray bitmap(qint64 width, qint64 height, int bits, int compression, int colours, const QByteArray &pixels)
{
    QByteArray b("BM");
    const int paletteBytes = 4 * colours;
    put32(b, 54 + paletteBytes + pixels.size());
    put32(b, 0);
    put32(b, 54 + paletteBytes);
    put32(b, 40);
    put32(b, width);
    put32(b, height);
    put16(b, 1);
    put16(b, bits);
    put32(b, compression);
    put32(b, pixels.size());
    put32(b, 2835);
    put32(b, 2835);
    put32(b, colours);
    put32(b, 0);
    for (int c = 0; c < colours; ++c) {
        b.append(char(40 * c)).append(char(90)).append(char(200 - c)).append('\0');
    }
    return b + pixels;
}

QByteArray completeBitmap(int width, int height)
{
    const int row = (width * 3 + 3) / 4 * 4;
    QByteArray pixels(row * height, '\0');
    for (int k = 0; k < pixels.size(); ++k)
        pixels[k] = char(k * 7);
    return bitmap(width, height, 24, 0, 0, pixels);
}

QByteArray jpegOf(int width, int height)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    makePicture(width, height, variedColour).save(&buffer, "JPG", 90);
    return bytes;
}

// A GIF of one 2 x 2 image of palette entry 0 at (left, top) on a screen of screenWidth x screenHeight.
QByteArray gif(int screenWidth, int screenHeight, int left, int top)
{
    QByteArray b("GIF89a");
    put16(b, screenWidth);
    put16(b, screenHeight);
    b.append(char(0x80)).append('\0').append('\0');
    b.append("\xC8\x64\x32\x10\x20\x30", 6);
    b.append(',');
    put16(b, left);
    put16(b, top);
    put16(b, 2);
    put16(b, 2);
    b.append('\0');
    // Code size 2: clear, 0, 0, 0, 0, end, in 3-bit codes.
    b.append("\x02\x03\x04\x00\x05\x00;", 7);
    return b;
}

// Frees blocks filled with `pattern`, so that memory a reader takes and
// leaves unwritten shows that pattern.
void dirtyHeap(char pattern)
{
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t size = 64; size <= 256 * 1024; size *= 2)
        for (int n = 0; n < 4; ++n) {
            blocks.emplace_back(new char[size]);
            std::memset(blocks.back().get(), pattern, size);
        }
}

class DamagedPictures : public ::testing::Test
{
protected:
    // The bytes as a file, made `length` long (zeros after them, sparse) when given.
    QString write(const QString &name, const QByteArray &bytes, qint64 length = 0)
    {
        const QString path = QDir(dir.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        if (length) {
            EXPECT_TRUE(file.resize(length));
        }
        return path;
    }

    // Refused with a reason, or a picture that fits and reads the same
    // whatever garbage the memory it was decoded into held before.
    void expectRefusedOrDefined(const QString &path)
    {
        SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
        dirtyHeap(char(0xA5));
        const LoadedPicture first = loadPicture(path, kLargest);
        dirtyHeap(char(0x5A));
        const LoadedPicture second = loadPicture(path, kLargest);
        EXPECT_EQ(first.ok(), second.ok());
        if (!first.ok()) {
            EXPECT_FALSE(first.error.isEmpty());
            EXPECT_TRUE(first.picture.isNull());
            return;
        }
        EXPECT_LE(first.picture.width(), 501);
        EXPECT_LE(first.picture.height(), 501);
        EXPECT_TRUE(first.picture == second.picture) << "pixels differ between two loads: undefined pixels";
    }

    void expectRefused(const QString &path)
    {
        SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
        const LoadedPicture loaded = loadPicture(path, kLargest);
        EXPECT_FALSE(loaded.ok());
        EXPECT_FALSE(loaded.error.isEmpty());
        EXPECT_TRUE(loaded.picture.isNull());
    }

    QTemporaryDir dir;
};

TEST_F(DamagedPictures, ATruncatedBitmapIsRefusedAtEveryCut)
{
    const QByteArray whole = completeBitmap(16, 12);
    ASSERT_TRUE(loadPicture(write("tam.bmp", whole), kLargest).ok());
    for (int cut : {2, 14, 30, 53, 54, 60, 54 + 48 * 6, int(whole.size()) - 1}) {
        SCOPED_TRACE(cut);
        expectRefused(write(QStringLiteral("kesik%1.bmp").arg(cut), whole.left(cut)));
    }
}

TEST_F(DamagedPictures, BitmapHeadersThatMakeNoSenseAreRefused)
{
    const QByteArray row(64, '\x11');
    expectRefused(write("dev.bmp", bitmap(65535, 65535, 24, 0, 0, row)));
    expectRefused(write("sifir-genislik.bmp", bitmap(0, 4, 24, 0, 0, row)));
    expectRefused(write("sifir-yukseklik.bmp", bitmap(4, 0, 24, 0, 0, row)));
    expectRefused(write("eksi-genislik.bmp", bitmap(-4, 4, 24, 0, 0, row)));
    expectRefused(write("bit7.bmp", bitmap(4, 4, 7, 0, 0, row)));
    expectRefused(write("bit0.bmp", bitmap(4, 4, 0, 0, 0, row)));
    expectRefused(write("bit64.bmp", bitmap(4, 4, 64, 0, 0, row)));
    expectRefused(write("sikistirma9.bmp", bitmap(4, 4, 24, 9, 0, row)));
    expectRefused(write("palet-cok.bmp", bitmap(4, 4, 8, 0, 100000, row)));
}

TEST_F(DamagedPictures, OddButCompleteBitmapsGiveDefinedPixels)
{
    // Rows stored from the top down (a negative height).
    const QByteArray pixels(12 * 4, '\x40');
    const LoadedPicture topDown = loadPicture(write("ustten.bmp", bitmap(4, -4, 24, 0, 0, pixels)), kLargest);
    ASSERT_TRUE(topDown.ok()) << topDown.error.toStdString();
    EXPECT_EQ(topDown.picture.size(), QSize(4, 4));

    // Palette indices past a two-colour palette.
    const QByteArray indices(4 * 4, char(200));
    const QString pastPalette = write("palet-disi.bmp", bitmap(4, 4, 8, 0, 2, indices));
    expectRefusedOrDefined(pastPalette);
}

TEST_F(DamagedPictures, RunLengthBitmapsMustCoverEveryPixel)
{
    // 4 x 2, 8 bits: each row a run of 4, an end of line; end of bitmap.
    const QByteArray complete("\x04\x01\x00\x00\x04\x00\x00\x01", 8);
    const LoadedPicture loaded = loadPicture(write("rle.bmp", bitmap(4, 2, 8, 1, 2, complete)), kLargest);
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    EXPECT_EQ(loaded.picture.size(), QSize(4, 2));
    expectRefusedOrDefined(write("rle2.bmp", bitmap(4, 2, 8, 1, 2, complete)));

    expectRefused(write("rle-kesik.bmp", bitmap(4, 2, 8, 1, 2, complete.left(3))));
    expectRefused(write("rle-kisa-satir.bmp", bitmap(4, 2, 8, 1, 2, QByteArray("\x02\x01\x00\x00\x04\x00\x00\x01", 8))));
    expectRefused(write("rle-atlama.bmp", bitmap(4, 2, 8, 1, 2, QByteArray("\x00\x02\x02\x01\x04\x00\x00\x01", 8))));
    expectRefused(write("rle-erken-son.bmp", bitmap(4, 2, 8, 1, 2, QByteArray("\x04\x01\x00\x01", 4))));
}

TEST_F(DamagedPictures, TruncatedJpegsAreRefusedOrDefined)
{
    const QByteArray whole = jpegOf(64, 48);
    for (int cut : {2, 20, 200, int(whole.size()) / 2, int(whole.size()) - 10})
        expectRefusedOrDefined(write(QStringLiteral("kesik%1.jpg").arg(cut), whole.left(cut)));
}

TEST_F(DamagedPictures, AJpegClaimingAHugeSizeStaysBounded)
{
    QByteArray bytes = jpegOf(16, 16);
    // The frame header (FFC0) gives height and width after its length and precision.
    const qsizetype sof = bytes.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    bytes[sof + 5] = bytes[sof + 6] = bytes[sof + 7] = bytes[sof + 8] = char(0xFF);
    expectRefusedOrDefined(write("dev.jpg", bytes));
}

// A progressive JPEG whose last scan is repeated until there are `scans` of them.
QByteArray jpegWithScans(int scans)
{
    QByteArray bytes = jpegClaiming(32, 32, true);
    const qsizetype last = bytes.lastIndexOf("\xFF\xDA");
    const QByteArray scan = bytes.mid(last, bytes.size() - 2 - last);
    int present = int(bytes.count("\xFF\xDA"));
    QByteArray more;
    for (; present < scans; ++present)
        more += scan;
    return bytes.insert(bytes.size() - 2, more);
}

TEST_F(DamagedPictures, HeadersClaimingMoreThanTheBoundsAreRefusedBeforeDecoding)
{
    // Each would take gigabytes, or minutes, if it were decoded as it claims.
    struct Case
    {
        const char *name;
        QByteArray bytes;
        qint64 length;
        const char *reason;
    };
    const Case cases[] = {
        {"dev.jpg", jpegClaiming(30000, 30000, false), 0, "çok büyük (30000 × 30000"},
        {"dev-asamali.jpg", jpegClaiming(30000, 30000, true), 0, "çok büyük"},
        {"asamali-64mp.jpg", jpegClaiming(8000, 8000, true), 0, "çok büyük"},
        {"taramalar.jpg", jpegWithScans(150), 0, "tarama"},
        {"dev.bmp", bitmap(8192, 8192, 24, 0, 0, {}), 54 + qint64(8192) * 8192 * 3, "çok büyük (8192 × 8192"},
        {"dev-rle.bmp", bitmap(8192, 8192, 8, 1, 2, QByteArray("\xFF\x01", 2).repeated(8192 * 33) + QByteArray("\x00\x01", 2)), 0,
         "çok büyük"},
        // Sparse: nothing but zeros after the header, and eight gigabytes long.
        {"uzun.bmp", bitmap(4000, 4000, 8, 1, 2, {}), qint64(8) * 1024 * 1024 * 1024, "Dosya çok büyük"},
        {"uzun-rle.bmp", bitmap(4000, 4000, 8, 1, 2, {}), qint64(200) * 1024 * 1024, "eksik"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedPicture loaded = loadPicture(write(c.name, c.bytes, c.length), kLargest);
        EXPECT_FALSE(loaded.ok());
        EXPECT_TRUE(loaded.picture.isNull());
        EXPECT_TRUE(loaded.error.contains(QString::fromUtf8(c.reason))) << loaded.error.toStdString();
    }
}

TEST_F(DamagedPictures, PicturesOfCameraSizesStillOpenWithinTheBounds)
{
    // The headers of a 50-megapixel camera JPEG, a 20-megapixel progressive
    // one and a 6000 x 4000 BMP; what the JPEGs lack the reader fills with grey.
    struct Case
    {
        const char *name;
        QByteArray bytes;
        qint64 length;
        QSize size;
    };
    const Case cases[] = {
        {"kamera.jpg", jpegClaiming(8660, 5773, false), 0, {8660, 5773}},
        {"asamali.jpg", jpegClaiming(5477, 3651, true), 0, {5477, 3651}},
        {"buyuk.bmp", bitmap(6000, 4000, 24, 0, 0, {}), 54 + qint64(6000) * 4000 * 3, {6000, 4000}},
        {"cok-taramali.jpg", jpegWithScans(60), 0, {32, 32}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedPicture loaded = loadPicture(write(c.name, c.bytes, c.length), kLargest);
        ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
        EXPECT_EQ(loaded.originalSize, c.size);
        EXPECT_EQ(loaded.picture.size(), c.size.scaled(kLargest, Qt::KeepAspectRatio).boundedTo(c.size));
    }
}

TEST_F(DamagedPictures, AGifWhoseImageLeavesItsScreenIsRefused)
{
    // Only the screen's own pixels are in the file; what lies outside it is
    // not, so the reader could only make it up.
    for (const QPoint at : {QPoint(40, 40), QPoint(1, 0), QPoint(0, 1)}) {
        const LoadedPicture loaded = loadPicture(write("cerceve.gif", gif(2, 2, at.x(), at.y())), kLargest);
        EXPECT_FALSE(loaded.ok()) << at.x() << "," << at.y();
        EXPECT_TRUE(loaded.error.contains(QStringLiteral("GIF dosyası bozuk")));
    }
    EXPECT_TRUE(loadPicture(write("ic.gif", gif(4, 4, 2, 2)), kLargest).ok());
}

TEST_F(DamagedPictures, DamagedGifsAreRefusedOrDefined)
{
    const QByteArray fine = gif(2, 2, 0, 0);
    ASSERT_TRUE(loadPicture(write("iyi.gif", fine), kLargest).ok());
    for (int cut = 6; cut < fine.size(); cut += 3)
        expectRefusedOrDefined(write(QStringLiteral("kesik%1.gif").arg(cut), fine.left(cut)));
    expectRefusedOrDefined(write("cerceve-disi.gif", gif(2, 2, 40, 40)));
    expectRefusedOrDefined(write("dev-ekran.gif", gif(65535, 65535, 0, 0)));
    expectRefusedOrDefined(write("sifir-ekran.gif", gif(0, 0, 0, 0)));
}

TEST_F(DamagedPictures, RandomBytesEmptyFilesAndFoldersAreRefused)
{
    QRandomGenerator random(2002);
    for (const char *extension : {"bmp", "jpg", "gif", "BMP", "JPG", "GIF"}) {
        QByteArray noise(3000, '\0');
        for (char &c : noise)
            c = char(random.bounded(256));
        expectRefused(write(QStringLiteral("gurultu.%1").arg(QLatin1String(extension)), noise));
    }
    expectRefused(write("bos.jpg", QByteArray()));
    QDir(dir.path()).mkdir("klasor.gif");
    expectRefused(QDir(dir.path()).filePath("klasor.gif"));
}

TEST_F(DamagedPictures, AFileThatCannotBeReadIsRefused)
{
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString path = write("gizli.bmp", completeBitmap(4, 4));
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0), 0);
    const int status = runUnprivileged([&] {
        const LoadedPicture loaded = loadPicture(path, kLargest);
        return !loaded.ok() && loaded.error.contains(QStringLiteral("izni")) ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

} // namespace
