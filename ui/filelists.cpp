#include "ui/filelists.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStorageInfo>
#include <filesystem>
#include <algorithm>

DriveList::DriveList(QWidget *parent) : QComboBox(parent)
{
    QStringList roots{QDir::rootPath()};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    std::sort(roots.begin() + 1, roots.end());
    // A short name that fits the box, the whole path as its tooltip.
    for (const QString &root : roots) {
        QString name = QDir::toNativeSeparators(root);
        if (root != QDir::rootPath()) {
            const QString label = QStorageInfo(root).name();
            name = label.isEmpty() ? QFileInfo(root).fileName() : label;
        }
        addItem(name, root);
        setItemData(count() - 1, QDir::toNativeSeparators(root), Qt::ToolTipRole);
    }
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

NativePath FileList::nativeFileName() const
{
    const QListWidgetItem *item = currentItem();
    if (!item)
        return NativePath();
#ifdef Q_OS_UNIX
    return NativePath(item->data(Qt::UserRole).toByteArray().toStdString());
#else
    return nativePath(item->text());
#endif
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
        patterns << QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                       QRegularExpression::CaseInsensitiveOption);
    std::vector<std::pair<QString, NativePath>> names;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(nativePath(path_), error)) {
        const QString shown = displayName(entry.path().filename());
        // Hidden files stay hidden, as hidden folders do in the directory list.
        if (shown.startsWith(u'.'))
            continue;
        const bool matches = std::any_of(patterns.begin(), patterns.end(),
                                         [&](const QRegularExpression &p) { return p.match(shown).hasMatch(); });
        if (matches && entry.is_regular_file(error))
            names.emplace_back(shown, entry.path().filename());
    }
    std::sort(names.begin(), names.end(), [](const auto &a, const auto &b) {
        const int order = a.first.compare(b.first, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.first < b.first;
    });
    for (const auto &[shown, native] : names) {
        auto *item = new QListWidgetItem(shown, this);
#ifdef Q_OS_UNIX
        item->setData(Qt::UserRole, QByteArray::fromStdString(native.native()));
#endif
    }
}
