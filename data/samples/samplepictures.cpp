// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
//
// Draws the sample pictures ("Örnek resimler") that come with the program,
// one for each thing a lesson shows: sharp shapes for the edge lines, thin
// lines and dots for the erosion, ramps and a photo-like landscape for the
// brightness and the histograms, coloured words for black and white, a colour
// wheel for the colour range and a noisy picture for the laboratory.
//
// Every picture is made from numbers alone (a fixed seed, no clock, no
// randomness of the library), so that two runs write the same bytes.
// Usage: sample-pictures FOLDER

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <numbers>
#include <vector>

namespace {

// A small generator of its own: the same numbers on every machine.
class Numbers
{
public:
    explicit Numbers(std::uint64_t seed) : state_(seed) {}
    std::uint32_t next()
    {
        // splitmix64
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return std::uint32_t((z ^ (z >> 31)) >> 32);
    }
    // 0 <= value < 1
    double unit() { return next() / 4294967296.0; }

private:
    std::uint64_t state_;
};

// A value between 0 and 1 for each whole grid point, from its coordinates alone.
double latticeValue(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0x1000000);
}

// Smoothly interpolated lattice values, several octaves summed: clouds,
// hills and grass alike. Result between 0 and 1.
double clouds(double x, double y, int octaves, std::uint32_t seed)
{
    double sum = 0, weight = 1, total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int ix = int(std::floor(x)), iy = int(std::floor(y));
        double fx = x - ix, fy = y - iy;
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        const std::uint32_t s = seed + std::uint32_t(octave) * 101u;
        const double top = latticeValue(ix, iy, s) * (1 - fx) + latticeValue(ix + 1, iy, s) * fx;
        const double bottom = latticeValue(ix, iy + 1, s) * (1 - fx) + latticeValue(ix + 1, iy + 1, s) * fx;
        sum += weight * (top * (1 - fy) + bottom * fy);
        total += weight;
        weight *= 0.5;
        x *= 2;
        y *= 2;
    }
    return sum / total;
}

int clampByte(double value)
{
    return value < 0 ? 0 : value > 255 ? 255 : int(std::lround(value));
}

QImage blank(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Flat colours with hard borders: every edge is one step from one colour to another.
QImage shapes(int width, int height)
{
    QImage picture = blank(width, height, QColor(120, 170, 230));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    const double sx = width / 160.0, sy = height / 120.0;
    auto box = [&](double x, double y, double w, double h) { return QRect(int(x * sx), int(y * sy), int(w * sx), int(h * sy)); };
    painter.fillRect(box(0, 90, 160, 30), QColor(70, 140, 60)); // the ground
    painter.fillRect(box(12, 40, 46, 50), QColor(200, 40, 40)); // a house
    painter.setBrush(QColor(120, 60, 30));
    painter.drawPolygon(QPolygon({box(6, 40, 0, 0).topLeft(), box(35, 14, 0, 0).topLeft(), box(64, 40, 0, 0).topLeft()}));
    painter.fillRect(box(28, 64, 14, 26), QColor(60, 40, 20));    // its door
    painter.fillRect(box(18, 48, 10, 10), QColor(250, 250, 240)); // its window
    painter.setBrush(QColor(250, 210, 30));
    painter.drawEllipse(box(112, 10, 30, 30)); // the sun
    painter.setBrush(QColor(30, 30, 30));
    painter.drawEllipse(box(80, 58, 34, 34)); // a wheel
    painter.setBrush(QColor(240, 240, 240));
    painter.drawEllipse(box(90, 68, 14, 14));
    painter.fillRect(box(122, 54, 26, 36), QColor(150, 60, 170)); // a box
    painter.fillRect(box(130, 62, 10, 20), QColor(255, 255, 255));
    return picture;
}

// Lines one to four pixels wide, dots of one to four pixels: each erosion
// depth wipes out the thinner ones.
QImage thinLines(int width, int height)
{
    QImage picture = blank(width, height, Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int w = 1; w <= 4; ++w) {
        const int y = 8 + (w - 1) * 12;
        painter.fillRect(QRect(8, y, 70, w), Qt::black); // across
        const int x = 90 + (w - 1) * 14;
        painter.fillRect(QRect(x, 8, w, 40), Qt::black); // down
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(8, 112, 60, 60); // slanting, one pixel
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(20, 112, 72, 60); // slanting, three pixels
    painter.setPen(Qt::NoPen);
    for (int w = 1; w <= 4; ++w)
        for (int n = 0; n < 6; ++n)
            painter.fillRect(QRect(84 + n * 12, 58 + (w - 1) * 14, w, w), Qt::black);
    painter.fillRect(QRect(84, 112, 70, 4), QColor(40, 40, 200)); // a blue bar for the channels
    return picture;
}

// Ramps: grey from 0 to 255 across, then each channel on its own.
QImage ramps(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    const int greyRows = height / 2, band = (height - greyRows) / 3;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int v = width > 1 ? (x * 255 + (width - 1) / 2) / (width - 1) : 0;
            QRgb colour = qRgb(v, v, v);
            if (y >= greyRows) {
                const int which = std::min((y - greyRows) / band, 2);
                colour = which == 0 ? qRgb(v, 0, 0) : which == 1 ? qRgb(0, v, 0) : qRgb(0, 0, v);
            }
            picture.setPixel(x, y, colour);
        }
    return picture;
}

// Something like a photograph: sky with clouds, hills, a lake, grass.
QImage landscape(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    const double horizon = height * 0.55;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width, v = double(y) / height;
            const double hill = horizon - height * (0.10 + 0.22 * clouds(u * 3, 0.5, 4, 7));
            const double farHill = horizon - height * (0.18 + 0.15 * clouds(u * 2 + 5, 1.5, 3, 11));
            double r, g, b;
            if (y < farHill && y < hill) {
                const double cloud = std::max(0.0, clouds(u * 6, v * 12, 5, 3) - 0.45) * 2.2;
                r = 90 + 80 * v + 150 * cloud;
                g = 140 + 60 * v + 110 * cloud;
                b = 220 + 20 * v + 30 * cloud;
                // the sun and its glow
                const double dx = x - width * 0.78, dy = y - height * 0.16;
                const double d = std::sqrt(dx * dx + dy * dy) / height;
                if (d < 0.07) {
                    r = 255;
                    g = 245;
                    b = 200;
                } else {
                    const double glow = std::exp(-d * 9);
                    r += 120 * glow;
                    g += 100 * glow;
                    b += 40 * glow;
                }
            } else if (y < hill) {
                const double t = clouds(u * 20, v * 20, 4, 19);
                r = 80 + 40 * t;
                g = 100 + 45 * t;
                b = 130 + 30 * t;
            } else if (std::pow((u - 0.7) / 0.26, 2) + std::pow((v - 0.62) / 0.07, 2) < 1) {
                // a lake mirrors the sky, darker, with ripples
                const double ripple = clouds(u * 40, v * 120, 3, 23);
                r = 60 + 60 * ripple;
                g = 100 + 60 * ripple;
                b = 170 + 60 * ripple;
            } else {
                const double grass = clouds(u * 60, v * 90, 4, 31);
                const double patch = clouds(u * 5, v * 5, 3, 37);
                const double shade = 0.6 + 0.6 * (y - hill) / (height - hill + 1);
                r = (40 + 70 * patch + 40 * grass) * shade;
                g = (90 + 80 * patch + 50 * grass) * shade;
                b = (20 + 30 * grass) * shade;
            }
            picture.setPixel(x, y, qRgb(clampByte(r), clampByte(g), clampByte(b)));
        }
    return picture;
}

// Three words, each in one channel, on a light background: the mean and each
// channel's grey rendering show different words. No anti-aliasing, so that
// the picture holds a handful of colours and black and white stays crisp.
QImage words(int width, int height)
{
    // The background in sixteen steps from light yellow to light blue: one
    // threshold does not suit the whole picture.
    QImage picture = blank(width, height, Qt::white);
    QPainter painter(&picture);
    for (int step = 0; step < 16; ++step) {
        const int left = step * width / 16, right = (step + 1) * width / 16;
        painter.fillRect(QRect(left, 0, right - left, height), QColor(250 - step * 5, 240 - step * 2, 190 + step * 4));
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setBold(true);
    const struct
    {
        const char *text;
        QColor colour;
    } lines[] = {
        {"Görüntü İşleme", QColor(20, 20, 20)},
        {"kırmızı", QColor(220, 30, 30)},
        {"yeşil", QColor(30, 160, 40)},
        {"mavi", QColor(30, 50, 220)},
    };
    const int step = height / 4;
    for (int n = 0; n < 4; ++n) {
        font.setPixelSize(n == 0 ? height / 8 : height / 5);
        painter.setFont(font);
        painter.setPen(lines[n].colour);
        const QRect row(0, n * step, width, step);
        painter.drawText(row, Qt::AlignCenter, QString::fromUtf8(lines[n].text));
    }
    return picture;
}

// Hue around the circle, saturation out from the centre, in steps that a
// colour range can pick out.
QImage colourWheel(int size)
{
    QImage picture = blank(size, size, QColor(128, 128, 128));
    const double centre = (size - 1) / 2.0, radius = size / 2.0 - 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = x - centre, dy = y - centre;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d > radius)
                continue;
            const double angle = std::atan2(-dy, dx) * 180 / std::numbers::pi;
            const int hue = (int(std::floor((angle < 0 ? angle + 360 : angle) / 10)) * 10) % 360;
            const int ring = std::min(5, int(d / radius * 6));
            picture.setPixel(x, y, QColor::fromHsv(hue, 40 + ring * 43, 255).rgb());
        }
    return picture;
}

// Shapes under noise: a grain on every pixel and a few pixels gone white
// or black, for the mosaic, the edges and the erosion to fight with.
QImage noisy(int width, int height)
{
    QImage picture = shapes(width, height);
    Numbers numbers(20261224);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = numbers.unit();
            if (u < 0.02) {
                picture.setPixel(x, y, u < 0.01 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
                continue;
            }
            // About normal: the sum of four evenly spread numbers.
            const double grain = (numbers.unit() + numbers.unit() + numbers.unit() + numbers.unit() - 2) * 40;
            const QRgb c = picture.pixel(x, y);
            picture.setPixel(x, y, qRgb(clampByte(qRed(c) + grain), clampByte(qGreen(c) + grain), clampByte(qBlue(c) + grain)));
        }
    return picture;
}

// GIF: Qt reads it but does not write it. A picture of at most 256 colours,
// LZW-packed as GIF89a without extensions.
QByteArray gif(const QImage &picture)
{
    std::vector<QRgb> palette;
    std::map<QRgb, int> index;
    std::vector<int> pixels;
    pixels.reserve(std::size_t(picture.width()) * picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y) | 0xFF000000u;
            auto [at, added] = index.try_emplace(c, int(palette.size()));
            if (added)
                palette.push_back(c);
            pixels.push_back(at->second);
        }
    if (palette.size() > 256)
        return {};
    int tableBits = 1;
    while ((1u << tableBits) < palette.size())
        ++tableBits;
    const int minCodeSize = std::max(2, tableBits);

    QByteArray out("GIF89a");
    auto word = [&](int v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    word(picture.width());
    word(picture.height());
    out.append(char(0x80 | ((tableBits - 1) << 4) | (tableBits - 1)));
    out.append(char(0));
    out.append(char(0));
    for (int n = 0; n < (1 << tableBits); ++n) {
        const QRgb c = n < int(palette.size()) ? palette[n] : 0;
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append(char(0x2C));
    word(0);
    word(0);
    word(picture.width());
    word(picture.height());
    out.append(char(0));
    out.append(char(minCodeSize));

    QByteArray packed;
    std::uint32_t bits = 0;
    int bitCount = 0;
    int codeSize = minCodeSize + 1;
    auto put = [&](int code) {
        bits |= std::uint32_t(code) << bitCount;
        bitCount += codeSize;
        while (bitCount >= 8) {
            packed.append(char(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    const int clear = 1 << minCodeSize;
    std::vector<int> table(4096 * 256, -1);
    int lastCode = clear + 1;
    put(clear);
    int run = pixels.empty() ? 0 : pixels[0];
    for (std::size_t n = 1; n < pixels.size(); ++n) {
        const int k = pixels[n];
        int &entry = table[std::size_t(run) * 256 + k];
        if (entry >= 0) {
            run = entry;
            continue;
        }
        put(run);
        entry = ++lastCode;
        if (lastCode >= (1 << codeSize))
            ++codeSize;
        if (lastCode == 4095) {
            put(clear);
            std::fill(table.begin(), table.end(), -1);
            codeSize = minCodeSize + 1;
            lastCode = clear + 1;
        }
        run = k;
    }
    put(run);
    put(clear + 1);
    if (bitCount > 0)
        packed.append(char(bits & 0xFF));
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const qsizetype length = std::min<qsizetype>(255, packed.size() - at);
        out.append(char(length));
        out.append(packed.mid(at, length));
    }
    out.append(char(0));
    out.append(char(0x3B));
    return out;
}

bool write(const QDir &folder, const char *name, const QImage &picture)
{
    const QString path = folder.filePath(QString::fromUtf8(name));
    const QByteArray format = QFileInfo(path).suffix().toUpper().toLatin1();
    bool written = false;
    if (format == "GIF") {
        const QByteArray bytes = gif(picture);
        QFile file(path);
        written = !bytes.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
                  && file.flush();
    } else {
        written = picture.convertToFormat(QImage::Format_RGB888).save(path, format.constData(), format == "JPG" ? 88 : -1);
    }
    if (!written) {
        std::fprintf(stderr, "sample-pictures: %s could not be written\n", qPrintable(path));
        return false;
    }
    // The lossless ones read back pixel for pixel.
    if (format != "JPG") {
        const QImage back = QImage(path).convertToFormat(QImage::Format_RGB32);
        if (back != picture.convertToFormat(QImage::Format_RGB32)) {
            std::fprintf(stderr, "sample-pictures: %s does not read back as drawn\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sample-pictures FOLDER\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "sample-pictures: %s could not be made\n", argv[1]);
        return 1;
    }
    const bool ok = write(folder, "sekiller.bmp", shapes(160, 120)) && write(folder, "ince-cizgiler.bmp", thinLines(160, 120))
                    && write(folder, "gecisler.bmp", ramps(160, 120)) && write(folder, "manzara.jpg", landscape(400, 300))
                    && write(folder, "gurultulu.jpg", noisy(240, 180)) && write(folder, "yazi.gif", words(320, 200))
                    && write(folder, "renk-cemberi.gif", colourWheel(256));
    return ok ? 0 : 1;
}
