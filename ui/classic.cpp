// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/classic.h"

#include <QApplication>
#include <QIcon>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

// Gives the program the look of the classic desktop: its colours, its fonts, and small helpers
// that colour widgets or draw a line. useClassicLook installs the Fusion style and the palette
// from classicPalette on the whole application. systemColour then reads some of its answers back
// from that application palette, so a call made before useClassicLook gets the platform's colours
// for them. The colouring helpers work on a copy of the widget's palette, change a few roles in it
// and hand it back, which leaves the other roles as they were.
QColor systemColour(int n)
{
    const QPalette palette = QApplication::palette();
    switch (n) {
    case 1:
        return QColor(58, 110, 165); // desktop background
    case 2:
        return QColor(10, 36, 106); // active title bar
    case 3:
        return QColor(128, 128, 128); // inactive title bar
    case 11:
        return QColor(212, 208, 200); // inactive border
    case 13:
        return palette.color(QPalette::Highlight);
    case 15:
        return palette.color(QPalette::Button);
    case 19:
        return QColor(212, 208, 200); // inactive title bar text
    // With classicPalette installed this is (255, 255, 225), the pale yellow that the file
    // selection window gives its button.
    case 24:
        return palette.color(QPalette::ToolTipBase);
    // A number without a case of its own gets the window face colour rather than an invalid one.
    default:
        return palette.color(QPalette::Window);
    }
}

// Tries the wanted family, then the Liberation face of the same kind, then the platform's own
// font, so a usable font comes back on a machine that has neither of the first two.
QFont classicFont(const QString &family, qreal pointSize, bool bold)
{
    // A prefix test, so "Courier New" counts as fixed-width too. The case must match: "courier"
    // would be given a sans serif face.
    const bool fixed = family.startsWith(QLatin1String("Courier"));
    QString face = family;
    if (!QFontDatabase::hasFamily(face))
        face = fixed ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans");
    QFont font;
    if (QFontDatabase::hasFamily(face))
        font = QFont(face);
    else
        font = QFontDatabase::systemFont(fixed ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont);
    // Size and weight are set after the family is settled, because the assignments above replace
    // the whole font, size included.
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont windowFont()
{
    return classicFont(QStringLiteral("MS Sans Serif"), 8.25);
}

// Background goes into three roles because widgets differ in the one they paint with: Window for
// plain widgets, Button for push buttons, Base for lists and text boxes.
void setColours(QWidget *widget, const QColor &background, const QColor &foreground)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Button, background);
    palette.setColor(QPalette::Base, background);
    // The default argument is an invalid colour, which leaves the text colours alone. A valid one
    // is set for all colour groups, so the text of a disabled widget takes it too.
    if (foreground.isValid()) {
        palette.setColor(QPalette::WindowText, foreground);
        palette.setColor(QPalette::ButtonText, foreground);
        palette.setColor(QPalette::Text, foreground);
    }
    widget->setPalette(palette);
    // A plain child widget does not paint its palette background unless this is on.
    widget->setAutoFillBackground(true);
}

void setForeground(QWidget *widget, const QColor &foreground)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, foreground);
    palette.setColor(QPalette::ButtonText, foreground);
    palette.setColor(QPalette::Text, foreground);
    widget->setPalette(palette);
}

QWidget *makeLine(QWidget *parent, int x1, int y1, int x2, int y2)
{
    auto *line = new QWidget(parent);
    // The ends may come in either order. QRect counts both corner points as inside, so a line from
    // 0 to 1500 twips at one height is 101 pixels wide and 1 high. A slanted pair would become a
    // filled box, so lines must be horizontal or vertical.
    const QRect r = QRect(QPoint(px(std::min(x1, x2)), px(std::min(y1, y2))), QPoint(px(std::max(x1, x2)), px(std::max(y1, y2))));
    line->setGeometry(r.x(), r.y(), std::max(r.width(), 1), std::max(r.height(), 1));
    setColours(line, Qt::black);
    // Clicks pass through to whatever lies under the line.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->lower();
    return line;
}

void setWindowColour(QWidget *window, const QColor &background)
{
    QPalette palette = window->palette();
    // Button and Base stay as they are, so push buttons and lists in the window do not take this
    // colour.
    palette.setColor(QPalette::Window, background);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

QPalette classicPalette()
{
    const QColor face(212, 208, 200), light(255, 255, 255), shadow(128, 128, 128), dark(64, 64, 64);
    // The arguments are window text, window, light, dark, mid, text and base, in that order. The
    // roles that matter are then set by name below.
    QPalette palette(Qt::black, face, light, dark, shadow, Qt::black, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(233, 231, 227));
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    // Darker than the shadow, to be read on a white box (5.1 : 1).
    palette.setColor(QPalette::PlaceholderText, QColor(110, 110, 110));
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    // Must follow the calls above: setColor without a group writes the disabled group as well, and
    // would turn this grey back to black.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, shadow);
    return palette;
}

void useClassicLook()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Set after the style, since changing the style can put the palette back to its defaults.
    QApplication::setPalette(classicPalette());
    // The window class and the desktop file share the program's name.
    QApplication::setApplicationName(QStringLiteral("goruntu-isleme"));
    QGuiApplication::setDesktopFileName(QStringLiteral("goruntu-isleme"));
    // Has to run before the icon paths below are used. Resources in a static library are not
    // registered by themselves, and the ":/icons/" files would not be found.
    Q_INIT_RESOURCE(icons); // the icon files live in the ui library
    QIcon icon;
    for (int size : {32, 64, 256})
        icon.addFile(QStringLiteral(":/icons/goruntu-isleme-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}
