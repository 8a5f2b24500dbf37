// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "batch/plan.h"

#include "batch/render.h"
#include "platform/systemreason.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <filesystem>
#include <optional>

#ifdef Q_OS_UNIX
#include <dirent.h>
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

#ifdef Q_OS_UNIX
// The name with the case of its ASCII letters turned: "Pic.bmp" → "pIC.BMP".
std::string caseTurned(const std::string &name)
{
    std::string turned = name;
    for (char &c : turned)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return turned;
}

// Two names equal but for case: as text where both are UTF-8, otherwise
// byte by byte with the ASCII letters' case set aside.
bool equalButForCase(const std::string &a, const std::string &b)
{
    const QString textA = QString::fromUtf8(a), textB = QString::fromUtf8(b);
    if (textA.toUtf8() == QByteArray::fromStdString(a) && textB.toUtf8() == QByteArray::fromStdString(b))
        return textA.compare(textB, Qt::CaseInsensitive) == 0;
    return QByteArray::fromStdString(a).toLower() == QByteArray::fromStdString(b).toLower();
}

// The path by the name its folder lists for it. Where the file system keeps
// case apart (the name with its letters' case turned finds no file) that is
// the name itself. A file system that finds a name whatever its case (FAT,
// whose FUSE drivers give each spelling a number of its own) also reaches a
// file by a spelling the folder does not list: then the one listed name
// equal to it but for case. Nothing where that cannot be told: no such
// name, or several.
std::optional<NativePath> asListed(const NativePath &path)
{
    const std::string name = path.filename().native();
    const NativePath folder = path.has_parent_path() ? path.parent_path() : NativePath(".");
    const std::string turned = caseTurned(name);
    struct stat other;
    if (turned != name && ::stat((folder / turned).c_str(), &other) != 0)
        return path;
    DIR *listing = ::opendir(folder.c_str());
    if (!listing)
        return std::nullopt;
    std::optional<NativePath> found;
    int alike = 0;
    while (const dirent *entry = ::readdir(listing)) {
        const std::string listed = entry->d_name;
        if (listed == name) {
            ::closedir(listing);
            return path;
        }
        if (equalButForCase(listed, name)) {
            found = folder / listed;
            ++alike;
        }
    }
    ::closedir(listing);
    return alike == 1 ? found : std::nullopt;
}
#endif

// The file a path reaches, told by the file system's own numbers for the
// name its folder lists (see asListed); `sure` false where that name could
// not be told.
struct Reached
{
    InputFiles::Identity identity;
    bool sure = true;
};

// A path `listed` in its folder is the name the folder lists already.
std::optional<Reached> reachedBy(const NativePath &path, bool listedAlready = false)
{
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    Reached reached{{std::uintmax_t(status.st_dev), std::uintmax_t(status.st_ino)}, true};
    if (listedAlready)
        return reached;
    const std::optional<NativePath> listed = asListed(path);
    if (!listed)
        reached.sure = false;
    else if (*listed != path && ::stat(listed->c_str(), &status) == 0)
        reached.identity = {std::uintmax_t(status.st_dev), std::uintmax_t(status.st_ino)};
    return reached;
#else
    Q_UNUSED(listedAlready);
    std::error_code error;
    const NativePath canonical = std::filesystem::canonical(path, error);
    if (error)
        return std::nullopt;
    return Reached{{std::hash<std::wstring>()(canonical.native()), 0}, true};
#endif
}

// A relative path when the working folder has been removed under the
// program: it leads nowhere, and every file would fail for a reason it does
// not tell (a refusal, a missing file). Said once, with its real reason.
std::optional<UsageError> workingFolderGone(const QStringList &inputs, const QString &output)
{
    // Inputs are gathered before the output, so the message names the output only when no input is
    // relative.
    QStringList relative;
    for (const QString &input : inputs)
        if (pathOfWord(input).is_relative())
            relative << shown(pathOfWord(input));
    if (!output.isEmpty() && nativePath(output).is_relative())
        relative << output;
    // With absolute paths alone the run goes on, even if the working folder is gone.
    if (relative.isEmpty() || !workingFolderRemoved())
        return std::nullopt;
    // The 1 is the exit status that BatchReport::refuse returns.
    return UsageError{QCoreApplication::translate("Batch", "Çalışma klasörü silinmiş; “%1” gibi göreli yollar bir yere varmaz. "
                                                           "Var olan bir klasöre geçin ya da tam yollar verin.")
                          .arg(relative.first()),
                      1};
}

} // namespace

QString shown(const NativePath &path)
{
#ifdef Q_OS_UNIX
    // Each valid UTF-8 sequence as its character, every other byte escaped;
    // a name of ASCII alone (the usual one) is all characters.
    const std::string &bytes = path.native();
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    QString text;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto byte = [&](std::size_t k) { return at + k < bytes.size() ? uchar(bytes[at + k]) : 0; };
        const uchar lead = byte(0);
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xC2 && lead < 0xE0 ? 2
                                   : lead >= 0xE0 && lead < 0xF0 ? 3
                                   : lead >= 0xF0 && lead < 0xF5 ? 4
                                                                 : 0;
        bool valid = length > 0 && at + length <= bytes.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (byte(k) & 0xC0) == 0x80;
        // No overlong forms, no surrogates, nothing above U+10FFFF.
        if (valid && length == 3)
            valid = !(lead == 0xE0 && byte(1) < 0xA0) && !(lead == 0xED && byte(1) >= 0xA0);
        if (valid && length == 4)
            valid = !(lead == 0xF0 && byte(1) < 0x90) && !(lead == 0xF4 && byte(1) >= 0x90);
        if (valid) {
            text += QString::fromUtf8(bytes.data() + at, qsizetype(length));
            at += length;
        } else {
            text += QStringLiteral("\\x%1").arg(int(lead), 2, 16, QLatin1Char('0'));
            ++at;
        }
    }
    return text;
#else
    return displayName(path);
#endif
}

std::vector<NativePath> picturesOf(const QStringList &inputs, std::vector<bool> *listed)
{
    std::vector<NativePath> pictures;
    for (const QString &input : inputs) {
        const NativePath path = pathOfWord(input);
        std::error_code error;
        if (!std::filesystem::is_directory(path, error)) {
            pictures.push_back(path);
            if (listed)
                listed->push_back(false);
            continue;
        }
        // Each name as shown made once, not at every comparison of the sort.
        std::vector<std::pair<QString, NativePath>> found;
        for (const auto &entry : std::filesystem::directory_iterator(path, error))
            if (isPictureName(entry.path().filename()) && entry.is_regular_file(error))
                found.emplace_back(shown(entry.path().filename()), entry.path());
        std::sort(found.begin(), found.end(),
                  [](const auto &a, const auto &b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
        for (auto &[name, picture] : found)
            pictures.push_back(std::move(picture));
        if (listed)
            listed->resize(pictures.size(), true);
    }
    return pictures;
}

InputFiles::InputFiles(const std::vector<NativePath> &pictures, const std::vector<bool> &listed)
{
    for (std::size_t k = 0; k < pictures.size(); ++k)
        if (const auto reached = reachedBy(pictures[k], k < listed.size() && listed[k]))
            files_.push_back(reached->identity);
}

bool InputFiles::contains(const QString &path) const
{
    return contains(nativePath(path));
}

bool InputFiles::contains(const NativePath &path) const
{
    // A file whose listed name cannot be told might be an input: it is
    // taken for one, and left alone.
    const auto reached = reachedBy(path);
    return reached && (!reached->sure || std::find(files_.begin(), files_.end(), reached->identity) != files_.end());
}

std::vector<PlannedOutput> planOutputs(const std::vector<NativePath> &pictures, const QString &output, bool toFile, const QString &suffix,
                                       bool blackWhite)
{
    std::vector<PlannedOutput> plan;
    QSet<QString> taken;
    const QString folder = toFile ? QFileInfo(output).absolutePath() : QDir(output).absolutePath();
    const NativePath nativeFolder = nativePath(folder);
    for (const NativePath &picture : pictures) {
        const QString stem = toFile ? QFileInfo(output).completeBaseName() : QFileInfo(displayName(picture.filename())).completeBaseName();
        // The file's own stem as the file system spells it: all before its last dot.
        const std::string name = picture.filename().native();
        const std::string nativeStem = toFile ? nativePath(stem).native() : name.substr(0, std::min(name.rfind('.'), name.size()));
        for (int n = 1;; ++n) {
            const QString number = n == 1 ? QString() : u'-' + QString::number(n);
            const auto add = [&](PlannedOutput &into, const QString &ending) {
                into.targets << QDir(folder).filePath(stem + number + ending);
                into.files.push_back(nativeFolder / (nativeStem + nativePath(number + ending).native()));
            };
            PlannedOutput planned;
            if (blackWhite)
                for (const char *part : kBlackWhiteNames)
                    add(planned, u'-' + QLatin1String(part) + suffix);
            else if (toFile)
                planned = {{output}, {nativePath(output)}};
            else
                add(planned, suffix);
            const bool free = std::none_of(planned.targets.begin(), planned.targets.end(),
                                           [&](const QString &target) { return taken.contains(target.toLower()); });
            if (free) {
                for (const QString &target : planned.targets)
                    taken.insert(target.toLower());
                planned.renamed = n > 1;
                plan.push_back(std::move(planned));
                break;
            }
        }
    }
    return plan;
}

std::variant<PicturePlan, UsageError> planPictures(const BatchOptions &options)
{
    PicturePlan plan;
    std::vector<bool> listed;
    plan.pictures = picturesOf(options.inputs, &listed);
    if (plan.pictures.empty() || !options.output)
        return UsageError{QCoreApplication::translate("Batch", "Girdi ve çıktı gerekli; “goruntu-toplu --yardim” yardım verir.")};
    const QString &output = *options.output;
    if (isRawWord(output))
        return UsageError{QCoreApplication::translate("Batch", "--cikti: çıktının adı geçerli UTF-8 olmalı.")};
    if (auto gone = workingFolderGone(options.inputs, output))
        return *gone;
    // An output that names a picture file is that file; any other name is a folder.
    const QString outputSuffix = QFileInfo(output).suffix().toLower();
    static const QStringList pictureSuffixes{"bmp", "png", "gif", "jpg", "jpeg", "jpe", "tif", "tiff", "webp",
                                             "ppm", "pgm", "pbm", "xpm", "xbm",  "ico", "svg", "heic", "avif"};
    const bool namesAFile = pictureSuffixes.contains(outputSuffix) && !QFileInfo(output).isDir();
    if (namesAFile && outputSuffix != u"bmp" && outputSuffix != u"png")
        return UsageError{QCoreApplication::translate(
                              "Batch", "--cikti: “%1” yazılamaz; tek dosya .bmp ya da .png olmalı, çok dosya için bir klasör verin.")
                              .arg(output)};
    if (namesAFile && plan.pictures.size() > 1)
        return UsageError{QCoreApplication::translate("Batch", "--cikti: “%1” tek bir dosya, ama %2 resim var; bir klasör verin.")
                              .arg(output)
                              .arg(plan.pictures.size())};
    plan.output = output;
    plan.toFile = namesAFile;
    // A single file's format is its name's: --bicim would change nothing.
    if (plan.toFile && !options.formatOption.isEmpty())
        return UsageError{QCoreApplication::translate("Batch", "%1 bu çalıştırmada etkisiz: tek bir dosyanın biçimi adından gelir (“%2”); "
                                                               "yalnız bir klasöre yazarken verilebilir.")
                              .arg(options.formatOption, output)};
    plan.format = plan.toFile ? outputSuffix.toLatin1() : options.format.toLower().toLatin1();
    if (plan.format.isEmpty())
        plan.format = "bmp";
    if (plan.format != "bmp" && plan.format != "png")
        return UsageError{
            QCoreApplication::translate("Batch", "--bicim: “%1” bilinmiyor; bmp ya da png olmalı.").arg(QString::fromLatin1(plan.format))};

    plan.inputFiles = InputFiles(plan.pictures, listed);
    plan.outputs = planOutputs(plan.pictures, plan.output, plan.toFile, u'.' + QString::fromLatin1(plan.format),
                               describe(options.run.effect).drawsOnBlackWhiteWindow);
    return plan;
}

std::variant<WorksheetPlan, UsageError> planWorksheets(const BatchOptions &options)
{
    WorksheetPlan plan;
    std::vector<bool> listed;
    plan.pictures = picturesOf(options.inputs, &listed);
    if (plan.pictures.empty())
        return UsageError{QCoreApplication::translate("Batch", "Girdi gerekli; “goruntu-toplu --yardim” yardım verir.")};
    if (isRawWord(options.sheetFolder))
        return UsageError{QCoreApplication::translate("Batch", "--sayfa: klasörün adı geçerli UTF-8 olmalı.")};
    if (auto gone = workingFolderGone(options.inputs, options.sheetFolder))
        return *gone;
    plan.folder = options.sheetFolder;
    plan.inputFiles = InputFiles(plan.pictures, listed);
    plan.pages = planOutputs(plan.pictures, plan.folder, false, QStringLiteral(".html"), false);
    return plan;
}
