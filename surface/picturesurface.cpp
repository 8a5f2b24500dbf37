// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "surface/picturesurface.h"

#include <QPainter>
#include <algorithm>
#include <new>

namespace {

// A box's pixels. Qt answers a picture it cannot find the memory for with a
// null one; a box that goes on with its size and no pixels would draw into
// nothing, so that is said as the allocation failure it is.
QImage blankImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        throw std::bad_alloc();
    return image;
}

} // namespace

PictureSurface::PictureSurface(int outerWidth, int outerHeight, Settings settings,
                               PackedColour backColour)
    : settings_(settings), backColour_(backColour)
{
    const int border = 2 * borderWidth();
    const int width = std::max(outerWidth - border, 0);
    const int height = std::max(outerHeight - border, 0);
    setInnerSize(width, height, blankImage(width, height));
    paintBackground(image_);
}

PictureSurface::PictureSurface(const PictureSurface &other)
    : settings_(other.settings_), backColour_(other.backColour_), drawWidth_(other.drawWidth_), visible_(other.visible_),
      picture_(other.picture_), image_(other.image_), width_(other.width_), height_(other.height_)
{
    // bits() in takePixels() gives this copy pixels of its own.
    takePixels();
}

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
    const QRgb rgb = toQRgb(colour);
    const DotSpan across = dotSpan(px, drawWidth_), down = dotSpan(py, drawWidth_);
    const int left = std::max(across.first, 0);
    const int top = std::max(down.first, 0);
    if (!pixels_)
        return;
    const int right = std::min(across.last + 1, width_);
    const int bottom = std::min(down.last + 1, height_);
    for (int row = top; row < bottom; ++row) {
        QRgb *line = pixels_ + row * stride_;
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

void PictureSurface::setPicture(const QImage &picture)
{
    picture_ = picture;
    if (settings_.autoSize) {
        const int width = picture_.isNull() ? 0 : picture_.width();
        const int height = picture_.isNull() ? 0 : picture_.height();
        if (width != width_ || height != height_)
            setInnerSize(width, height, blankImage(width, height));
    }
    paintBackground(image_);
    notify(Change::Geometry);
}

void PictureSurface::resizeInner(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_)
        return;
    QImage resized = blankImage(width, height);
    paintBackground(resized);
    if (!resized.isNull() && !image_.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, image_);
    }
    setInnerSize(width, height, std::move(resized));
    notify(Change::Geometry);
}

void PictureSurface::setInnerSize(int width, int height, QImage image)
{
    width_ = width;
    height_ = height;
    // Moved in, so that image_ shares its pixels with nothing and taking
    // them copies nothing.
    image_ = std::move(image);
    takePixels();
}

void PictureSurface::takePixels()
{
    // bits() detaches image_ should anything share it, so the pointer is
    // image_'s own until image_ is changed through Qt again.
    pixels_ = image_.isNull() ? nullptr : reinterpret_cast<QRgb *>(image_.bits());
    stride_ = image_.isNull() ? 0 : image_.bytesPerLine() / qsizetype(sizeof(QRgb));
}

void PictureSurface::paintBackground(QImage &target)
{
    if (target.isNull())
        return;
    target.fill(toQRgb(backColour_));
    if (!picture_.isNull()) {
        QPainter painter(&target);
        painter.drawImage(0, 0, picture_);
    }
    if (&target == &image_)
        takePixels();
}

void PictureSurface::notify(Change change) const
{
    if (listener_)
        listener_(change);
}
