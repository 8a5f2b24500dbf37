// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QString>
#include <QWidget>

class QMessageBox;
class QPushButton;
class QTextBrowser;

// The user's guide (F1 in every window, "Yardım" on the main window's
// status bar): from the first window to a pixel explained, the lesson,
// practice, the laboratory and the keys, in the language the windows speak.
// "Hakkında" tells the version, the licence and where the sample pictures are.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    HelpWindow();

    // The guide's page, made anew in the windows' current language.
    void showGuide();
    // The About box, over the guide; it blocks nothing.
    void showAbout();

    QTextBrowser *guide;
    QPushButton *aboutButton, *closeButton;
    QMessageBox *aboutBox = nullptr;
};

// The guide as a page (HTML) in the current language: the road of a picture,
// each effect with its rule and the sample picture made for it, the lesson
// panel, practice, the laboratory, the keys.
QString guidePage();

// What the About box says: name, version, licence, where the sample pictures
// are (`samples`, empty when no folder was found).
QString aboutText(const QString &samples);
