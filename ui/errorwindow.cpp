// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/errorwindow.h"

#include "ui/classic.h"
#include "ui/mainwindow.h"
#include "ui/windows.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>

ErrorWindow::ErrorWindow(Windows &windows) : windows_(windows)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Hata Mesajı"));
    setFont(windowFont());
    setGeometry(twipRect(3840, 1875, 6330, 3060));
    setFixedSize(size());

    Command1 = new QPushButton(tr("Ana Sayfaya Dön"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipRect(1800, 2160, 3015, 495));
    Command1->setFont(classicFont(QStringLiteral("MS Sans Serif"), 12, true));
    Command1->setAutoDefault(false);
    Command1->setToolTip(tr("Ana Sayfaya Dön: programın ana penceresini açar (Enter); yardım için F1"));
    connect(Command1, &QPushButton::clicked, this, &ErrorWindow::command1Click);
    // Enter presses the window's one button, as a default button is pressed.
    Command1->setDefault(true);
    for (const int key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, Command1, &QPushButton::click);
}

void ErrorWindow::command1Click()
{
    hide();
    windows_.form1().show();
}

void ErrorWindow::closeEvent(QCloseEvent *event)
{
    // Closing the one window on the screen leaves nothing to work with: the
    // program ends. Otherwise the window only goes out of the way.
    event->ignore();
    if (windows_.hasForm1() && windows_.form1().isVisible())
        hide();
    else
        windows_.endProgram();
}
