// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

// A mark around whichever of some controls has the keyboard focus: the
// style draws none on a slider or a photo, and a class working with the
// keyboard must see where its keys go. The mark is a frame laid over the
// control's parent, letting every click through.
class FocusMark : public QWidget
{
    Q_OBJECT
public:
    // Marks `controls` when they have the focus; lives as long as `owner`.
    FocusMark(QWidget *owner, std::vector<QWidget *> controls);

    // The control marked now, or null.
    QWidget *marked() const { return marked_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *focused);
    void place();

    std::vector<QWidget *> controls_;
    QPointer<QWidget> marked_;
};
