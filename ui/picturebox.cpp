#include "ui/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(const QRect &geometry, PictureSurface::Settings settings, QWidget *parent,
                       PackedColour backColour)
    : QWidget(parent), surface_(geometry.width(), geometry.height(), settings, backColour)
{
    setGeometry(geometry);
    setMouseTracking(true);
    surface_.setChangeListener([this](PictureSurface::Change change) { follow(change); });
}

void PictureBox::follow(PictureSurface::Change change)
{
    switch (change) {
    case PictureSurface::Change::Geometry:
        resize(int(surface_.Width()), int(surface_.Height()));
        update();
        emit geometryChanged();
        break;
    case PictureSurface::Change::Visibility:
        setVisible(surface_.Visible());
        break;
    case PictureSurface::Change::Repaint:
        update();
        break;
    }
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int border = surface_.borderWidth();
    if (border > 0) {
        // A sunken frame: dark grey and black outside, light and white inside.
        const QRect outer = rect().adjusted(0, 0, -1, -1);
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(outer.topLeft(), outer.topRight());
        painter.drawLine(outer.topLeft(), outer.bottomLeft());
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
    const QImage &shown = surface_.shownImage();
    if (!shown.isNull())
        painter.drawImage(border, border, shown);
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint() - innerOrigin();
    if (at.x() >= 0 && at.y() >= 0 && at.x() < surface_.ScaleWidth() && at.y() < surface_.ScaleHeight())
        emit hovered(at);
    else
        emit left();
}

void PictureBox::leaveEvent(QEvent *)
{
    emit left();
}
