// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "surface/conversions.h"
#include "surface/packedcolour.h"

#include "core/picture.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// A picture box without the box: a rectangle of pixels that shows a loaded
// picture and on which single pixels are read and drawn. Coordinates are
// pixels from (0, 0), the top-left inner pixel; a fractional coordinate is
// rounded to the nearest pixel, ties to even. What the surface shows is kept
// in one opaque picture of its inner size, which a widget paints and Image()
// returns.
class PictureSurface
{
public:
    enum class Border { None, FixedSingle };

    struct Settings
    {
        bool autoRedraw = false;
        bool autoSize = false;
        Border border = Border::None;
    };

    // What a widget showing the surface has to follow. Drawing by PSet is not
    // announced: the window repaints once a handler is done.
    enum class Change { Geometry, Visibility, Repaint };

    // Width of a fixed single border on each side, in pixels (a sunken frame).
    static constexpr int kBorderWidth = 2;
    // Classic button face, the background of every picture box. A fixed value
    // rather than the desktop theme's, so that an undrawn pixel is the same
    // colour on every machine and in every saved file.
    static constexpr PackedColour kDefaultBackColour = 0x00C8D0D4;

    PictureSurface(int outerWidth, int outerHeight, Settings settings, PackedColour backColour = kDefaultBackColour);
    // A copy has pixels of its own and no widget following it.
    PictureSurface(const PictureSurface &other);
    PictureSurface &operator=(const PictureSurface &other);
    PictureSurface(PictureSurface &&) noexcept = default;
    PictureSurface &operator=(PictureSurface &&) noexcept = default;

    // Colour shown at (x, y), or -1 outside the inner area.
    PackedColour Point(float x, float y) const { return Point(indexOf(x), indexOf(y)); }
    PackedColour Point(int x, int y) const
    {
        if (!inside(x, y))
            return kNoPixel;
        return fromPixel(pixels_[y * stride_ + x]);
    }

    // Sets (x, y); with DrawWidth w > 1 a w x w square centred on it, clipped.
    // Called for every pixel an effect draws, so the single pixel is inline.
    void PSet(float x, float y, PackedColour colour) { PSet(indexOf(x), indexOf(y), colour); }
    // The same for whole coordinates, which need no rounding.
    void PSet(int x, int y, PackedColour colour)
    {
        if (drawWidth_ != 1)
            drawDot(x, y, colour);
        else if (inside(x, y))
            pixels_[y * stride_ + x] = toPixel(colour);
    }

    // For the effects' fast paths, which test a whole column at once: the
    // pixels of column x from row 0 on, one every pixelStride() elements, when
    // rows 0..lastRow of that column lie inside and DrawWidth is 1; else null.
    core::Pixel *columnForDrawing(int x, int lastRow)
    {
        return drawWidth_ == 1 && inside(x, 0) && inside(x, lastRow) ? pixels_ + x : nullptr;
    }
    // The same for reading a whole column: null unless rows 0..lastRow of
    // column x lie inside.
    const core::Pixel *columnForReading(int x, int lastRow) const { return inside(x, 0) && inside(x, lastRow) ? pixels_ + x : nullptr; }
    std::ptrdiff_t pixelStride() const { return stride_; }

    // The first and the last pixel along one axis that a dot of `width`
    // centred on `centre` covers, before it is clipped to the box.
    struct DotSpan
    {
        int first, last;
    };
    static constexpr DotSpan dotSpan(int centre, int width) { return {centre - (width - 1) / 2, centre - (width - 1) / 2 + width - 1}; }

    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int width);

    // Wipes every drawing: the background, with the picture on it.
    void Cls();
    // Repaints at once. Without AutoRedraw the box keeps no bitmap of its
    // drawings, so a repaint wipes them back to background and picture.
    void Refresh();

    float ScaleWidth() const { return static_cast<float>(width_); }
    float ScaleHeight() const { return static_cast<float>(height_); }

    // Outer size, border included.
    float Width() const { return static_cast<float>(width_ + 2 * borderWidth()); }
    float Height() const { return static_cast<float>(height_ + 2 * borderWidth()); }
    void setWidth(float outerWidth);
    void setHeight(float outerHeight);

    bool Visible() const { return visible_; }
    void setVisible(bool visible);

    const core::Picture &Picture() const { return picture_; }
    // Shows a picture from the top-left inner corner; with AutoSize the inner
    // area takes the picture's size. Transparent pixels show the background,
    // partly transparent ones a mix of both (core::drawOver).
    void setPicture(core::Picture picture);

    // A copy of what the surface shows, at its inner size.
    core::Picture Image() const { return image_; }
    // What the surface shows, for painting it at once; keep no copy of it.
    const core::Picture &shownImage() const { return image_; }

    PackedColour BackColor() const { return backColour_; }

    bool AutoRedraw() const { return settings_.autoRedraw; }
    int borderWidth() const { return settings_.border == Border::FixedSingle ? kBorderWidth : 0; }

    void setChangeListener(std::function<void(Change)> listener) { listener_ = std::move(listener); }

    // The index of a coordinate: as it is when whole, as every coordinate of
    // a whole extent is, otherwise rounded (ties to even). The same as
    // toIndex, without its work for the common case.
    static int indexOf(float v)
    {
        // Compared before it is converted: a float far outside int has no int value.
        if (v > -1.0e9f && v < 1.0e9f) {
            const int whole = int(v);
            if (float(whole) == v)
                return whole;
        }
        return toIndex(v);
    }

private:
    // A null image_ has a side of 0, so nothing is inside it.
    bool inside(int px, int py) const { return px >= 0 && py >= 0 && px < width_ && py < height_; }
    void drawDot(int px, int py, PackedColour colour);
    void setInnerSize(int width, int height, core::Picture image);
    void takePixels();
    void resizeInner(int width, int height);
    void paintBackground(core::Picture &target);
    void notify(Change change) const;

    Settings settings_;
    PackedColour backColour_;
    int drawWidth_ = 1;
    bool visible_ = true;
    core::Picture picture_;
    core::Picture image_;
    // The inner size; image_ has it, or is null while either side is 0.
    int width_ = 0;
    int height_ = 0;
    // image_'s pixels, kept at hand for the per-pixel work. Renewed whenever
    // image_ may have been reallocated.
    core::Pixel *pixels_ = nullptr;
    std::ptrdiff_t stride_ = 0; // pixels per line
    std::function<void(Change)> listener_;
};
