#include "ui/windows.h"

#include "ui/addresswindow.h"
#include "ui/blackwhitewindow.h"
#include "ui/errorwindow.h"
#include "ui/fileselectionwindow.h"
#include "ui/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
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

ErrorWindow &Windows::form2()
{
    if (!form2_)
        form2_ = std::make_unique<ErrorWindow>(*this);
    return *form2_;
}

MainWindow &Windows::form1()
{
    if (!form1_)
        form1_ = std::make_unique<MainWindow>(*this);
    return *form1_;
}

FileSelectionWindow &Windows::form3()
{
    if (!form3_)
        form3_ = std::make_unique<FileSelectionWindow>(*this);
    return *form3_;
}

BlackWhiteWindow &Windows::form4()
{
    if (!form4_)
        form4_ = std::make_unique<BlackWhiteWindow>(*this);
    return *form4_;
}

AddressWindow &Windows::zuadres()
{
    if (!zuadres_)
        zuadres_ = std::make_unique<AddressWindow>(*this);
    return *zuadres_;
}

void Windows::showFileSelection()
{
    FileSelectionWindow &window = form3();
    window.show();
    window.raise();
    window.activateWindow();
}

void Windows::showAddressWindow()
{
    AddressWindow &window = zuadres();
    window.show();
    window.raise();
    window.activateWindow();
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
    if (error.isEmpty())
        return;
    QString text = QStringLiteral("“%1” kaydedilemedi.\n%2").arg(name, error);
    if (earlierFile)
        text += QStringLiteral("\nÖnceki dosya olduğu gibi duruyor.");
    QMessageBox::warning(parent, QStringLiteral("Kaydedilemedi"), text);
}

void Windows::endProgram()
{
    end_();
}
