// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/windows.h"

#include "ui/accessibility.h"
#include "ui/addresswindow.h"
#include "ui/blackwhitewindow.h"
#include "ui/errorwindow.h"
#include "ui/fileselectionwindow.h"
#include "ui/helpwindow.h"
#include "ui/mainwindow.h"
#include "ui/savename.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>
#include <utility>

#include "surface/picturefile.h"
#include "surface/workingfiles.h"

// Makes the program's windows the first time they are asked for, hands a start picture to the main
// window and writes pictures to disk. Each window but the guide is built by one template, with a
// reference back to this object through which it can reach the others and the shared workspace.
// start() loads and keeps the picture; form1() delivers it later. Both ways of saving turn down a
// target that is not a plain file before writing, and report failures through the same message.
Windows::Windows() : end_([] { QCoreApplication::exit(0); })
{
    installAccessibleInterfaces();
}

// Defaulted here because the header only declares the window types, and unique_ptr needs them
// complete to delete them. Members go in reverse order, so the windows are destroyed before the
// workspace.
Windows::~Windows() = default;

QString Windows::start(const NativePath &picture)
{
    form2().show();
    if (picture.empty())
        return QString();
    std::error_code error;
    const NativePath absolute = std::filesystem::absolute(picture, error).lexically_normal();
    LoadedPicture loaded = loadPicture(error ? picture : absolute, ImageWorkspace::kLargestPicture);
    // A failure returns before anything is kept, so form1() later finds no picture to show.
    if (!loaded.ok()) {
        const QString text = FileSelectionWindow::tr("“%1” açılamadı.\n%2").arg(displayName(picture), loaded.error);
        // Once the start window is on the screen, and the caller has told it too.
        QTimer::singleShot(0, &form2(), [this, text] { QMessageBox::warning(&form2(), FileSelectionWindow::tr("Resim açılamadı"), text); });
        return text;
    }
    startPicture_ = absolute;
    startLoaded_ = std::move(loaded);
    return QString();
}

// Taking the pointer by reference stores the new window in the caller's member. That member stays
// null until the constructor returns, so a window's constructor must not ask for itself through
// its accessor: it would be built again without end.
template <typename Window>
Window &Windows::made(std::unique_ptr<Window> &window)
{
    if (!window) {
        window = std::make_unique<Window>(*this);
        addHelpKey(*window);
        makeAccessible(*window);
    }
    return *window;
}

void Windows::addHelpKey(QWidget &window)
{
    connect(new QShortcut(QKeySequence(QKeySequence::HelpContents), &window), &QShortcut::activated, this, &Windows::showHelp);
}

// Not made through made(): this window takes no Windows reference and gets no help shortcut.
HelpWindow &Windows::help()
{
    if (!help_) {
        help_ = std::make_unique<HelpWindow>();
        makeAccessible(*help_);
    }
    return *help_;
}

void Windows::showHelp()
{
    help().showGuide();
    bringToFront(help());
}

ErrorWindow &Windows::form2()
{
    return made(form2_);
}
MainWindow &Windows::form1()
{
    MainWindow &window = made(form1_);
    if (startLoaded_) {
        // Emptied before the picture is shown, so it is delivered once; a call back into form1()
        // meanwhile finds nothing left to show.
        const LoadedPicture loaded = *std::exchange(startLoaded_, std::nullopt);
        const QString name = displayName(startPicture_.filename());
        window.showLoadedPicture(loaded.picture, name, FileSelectionWindow::loadNote(loaded, name));
    }
    return window;
}
FileSelectionWindow &Windows::form3()
{
    return made(form3_);
}
BlackWhiteWindow &Windows::form4()
{
    return made(form4_);
}
AddressWindow &Windows::zuadres()
{
    return made(zuadres_);
}

void Windows::bringToFront(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

void Windows::showFileSelection()
{
    bringToFront(form3());
}

void Windows::showAddressWindow()
{
    bringToFront(zuadres());
}

QString Windows::workingFile(const QString &name)
{
    return QDir::current().filePath(name);
}

void Windows::savePictureFile(QWidget *parent, const QImage &picture, const QString &name)
{
    const QString path = workingFile(name);
    // Looked up before saving, since afterwards the file found could be the new one.
    const bool earlierFile = QFileInfo(path).isFile();
    QString error = notAPlainFile(path);
    if (error.isEmpty())
        error = savePicture(picture, path);
    if (!error.isEmpty())
        reportSaveFailure(parent, name, error, earlierFile);
}

void Windows::reportSaveFailure(QWidget *parent, const QString &name, const QString &error, bool earlierFile)
{
    QString text = tr("“%1” kaydedilemedi.\n%2").arg(name, error);
    if (earlierFile)
        text += tr("\nÖnceki dosya olduğu gibi duruyor.");
    QMessageBox::warning(parent, tr("Kaydedilemedi"), text);
}

void Windows::savePictureAs(QWidget *parent, const QImage &picture, const QString &proposedName)
{
    const QString bmp = tr("BMP resmi (*.bmp)");
    const QString png = tr("PNG resmi (*.png)");
    QFileDialog dialog(parent, tr("Resmi farklı kaydet"));
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({bmp, png});
    dialog.setDirectory(saveFolder_.isEmpty() ? QDir::currentPath() : saveFolder_);
    dialog.selectFile(proposedName);
    if (proposedName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        dialog.selectNameFilter(png);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    const QString typed = dialog.selectedFiles().constFirst();
    const SaveName name = settledSaveName(typed, dialog.selectedNameFilter() == png ? QStringLiteral("png") : QStringLiteral("bmp"));
    if (!name.refusal.isEmpty()) {
        reportSaveFailure(parent, QFileInfo(typed).fileName(), name.refusal, false);
        return;
    }
    const QString shownName = QFileInfo(name.path).fileName();
    // Remembered before the checks and the question below, so the next dialog opens here even if
    // this save is declined or fails.
    saveFolder_ = QFileInfo(name.path).absolutePath();
    // Never through a link or into a special file: that would write elsewhere.
    const bool earlierFile = QFileInfo(name.path).isFile();
    if (const QString special = notAPlainFile(name.path); !special.isEmpty()) {
        reportSaveFailure(parent, shownName, special, earlierFile);
        return;
    }
    // The dialog asked about the name as typed; the file really written is
    // asked about here when it is another one.
    QStringList question;
    if (!name.typedAs.isEmpty())
        question << tr("Resim %1 olarak kaydedilemez; yalnızca BMP ya da PNG olarak kaydedilir.").arg(name.typedAs.toUpper());
    // If “foto” settles as an existing “foto.bmp”, the dialog asked only about “foto”, so
    // replacing is asked here. When both paths name the same file, nothing more is asked.
    if (earlierFile && QFileInfo(name.path) != QFileInfo(typed))
        question << tr("“%1” zaten var; yenisi onun yerine yazılır.").arg(shownName);
    if (!question.isEmpty()) {
        question << tr("“%1” olarak kaydedilsin mi?").arg(shownName);
        // No is the default button, so a stray Enter writes nothing.
        if (QMessageBox::question(parent, tr("Resmi farklı kaydet"), question.join(u'\n'), QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No)
            != QMessageBox::Yes)
            return;
    }
    // The temporary byte array lives until this full expression ends, so the format pointer stays
    // valid throughout the call.
    const QString error = savePicture(picture, name.path, name.format.toLatin1().constData());
    if (!error.isEmpty())
        reportSaveFailure(parent, shownName, error, earlierFile);
}

// The default end_ only tells the event loop to leave and then returns, so the caller's following
// code still runs.
void Windows::endProgram()
{
    end_();
}
