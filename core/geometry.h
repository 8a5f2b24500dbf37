// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// Whole-pixel geometry of the image core: a pixel's place, a picture's size
// and a rectangle of pixels. Plain C++, no toolkit: the windows turn them into
// their own types at the edge (ui, batch), the core never needs to.

namespace core {

// A pixel's column and row; (-1, -1) where no pixel is meant.
struct Point
{
    int px = 0;
    int py = 0;

    constexpr Point() = default;
    constexpr Point(int x, int y) : px(x), py(y) {}

    constexpr int x() const { return px; }
    constexpr int y() const { return py; }
    constexpr void setX(int x) { px = x; }
    constexpr void setY(int y) { py = y; }

    friend constexpr Point operator+(Point a, Point b) { return {a.px + b.px, a.py + b.py}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.px - b.px, a.py - b.py}; }
    friend constexpr bool operator==(Point, Point) = default;
};

// A width and a height in pixels; empty when either is 0 or less.
struct Size
{
    int w = 0;
    int h = 0;

    constexpr Size() = default;
    constexpr Size(int width, int height) : w(width), h(height) {}

    constexpr int width() const { return w; }
    constexpr int height() const { return h; }
    constexpr bool isEmpty() const { return w <= 0 || h <= 0; }

    friend constexpr bool operator==(Size, Size) = default;
};

// The pixels from (left, top) over a width and a height: right() and bottom()
// are the last column and row inside, left + width - 1 and top + height - 1.
struct Rect
{
    int l = 0;
    int t = 0;
    int w = 0;
    int h = 0;

    constexpr Rect() = default;
    constexpr Rect(int left, int top, int width, int height) : l(left), t(top), w(width), h(height) {}
    constexpr Rect(Point topLeft, Size size) : l(topLeft.x()), t(topLeft.y()), w(size.width()), h(size.height()) {}

    constexpr int left() const { return l; }
    constexpr int top() const { return t; }
    constexpr int right() const { return l + w - 1; }
    constexpr int bottom() const { return t + h - 1; }
    constexpr int width() const { return w; }
    constexpr int height() const { return h; }
    constexpr Size size() const { return {w, h}; }
    constexpr Point topLeft() const { return {l, t}; }
    constexpr bool isEmpty() const { return w <= 0 || h <= 0; }
    constexpr bool contains(Point p) const { return p.x() >= l && p.y() >= t && p.x() <= right() && p.y() <= bottom(); }

    friend constexpr bool operator==(Rect, Rect) = default;
};

} // namespace core
