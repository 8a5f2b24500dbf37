// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "core/geometry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

// The image core's picture: width x height pixels, row by row from the top
// left, each a 32-bit 0xAARRGGBB (alpha in the highest byte, blue in the
// lowest), with no padding between rows. A window's toolkit can show these
// pixels as they are, without a copy (surface/qtpicture.h).

namespace core {

// One pixel, 0xAARRGGBB.
using Pixel = std::uint32_t;

constexpr int alphaOf(Pixel p)
{
    return int(p >> 24);
}
constexpr int redOfPixel(Pixel p)
{
    return int((p >> 16) & 0xFF);
}
constexpr int greenOfPixel(Pixel p)
{
    return int((p >> 8) & 0xFF);
}
constexpr int blueOfPixel(Pixel p)
{
    return int(p & 0xFF);
}
constexpr Pixel opaquePixel(int red, int green, int blue)
{
    return 0xFF000000u | (Pixel(red & 0xFF) << 16) | (Pixel(green & 0xFF) << 8) | Pixel(blue & 0xFF);
}

// Sets `count` pixels from `pixels` on to `value`. A box is wiped this way
// whenever it is cleared, a megabyte at a time for the largest picture; on a
// processor with wider vector instructions it stores with them (picture.cpp).
void fillPixels(Pixel *pixels, std::size_t count, Pixel value);

class Picture
{
public:
    // What the alpha byte means: nothing (every pixel opaque, the byte is
    // 0xFF or ignored), the pixel's coverage with the colour as it is, or
    // the coverage with the colour already multiplied by it.
    enum class Format : std::uint8_t { Opaque, Alpha, PremultipliedAlpha };

    Picture() = default;
    // A picture of the size, every pixel `fill`. A side of 0 or less gives
    // the null picture. Throws std::bad_alloc when there is no room for it.
    Picture(int width, int height, Format format = Format::Opaque, Pixel fill = 0xFF000000u) : format_(format)
    {
        if (width <= 0 || height <= 0)
            return;
        pixels_.assign(std::size_t(width) * std::size_t(height), fill);
        width_ = width;
        height_ = height;
    }

    bool isNull() const { return pixels_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    Rect rect() const { return {0, 0, width_, height_}; }
    Format format() const { return format_; }
    bool hasAlpha() const { return format_ != Format::Opaque; }
    // Pixels per row: rows follow each other without a gap.
    std::ptrdiff_t stride() const { return width_; }
    std::size_t byteCount() const { return pixels_.size() * sizeof(Pixel); }

    bool valid(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // The pixel at (x, y); (x, y) must lie inside.
    Pixel pixel(int x, int y) const { return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)]; }
    Pixel pixel(Point p) const { return pixel(p.x(), p.y()); }
    void setPixel(int x, int y, Pixel p) { pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = p; }

    Pixel *bits() { return pixels_.data(); }
    const Pixel *bits() const { return pixels_.data(); }
    Pixel *row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const Pixel *row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }

    // Every pixel `p`.
    void fill(Pixel p) { fillPixels(pixels_.data(), pixels_.size(), p); }

    // The pixels of `area` that lie inside, as a picture of `area`'s size;
    // a pixel of `area` outside this picture is 0.
    Picture copy(Rect area) const
    {
        Picture part(area.width(), area.height(), format_, 0);
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                if (valid(area.left() + x, area.top() + y))
                    part.setPixel(x, y, pixel(area.left() + x, area.top() + y));
        return part;
    }

    // Equal when of the same size and format and showing the same pixels:
    // an opaque picture's alpha bytes are not compared.
    friend bool operator==(const Picture &a, const Picture &b)
    {
        if (a.width_ != b.width_ || a.height_ != b.height_ || a.format_ != b.format_)
            return false;
        if (a.format_ != Format::Opaque)
            return a.pixels_ == b.pixels_;
        return std::equal(a.pixels_.begin(), a.pixels_.end(), b.pixels_.begin(),
                          [](Pixel p, Pixel q) { return ((p ^ q) & 0x00FFFFFFu) == 0; });
    }

private:
    std::vector<Pixel> pixels_;
    int width_ = 0;
    int height_ = 0;
    Format format_ = Format::Opaque;
};

// The byte a * b / 255 for bytes a and b, what mixing a channel by a
// coverage gives: the product, plus its 256th part, plus a half, over 256.
// Without a division; the nearest whole number but for 24 of the 65,536
// pairs, which come out one below it. Every picture the program has shown
// was mixed this way, so it stays.
constexpr int multiplyBytes(int a, int b)
{
    const int t = a * b;
    return (t + (t >> 8) + 0x80) >> 8;
}

// A pixel with its colour multiplied by its coverage.
constexpr Pixel premultiplied(Pixel p)
{
    const int a = alphaOf(p);
    if (a == 255)
        return p;
    return (Pixel(a) << 24) | (Pixel(multiplyBytes(redOfPixel(p), a)) << 16) | (Pixel(multiplyBytes(greenOfPixel(p), a)) << 8)
           | Pixel(multiplyBytes(blueOfPixel(p), a));
}

// An opaque `under` with the premultiplied `over` laid on it: over's colour
// plus what its coverage leaves of under's.
constexpr Pixel over(Pixel over, Pixel under)
{
    const int a = alphaOf(over);
    if (a == 255)
        return over;
    if (a == 0)
        return under;
    const int rest = 255 - a;
    const int red = redOfPixel(over) + multiplyBytes(redOfPixel(under), rest);
    const int green = greenOfPixel(over) + multiplyBytes(greenOfPixel(under), rest);
    const int blue = blueOfPixel(over) + multiplyBytes(blueOfPixel(under), rest);
    return opaquePixel(red, green, blue);
}

// Lays `picture` on the opaque `target` from its top-left corner, clipped
// to the target: opaque pixels replace the target's, transparent ones leave
// it, the others are mixed by their coverage. The target stays opaque.
inline void drawOver(Picture &target, const Picture &picture)
{
    const int width = std::min(target.width(), picture.width());
    const int height = std::min(target.height(), picture.height());
    for (int y = 0; y < height; ++y) {
        const Pixel *from = picture.row(y);
        Pixel *to = target.row(y);
        switch (picture.format()) {
        case Picture::Format::Opaque:
            // Whatever the alpha byte says, an opaque pixel covers.
            for (int x = 0; x < width; ++x)
                to[x] = from[x] | 0xFF000000u;
            break;
        case Picture::Format::Alpha:
            for (int x = 0; x < width; ++x)
                to[x] = over(premultiplied(from[x]), to[x]);
            break;
        case Picture::Format::PremultipliedAlpha:
            for (int x = 0; x < width; ++x)
                to[x] = over(from[x], to[x]);
            break;
        }
    }
}

} // namespace core
