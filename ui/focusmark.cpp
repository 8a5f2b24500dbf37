// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/focusmark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace {

// How far the frame stands out of the control.
constexpr int kMargin = 3;

} // namespace

// Two sources drive the mark: the application's focusChanged signal tells which widget to frame,
// and the event filter on each control tells when the framed one moves, resizes or hides.
FocusMark::FocusMark(QWidget *owner, std::vector<QWidget *> controls) : QWidget(owner), controls_(std::move(controls))
{
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    for (QWidget *control : controls_)
        control->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusMark::follow(QWidget *focused)
{
    // `focused` is null when no widget has the focus; it is then not found and the mark hides.
    const bool ours = std::find(controls_.begin(), controls_.end(), focused) != controls_.end();
    marked_ = ours ? focused : nullptr;
    if (!marked_) {
        hide();
        return;
    }
    // geometry() is relative to the parent, so the mark must be the control's sibling. setParent
    // hides a widget, hence the show() below.
    if (parentWidget() != marked_->parentWidget())
        setParent(marked_->parentWidget());
    place();
    show();
    raise();
}

// A control at (10, 20) sized 100 × 30 gets a frame at (7, 17) sized 106 × 36.
void FocusMark::place()
{
    if (marked_)
        setGeometry(marked_->geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin));
}

bool FocusMark::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == marked_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        place();
    if (watched == marked_ && event->type() == QEvent::Hide)
        hide();
    return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
    // Drawn one pixel inside, so the 2-pixel pen is not cut at the widget's edge.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}
