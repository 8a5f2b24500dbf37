// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "surface/picturesurface.h"
#include "surface/qtpicture.h"

#include <QWidget>
#include <functional>
#include <optional>

// How a value is lettered inside a pixel shown `zoom` screen pixels wide:
// from 16x on at least 11 px tall, growing with the zoom, so that it reads
// from the back of a classroom.
int valuePixelSize(double zoom);
// How much narrower than its own shape a value whose advance at that size
// is `advance` is drawn to fit inside the pixel with a pixel to spare each
// side: 1 when it fits, down to 0.6; nothing when even that does not fit
// (the packed colour at 16x).
std::optional<double> valueNarrowing(double zoom, double advance);

// A picture box: a widget showing a picture surface, with a sunken border
// when the surface has one. It follows the surface's visibility; drawing on
// the surface shows at the next repaint.
//
// The box is also a view of its surface: at a zoom it shows each picture
// pixel as a square of that many screen pixels (no smoothing), from a scroll
// offset, within a view size. The surface itself (Point, PSet, its size) is
// the same at every zoom; only what the widget shows changes.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    PictureBox(const QRect &geometry, PictureSurface::Settings settings, QWidget *parent,
               PackedColour backColour = PictureSurface::kDefaultBackColour);

    PictureSurface &surface() { return surface_; }
    const PictureSurface &surface() const { return surface_; }

    // Widget position of inner pixel (0, 0) at zoom 1 and no scrolling.
    QPoint innerOrigin() const { return QPoint(surface_.borderWidth(), surface_.borderWidth()); }

    // What a value written inside each pixel shows once the zoom leaves room for it.
    enum class ShownValue { Red = 1, Green = 2, Blue = 3, Packed = 0 };

    double zoom() const { return zoom_; }
    QPoint scrollOffset() const { return offset_; }
    // The surface's inner size at the zoom, in screen pixels.
    QSize zoomedInnerSize() const;
    // Sets zoom, scroll offset (in screen pixels of the zoomed picture) and the
    // inner size shown; the widget takes that size plus its border.
    void setView(double zoom, QPoint offset, QSize shownInner);
    void setShownValue(ShownValue value);

    // The inner pixel of the surface under a widget position, at the view.
    std::optional<QPoint> pixelAt(QPointF widgetPosition) const;
    // Marks drawn over the picture, each around one pixel: the pinned pixel
    // of the lens and the pixel a slow run is at. None while not set.
    enum class Mark { Pinned, Current };
    void setMark(Mark mark, std::optional<QPoint> at);
    std::optional<QPoint> mark(Mark mark) const { return marks_[int(mark)]; }
    // The pixels a histogram's bar chose, lit: those within `extent` whose
    // channel (0 red, 1 green, 2 blue) shows `value`; the rest of the
    // picture is dimmed around them. The picture itself is not changed.
    struct LitValue
    {
        int channel;
        int value;
        QRect extent;
        bool operator==(const LitValue &) const = default;
    };
    void setLitValue(std::optional<LitValue> lit);
    std::optional<LitValue> litValue() const { return lit_; }
    // How many pixels are lit now.
    int litCount() const;
    // Before and after in this one box: split at a fraction of its width,
    // `original`'s pixels on the left and the box's own on the right, or
    // the difference of the two (each channel |after − before|). The
    // surface itself is not changed; pixels stay where they are.
    enum class Comparison { None, Split, Difference };
    void setComparison(Comparison comparison, const PictureSurface *original, double split = 0.5);
    Comparison comparison() const { return comparison_; }
    // How many times the difference has been worked out: once for each
    // change of the two pictures it compares, however often it is painted.
    int differenceComputations() const { return differenceComputations_; }
    double split() const { return split_; }
    // The widget column of the split line.
    int splitColumn() const;
    // A note over the top of the picture, such as that a run was stopped
    // halfway; it is the box's, not the picture's, and no file has it.
    void setBanner(const QString &text);
    QString banner() const { return banner_; }

    // Where the view's grid and values start: from this zoom on.
    static constexpr double kGridZoom = 8.0;
    static constexpr double kValueZoom = 16.0;

signals:
    // The surface's size changed: the view must be laid out again.
    void geometryChanged();
    // The mouse is over inner pixel `at`; nothing is sent while it is elsewhere.
    void hovered(QPoint at);
    void left();
    // A left click on inner pixel `at`.
    void clicked(QPoint at);
    // What the surface shows changed: another box comparing with it repaints.
    void shownChanged();
    // The split line was dragged to `split`, a fraction of the box's width.
    void splitMoved(double split);
    // The wheel turned over the box: with Ctrl it zooms, otherwise it scrolls.
    void wheelTurned(QPoint angleDelta, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void follow(PictureSurface::Change change);
    void paintBorder(QPainter &painter);
    // The grid from 8x, and from 16x each pixel's value as `colourAt` gives it.
    void paintGridAndValues(QPainter &painter, const std::function<PackedColour(int, int)> &colourAt);
    // The picture pixels the view shows of a picture of that size.
    std::optional<QRect> pixelsInView(QSize picture) const;
    void paintMarks(QPainter &painter);
    QRectF markSquare(QPoint at) const;
    // The dimming over every pixel but the lit ones, at the picture's size.
    QImage litOverlay() const;
    // The picture drawn at the zoom from `image`, and the comparison over it.
    void paintPicture(QPainter &painter, const QImage &image, const QRect &view);
    void paintSplitLine(QPainter &painter, const QRect &view);
    // The difference of the two pictures, worked out again only when they
    // changed since the last time: a run draws without telling the box, so
    // what it was worked out from is kept and compared.
    const core::Picture &differenceOf(const core::Picture &original, const core::Picture &processed);

    PictureSurface surface_;
    double zoom_ = 1.0;
    QPoint offset_;
    QSize shownInner_;
    ShownValue shownValue_ = ShownValue::Red;
    std::optional<QPoint> marks_[2];
    QString banner_;
    std::optional<LitValue> lit_;
    Comparison comparison_ = Comparison::None;
    const PictureSurface *compared_ = nullptr;
    double split_ = 0.5;
    bool draggingSplit_ = false;
    core::Picture difference_, differenceOriginal_, differenceProcessed_;
    int differenceComputations_ = 0;
};
