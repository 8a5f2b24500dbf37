// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "batch/plan.h"

#include "batch/render.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <filesystem>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// A folder's file is taken when its extension is one of a format Qt's image
// readers read here (BMP, JPEG, GIF, PNG and the others of the machine's
// plugins), the same readers that a file named on the command line goes to.
bool isPictureName(const NativePath &name)
{
    static const QSet<QString> readable = [] {
        QSet<QString> extensions;
        for (const QByteArray &format : QImageReader::supportedImageFormats())
            extensions.insert(QStringLiteral(".") + QString::fromLatin1(format).toLower());
        return extensions;
    }();
    const QString extension = QString::fromStdString(name.extension().string()).toLower();
    return readable.contains(extension);
}

std::optional<InputFiles::Identity> identityOf(const NativePath &path)
{
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return InputFiles::Identity{std::uintmax_t(status.st_dev), std::uintmax_t(status.st_ino)};
#else
    std::error_code error;
    const NativePath canonical = std::filesystem::canonical(path, error);
    if (error)
        return std::nullopt;
    return InputFiles::Identity{std::hash<std::wstring>()(canonical.native()), 0};
#endif
}

} // namespace

QString shown(const NativePath &path)
{
    return displayName(path);
}

std::vector<NativePath> picturesOf(const QStringList &inputs)
{
    std::vector<NativePath> pictures;
    for (const QString &input : inputs) {
        const NativePath path = pathOfWord(input);
        std::error_code error;
        if (!std::filesystem::is_directory(path, error)) {
            pictures.push_back(path);
            continue;
        }
        std::vector<NativePath> found;
        for (const auto &entry : std::filesystem::directory_iterator(path, error))
            if (isPictureName(entry.path().filename()) && entry.is_regular_file(error))
                found.push_back(entry.path());
        std::sort(found.begin(), found.end(), [](const NativePath &a, const NativePath &b) {
            return shown(a.filename()).compare(shown(b.filename()), Qt::CaseInsensitive) < 0;
        });
        pictures.insert(pictures.end(), found.begin(), found.end());
    }
    return pictures;
}

InputFiles::InputFiles(const std::vector<NativePath> &pictures)
{
    for (const NativePath &picture : pictures)
        if (const auto identity = identityOf(picture))
            files_.push_back(*identity);
}

bool InputFiles::contains(const QString &path) const
{
    const auto identity = identityOf(nativePath(path));
    return identity && std::find(files_.begin(), files_.end(), *identity) != files_.end();
}

std::vector<PlannedOutput> planOutputs(const std::vector<NativePath> &pictures, const QString &output, bool toFile,
                                       const QString &suffix, bool blackWhite)
{
    std::vector<PlannedOutput> plan;
    QSet<QString> taken;
    for (const NativePath &picture : pictures) {
        const QString stem = toFile ? QFileInfo(output).completeBaseName() : QFileInfo(shown(picture.filename())).completeBaseName();
        const QString folder = toFile ? QFileInfo(output).absolutePath() : QDir(output).absolutePath();
        for (int n = 1;; ++n) {
            const QString name = n == 1 ? stem : stem + u'-' + QString::number(n);
            QStringList targets;
            if (blackWhite)
                for (const char *part : kBlackWhiteNames)
                    targets << QDir(folder).filePath(name + u'-' + QLatin1String(part) + suffix);
            else
                targets << (toFile ? output : QDir(folder).filePath(name + suffix));
            const bool free = std::none_of(targets.begin(), targets.end(),
                                           [&](const QString &target) { return taken.contains(target.toLower()); });
            if (free) {
                for (const QString &target : targets)
                    taken.insert(target.toLower());
                plan.push_back({targets, n > 1});
                break;
            }
        }
    }
    return plan;
}

std::variant<PicturePlan, UsageError> planPictures(const BatchOptions &options)
{
    PicturePlan plan;
    plan.pictures = picturesOf(options.inputs);
    if (plan.pictures.empty() || !options.output)
        return UsageError{QCoreApplication::translate("Batch", "Girdi ve çıktı gerekli; “goruntu-toplu --yardim” yardım verir.")};
    const QString &output = *options.output;
    if (isRawWord(output))
        return UsageError{QCoreApplication::translate("Batch", "--cikti: çıktının adı geçerli UTF-8 olmalı.")};
    // An output that names a picture file is that file; any other name is a folder.
    const QString outputSuffix = QFileInfo(output).suffix().toLower();
    static const QStringList pictureSuffixes{"bmp", "png", "gif", "jpg", "jpeg", "jpe", "tif", "tiff", "webp",
                                             "ppm", "pgm", "pbm", "xpm", "xbm", "ico", "svg", "heic", "avif"};
    const bool namesAFile = pictureSuffixes.contains(outputSuffix) && !QFileInfo(output).isDir();
    if (namesAFile && outputSuffix != u"bmp" && outputSuffix != u"png")
        return UsageError{
            QCoreApplication::translate("Batch", "--cikti: “%1” yazılamaz; tek dosya .bmp ya da .png olmalı, çok dosya için bir klasör verin.")
                .arg(output)};
    if (namesAFile && plan.pictures.size() > 1)
        return UsageError{QCoreApplication::translate("Batch", "--cikti: “%1” tek bir dosya, ama %2 resim var; bir klasör verin.")
                              .arg(output)
                              .arg(plan.pictures.size())};
    plan.output = output;
    plan.toFile = namesAFile;
    plan.format = plan.toFile ? outputSuffix.toLatin1() : options.format.toLower().toLatin1();
    if (plan.format.isEmpty())
        plan.format = "bmp";
    if (plan.format != "bmp" && plan.format != "png")
        return UsageError{QCoreApplication::translate("Batch", "--bicim: “%1” bilinmiyor; bmp ya da png olmalı.")
                              .arg(QString::fromLatin1(plan.format))};

    plan.inputFiles = InputFiles(plan.pictures);
    plan.outputs = planOutputs(plan.pictures, plan.output, plan.toFile, u'.' + QString::fromLatin1(plan.format),
                               describe(options.run.effect).drawsOnBlackWhiteWindow);
    return plan;
}

std::variant<WorksheetPlan, UsageError> planWorksheets(const BatchOptions &options)
{
    WorksheetPlan plan;
    plan.pictures = picturesOf(options.inputs);
    if (plan.pictures.empty())
        return UsageError{QCoreApplication::translate("Batch", "Girdi gerekli; “goruntu-toplu --yardim” yardım verir.")};
    if (isRawWord(options.sheetFolder))
        return UsageError{QCoreApplication::translate("Batch", "--sayfa: klasörün adı geçerli UTF-8 olmalı.")};
    plan.folder = options.sheetFolder;
    plan.inputFiles = InputFiles(plan.pictures);
    plan.pages = planOutputs(plan.pictures, plan.folder, false, QStringLiteral(".html"), false);
    return plan;
}
