// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QWidget>

class QPushButton;
class Windows;

// Form2, "Hata Mesajı": the first window of the program, empty but for the
// button that leads to the main window.
class ErrorWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ErrorWindow(Windows &windows);
    void command1Click(); // Ana Sayfaya Dön

    QPushButton *Command1;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Windows &windows_;
};
