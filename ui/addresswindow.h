// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;
class QPushButton;
class Windows;

// zuadres, "  Adresler ": a contact card with a photograph. Its texts and
// pictures are resources (ui/adres/), so that a teacher can put in a card of
// their own.
class AddressWindow : public QWidget
{
    Q_OBJECT
public:
    explicit AddressWindow(Windows &windows);
    void command1Click(); // &Kapat

    QLabel *Picture1;
    QPushButton *Command1;
    QTextEdit *Text1, *Text2;
    QLineEdit *Text3;
    QLabel *Image1, *Image2, *Image3;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Windows &windows_;
};
