#include "ui/windows.h"

#include "ui/addresswindow.h"
#include "ui/blackwhitewindow.h"
#include "ui/errorwindow.h"
#include "ui/fileselectionwindow.h"
#include "ui/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "surface/picturefile.h"
#include "surface/workingfiles.h"

Windows::Windows() : end_([] { QCoreApplication::exit(0); })
{
}

Windows::~Windows() = default;

void Windows::start()
{
    form2().show();
}

template <typename Window>
Window &Windows::made(std::unique_ptr<Window> &window)
{
    if (!window)
        window = std::make_unique<Window>(*this);
    return *window;
}

ErrorWindow &Windows::form2() { return made(form2_); }
MainWindow &Windows::form1() { return made(form1_); }
FileSelectionWindow &Windows::form3() { return made(form3_); }
BlackWhiteWindow &Windows::form4() { return made(form4_); }
AddressWindow &Windows::zuadres() { return made(zuadres_); }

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

    QString path = dialog.selectedFiles().constFirst();
    QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != u"bmp" && suffix != u"png") {
        suffix = dialog.selectedNameFilter() == png ? QStringLiteral("png") : QStringLiteral("bmp");
        path += u'.' + suffix;
    }
    saveFolder_ = QFileInfo(path).absolutePath();
    const bool earlierFile = QFileInfo(path).isFile();
    const QString error = savePicture(picture, path, suffix.toLatin1().constData());
    if (!error.isEmpty())
        reportSaveFailure(parent, QFileInfo(path).fileName(), error, earlierFile);
}

void Windows::endProgram()
{
    end_();
}
