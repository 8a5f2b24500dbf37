// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "surface/picturefile.h"

#include <QComboBox>
#include <QListWidget>
#include <QStringList>

// The folder of the sample pictures ("Örnek resimler") that come with a
// program in `programFolder`: installed, the program's data folder beside its
// bin/; in a build tree, the build's data/ornek-resimler; else the first the
// system's data folders hold. Empty when none of them is there.
QString samplePicturesFolder(const QString &programFolder);

// A file-system root as the drive list shows it: its path, and its volume's
// label (empty when it has none).
struct DriveRoot
{
    QString path;
    QString label;
};

// The names of `roots` in the drive list, in their order: the machine's root
// as its path ("/"), any other by its label or else its folder's name. Where
// two or more would be named alike, each of them says its parent folder too
// ("usb (/media/ali)", "usb (/mnt)"), or, when that is alike as well, its
// whole path: no two entries read the same.
QStringList driveNames(const QList<DriveRoot> &roots);

// The drive list: the machine's file-system roots (on Linux "/" and the
// mounted volumes), then, when the program finds them, its sample pictures,
// "Örnek resimler". Change is raised when the user picks one.
class DriveList : public QComboBox
{
    Q_OBJECT
public:
    explicit DriveList(QWidget *parent = nullptr);
    QString Drive() const { return currentData().toString(); }
    // Selects the root that holds `path`, without raising Change.
    void selectDriveOf(const QString &path);
    void Refresh() { repaint(); }

signals:
    void Change();
};

// The directory list: the chain of directories from the root down to the
// current one, then its subdirectories. Opening an entry (double-click or
// Enter) makes it the current directory and raises Change.
class DirectoryList : public QListWidget
{
    Q_OBJECT
public:
    explicit DirectoryList(QWidget *parent = nullptr);
    QString Path() const { return path_; }
    // The current directory as the file system spells it: its name need not
    // be valid UTF-8, which Path() can only show.
    NativePath nativeDirectory() const { return native_; }
    // Makes `path` the current directory and raises Change; false, with
    // nothing changed, when it cannot be listed.
    bool setPath(const QString &path);
    bool setNativeDirectory(const NativePath &path);
    void Refresh() { repaint(); }

signals:
    void Change();
    // An opened entry that could not be listed (removed, or not readable).
    void refused(const QString &path);

private:
    void fill();
    QString path_;
    NativePath native_;
};

// The file list: the files of one directory whose names match the pattern
// (several patterns separated by ";", matched without regard to case), sorted.
// Click is raised by a click on a name and by every keyboard move to another.
class FileList : public QListWidget
{
    Q_OBJECT
public:
    explicit FileList(QWidget *parent = nullptr);
    QString Path() const { return path_; }
    void setPath(const QString &path);
    // The directory as the file system spells it, and as it is shown.
    void setNativeDirectory(const NativePath &path, const QString &shown);
    NativePath nativeDirectory() const { return native_; }
    QString Pattern() const { return pattern_; }
    void setPattern(const QString &pattern);
    QString FileName() const;
    // The selected name as the file system spells it.
    NativePath nativeFileName() const;
    // Selects the name the file system spells `name`, without raising Click;
    // false, with nothing selected, when the list does not show it.
    bool selectNativeFileName(const NativePath &name);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fill();
    QString path_;
    NativePath native_;
    QString pattern_ = QStringLiteral("*.*");
};
