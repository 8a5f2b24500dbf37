// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/picturebox.h"

#include "effects/difference.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

// Draws one picture surface as a zoomed, scrolled view and turns mouse positions back into picture
// pixels. Zoom, offset and shown size are set together by setView(), and painting, marks and
// pixelAt() read the same three, so what is drawn and what is clicked agree. Setters store their
// state and ask for a repaint; paintEvent() then builds the layers from the bottom up: border,
// picture with its lit overlay, grid and values, the split's other half, marks and banner. Changes
// to the surface arrive through follow(), which repaints and emits signals.
int valuePixelSize(double zoom)
{
    // At zoom 50 the digits are 15 pixels high; under zoom 40 the floor of 11 holds.
    return std::max(11, int(zoom * 0.3));
}

// The sideways squeeze that fits a text into its square. At zoom 32 the room is 30: an advance of
// 40 gives 0.75, while 60 would need 0.5, too narrow to read, and gives nothing.
std::optional<double> valueNarrowing(double zoom, double advance)
{
    const double room = zoom - 2;
    if (advance <= room)
        return 1.0;
    const double narrowing = room / advance;
    if (narrowing < 0.6)
        return std::nullopt;
    return narrowing;
}

PictureBox::PictureBox(const QRect &geometry, PictureSurface::Settings settings, QWidget *parent, PackedColour backColour)
    : QWidget(parent), surface_(geometry.width(), geometry.height(), settings, backColour)
{
    setGeometry(geometry);
    shownInner_ = QSize(int(surface_.ScaleWidth()), int(surface_.ScaleHeight()));
    // Without tracking, Qt sends move events only while a button is down, and hovered() would stay
    // silent.
    setMouseTracking(true);
    // The listener keeps this box's address. It is set last, when the shown size that follow()
    // works with is already in place.
    surface_.setChangeListener([this](PictureSurface::Change change) { follow(change); });
}

void PictureBox::follow(PictureSurface::Change change)
{
    switch (change) {
    case PictureSurface::Change::Geometry:
        // At zoom 1 the box takes the surface's size until a layout says otherwise.
        if (zoom_ == 1.0 && offset_.isNull())
            setView(1.0, QPoint(), zoomedInnerSize());
        // A zoomed or scrolled view skips setView() above and keeps its size until the next
        // layout, so it needs this repaint.
        update();
        emit geometryChanged();
        emit shownChanged();
        break;
    case PictureSurface::Change::Visibility:
        setVisible(surface_.Visible());
        break;
    case PictureSurface::Change::Repaint:
        update();
        emit shownChanged();
        break;
    }
}

// Rounds as atZoom() does in the layout, so both reach the same size: 101 pixels at zoom 1.5 make
// 152.
QSize PictureBox::zoomedInnerSize() const
{
    return QSize(int(std::lround(surface_.ScaleWidth() * zoom_)), int(std::lround(surface_.ScaleHeight() * zoom_)));
}

// The zoom must be above 0, since pixelAt() and pixelsInView() divide by it: kFitZoom has to be
// resolved first, as layOutPhotos() does. The offset is taken as it comes; the layout clamps it to
// the scroll range.
void PictureBox::setView(double zoom, QPoint offset, QSize shownInner)
{
    zoom_ = zoom;
    offset_ = offset;
    shownInner_ = shownInner;
    const int border = surface_.borderWidth();
    // shownInner leaves the border out, but resize() wants the widget's whole size.
    resize(shownInner.width() + 2 * border, shownInner.height() + 2 * border);
    update();
}

void PictureBox::setShownValue(ShownValue value)
{
    shownValue_ = value;
    update();
}

// Undoes the view: take off the border, add the scroll offset, divide by the zoom. With the inner
// area starting at 2, offset 20 and zoom 8, a pointer at 30 gives (28 + 20) / 8, pixel 6.
std::optional<QPoint> PictureBox::pixelAt(QPointF widgetPosition) const
{
    const QPointF inView = widgetPosition - innerOrigin();
    if (inView.x() < 0 || inView.y() < 0 || inView.x() >= shownInner_.width() || inView.y() >= shownInner_.height())
        return std::nullopt;
    const int x = int(std::floor((inView.x() + offset_.x()) / zoom_));
    const int y = int(std::floor((inView.y() + offset_.y()) / zoom_));
    // The view may be larger than the picture; the background past its edge is no pixel.
    if (x < 0 || y < 0 || x >= surface_.ScaleWidth() || y >= surface_.ScaleHeight())
        return std::nullopt;
    return QPoint(x, y);
}

void PictureBox::paintBorder(QPainter &painter)
{
    // A sunken frame: dark grey and black outside, light and white inside.
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    // Drawn after the dark lines, so the corners they share, top right and bottom left, end up
    // light.
    painter.setPen(Qt::white);
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    painter.setPen(Qt::black);
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    painter.setPen(QColor(212, 208, 200));
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int border = surface_.borderWidth();
    if (border > 0)
        paintBorder(painter);
    // The surface's own pixels, seen without a copy.
    const QImage shown = qImageView(surface_.shownImage());
    if (shown.isNull())
        return;
    const QRect view(innerOrigin(), shownInner_);
    // Set only after the border is painted: from here on, squares cut by the view's edge cannot
    // run over the frame.
    painter.setClipRect(view);
    const bool compared = comparison_ != Comparison::None && compared_ && !compared_->shownImage().isNull();
    if (compared && comparison_ == Comparison::Difference) {
        // differenceOf() returns the cached member, so its pixels stay in place while this view of
        // them is painted.
        const QImage difference = qImageView(differenceOf(compared_->shownImage(), surface_.shownImage()));
        paintPicture(painter, difference, view);
        // The grid's coordinates come from the surface's size, and the difference is asked for at
        // that size too, so pixel() stays in range.
        paintGridAndValues(painter, [&](int x, int y) { return fromQRgb(difference.pixel(x, y)); });
    } else {
        paintPicture(painter, shown, view);
        paintGridAndValues(painter, [&](int x, int y) { return surface_.Point(x, y); });
    }
    if (compared && comparison_ == Comparison::Split) {
        // Before on the left of the line, drawn over this box's own picture.
        painter.save();
        // Intersecting keeps the view's clip as well; replacing it would let the left half paint
        // over the border.
        painter.setClipRect(QRect(view.left(), view.top(), splitColumn() - view.left(), view.height()), Qt::IntersectClip);
        paintPicture(painter, qImageView(compared_->shownImage()), view);
        paintGridAndValues(painter, [&](int x, int y) { return compared_->Point(x, y); });
        painter.restore();
        paintSplitLine(painter, view);
    }
    // After restore(), so that marks on either side of the split line are drawn whole.
    paintMarks(painter);
}

void PictureBox::paintPicture(QPainter &painter, const QImage &image, const QRect &view)
{
    if (zoom_ == 1.0) {
        painter.drawImage(view.topLeft() - offset_, image);
        if (lit_)
            painter.drawImage(view.topLeft() - offset_, litOverlay());
        return;
    }
    // Only the squares in view are scaled, which keeps a high zoom cheap. With offset 20 and zoom
    // 8 the first is pixel 2, and the target starts 4 pixels left of the view, where the clip cuts
    // it.
    const std::optional<QRect> pixels = pixelsInView(image.size());
    if (!pixels)
        return;
    // The picture pixels in view, drawn as squares: no smoothing.
    const QRectF target(view.x() - offset_.x() + pixels->x() * zoom_, view.y() - offset_.y() + pixels->y() * zoom_, pixels->width() * zoom_,
                        pixels->height() * zoom_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, image, *pixels);
    if (lit_)
        painter.drawImage(target, litOverlay(), *pixels);
}

// Both ends are inclusive. The last may lie just outside: 80 pixels at zoom 8 give index 10, which
// starts at 80 and is clipped away. An empty picture has a last index of -1 and gives nothing.
std::optional<QRect> PictureBox::pixelsInView(QSize picture) const
{
    const int firstX = std::max(0, int(std::floor(offset_.x() / zoom_)));
    const int firstY = std::max(0, int(std::floor(offset_.y() / zoom_)));
    const int lastX = std::min(picture.width() - 1, int(std::floor((offset_.x() + shownInner_.width()) / zoom_)));
    const int lastY = std::min(picture.height() - 1, int(std::floor((offset_.y() + shownInner_.height()) / zoom_)));
    if (lastX < firstX || lastY < firstY)
        return std::nullopt;
    return QRect(QPoint(firstX, firstY), QPoint(lastX, lastY));
}

// Works the difference out again only when an input has changed, so repaints for a moving mark or
// a scroll reuse it.
const core::Picture &PictureBox::differenceOf(const core::Picture &original, const core::Picture &processed)
{
    if (difference_.isNull() || differenceOriginal_ != original || differenceProcessed_ != processed) {
        difference_ = differencePicture(original, processed, processed.size());
        // Copies of their own: the surfaces draw into their pictures in place.
        differenceOriginal_ = original;
        differenceProcessed_ = processed;
        ++differenceComputations_;
    }
    return difference_;
}

void PictureBox::setComparison(Comparison comparison, const PictureSurface *original, double split)
{
    // Leaving the difference view frees the result and both input copies; coming back computes it
    // afresh.
    if (comparison != Comparison::Difference)
        difference_ = differenceOriginal_ = differenceProcessed_ = core::Picture();
    comparison_ = comparison;
    // Only the pointer is kept and each paint reads through it, so the surface must live as long
    // as it is compared.
    compared_ = original;
    split_ = std::clamp(split, 0.0, 1.0);
    update();
}

// The split is a share of the view, not of the picture: scrolling moves the photos under a line
// that stays put.
int PictureBox::splitColumn() const
{
    return innerOrigin().x() + int(std::lround(split_ * shownInner_.width()));
}

void PictureBox::paintSplitLine(QPainter &painter, const QRect &view)
{
    // A line with a grip in its middle, and what each side shows at the top.
    const int x = splitColumn();
    // A white line on a wider black one shows on light and dark pictures alike.
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(x, view.top(), x, view.bottom());
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(x, view.top(), x, view.bottom());
    const QRect grip(x - 5, view.center().y() - 12, 11, 24);
    painter.fillRect(grip, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(grip.adjusted(0, 0, -1, -1));
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QString before = tr("Önce"), after = tr("Sonra");
    // The left tag ends at x - 4 and the right one starts at x + 4, equally far from the line.
    const auto tag = [&](const QString &text, bool left) {
        const int width = metrics.horizontalAdvance(text) + 8;
        const QRect box(left ? x - width - 3 : x + 4, view.top() + 3, width, metrics.height() + 2);
        painter.fillRect(box, QColor(0, 0, 0, 160));
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, text);
    };
    tag(before, true);
    tag(after, false);
}

void PictureBox::setBanner(const QString &text)
{
    if (banner_ == text)
        return;
    banner_ = text;
    update();
}

void PictureBox::setLitValue(std::optional<LitValue> lit)
{
    if (lit_ == lit)
        return;
    lit_ = lit;
    update();
}

namespace {

bool isLit(QRgb pixel, int channel, int value)
{
    return (channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel)) == value;
}

} // namespace

int PictureBox::litCount() const
{
    if (!lit_)
        return 0;
    const QImage shown = qImageView(surface_.shownImage());
    // Keeps the scan lines in range; an extent wholly outside the picture leaves an empty
    // rectangle, and the count is 0.
    const QRect extent = lit_->extent.intersected(shown.rect());
    int count = 0;
    for (int y = extent.top(); y <= extent.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        for (int x = extent.left(); x <= extent.right(); ++x)
            count += isLit(line[x], lit_->channel, lit_->value);
    }
    return count;
}

// Needs lit_ to be set, which paintPicture() checks. It covers the whole picture and is built anew
// at each paint.
QImage PictureBox::litOverlay() const
{
    const QImage shown = qImageView(surface_.shownImage());
    QImage overlay(shown.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb dim = qPremultiply(qRgba(20, 20, 40, 190));
    overlay.fill(dim);
    const QRect extent = lit_->extent.intersected(shown.rect());
    for (int y = extent.top(); y <= extent.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(overlay.scanLine(y));
        for (int x = extent.left(); x <= extent.right(); ++x)
            if (isLit(line[x], lit_->channel, lit_->value))
                out[x] = 0;
    }
    return overlay;
}

void PictureBox::setMark(Mark mark, std::optional<QPoint> at)
{
    if (marks_[int(mark)] == at)
        return;
    // Only around the old and the new place: a moving mark repaints no picture.
    if (marks_[int(mark)])
        update(markSquare(*marks_[int(mark)]).toAlignedRect().adjusted(-3, -3, 3, 3));
    // Replaced only after the old square was marked for repainting, or its outline would stay on
    // screen.
    marks_[int(mark)] = at;
    if (at)
        update(markSquare(*at).toAlignedRect().adjusted(-3, -3, 3, 3));
}

QRectF PictureBox::markSquare(QPoint at) const
{
    // At least a few screen pixels away from the pixel, so that a small
    // zoom still shows where it is.
    const QPointF origin = QPointF(innerOrigin()) - QPointF(offset_);
    // At zoom 8 pixel 5 covers 40 to 47 and its outline runs from 39 to 48, one pixel clear on
    // each side.
    const qreal margin = zoom_ >= 6 ? 1.0 : 3.0;
    return QRectF(origin.x() + at.x() * zoom_ - margin, origin.y() + at.y() * zoom_ - margin, zoom_ + 2 * margin - 1,
                  zoom_ + 2 * margin - 1);
}

void PictureBox::paintMarks(QPainter &painter)
{
    // A square around the pixel: black and white dashes for the pin, which
    // stand out on any colour, and orange for a slow run.
    for (const Mark mark : {Mark::Current, Mark::Pinned}) {
        const std::optional<QPoint> at = marks_[int(mark)];
        if (!at)
            continue;
        const QRectF square = markSquare(*at);
        if (mark == Mark::Pinned) {
            painter.setPen(QPen(Qt::white, 1));
            painter.drawRect(square);
            painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
            painter.drawRect(square);
        } else {
            painter.setPen(QPen(QColor(255, 120, 0), 2));
            painter.drawRect(square.adjusted(-1, -1, 1, 1));
        }
    }
    if (!banner_.isEmpty()) {
        const QRect strip(innerOrigin(), QSize(shownInner_.width(), std::min(shownInner_.height(), 22)));
        painter.fillRect(strip, QColor(180, 30, 30, 200));
        painter.setPen(Qt::white);
        painter.drawText(strip.adjusted(4, 0, -4, 0), Qt::AlignCenter | Qt::TextSingleLine, banner_);
    }
}

void PictureBox::paintGridAndValues(QPainter &painter, const std::function<PackedColour(int, int)> &colourAt)
{
    if (zoom_ < kGridZoom)
        return;
    const std::optional<QRect> inView = pixelsInView(toQSize(surface_.shownImage().size()));
    if (!inView)
        return;
    const QRect pixels = *inView;
    const QPointF origin = QPointF(innerOrigin()) - QPointF(offset_);
    auto edge = [&](int index, qreal start) { return start + index * zoom_; };
    painter.setPen(QColor(128, 128, 128, 160));
    // One line more than there are pixels, to close the last square.
    for (int x = pixels.left(); x <= pixels.right() + 1; ++x)
        painter.drawLine(QPointF(edge(x, origin.x()), edge(pixels.top(), origin.y())),
                         QPointF(edge(x, origin.x()), edge(pixels.bottom() + 1, origin.y())));
    for (int y = pixels.top(); y <= pixels.bottom() + 1; ++y)
        painter.drawLine(QPointF(edge(pixels.left(), origin.x()), edge(y, origin.y())),
                         QPointF(edge(pixels.right() + 1, origin.x()), edge(y, origin.y())));
    if (zoom_ < kValueZoom)
        return;
    QFont font = painter.font();
    font.setPixelSize(valuePixelSize(zoom_));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (int x = pixels.left(); x <= pixels.right(); ++x)
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            const PackedColour colour = colourAt(x, y);
            // Otherwise the enum's number picks a byte: 1 the lowest, 2 the next. 0x0A0B0C with 2
            // shows 11.
            const QString text = shownValue_ == ShownValue::Packed ? QString::number(quint32(colour), 16).toUpper().rightJustified(6, u'0')
                                                                   : QString::number((colour >> (8 * (int(shownValue_) - 1))) & 255);
            const std::optional<double> narrowing = valueNarrowing(zoom_, metrics.horizontalAdvance(text));
            if (!narrowing)
                continue;
            // Dark text on a light pixel, light on a dark one.
            const int light = (redOf(colour) * 299 + greenOf(colour) * 587 + blueOf(colour) * 114) / 1000;
            // The weights add up to 1000, so light runs from 0 to 255; pure red gives 76 and takes
            // white text.
            painter.setPen(light > 140 ? Qt::black : Qt::white);
            // Narrowed about the pixel's centre, as tall as the size says.
            const QPointF centre(edge(x, origin.x()) + zoom_ / 2, edge(y, origin.y()) + zoom_ / 2);
            painter.save();
            painter.translate(centre);
            painter.scale(*narrowing, 1.0);
            // The scale shrinks the box too, so it is widened first: at zoom 32 and narrowing 0.8
            // it is 40 wide and lands on 32.
            const double wide = zoom_ / *narrowing;
            painter.drawText(QRectF(-wide / 2, -zoom_ / 2, wide, zoom_), Qt::AlignCenter, text);
            painter.restore();
        }
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    if (draggingSplit_) {
        // The pointer may leave the box during a drag; the clamp below then holds the line at the
        // edge.
        const double split = (event->position().x() - innerOrigin().x()) / std::max(1, shownInner_.width());
        split_ = std::clamp(split, 0.0, 1.0);
        update();
        emit splitMoved(split_);
        return;
    }
    if (const std::optional<QPoint> at = pixelAt(event->position()))
        emit hovered(*at);
    else
        emit left();
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // On the split line a press takes the line, not the pixel.
    if (event->button() == Qt::LeftButton && comparison_ == Comparison::Split && std::abs(event->position().x() - splitColumn()) <= 6) {
        // Within 6 pixels of the line. The drag lasts until a button is released, and hovered() is
        // not sent meanwhile.
        draggingSplit_ = true;
        return;
    }
    if (event->button() == Qt::LeftButton)
        if (const std::optional<QPoint> at = pixelAt(event->position()))
            emit clicked(*at);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    draggingSplit_ = false;
}

void PictureBox::leaveEvent(QEvent *)
{
    // May follow a left() already sent from the border, so receivers must take repeats.
    emit left();
}

void PictureBox::wheelEvent(QWheelEvent *event)
{
    emit wheelTurned(event->angleDelta(), event->modifiers());
    // Accepted, so that the scroll area around the box does not scroll as well.
    event->accept();
}
