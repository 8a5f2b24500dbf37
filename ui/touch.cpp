// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/touch.h"

#include "ui/picturebox.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHelpEvent>
#include <QInputDevice>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTouchEvent>
#include <cmath>

namespace {

// How far a finger may wander before a press is a drag.
constexpr double kWander = 12;

bool fromTouchScreen(const QInputDevice *device)
{
    return device && device->type() == QInputDevice::DeviceType::TouchScreen;
}

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

bool touchScreenPresent()
{
    for (const QInputDevice *device : QInputDevice::devices())
        if (fromTouchScreen(device))
            return true;
    return false;
}

PhotoTouch::PhotoTouch(PictureBox &photo) : QObject(&photo), photo_(photo)
{
    photo.setAttribute(Qt::WA_AcceptTouchEvents);
    photo.installEventFilter(this);
}

bool PhotoTouch::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched != &photo_
        || (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd && type != QEvent::TouchCancel))
        return QObject::eventFilter(watched, event);
    auto *touch = static_cast<QTouchEvent *>(event);
    // A touch pad moves the pointer: the mouse's own events follow from it.
    if (!fromTouchScreen(touch->device()))
        return false;
    touch->accept();
    const QList<QEventPoint> &points = touch->points();
    if (type == QEvent::TouchCancel || points.isEmpty()) {
        dragging_ = pinching_ = false;
        return true;
    }
    const QPointF at = points.constFirst().position();
    if (type == QEvent::TouchBegin) {
        pressedAt_ = at;
        dragging_ = pinching_ = false;
        dragged_.reset();
        return true;
    }
    if (points.size() >= 2 && type != QEvent::TouchEnd) {
        // Two fingers: the photos zoom a step for each quarter their distance changes.
        const double apart = distance(points[0].position(), points[1].position());
        if (!pinching_) {
            pinching_ = true;
            pinchBase_ = apart;
        } else if (pinchBase_ > 0 && apart >= pinchBase_ * 1.25) {
            emit zoomAsked(+1);
            pinchBase_ = apart;
        } else if (pinchBase_ > 0 && apart <= pinchBase_ * 0.8) {
            emit zoomAsked(-1);
            pinchBase_ = apart;
        }
        return true;
    }
    if (pinching_) {
        // The fingers after a pinch pin nothing until they are all lifted.
        if (type == QEvent::TouchEnd)
            pinching_ = false;
        return true;
    }
    if (type == QEvent::TouchUpdate) {
        if (!dragging_ && distance(at, pressedAt_) > kWander)
            dragging_ = true;
        if (dragging_)
            if (const std::optional<QPoint> pixel = photo_.pixelAt(at); pixel && pixel != dragged_) {
                dragged_ = pixel;
                emit pinAsked(*pixel);
            }
        return true;
    }
    // Lifted: a tap pins where the finger came down, a drag where it left.
    const QPointF where = dragging_ ? at : pressedAt_;
    dragging_ = false;
    if (const std::optional<QPoint> pixel = photo_.pixelAt(where))
        emit pinAsked(*pixel);
    return true;
}

LongPress::LongPress(QObject *parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setInterval(kMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &LongPress::held);
}

bool LongPress::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    const QEvent::Type type = event->type();
    if (!widget
        || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove
            && type != QEvent::MouseButtonRelease))
        return QObject::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // A finger on the screen comes as a mouse made from its touch; a second
    // tap soon after the first comes as a double click.
    const bool finger = fromTouchScreen(mouse->device()) || mouse->source() != Qt::MouseEventNotSynthesized;
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && finger) {
        widget_ = widget;
        at_ = mouse->position();
        timer_.start();
    } else if (type == QEvent::MouseMove && widget == widget_ && mouse->buttons() != Qt::NoButton
               && distance(mouse->position(), at_) > kWander) {
        timer_.stop();
    } else if (type == QEvent::MouseButtonRelease && widget == widget_) {
        timer_.stop();
    }
    return false;
}

void LongPress::held()
{
    if (!widget_)
        return;
    // What the mouse standing there would show: its hover, then its tip.
    const QPoint global = widget_->mapToGlobal(at_.toPoint());
    QMouseEvent hover(QEvent::MouseMove, at_, QPointF(global), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget_, &hover);
    QHelpEvent tip(QEvent::ToolTip, at_.toPoint(), global);
    QCoreApplication::sendEvent(widget_, &tip);
}

LessonTouch::LessonTouch(QWidget &root) : QObject(&root), root_(root), longPress_(new LongPress(this))
{
    // Every widget shown under the root passes here first.
    qApp->installEventFilter(this);
}

bool LessonTouch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if ((widget == &root_ || root_.isAncestorOf(widget)) && touchScreenPresent()) {
            if (widget == &root_)
                fitAll();
            else
                fit(widget);
        }
    }
    return QObject::eventFilter(watched, event);
}

void LessonTouch::fitAll()
{
    fit(&root_);
    for (QWidget *widget : root_.findChildren<QWidget *>())
        fit(widget);
}

void LessonTouch::fit(QWidget *widget)
{
    if (widget->property("goruntuTouchFitted").toBool())
        return;
    widget->setProperty("goruntuTouchFitted", true);
    const auto tall = [widget] {
        if (widget->maximumHeight() < kTouchControlHeight)
            widget->setMaximumHeight(kTouchControlHeight);
        if (widget->minimumHeight() < kTouchControlHeight)
            widget->setMinimumHeight(kTouchControlHeight);
    };
    if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget) || qobject_cast<QLineEdit *>(widget))
        tall();
    if (auto *slider = qobject_cast<QSlider *>(widget); slider && slider->orientation() == Qt::Horizontal)
        tall();
    if (auto *box = qobject_cast<QAbstractSpinBox *>(widget)) {
        tall();
        // An on-screen keyboard offers digits, and a sign where the box takes one;
        // the arrows step it without a wheel.
        const bool negative = (qobject_cast<QSpinBox *>(widget) && static_cast<QSpinBox *>(widget)->minimum() < 0)
                              || qobject_cast<QDoubleSpinBox *>(widget);
        box->setInputMethodHints(negative ? Qt::ImhFormattedNumbersOnly : Qt::ImhDigitsOnly);
        if (box->buttonSymbols() == QAbstractSpinBox::NoButtons)
            box->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        // Arrows a finger can hit, one at each end: 14 x 17 px is a mouse's size.
        box->setStyleSheet(QStringLiteral("QAbstractSpinBox { border: 1px solid #808080; }"
                                          "QAbstractSpinBox::up-button { subcontrol-origin: border; subcontrol-position: center right;"
                                          " width: %1px; height: %2px; }"
                                          "QAbstractSpinBox::down-button { subcontrol-origin: border; subcontrol-position: center left;"
                                          " width: %1px; height: %2px; }")
                               .arg(kTouchControlHeight)
                               .arg(kTouchControlHeight - 2));
    }
    if (auto *tabs = qobject_cast<QTabBar *>(widget))
        tabs->setStyleSheet(QStringLiteral("QTabBar::tab { min-height: %1px; }").arg(kTouchControlHeight));
    // Where the mouse's hover shows something (a tip, a highlight), a long press shows it.
    if ((widget->hasMouseTracking() || !widget->toolTip().isEmpty()) && !qobject_cast<PictureBox *>(widget))
        widget->installEventFilter(longPress_);
}
