// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "surface/picturesurface.h"

#include <algorithm>

namespace {

// A box's pixels, opaque; the null picture while a side is 0. A picture
// without the memory for its pixels throws std::bad_alloc rather than leave
// a box with its size and no pixels to draw into.
core::Picture blankImage(int width, int height)
{
    // A box of 0 by 50 gets no pixels, although its height of 50 is still kept in height_.
    if (width <= 0 || height <= 0)
        return core::Picture();
    return core::Picture(width, height, core::Picture::Format::Opaque);
}

} // namespace

// The border is taken off both sides: with FixedSingle an outer width of 100 leaves 96 inside, and
// one of 3 leaves 0 rather than -1.
PictureSurface::PictureSurface(int outerWidth, int outerHeight, Settings settings, PackedColour backColour)
    : settings_(settings), backColour_(backColour)
{
    const int border = 2 * borderWidth();
    const int width = std::max(outerWidth - border, 0);
    const int height = std::max(outerHeight - border, 0);
    setInnerSize(width, height, blankImage(width, height));
    paintBackground(image_);
}

PictureSurface::PictureSurface(const PictureSurface &other)
    : settings_(other.settings_),
      backColour_(other.backColour_),
      drawWidth_(other.drawWidth_),
      visible_(other.visible_),
      picture_(other.picture_),
      image_(other.image_),
      width_(other.width_),
      height_(other.height_)
{
    // The copied pictures have pixels of their own.
    takePixels();
}

// The copy is made first, so a failed allocation leaves this surface as it was. Its own listener
// is carried over, so whoever follows this surface goes on doing so; the assignment itself
// notifies nobody.
PictureSurface &PictureSurface::operator=(const PictureSurface &other)
{
    if (this != &other) {
        PictureSurface copy(other);
        copy.listener_ = std::move(listener_);
        *this = std::move(copy);
    }
    return *this;
}

void PictureSurface::drawDot(int px, int py, PackedColour colour)
{
    const core::Pixel rgb = toPixel(colour);
    // An even width reaches one pixel further right and down: width 4 centred on 5 covers 4 to 7.
    const DotSpan across = dotSpan(px, drawWidth_), down = dotSpan(py, drawWidth_);
    const int left = std::max(across.first, 0);
    const int top = std::max(down.first, 0);
    if (!pixels_)
        return;
    const int right = std::min(across.last + 1, width_);
    const int bottom = std::min(down.last + 1, height_);
    for (int row = top; row < bottom; ++row) {
        core::Pixel *line = pixels_ + row * stride_;
        // A dot wholly off the left or right has right below left; taking the larger makes the
        // range empty instead of reversed.
        std::fill(line + left, line + std::max(left, right), rgb);
    }
}

void PictureSurface::setDrawWidth(int width)
{
    drawWidth_ = std::max(width, 1);
}

void PictureSurface::Cls()
{
    paintBackground(image_);
    notify(Change::Repaint);
}

void PictureSurface::Refresh()
{
    // With AutoRedraw the drawings stay in image_, and only the listener is told.
    if (!settings_.autoRedraw)
        paintBackground(image_);
    notify(Change::Repaint);
}

void PictureSurface::setWidth(float outerWidth)
{
    resizeInner(toIndex(outerWidth) - 2 * borderWidth(), height_);
}

void PictureSurface::setHeight(float outerHeight)
{
    resizeInner(width_, toIndex(outerHeight) - 2 * borderWidth());
}

void PictureSurface::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    notify(Change::Visibility);
}

void PictureSurface::setPicture(core::Picture picture)
{
    picture_ = std::move(picture);
    // With AutoSize a null picture shrinks the inner area to 0 by 0.
    if (settings_.autoSize) {
        const int width = picture_.isNull() ? 0 : picture_.width();
        const int height = picture_.isNull() ? 0 : picture_.height();
        if (width != width_ || height != height_)
            setInnerSize(width, height, blankImage(width, height));
    }
    paintBackground(image_);
    notify(Change::Geometry);
}

// Drawings survive a resize: the new picture gets its background first, then the old image over
// it, so only newly gained area shows fresh background. image_ must stay in place until that is
// done.
void PictureSurface::resizeInner(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_)
        return;
    core::Picture resized = blankImage(width, height);
    paintBackground(resized);
    if (!resized.isNull() && !image_.isNull())
        core::drawOver(resized, image_);
    setInnerSize(width, height, std::move(resized));
    notify(Change::Geometry);
}

// Size, image and pixel pointer change together here, as inside() checks against the size alone
// before pixels_ is used. Callers notify afterwards.
void PictureSurface::setInnerSize(int width, int height, core::Picture image)
{
    width_ = width;
    height_ = height;
    image_ = std::move(image);
    takePixels();
}

void PictureSurface::takePixels()
{
    // The pointer is image_'s until image_ is given other pixels.
    pixels_ = image_.isNull() ? nullptr : image_.bits();
    stride_ = image_.isNull() ? 0 : image_.stride();
}

void PictureSurface::paintBackground(core::Picture &target)
{
    if (target.isNull())
        return;
    target.fill(toPixel(backColour_));
    if (!picture_.isNull())
        core::drawOver(target, picture_);
    // resizeInner also paints a picture that is not yet image_; the pointer must not move for that
    // one.
    if (&target == &image_)
        takePixels();
}

void PictureSurface::notify(Change change) const
{
    // Calling an empty std::function would throw, and a surface has no listener until one is set.
    if (listener_)
        listener_(change);
}
