// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/filelists.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <filesystem>
#include <algorithm>

// Looks beside the program first, in the installed data folder and then in a neighbouring data
// folder, and last in the system's data locations. The first folder that exists wins, and the
// result is empty if there is none.
QString samplePicturesFolder(const QString &programFolder)
{
    const QString folder = QStringLiteral("goruntu-isleme/ornek-resimler");
    const QDir program(programFolder);
    for (const QString &candidate : {program.filePath(QStringLiteral(GORUNTU_DATADIR_FROM_BINDIR "/") + folder),
                                     program.filePath(QStringLiteral("../data/ornek-resimler"))}) {
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(QFileInfo(candidate).absoluteFilePath());
    }
    const QString system = QStandardPaths::locate(QStandardPaths::GenericDataLocation, folder, QStandardPaths::LocateDirectory);
    return system.isEmpty() ? QString() : QDir::cleanPath(system);
}

QStringList driveNames(const QList<DriveRoot> &roots)
{
    const auto shortName = [](const DriveRoot &root) {
        if (root.path == QDir::rootPath())
            return QDir::toNativeSeparators(root.path);
        return root.label.isEmpty() ? QFileInfo(root.path).fileName() : root.label;
    };
    QStringList shortNames;
    for (const DriveRoot &root : roots)
        shortNames << shortName(root);
    // Names alike say their parent folder...
    QStringList names = shortNames;
    for (int n = 0; n < names.size(); ++n)
        if (shortNames.count(shortNames[n]) > 1)
            names[n] = shortNames[n] + QStringLiteral(" (") + QDir::toNativeSeparators(QFileInfo(roots[n].path).absolutePath()) + u')';
    // ... and where that is alike too, their whole path.
    const QStringList withParents = names;
    for (int n = 0; n < names.size(); ++n)
        if (withParents.count(withParents[n]) > 1)
            names[n] = shortNames[n] + QStringLiteral(" (") + QDir::toNativeSeparators(roots[n].path) + u')';
    return names;
}

DriveList::DriveList(QWidget *parent) : QComboBox(parent)
{
    // Named before its first drive: a screen reader would read that instead.
    setAccessibleName(tr("Sürücü"));
    QStringList paths{QDir::rootPath()};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && !paths.contains(volume.rootPath()))
            paths << volume.rootPath();
    std::sort(paths.begin() + 1, paths.end());
    QList<DriveRoot> roots;
    for (const QString &path : paths)
        roots.append({path, path == QDir::rootPath() ? QString() : QStorageInfo(path).name()});
    // A short name that fits the box, the whole path as its tooltip.
    const QStringList names = driveNames(roots);
    for (int n = 0; n < roots.size(); ++n) {
        addItem(names[n], roots[n].path);
        setItemData(count() - 1, QDir::toNativeSeparators(roots[n].path), Qt::ToolTipRole);
    }
    // Last, the pictures a first lesson can start with.
    const QString samples = samplePicturesFolder(QCoreApplication::applicationDirPath());
    if (!samples.isEmpty()) {
        addItem(tr("Örnek resimler"), samples);
        setItemData(count() - 1, QDir::toNativeSeparators(samples), Qt::ToolTipRole);
    }
    connect(this, &QComboBox::activated, this, &DriveList::Change);
}

// Every entry takes part, the sample pictures too. A path under none of them selects index 0.
void DriveList::selectDriveOf(const QString &path)
{
    // The longest root that the path lies under.
    int best = 0;
    for (int n = 0; n < count(); ++n) {
        const QString root = itemData(n).toString();
        // The closing slash keeps /media/usb from matching /media/usb2; the root already ends in
        // one.
        const QString prefix = root.endsWith(u'/') ? root : root + u'/';
        // With the entries "/" and "/home", the path /home/a matches both, and "/home" wins with 5
        // characters against 1. Only a longer root replaces the best so far, so the earlier of two
        // equals stays.
        if ((path == root || path.startsWith(prefix)) && root.size() > itemData(best).toString().size())
            best = n;
    }
    const QSignalBlocker quiet(this);
    setCurrentIndex(best);
}

namespace {

// A path kept in a list item: its bytes on Linux, where a name need not be
// UTF-8; its text elsewhere.
QVariant itemPath(const NativePath &path)
{
#ifdef Q_OS_UNIX
    return QByteArray::fromStdString(path.native());
#else
    return displayName(path);
#endif
}

// Reverses itemPath, so the two must keep using the same form on each platform.
NativePath pathOfItem(const QListWidgetItem *item)
{
#ifdef Q_OS_UNIX
    return NativePath(item->data(Qt::UserRole).toByteArray().toStdString());
#else
    return nativePath(item->data(Qt::UserRole).toString());
#endif
}

// Entries, each its name as shown and its path, by name whatever its case.
using Entries = std::vector<std::pair<QString, NativePath>>;
// Names that differ only in case are ordered by exact comparison, so "A.bmp" comes before "a.bmp"
// each time the list is filled.
void sortByName(Entries &entries)
{
    std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
        const int order = a.first.compare(b.first, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.first < b.first;
    });
}

} // namespace

DirectoryList::DirectoryList(QWidget *parent) : QListWidget(parent)
{
    // A folder that can't be entered is reported by signal here, since nobody receives a return
    // value; callers of setPath get false instead.
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const NativePath path = pathOfItem(item);
        if (!setNativeDirectory(path))
            emit refused(displayName(path));
    });
}

bool DirectoryList::setPath(const QString &path)
{
    return setNativeDirectory(nativePath(QDir::cleanPath(QFileInfo(path).absoluteFilePath())));
}

// All checks come before any change: on failure the old directory and list stay as they are and
// Change is not sent.
bool DirectoryList::setNativeDirectory(const NativePath &path)
{
    std::error_code error;
    const NativePath cleaned = std::filesystem::absolute(path, error).lexically_normal();
    // A path with a trailing slash has no file name part, so /home/a/ is cut to /home/a. The root
    // has none either and is kept whole.
    const NativePath directory = cleaned.has_filename() || cleaned == cleaned.root_path() ? cleaned : cleaned.parent_path();
    if (error || !std::filesystem::is_directory(directory, error))
        return false;
    // Opening the directory shows whether it may be listed; one without read permission passes the
    // test above but fails here.
    std::filesystem::directory_iterator readable(directory, error);
    if (error)
        return false;
    // Both forms of the path and the list are brought up to date before Change is sent, so a
    // receiver finds the new state.
    native_ = directory;
    path_ = displayName(directory);
    fill();
    emit Change();
    return true;
}

void DirectoryList::fill()
{
    clear();
    // The chain from the root down to the current directory...
    std::vector<NativePath> chain;
    // Walks upwards and puts each parent in front, so /home/a gives "/", "/home", "/home/a". The
    // root counts as its own parent, and without the stop conditions the loop would not end.
    for (NativePath dir = native_;; dir = dir.parent_path()) {
        chain.insert(chain.begin(), dir);
        if (dir == dir.root_path() || !dir.has_parent_path() || dir.parent_path() == dir)
            break;
    }
    int depth = 0;
    for (const NativePath &ancestor : chain) {
        const QString name = ancestor == ancestor.root_path() ? QDir::toNativeSeparators(displayName(ancestor))
                                                              : displayName(ancestor.filename());
        auto *item = new QListWidgetItem(QString(depth * 2, u' ') + QStringLiteral("▸ ") + name, this);
        item->setData(Qt::UserRole, itemPath(ancestor));
        ++depth;
    }
    // The last row is the current directory only at this moment, so this must run before the
    // subdirectories are added.
    setCurrentRow(count() - 1);
    // ...then its subdirectories, hidden ones left out, by name whatever their case.
    Entries children;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(native_, error)) {
        const QString name = displayName(entry.path().filename());
        // An entry whose type can't be determined counts as no directory and is left out.
        if (!name.startsWith(u'.') && entry.is_directory(error))
            children.emplace_back(name, entry.path());
    }
    sortByName(children);
    for (const auto &[name, child] : children) {
        auto *item = new QListWidgetItem(QString(depth * 2, u' ') + QStringLiteral("  ") + name, this);
        item->setData(Qt::UserRole, itemPath(child));
    }
}

FileList::FileList(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, &FileList::Click);
}

void FileList::setPath(const QString &path)
{
    setNativeDirectory(nativePath(path), path);
}

// The two forms of the path belong together: fill reads the folder through the native one and
// tests the shown one for emptiness, and an empty one clears the list.
void FileList::setNativeDirectory(const NativePath &path, const QString &shown)
{
    path_ = shown;
    native_ = path;
    fill();
}

void FileList::setPattern(const QString &pattern)
{
    pattern_ = pattern;
    fill();
}

// Gives the name as displayed, which may differ from the real one if that is not valid UTF-8. Use
// nativeFileName to open the file.
QString FileList::FileName() const
{
    const QListWidgetItem *item = currentItem();
    return item ? item->text() : QString();
}

void FileList::keyPressEvent(QKeyEvent *event)
{
    // Enter and Space load the name the keyboard stands on, as a click does:
    // the only way to open a folder's single picture without a mouse.
    const bool choose = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (choose && event->modifiers() == Qt::NoModifier && currentItem()) {
        currentItem()->setSelected(true);
        event->accept();
        emit Click();
        return;
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0)
        emit Click();
}

// This is the bare file name without its folder, as fill stores it, or an empty path when no item
// is current.
NativePath FileList::nativeFileName() const
{
    const QListWidgetItem *item = currentItem();
    return item ? pathOfItem(item) : NativePath();
}

bool FileList::selectNativeFileName(const NativePath &name)
{
    for (int row = 0; row < count(); ++row)
        if (pathOfItem(item(row)) == name) {
            setCurrentRow(row);
            scrollToItem(item(row));
            return true;
        }
    setCurrentRow(-1);
    return false;
}

void FileList::fill()
{
    clear();
    if (path_.isEmpty())
        return;
    // Each name is kept as the file system spells it, so that a name that is
    // not valid UTF-8 still opens; the list shows it as well as it can.
    QList<QRegularExpression> patterns;
    for (const QString &pattern : pattern_.split(u';', Qt::SkipEmptyParts))
        patterns << QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern), QRegularExpression::CaseInsensitiveOption);
    Entries names;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(native_, error)) {
        const QString shown = displayName(entry.path().filename());
        // Hidden files stay hidden, as hidden folders do in the directory list.
        if (shown.startsWith(u'.'))
            continue;
        const bool matches = std::any_of(patterns.begin(), patterns.end(),
                                         [&](const QRegularExpression &p) { return p.match(shown).hasMatch(); });
        if (matches && entry.is_regular_file(error))
            names.emplace_back(shown, entry.path().filename());
    }
    sortByName(names);
    for (const auto &[shown, native] : names) {
        auto *item = new QListWidgetItem(shown, this);
        item->setData(Qt::UserRole, itemPath(native));
    }
}
