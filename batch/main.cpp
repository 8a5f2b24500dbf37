// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// goruntu-toplu: applies one effect of the windowed program to many pictures.

#include "batch/language.h"
#include "batch/laboratoryoptions.h"
#include "batch/options.h"
#include "batch/report.h"
#include "batch/run.h"
#include "platform/userlanguage.h"
#include "surface/picturefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <exception>
#include <new>
#include <string>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Qt's own log lines (an image reader's "Corrupt JPEG data", a font's
// warning) as the program's other lines: after its name, and not at all
// with --sessiz, which leaves the errors only.
bool qtLinesSilenced = false;

void tellQtLine(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (qtLinesSilenced && type != QtFatalMsg && type != QtCriticalMsg)
        return;
    QString line = text;
    if (context.category && qstrcmp(context.category, "default") != 0)
        line = QString::fromLatin1(context.category) + QStringLiteral(": ") + line;
    std::fprintf(stderr, "goruntu-toplu: %s\n", line.toLocal8Bit().constData());
    if (type == QtFatalMsg)
        std::abort();
}

// Image reading and writing need no display, fonts or platform plugin: a
// core application is all the job starts. A worksheet writes texts on its
// contact sheet, which needs the fonts of a GUI application; it runs on the
// offscreen platform, with a runtime folder of its own if the session has
// none (Qt would warn about it otherwise).
class BatchApplication
{
public:
    BatchApplication(int &argc, char *argv[], bool worksheets)
    {
        // Qt's own event loop rather than GLib's: the program waits for no
        // event, and GLib ends the process at the first allocation it cannot
        // make (its slices) or pipe it cannot open, where the program would
        // say what ran out and end cleanly.
        if (qEnvironmentVariableIsEmpty("QT_NO_GLIB"))
            qputenv("QT_NO_GLIB", "1");
        if (worksheets) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
                runtimeFolder_ = std::make_unique<QTemporaryDir>();
                QFile::setPermissions(runtimeFolder_->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder_->path()));
            }
            application_ = std::make_unique<QGuiApplication>(argc, argv);
        } else {
            application_ = std::make_unique<QCoreApplication>(argc, argv);
        }
        QCoreApplication::setApplicationName(QStringLiteral("goruntu-toplu"));
        QCoreApplication::setApplicationVersion(QStringLiteral(GORUNTU_VERSION));
    }

private:
    std::unique_ptr<QTemporaryDir> runtimeFolder_; // outlives the application
    std::unique_ptr<QCoreApplication> application_;
};

// A few pictures on the command line, each a BMP or a PNG, which Qt reads
// and writes itself: the image plugins are then not looked for at all (their
// folder read, each of them loaded to be asked whether it reads the file).
// Folders, and any other picture, keep them.
bool picturesNeedNoPlugins(const QStringList &inputs)
{
    return !inputs.isEmpty() && inputs.size() <= 8 && std::all_of(inputs.begin(), inputs.end(), [](const QString &input) {
        return readableWithoutImagePlugins(nativePath(input));
    });
}

// Every file written was synced as it was saved, and the workers have ended:
// once the last message is out, nothing is left to do but what the system
// does anyway as a process ends (give back its memory, close its files).
// The application, the workspaces and the plugins are not taken down one by
// one. Not for worksheets, whose runtime folder is removed as they end, nor
// where a leak checker waits for the end to look.
#if defined(__SANITIZE_ADDRESS__)
#define GORUNTU_CHECKS_AT_EXIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define GORUNTU_CHECKS_AT_EXIT 1
#endif
#endif

bool endsAtOnce(const BatchOptions &options)
{
#ifdef GORUNTU_CHECKS_AT_EXIT
    Q_UNUSED(options);
    return false;
#else
    return options.request == Request::Pictures;
#endif
}

[[noreturn]] int endNow(int status)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

// What is said when memory runs out where the failure cannot be answered
// (on a worker, or inside Qt): in the run's language, made at the start,
// since nothing can be made once memory is gone.
std::string outOfMemoryLine = "goruntu-toplu: Bellek yetmedi; daha az iş birden (-j) ya da daha az program açıkken yeniden deneyin.\n";

// A failed allocation nobody caught ends the run with its message and
// status 1, rather than an abort: the files in the middle of being written
// are left as temporaries for the next run's sweep, every old file whole.
[[noreturn]] void endForWantOfMemory()
{
    if (const std::exception_ptr failure = std::current_exception()) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::bad_alloc &) {
            const ssize_t written = ::write(STDERR_FILENO, outOfMemoryLine.data(), outOfMemoryLine.size());
            (void)written;
            std::_Exit(1);
        } catch (...) {}
    }
    std::abort();
}

} // namespace

int main(int argc, char *argv[])
{
#if defined(__GLIBC__)
    // The workers share four heaps instead of one each. A heap keeps what
    // is freed in it for its next allocation (the run asks it to, see
    // runFiles), and a worksheet takes 40 MB: kept by each of 15 workers,
    // 600 MB; by four heaps, whose memory the next sheets reuse, within
    // the run's 300 MB. Told before any thread starts, since the number of
    // heaps is settled when the first one beyond the main heap is made.
    mallopt(M_ARENA_MAX, 4);
#endif
    // Ctrl+C or SIGTERM: the files being written are finished, none is
    // begun; a second one ends the program at once. Before anything else,
    // so that one that comes while the program starts stops it the same way.
    struct sigaction stop
    {};
    stop.sa_handler = [](int) { askToStop(); };
    stop.sa_flags = SA_RESETHAND;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGINT, &stop, nullptr);
    sigaction(SIGTERM, &stop, nullptr);
    // One that came before (held back by a mask the program was started
    // with) is taken now.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigprocmask(SIG_UNBLOCK, &stopSignals, nullptr);
    qInstallMessageHandler(tellQtLine);
    const QStringList words = wordsOf(argc, argv);
    qtLinesSilenced = words.contains(QStringLiteral("-q")) || words.contains(QStringLiteral("--sessiz"))
                      || words.contains(QStringLiteral("--quiet"));
    const BatchApplication application(argc, argv, asksForWorksheets(words));
    // The messages in the user's language, by the windows' rule and from their translation.
    if (!useBatchLanguage(userLanguageIsEnglish()))
        std::fputs("goruntu-toplu: the English translation could not be loaded; the messages stay Turkish.\n", stderr);
    outOfMemoryLine = (QStringLiteral("goruntu-toplu: ")
                       + QCoreApplication::translate("Batch", "Bellek yetmedi; daha az iş birden (-j) ya da daha az program "
                                                              "açıkken yeniden deneyin.")
                       + u'\n')
                          .toStdString();
    std::set_terminate(endForWantOfMemory);
    const std::variant<BatchOptions, UsageError> commandLine = parseCommandLine(words);
    if (const UsageError *error = std::get_if<UsageError>(&commandLine))
        return BatchReport(stderr).refuse(*error);
    const BatchOptions &options = std::get<BatchOptions>(commandLine);
    // Help and version that cannot be written (a full device) end with status 1.
    if (options.request == Request::Help)
        return std::fputs(helpText(batchSpeaksEnglish()), stdout) >= 0 && std::fputs(laboratoryHelp(batchSpeaksEnglish()), stdout) >= 0
                       && std::fflush(stdout) == 0
                   ? 0
                   : 1;
    if (options.request == Request::Version)
        return std::printf("goruntu-toplu %s\n", GORUNTU_VERSION) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
    if (options.request == Request::Pictures && picturesNeedNoPlugins(options.inputs))
        QCoreApplication::setLibraryPaths({});
    BatchReport report = BatchReport::onStandardError(options);
    int status = 1;
    // Each output folder synced once, when its files are written (before the
    // summary), not after every picture: a folder of pictures waits for the
    // disk about half as often.
    holdFolderSyncs(true);
    try {
        status = carryOut(options, report);
    } catch (const std::bad_alloc &) {
        // Not even one workspace could be had: said, not aborted.
        report.say(QCoreApplication::translate("Batch", "Bellek yetmedi: resimleri işlemek için gereken çalışma alanı ayrılamadı."));
    }
    syncHeldFolders(); // what was written after the summary: a worksheets' index
    return endsAtOnce(options) ? endNow(status) : status;
}
