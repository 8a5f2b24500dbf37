// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "surface/packedcolour.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QWidget;

// The layouts are designed in twips: 1440 per inch, 15 per pixel at 96 dots per inch.
constexpr int px(int twips)
{
    return (twips + 7) / 15;
}

// A rectangle given in twips as left, top, width, height.
constexpr QRect twipRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// A colour written 0x00BBGGRR.
inline QColor bgrColour(PackedColour colour)
{
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

// The desktop's colour number n: the palette's colour where one plays that
// part, otherwise the classic desktop's value.
QColor systemColour(int n);

// The named family at the size in points, bold or not. A family the machine
// does not have is replaced by a face of the same kind: Liberation Sans for
// the sans serif faces (it keeps Arial's widths) or Liberation Mono for
// Courier, else the platform's own sans serif or fixed-width face.
QFont classicFont(const QString &family, qreal pointSize, bool bold = false);

// The default font of every window: MS Sans Serif 8.25, regular.
QFont windowFont();

// Sets a control's background (and, if valid, its text colour) through its palette.
void setColours(QWidget *widget, const QColor &background, const QColor &foreground = QColor());
// Sets a window's back colour only; its controls keep their own.
void setWindowColour(QWidget *window, const QColor &background);
void setForeground(QWidget *widget, const QColor &foreground);

// The program's own light palette, the classic desktop's colours: the windows
// look the same and stay readable whatever the desktop's theme (a dark one too).
QPalette classicPalette();
// The style and palette every window of the program is drawn with, and the
// program's name and icon as the desktop file gives them.
void useClassicLook();

// A line control: a one-pixel line from one point to another (in twips),
// drawn on its parent's surface behind the other controls.
QWidget *makeLine(QWidget *parent, int x1, int y1, int x2, int y2);
