// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "surface/picturefile.h"
#include "workspace/import.h"

#include <QWidget>

class QPushButton;
class DriveList;
class DirectoryList;
class FileList;
class ProgressBar;
class Windows;

// Form3, "Dosya Seçimi": drive, directory and file lists chained one under
// the other; a click on a file loads it into the original photo, and
// "Geri Dön" imports it into the workspace.
class FileSelectionWindow : public QWidget, public ImportWindowSteps
{
    Q_OBJECT
public:
    explicit FileSelectionWindow(Windows &windows);

    void drive1Change();
    void dir1Change();
    void dir1Refused(const QString &path);
    void file1Click();
    void command1Click(); // Geri Dön

    // What the main window notes about a picture `name` as it was loaded:
    // nothing, or that it was made smaller to fit the workspace.
    static QString loadNote(const LoadedPicture &loaded, const QString &name);

    // The import's last steps.
    void showMainWindow() override;
    void hideErrorWindow() override;
    void hideBlackWhiteWindow() override;
    void clearMainWindow() override;

    DriveList *Drive1;
    DirectoryList *Dir1;
    FileList *File1;
    QPushButton *Command1;
    ProgressBar *ProgressBar1;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void load();

    Windows &windows_;
};
