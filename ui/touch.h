// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <optional>

class PictureBox;
class QWidget;

// Whether a touch screen (a classroom board, a tablet) is among the
// system's input devices.
bool touchScreenPresent();

// The tallest a finger needs a control to be.
inline constexpr int kTouchControlHeight = 40;

// A photo by touch: a tap pins the pixel under the finger, a drag moves the
// pin with it, two fingers pinching apart or together zoom in or out, one
// step for every quarter their distance grows or shrinks.
class PhotoTouch : public QObject
{
    Q_OBJECT
public:
    explicit PhotoTouch(PictureBox &photo);

signals:
    void pinAsked(QPoint pixel);
    // +1 a step in, -1 a step out.
    void zoomAsked(int step);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PictureBox &photo_;
    QPointF pressedAt_;
    bool dragging_ = false;
    bool pinching_ = false;
    // The pixel a drag pinned last: the lens is not worked out again for it.
    std::optional<QPoint> dragged_;
    double pinchBase_ = 0;
};

// A long press with a finger where the mouse would hover: the widget is told
// the finger stands there as a mouse would (the working's step lights its
// cells, a histogram bar reads its count) and shows its tool tip.
class LongPress : public QObject
{
    Q_OBJECT
public:
    explicit LongPress(QObject *parent = nullptr);
    // How long a finger stays before it counts as a long press.
    static constexpr int kMilliseconds = 500;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void held();
    QTimer timer_;
    QPointer<QWidget> widget_;
    QPointF at_;
};

// The lesson by touch, while a touch screen is present: every control under
// `root` at least kTouchControlHeight high, number boxes asking an on-screen
// keyboard for digits, and a long press wherever the mouse's hover shows
// something. Controls made later (a practice question's) are fitted as they
// are first shown.
class LessonTouch : public QObject
{
    Q_OBJECT
public:
    explicit LessonTouch(QWidget &root);
    // Fits every control under the root now.
    void fitAll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit(QWidget *widget);
    QWidget &root_;
    LongPress *longPress_;
};
