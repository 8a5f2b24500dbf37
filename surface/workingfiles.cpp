// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "surface/workingfiles.h"

#include "platform/systemreason.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Keeps fixed-name output files from being written through anything that is not a regular file,
// and words the reason from Turkish source text. Two overloads look at a path without opening it;
// the third routine opens a QFile and returns an empty string on success, the reason otherwise. On
// Unix the opened descriptor decides, since a name can change hands between a check and an open:
// the file is opened untruncated, examined, and only then emptied. Elsewhere the path is checked
// first and QFile does the opening and emptying.
QString refusal(const QString &path, const QString &what)
{
    return QCoreApplication::translate("WorkingFiles", "“%1” sıradan bir dosya değil (%2); dokunulmadı.")
        .arg(QFileInfo(path).fileName(), what);
}

#ifdef Q_OS_UNIX
QString kindOf(mode_t mode)
{
    if (S_ISLNK(mode))
        return QCoreApplication::translate("WorkingFiles", "sembolik bağlantı");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("WorkingFiles", "adlandırılmış boru");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("WorkingFiles", "soket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("WorkingFiles", "aygıt dosyası");
    return QCoreApplication::translate("WorkingFiles", "özel dosya");
}
#endif

} // namespace

QString notAPlainFile(const std::filesystem::path &path)
{
#ifdef Q_OS_UNIX
    struct stat status;
    // lstat looks at the link itself; stat would follow it and report a regular target. A name
    // that cannot be examined, an absent one included, raises no objection here.
    if (::lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))
        return QString();
    return refusal(QFile::decodeName(QByteArray::fromStdString(path.native())), kindOf(status.st_mode));
#else
    return notAPlainFile(QString::fromStdWString(path.native()));
#endif
}

QString notAPlainFile(const QString &path)
{
#ifdef Q_OS_UNIX
    return notAPlainFile(std::filesystem::path(QFile::encodeName(path).toStdString()));
#else
    const QFileInfo info(path);
    if (info.isSymLink() || info.isShortcut() || info.isJunction())
        return refusal(path, QCoreApplication::translate("WorkingFiles", "bağlantı"));
    return QString();
#endif
}

QString openPlainFileForOutput(QFile &file)
{
    const QString path = file.fileName();
#ifdef Q_OS_UNIX
    // O_NOFOLLOW refuses a link, O_NONBLOCK keeps a pipe without a reader
    // from holding the open; fstat then tells what was opened.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        // errno is saved first, because the lstat inside notAPlainFile may overwrite it before the
        // reason is worded.
        const int error = errno;
        const QString special = notAPlainFile(path);
        if (!special.isEmpty())
            return special;
        return QCoreApplication::translate("WorkingFiles", "“%1” yazılamadı (%2).").arg(path, systemReason(error));
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return refusal(path, kindOf(status.st_mode));
    }
    // The open above carries no O_TRUNC: content goes only once fstat has shown a regular file.
    if (::ftruncate(fd, 0) != 0) {
        const int error = errno;
        ::close(fd);
        return QCoreApplication::translate("WorkingFiles", "“%1” boşaltılamadı (%2).").arg(path, systemReason(error));
    }
    // From here the QFile owns the descriptor and closes it; on the failing paths it is still this
    // function's to close.
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QCoreApplication::translate("WorkingFiles", "“%1” yazılamadı (%2).").arg(path, file.errorString());
    }
    return QString();
#else
    const QString special = notAPlainFile(path);
    if (!special.isEmpty())
        return special;
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    return QCoreApplication::translate("WorkingFiles", "“%1” yazılamadı (%2).").arg(path, file.errorString());
#endif
}
