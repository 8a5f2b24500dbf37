// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effects.h"

#include <QWidget>

class QLabel;
class QPushButton;
class PictureBox;
class ProgressBar;
class Windows;

// Form4, "Siyah / Beyaz Görüntüler": the stored picture and its four grey
// renderings side by side, with a button that saves the mean-based one.
class BlackWhiteWindow : public QWidget
{
    Q_OBJECT
public:
    explicit BlackWhiteWindow(Windows &windows);

    BlackWhiteBoxes boxes() const;
    // Shows at once what the black-and-white step drew.
    void updateBoxes();

    void command1Click(); // Bu Pencereyi Kapat
    void command2Click(); // Kaydet

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    PictureBox *Picture1, *Picture2, *Picture3, *Picture4, *Picture5;
    QPushButton *Command1, *Command2;
    ProgressBar *ProgressBar1;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Windows &windows_;
};
