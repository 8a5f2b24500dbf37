// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QColor>
#include <QLabel>
#include <QPoint>
#include <QString>
#include <vector>

class QPainter;
class QPlainTextEdit;
class QRadioButton;
class QRect;
class QWidget;

// What a screen reader, a keyboard and low vision need of the windows, kept
// apart from the windows' own code: the windows call these from a line.

// Contrast as WCAG 2.1 measures it: the relative luminance of a colour
// (0 black .. 1 white) and the ratio of two, 1 to 21.
double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &one, const QColor &other);
// Black or white, whichever stands out more on `background`: at least
// 4.58 : 1 on every colour.
QColor inkOn(const QColor &background);

// The accessibility interfaces of the program's own widgets: the windows as
// frames, the photos as pictures, the lens grid as a table, the histograms as
// charts. Installed once; every window made after it uses them.
void installAccessibleInterfaces();

// A line a screen reader speaks as soon as it changes, which takes no room on
// the screen: a notification that shows itself anew with every text.
class Announcer : public QLabel
{
    Q_OBJECT
public:
    explicit Announcer(QWidget *window);
    void say(const QString &text);
    // Says `text` through the announcer of `from`'s window, if it has one.
    static void announce(const QWidget *from, const QString &text);
};

// Option buttons of one choice reached with Tab at the checked one alone,
// and chosen with the arrow keys (Up and Left to the one before, Down and
// Right to the one after, in the order given).
void chooseWithArrows(const std::vector<QRadioButton *> &options);

// When `window` is hidden or closed, the keyboard focus goes back to the
// control of another window that had it when `window` showed.
void returnFocusOnHide(QWidget *window);

// A focus mark at least 2 px wide on every button, box and slider of
// `window`, whatever the style draws.
void markFocusClearly(QWidget *window);

// What every window gets once it is made: the focus mark, and for a window
// other than the main one the focus given back, when it hides, to where it
// stood when the window showed (the button that opened it).
void makeAccessible(QWidget &window);

// A read-only text a screen reader and the keyboard read from its start:
// named `name`, with a caret the arrows move, put at the beginning whenever
// Tab brings the focus to it.
void readableFromItsStart(QPlainTextEdit *text, const QString &name);

// The mark of the part of a control the keyboard stands on (a lens cell, a
// histogram bar): 2 px, black and white dashes, seen on every colour.
void drawKeyboardMark(QPainter &painter, const QRect &around);

// The line said when a pixel is pinned: its place, the effect of the last
// run (empty for none) and the colour its box shows (-1 for none).
QString pinSummary(QPoint at, const QString &effectName, int shownColour);
