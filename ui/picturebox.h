#pragma once

#include "surface/picturesurface.h"

#include <QWidget>

// A picture box: a widget showing a picture surface, with a sunken border
// when the surface has one. It takes the surface's outer size and follows
// its visibility; drawing on the surface shows at the next repaint.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    PictureBox(const QRect &geometry, PictureSurface::Settings settings, QWidget *parent,
               PackedColour backColour = PictureSurface::kDefaultBackColour);

    PictureSurface &surface() { return surface_; }
    const PictureSurface &surface() const { return surface_; }

    // Widget position of inner pixel (0, 0).
    QPoint innerOrigin() const { return QPoint(surface_.borderWidth(), surface_.borderWidth()); }

signals:
    void geometryChanged();
    // The mouse is over inner pixel `at`; nothing is sent while it is elsewhere.
    void hovered(QPoint at);
    void left();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void follow(PictureSurface::Change change);

    PictureSurface surface_;
};
