// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/fileselectionwindow.h"

#include "surface/picturefile.h"
#include "ui/blackwhitewindow.h"
#include "ui/classic.h"
#include "ui/errorwindow.h"
#include "ui/filelists.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"
#include "ui/progressbar.h"
#include "ui/windows.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

// Lets the user choose a picture through three linked lists and hand it to the main window.
// Control runs downwards: picking a drive sets the directory list, whose Change refills the file
// list, and a click there loads the picture and shows it in the main window. The import is a
// separate, later step, begun by the button or by closing the window, and the main window does it
// with this window's progress bar. The window objects are reached through the shared Windows
// object.
FileSelectionWindow::FileSelectionWindow(Windows &windows) : windows_(windows)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Dosya Seçimi"));
    setFont(windowFont());
    setWindowColour(this, systemColour(1));
    setGeometry(twipRect(3555, 1800, 4020, 6345));
    // Fixes the size just set above, 4020 by 6345 twips or 268 by 423 pixels, so it has to come
    // after setGeometry.
    setFixedSize(size());

    Drive1 = new DriveList(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(twipRect(480, 360, 3015, 315));
    Dir1 = new DirectoryList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(twipRect(480, 840, 3015, 1440));
    File1 = new FileList(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(twipRect(480, 2430, 3015, 2625));
    Command1 = new QPushButton(tr("Geri Dön"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipRect(1080, 5280, 1815, 375));
    Command1->setFont(classicFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    Command1->setAutoDefault(false);
    setColours(Command1, systemColour(24));
    ProgressBar1 = new ProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(twipRect(480, 5880, 3015, 255));
    ProgressBar1->setMin(0);
    ProgressBar1->setMax(10);

    // What each list is for; a drive's own tooltip names its whole path.
    Drive1->setToolTip(tr("Sürücü: bir disk ya da programla gelen “Örnek resimler”"));
    Dir1->setToolTip(tr("Klasörler: bir klasörü çift tıklama ya da Enter açar"));
    File1->setToolTip(tr("Resimler (BMP, JPG, GIF): birine tıklayın, özgün fotoğrafta görünür"));
    Command1->setToolTip(tr("Geri Dön: seçilen resmi içeri alır (her pikseli yakalar ve kanallara ayırır)"));
    ProgressBar1->setToolTip(tr("Resmin alımı: sütun sütun ilerler"));
    Dir1->setAccessibleName(tr("Klasörler"));
    File1->setAccessibleName(tr("Resimler"));
    ProgressBar1->setAccessibleName(tr("Resmin alımı"));

    // Connected before the first directory is set below: it is the Change raised there that gives
    // File1 its directory.
    connect(Drive1, &DriveList::Change, this, &FileSelectionWindow::drive1Change);
    connect(Dir1, &DirectoryList::Change, this, &FileSelectionWindow::dir1Change);
    connect(Dir1, &DirectoryList::refused, this, &FileSelectionWindow::dir1Refused);
    connect(File1, &FileList::Click, this, &FileSelectionWindow::file1Click);
    connect(Command1, &QPushButton::clicked, this, &FileSelectionWindow::command1Click);

    // Escape closes the window, as its close box does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    // The three lists start on the working directory and its drive, or on
    // the folder of the picture the program was started with, that picture
    // selected: the main window shows it already.
    const NativePath picture = windows_.startPicture();
    // No start picture, or one whose folder cannot be listed, leaves this false, and the lists
    // fall back to the working directory.
    const bool onPicture = !picture.empty() && Dir1->setNativeDirectory(picture.parent_path());
    if (!onPicture)
        Dir1->setPath(QDir::currentPath());
    // Raises no Change, otherwise the directory list would jump from the chosen folder to the root
    // of its drive.
    Drive1->selectDriveOf(Dir1->Path());
    load();
    // Comes after load(), because setting the pattern refills the list and drops the selection.
    // Selecting here raises no Click, so the picture is not loaded a second time.
    if (onPicture)
        File1->selectNativeFileName(picture.filename());
    Drive1->setFocus();
}

void FileSelectionWindow::load()
{
    windows_.form1().show();
    ProgressBar1->Refresh();
    ProgressBar1->setBarVisible(false);
    // Refills the list. Case is ignored, so "a.jpg" is listed, but "a.jpeg" matches none of the
    // three patterns.
    File1->setPattern(QStringLiteral("*.BMP;*.JPG;*.GIF"));
}

void FileSelectionWindow::drive1Change()
{
    Drive1->Refresh();
    // Read before the change is tried. When setPath fails, the directory and file lists stay as
    // they were, and only the drive box has to be put back.
    const QString previous = Dir1->Path();
    if (!Dir1->setPath(Drive1->Drive())) {
        QMessageBox::warning(this, tr("Sürücü hazır değil"),
                             tr("“%1” sürücüsü hazır değil ya da okunamıyor.").arg(QDir::toNativeSeparators(Drive1->Drive())));
        Drive1->selectDriveOf(previous);
    }
}

void FileSelectionWindow::dir1Change()
{
    Dir1->Refresh();
    // Passes both spellings on: the native one opens the files, the other is for display. The
    // refill also clears the file selection.
    File1->setNativeDirectory(Dir1->nativeDirectory(), Dir1->Path());
}

void FileSelectionWindow::dir1Refused(const QString &path)
{
    QMessageBox::warning(this, tr("Klasör açılamadı"),
                         tr("“%1” klasörü açılamadı: silinmiş ya da okuma izni yok.").arg(QDir::toNativeSeparators(path)));
    // Back to the nearest directory that is still there.
    QString nearest = Dir1->Path();
    // Climbs one folder at a time: with "/a/b/c" current and "/a/b" removed, it stops at "/a". The
    // root test ends the loop, since the parent of the root is the root itself.
    while (!QDir(nearest).exists() && !QDir(nearest).isRoot())
        nearest = QFileInfo(nearest).absolutePath();
    // Setting the path again, even to the same folder, refills the list, so a removed entry
    // disappears. A folder that exists but cannot be read sends the list to the root.
    if (!Dir1->setPath(nearest))
        Dir1->setPath(QDir::rootPath());
}

void FileSelectionWindow::file1Click()
{
    // The directory, one separator and the name, joined as they are spelled.
    NativePath path = File1->nativeDirectory();
    // += appends plain text without adding a separator, so this line supplies it: "/pics", "/",
    // "a.bmp".
    path += NativePath::preferred_separator;
    path += File1->nativeFileName().native();
    const LoadedPicture loaded = loadPicture(path, ImageWorkspace::kLargestPicture);
    if (!loaded.ok()) {
        QMessageBox::warning(this, tr("Resim açılamadı"), tr("“%1” açılamadı.\n%2").arg(File1->FileName(), loaded.error));
        // Leaves before the main window is touched, so what it shows stays.
        return;
    }
    windows_.form1().showLoadedPicture(loaded.picture, File1->FileName(), loadNote(loaded, File1->FileName()));
}

// Gives the text shown with a picture that was reduced on loading, with its size before and after.
// A picture loaded at its own size gets an empty string.
QString FileSelectionWindow::loadNote(const LoadedPicture &loaded, const QString &name)
{
    return loaded.scaled() ? tr("“%1” %2 × %3 piksel; çalışma alanına sığması için %4 × %5 piksele küçültüldü.")
                                 .arg(name)
                                 .arg(loaded.originalSize.width())
                                 .arg(loaded.originalSize.height())
                                 .arg(loaded.picture.width())
                                 .arg(loaded.picture.height())
                           : QString();
}

// Also called by closeEvent, so it must not rely on the button having been pressed. It does not
// hide this window itself.
void FileSelectionWindow::command1Click()
{
    windows_.form1().importOriginalPhoto(*ProgressBar1, *this);
}

void FileSelectionWindow::showMainWindow()
{
    Windows::bringToFront(windows_.form1());
}

void FileSelectionWindow::hideErrorWindow()
{
    windows_.form2().hide();
}

void FileSelectionWindow::hideBlackWhiteWindow()
{
    windows_.form4().hide();
}

void FileSelectionWindow::clearMainWindow()
{
    // Only asks for a repaint, which Qt carries out later from the event loop; no picture data is
    // changed here.
    windows_.form1().update();
}

void FileSelectionWindow::closeEvent(QCloseEvent *event)
{
    // The original photo always shows what "İŞL&E" works on: a picture
    // picked and not yet imported is imported, as "Geri Dön" does.
    event->ignore();
    // Done before hide(), so the progress bar is still on the screen when the import starts.
    if (windows_.form1().hasPictureWaitingForImport())
        command1Click();
    hide();
}
