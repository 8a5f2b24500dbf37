#include "ui/filelists.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStorageInfo>
#include <algorithm>

DriveList::DriveList(QWidget *parent) : QComboBox(parent)
{
    QStringList roots{QDir::rootPath()};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    std::sort(roots.begin() + 1, roots.end());
    for (const QString &root : roots)
        addItem(QDir::toNativeSeparators(root), root);
    connect(this, &QComboBox::activated, this, &DriveList::Change);
}

void DriveList::selectDriveOf(const QString &path)
{
    // The longest root that the path lies under.
    int best = 0;
    for (int n = 0; n < count(); ++n) {
        const QString root = itemData(n).toString();
        const QString prefix = root.endsWith(u'/') ? root : root + u'/';
        if ((path == root || path.startsWith(prefix)) && root.size() > itemData(best).toString().size())
            best = n;
    }
    const QSignalBlocker quiet(this);
    setCurrentIndex(best);
}

DirectoryList::DirectoryList(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const QString path = item->data(Qt::UserRole).toString();
        if (!setPath(path))
            emit refused(path);
    });
}

bool DirectoryList::setPath(const QString &path)
{
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QDir dir(cleaned);
    if (!dir.exists() || !dir.isReadable())
        return false;
    path_ = cleaned;
    fill();
    emit Change();
    return true;
}

void DirectoryList::fill()
{
    clear();
    QStringList chain;
    for (QDir dir(path_);; ) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QString &ancestor : chain) {
        const QString name = QDir(ancestor).isRoot() ? QDir::toNativeSeparators(ancestor) : QFileInfo(ancestor).fileName();
        auto *item = new QListWidgetItem(QString(depth * 2, u' ') + QStringLiteral("▸ ") + name, this);
        item->setData(Qt::UserRole, ancestor);
        ++depth;
    }
    setCurrentRow(count() - 1);
    const QStringList children = QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &child : children) {
        auto *item = new QListWidgetItem(QString(depth * 2, u' ') + QStringLiteral("  ") + child, this);
        item->setData(Qt::UserRole, QDir(path_).filePath(child));
    }
}

FileList::FileList(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, &FileList::Click);
}

void FileList::setPath(const QString &path)
{
    path_ = path;
    fill();
}

void FileList::setPattern(const QString &pattern)
{
    pattern_ = pattern;
    fill();
}

QString FileList::FileName() const
{
    const QListWidgetItem *item = currentItem();
    return item ? item->text() : QString();
}

void FileList::keyPressEvent(QKeyEvent *event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0)
        emit Click();
}

void FileList::fill()
{
    clear();
    if (path_.isEmpty())
        return;
    // QDir matches name filters without regard to case unless told otherwise.
    const QStringList names = QDir(path_).entryList(pattern_.split(u';', Qt::SkipEmptyParts),
                                                    QDir::Files | QDir::Hidden,
                                                    QDir::Name | QDir::IgnoreCase);
    addItems(names);
}
