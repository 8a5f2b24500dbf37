// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "surface/picturefile.h"
#include "workspace/workspace.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class ErrorWindow;
class MainWindow;
class FileSelectionWindow;
class BlackWhiteWindow;
class AddressWindow;
class HelpWindow;
class QWidget;

// The program's five windows, each a single instance made the first time
// anything shows or touches it and never destroyed until the program ends,
// and the image workspace they share.
class Windows : public QObject
{
    Q_OBJECT
public:
    Windows();
    ~Windows() override;

    // Start of the process: the error window alone. With `picture` (given on
    // the command line) that picture is the one picked, as a click on it in
    // the file selection window picks it: the original photo shows it from
    // the main window's first showing on, waiting for "Geri Dön", and the file
    // selection window opens on its folder with it selected. A picture that
    // cannot be opened is told in a box over the start window, once that is
    // on the screen, and the windows start as without one; the text returned
    // then says why, empty otherwise.
    QString start(const NativePath &picture = NativePath());
    // The picture given at the start, as an absolute path; empty for none.
    const NativePath &startPicture() const { return startPicture_; }

    ErrorWindow &form2();
    MainWindow &form1();
    FileSelectionWindow &form3();
    BlackWhiteWindow &form4();
    AddressWindow &zuadres();

    bool hasForm1() const { return bool(form1_); }
    bool hasForm3() const { return bool(form3_); }
    bool hasForm4() const { return bool(form4_); }
    bool hasZuadres() const { return bool(zuadres_); }

    // The user's guide, made the first time F1 or "Yardım" asks for it; F1
    // opens it from every window.
    HelpWindow &help();
    bool hasHelp() const { return bool(help_); }
    void showHelp();

    // "Değiştir" and "&Adres": the window shown, in front.
    void showFileSelection();
    void showAddressWindow();
    // Shows a window and puts it in front of the others, with the focus.
    static void bringToFront(QWidget &window);

    ImageWorkspace &workspace() { return workspace_; }

    // Saves a picture under a fixed name in the working directory; a save that
    // fails is told to the user with its reason over `parent`.
    void savePictureFile(QWidget *parent, const QImage &picture, const QString &name);

    // Ctrl+S: the standard save dialog, BMP or PNG, proposing `proposedName`
    // in the folder used last (at first the working directory); the picture
    // is written as the fixed-name saves write theirs. Over `parent`.
    void savePictureAs(QWidget *parent, const QImage &picture, const QString &proposedName);

    // Where "~~deneme.bmp", "~~~siyahbeyaz.bmp" and "rgbler.txt" go: the working directory.
    static QString workingFile(const QString &name);

    // Ends the program at once, with all its windows. Tests replace it.
    void endProgram();
    void setEndProgram(std::function<void()> end) { end_ = std::move(end); }

private:
    // A window made the first time it is asked for.
    template <typename Window>
    Window &made(std::unique_ptr<Window> &window);
    // F1 on `window` opens the guide.
    void addHelpKey(QWidget &window);

    // Shows why a save failed.
    static void reportSaveFailure(QWidget *parent, const QString &name, const QString &error, bool earlierFile);

    ImageWorkspace workspace_;
    QString saveFolder_;
    NativePath startPicture_;
    std::optional<LoadedPicture> startLoaded_; // until the main window shows it
    std::unique_ptr<ErrorWindow> form2_;
    std::unique_ptr<MainWindow> form1_;
    std::unique_ptr<FileSelectionWindow> form3_;
    std::unique_ptr<BlackWhiteWindow> form4_;
    std::unique_ptr<AddressWindow> zuadres_;
    std::unique_ptr<HelpWindow> help_;
    std::function<void()> end_;
};
