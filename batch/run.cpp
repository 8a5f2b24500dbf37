// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "batch/run.h"

#include "surface/picturefile.h"

#include "batch/exercises.h"
#include "batch/summary.h"
#include "batch/laboratorysheet.h"
#include "batch/worksheet.h"
#include "platform/descriptors.h"
#include "platform/filereplacement.h"
#include "platform/systemreason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void DecodingBudget::take(qint64 bytes)
{
    std::unique_lock<std::mutex> hold(lock_);
    freed_.wait(hold, [&] { return bytes <= free_ || held_ == 0; });
    free_ -= bytes;
    held_ += bytes;
}

void DecodingBudget::give(qint64 bytes)
{
    {
        const std::lock_guard<std::mutex> hold(lock_);
        free_ += bytes;
        held_ -= bytes;
    }
    freed_.notify_all();
}

namespace {

// A sheet's pictures freed, and the memory they took given back to the
// system (kept, it would stay with this worker's heap, unused until the
// heap's next sheet, while the budget lets other sheets be made).
void giveBackWhatTheSheetTook(std::vector<PictureToSave> &files)
{
    files.clear();
    files.shrink_to_fit();
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

// The memory held while picture n is decoded (or its sheet made), given
// back when it is read (or written).
class DecodingHeld
{
public:
    explicit DecodingHeld(DecodingBudget &budget) : budget_(budget) {}
    ~DecodingHeld() { budget_.give(bytes_); }
    DecodingHeld(const DecodingHeld &) = delete;
    DecodingHeld &operator=(const DecodingHeld &) = delete;
    std::function<void(qint64)> taker()
    {
        return [this](qint64 bytes) {
            budget_.take(bytes);
            bytes_ = bytes;
        };
    }

private:
    DecodingBudget &budget_;
    qint64 bytes_ = 0;
};

// What the pictures' decoding may take together, beside the workers.
qint64 decodingBudgetFor(std::size_t workers)
{
    return kRunMemoryBytes - kProgramBytes - qint64(workers) * kWorkerBytes;
}

} // namespace

std::size_t workersFor(std::optional<int> asked)
{
    const std::size_t cores = std::size_t(std::max(1, QThread::idealThreadCount()));
    std::size_t workers = std::min<std::size_t>(std::size_t(asked.value_or(int(cores))), cores);
    while (workers > 1 && decodingBudgetFor(workers) < kDecodingBudgetBytes)
        --workers;
    return std::max<std::size_t>(workers, 1);
}

namespace {

// Lock-free, so that a signal handler may set it.
std::atomic<bool> stopAsked{false};
static_assert(std::atomic<bool>::is_always_lock_free);

} // namespace

void askToStop()
{
    stopAsked.store(true);
}

bool stopWasAsked()
{
    return stopAsked.load();
}

namespace {

// The outcome's files synced and named here, on the calling thread.
void commitHere(FileOutcome &outcome)
{
    if (const std::shared_ptr<FileCommit> commit = std::move(outcome.commit))
        commit->finish(outcome);
}

// The sets of files the workers have written, synced and named on threads
// of their own while the workers go on to their next pictures. A thread
// takes every set waiting when it comes to them: their data is sent on its
// way to the disk together, then each is finished in turn (the first sync
// waits for the disk, the others find their data there already) and
// delivered as soon as its names are taken.
class Committer
{
public:
    using Deliver = std::function<void(std::size_t n, FileOutcome outcome)>;
    Committer(std::size_t threads, std::size_t mostWaiting, Deliver deliver)
        : mostWaiting_(std::max<std::size_t>(mostWaiting, 1)), deliver_(std::move(deliver))
    {
        for (std::size_t t = 0; t < threads && mostWaiting > 0; ++t) {
            try {
                threads_.emplace_back([this] { serve(); });
            } catch (const std::system_error &) {
                break; // those that started serve; with none, each set is committed by its worker
            }
        }
    }
    ~Committer() { finishAll(); }
    Committer(const Committer &) = delete;
    Committer &operator=(const Committer &) = delete;

    bool running() const { return !threads_.empty(); }

    // Outcome n with its files left to commit, taken when fewer than the
    // most sets wait; false, the outcome untouched, when they do.
    bool take(std::size_t n, FileOutcome &outcome)
    {
        const std::lock_guard<std::mutex> hold(lock_);
        if (held_ >= mostWaiting_)
            return false;
        waiting_.emplace_back(n, std::move(outcome));
        ++held_;
        work_.notify_one();
        return true;
    }

    // Every set handed committed and delivered, and the threads ended.
    void finishAll()
    {
        {
            const std::lock_guard<std::mutex> hold(lock_);
            closing_ = true;
        }
        work_.notify_all();
        for (std::thread &thread : threads_)
            thread.join();
        threads_.clear();
    }

private:
    void serve()
    {
        for (;;) {
            std::vector<std::pair<std::size_t, FileOutcome>> sets;
            {
                std::unique_lock<std::mutex> hold(lock_);
                work_.wait(hold, [&] { return closing_ || !waiting_.empty(); });
                if (waiting_.empty())
                    return;
                sets.assign(std::make_move_iterator(waiting_.begin()), std::make_move_iterator(waiting_.end()));
                waiting_.clear();
            }
            for (auto &[n, outcome] : sets)
                outcome.commit->start();
            for (auto &[n, outcome] : sets) {
                commitHere(outcome);
                deliver_(n, std::move(outcome));
                const std::lock_guard<std::mutex> hold(lock_);
                --held_;
            }
        }
    }

    std::mutex lock_;
    std::condition_variable work_;
    std::vector<std::pair<std::size_t, FileOutcome>> waiting_;
    std::size_t held_ = 0; // waiting, or taken and not yet delivered
    const std::size_t mostWaiting_;
    bool closing_ = false;
    Deliver deliver_;
    std::vector<std::thread> threads_;
};

// Threads that commit the workers' sets: the syncs wait for the disk, not
// for a core. Two keep one batch on its way while the next one gathers;
// where the workers write faster than they commit, each worker whose set
// finds the most waiting commits its own, as many at once as there are
// workers (more threads, measured, only took cores from the work).
constexpr std::size_t kCommitThreads = 2;

} // namespace

int runFiles(const std::vector<NativePath> &pictures, std::size_t jobs, const FileWork &work, BatchReport &report, Summary summary,
             std::size_t setsWaiting)
{
    std::vector<std::optional<FileOutcome>> outcomes(pictures.size());
    std::mutex outcomesLock;
    std::condition_variable outcomeReady;
    std::atomic<std::size_t> nextFile{0};
    // One at a time, the files are processed here, without a worker: a
    // thread would bring a memory arena of its own, fresh pages to fault in.
    std::size_t workerCount = std::min<std::size_t>(jobs, pictures.size());
    // One workspace a worker (or one here), fresh for every file, as many
    // as memory allows: fewer workers then share the files. Made before the
    // allocator is told to keep memory below: each comes as pages that are
    // zero already and are touched only where pictures reach.
    std::vector<FreshWorkspace> workspaces;
    workspaces.reserve(std::max<std::size_t>(workerCount, 1));
    try {
        while (workspaces.size() < std::max<std::size_t>(workerCount, 1))
            workspaces.emplace_back();
    } catch (const std::bad_alloc &) {
        if (workspaces.empty())
            throw;
    }
    workerCount = std::min(workerCount, workspaces.size());
#if defined(__GLIBC__)
    // Every picture takes boxes of some megabytes and frees them when it is
    // written; the next one wants as much again. Kept in the process, that
    // memory is reused as it is, instead of going back to the system after
    // each file and being faulted in, page by page, for the next. A single
    // picture frees and takes them too (the original's pixels go before the
    // run, the processed ones are copied out after it).
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    // What is kept so stays with the heap it was freed in; the workers
    // share a few heaps (see main), not one each.
#endif
    // As many workers as can be started (a user's processes may be limited):
    // those that start share the files; with none, they are done here. Qt's
    // pool has its threads first, so that a large picture is shrunk alike
    // whatever the limit.
    if (workerCount > 1)
        (void)poolHasItsThreads();
    const auto deliver = [&](std::size_t n, FileOutcome outcome) {
        const std::lock_guard<std::mutex> hold(outcomesLock);
        outcomes[n] = std::move(outcome);
        outcomeReady.notify_one();
    };
    // A folder's sets are committed beside the work; a single picture's at once.
    Committer committer(pictures.size() > 1 ? kCommitThreads : 0, setsWaiting, deliver);
    // The outcome stored, or handed on with its files to commit.
    const auto done = [&](std::size_t n, FileOutcome outcome) {
        // With as many sets waiting as may, the worker commits its own.
        if (outcome.commit && committer.running() && committer.take(n, outcome))
            return;
        commitHere(outcome);
        deliver(n, std::move(outcome));
    };
    std::vector<std::thread> workers;
    for (std::size_t w = 0; w < workerCount && workerCount > 1; ++w) {
        try {
            workers.emplace_back([&, w] {
                // A file taken is always done: the main loop waits for it.
                for (std::size_t n = 0; !stopAsked && (n = nextFile++) < pictures.size();)
                    done(n, work(n, workspaces[w]));
            });
        } catch (const std::system_error &) {
            break;
        }
    }
    const bool oneAtATime = workers.empty();

    std::size_t told = 0;
    // The outcomes that are in, from the next to be told on, without waiting.
    const auto tellWhatIsIn = [&] {
        for (;;) {
            FileOutcome outcome;
            {
                const std::lock_guard<std::mutex> hold(outcomesLock);
                if (told == pictures.size() || !outcomes[told])
                    return;
                outcome = std::move(*outcomes[told]);
                outcomes[told].reset();
            }
            report.fileTold(outcome);
            ++told;
        }
    };
    if (oneAtATime) {
        // Each picture here, the earlier ones told as their files are named.
        for (std::size_t n = 0; n < pictures.size() && !stopAsked; nextFile = ++n) {
            tellWhatIsIn();
            report.fileStarts(n, pictures.size(), pictures[n]);
            done(n, work(n, workspaces.front()));
        }
    }
    for (std::size_t n = told; n < pictures.size(); ++n) {
        if (!oneAtATime)
            report.fileStarts(n, pictures.size(), pictures[n]);
        FileOutcome outcome;
        {
            // Asked to stop, a file no worker took is not waited for.
            std::unique_lock<std::mutex> hold(outcomesLock);
            while (!outcomes[n] && !(stopAsked && n >= nextFile.load()))
                outcomeReady.wait_for(hold, std::chrono::milliseconds(50));
            if (!outcomes[n])
                break;
            outcome = std::move(*outcomes[n]);
            outcomes[n].reset();
        }
        report.fileTold(outcome);
        ++told;
    }
    for (std::thread &worker : workers)
        worker.join();
    // Every set handed is committed, even once stopping was asked: a file
    // being written is finished.
    committer.finishAll();
    if (stopAsked) {
        // The files the workers finished after the wait, told in order.
        for (std::size_t n = told; n < pictures.size() && outcomes[n]; ++n, ++told)
            report.fileTold(*outcomes[n]);
        syncHeldFolders();
        report.say(QCoreApplication::translate("Batch", "Durduruldu: %n dosyadan %1 tanesi ele alındı; yarım dosya kalmadı.", nullptr,
                                               int(pictures.size()))
                       .arg(qsizetype(told)));
        return kStoppedStatus;
    }
    // The outputs' folders synced before the summary tells what was written.
    syncHeldFolders();
    return summary == Summary::Worksheets ? report.worksheetsSummary(pictures.size()) : report.picturesSummary(pictures.size());
}

bool OutputFolder::failed()
{
    const std::lock_guard<std::mutex> hold(lock_);
    return failed_;
}

bool OutputFolder::make(QString &failure)
{
    const std::lock_guard<std::mutex> hold(lock_);
    if (made_ || failed_)
        return made_;
    std::error_code error;
    std::filesystem::create_directories(nativePath(folder_), error);
    made_ = !error;
    failed_ = !made_;
    if (failed_)
        failure = QCoreApplication::translate("Batch", "“%1” klasörü oluşturulamadı (%2); hiçbir çıktı yazılmıyor.")
                      .arg(folder_, systemReason(error.value(), QString::fromStdString(error.message())));
    return made_;
}

namespace {

// The files' names as told.
QString shownFiles(const std::vector<NativePath> &files, const QString &separator)
{
    QStringList names;
    for (const NativePath &file : files)
        names << shown(file);
    return names.join(separator);
}

} // namespace

PictureRenderer::PictureRenderer(const PicturePlan &plan, const RunInputs &inputs, bool verbose, DecodingBudget &budget,
                                 std::optional<LaboratoryRun> laboratory)
    : plan_(plan),
      budget_(budget),
      inputs_(inputs),
      laboratory_(std::move(laboratory)),
      verbose_(verbose),
      // The output folder, or a single output file's own folder.
      folder_(plan.toFile ? QFileInfo(plan.output).absolutePath() : plan.output)
{}

FileOutcome PictureRenderer::operator()(std::size_t n, FreshWorkspace &workspace)
{
    FileOutcome outcome;
    const QString path = shown(plan_.pictures[n]);
    const QString name = shown(plan_.pictures[n].filename());
    auto problem = [&](const QString &reason) {
        outcome.lines.push_back({Message::Failure, QCoreApplication::translate("Batch", "“%1”: %2").arg(path, reason)});
        outcome.written = false;
    };

    // No folder to write into: the failure has been told once, for all.
    if (folder_.failed())
        return outcome;
    LoadedPicture loaded = [&] {
        DecodingHeld held(budget_);
        return loadPicture(plan_.pictures[n], ImageWorkspace::kLargestPicture, held.taker());
    }();
    if (!loaded.ok()) {
        problem(loaded.error);
        return outcome;
    }
    if (loaded.scaled())
        outcome.lines.push_back(
            {Message::Note,
             QCoreApplication::translate("Batch", "“%1”: %2 × %3 piksel; çalışma alanına sığması için %4 × %5 piksele küçültüldü.")
                 .arg(path)
                 .arg(loaded.originalSize.width())
                 .arg(loaded.originalSize.height())
                 .arg(loaded.picture.width())
                 .arg(loaded.picture.height())});

    const QSize shownSize = loaded.picture.size();
    const bool scaled = loaded.scaled();
    const Rendering rendering = laboratory_ ? renderPicture(std::move(loaded.picture), *laboratory_, workspace)
                                            : renderPicture(std::move(loaded.picture), inputs_, workspace);
    if (rendering.mosaicMessage)
        outcome.lines.push_back(
            {Message::Note,
             QCoreApplication::translate("Batch", "Dikkat! Mozaik büyüklüğü 1...4 arasında olabilir. (“%1”: 2 ile devam)").arg(name)});

    const std::vector<NativePath> &targets = plan_.outputs[n].files;
    const auto onAnInput = std::find_if(targets.begin(), targets.end(),
                                        [&](const NativePath &target) { return plan_.inputFiles.contains(target); });
    if (onAnInput != targets.end()) {
        problem(QCoreApplication::translate("Batch", "çıktı “%1” bir girdinin kendisi; üzerine yazılmaz.").arg(shown(*onAnInput)));
        return outcome;
    }
    if (QString failure; !folder_.make(failure)) {
        if (!failure.isEmpty())
            outcome.lines.push_back({Message::Failure, failure});
        return outcome;
    }
    std::vector<PictureToSave> files;
    for (std::size_t k = 0; k < rendering.images.size() && k < targets.size(); ++k) {
        // Copied out of its box, a picture Qt found no memory for is null.
        if (rendering.images[k].isNull()) {
            problem(QCoreApplication::translate("Batch", "Bellek yetmedi; daha az iş birden (-j) ya da daha az program "
                                                         "açıkken yeniden deneyin."));
            return outcome;
        }
        files.push_back({rendering.images[k], targets[k]});
    }
    // The targets are the plan's, which outlives the run.
    const auto unwritten = [&targets](const QString &error) {
        return QCoreApplication::translate("Batch", "“%1” yazılamadı: %2").arg(shownFiles(targets, QStringLiteral("”, “")), error);
    };
    // The files in their temporaries now; synced and named by the run,
    // and only then told as written.
    const auto written = std::make_shared<WrittenPictures>();
    if (const QString error = writePictures(files, plan_.format.constData(), *written); !error.isEmpty()) {
        problem(unwritten(error));
        return outcome;
    }
    std::vector<std::pair<Message, QString>> once;
    if (plan_.outputs[n].renamed)
        once.push_back(
            {Message::Note, QCoreApplication::translate("Batch", "“%1”: adı başka bir girdinin çıktısına ait; “%2” olarak yazıldı.")
                                .arg(path, shown(targets.front().filename()))});
    if (verbose_) {
        QString note = scaled ? QCoreApplication::translate("Batch", "küçültüldü, asıl boyut %1 × %2")
                                    .arg(loaded.originalSize.width())
                                    .arg(loaded.originalSize.height())
                              : QCoreApplication::translate("Batch", "tam boyut");
        if (rendering.mosaicMessage)
            note += QCoreApplication::translate("Batch", ", mozaik 2 ile");
        once.push_back({Message::Note, QCoreApplication::translate("Batch", "%1 -> %2, %3 × %4, %5")
                                           .arg(path, shownFiles(targets, QStringLiteral(", ")))
                                           .arg(shownSize.width())
                                           .arg(shownSize.height())
                                           .arg(note)});
    }
    outcome.commit = std::make_shared<FileCommit>(FileCommit{
        [written] { startSyncing(*written); },
        [written, once = std::move(once), unwritten, path](FileOutcome &told) {
            const QString error = commitPictures(*written);
            written->files.clear(); // their descriptors closed
            if (!error.isEmpty()) {
                told.lines.push_back({Message::Failure, QCoreApplication::translate("Batch", "“%1”: %2").arg(path, unwritten(error))});
                told.written = false;
                return;
            }
            told.lines.insert(told.lines.end(), once.begin(), once.end());
            told.written = true;
        }});
    return outcome;
}

FileOutcome writeWorksheet(const WorksheetPlan &plan, std::size_t n, const RunInputs &inputs, DecodingBudget &budget, OutputFolder &folder,
                           const std::optional<LaboratoryRun> &laboratory)
{
    FileOutcome outcome;
    if (folder.failed())
        return outcome;
    const QString path = shown(plan.pictures[n]);
    auto problem = [&](const QString &reason) {
        outcome.lines.push_back({Message::Failure, QCoreApplication::translate("Batch", "“%1”: %2").arg(path, reason)});
        return outcome;
    };
    const LoadedPicture loaded = [&] {
        DecodingHeld held(budget);
        return loadPicture(plan.pictures[n], ImageWorkspace::kLargestPicture, held.taker());
    }();
    if (!loaded.ok())
        return problem(loaded.error);
    // The sheet is made within the run's memory too: as many at a time as
    // the budget holds, while the others wait or decode.
    DecodingHeld making(budget);
    making.taker()(kWorksheetMakingBytes);
    // The page's and the pictures' names after the input's own, byte for byte.
    const NativePath page = plan.pages[n].files.front();
    const std::string base = page.native().substr(0, page.native().size() - 5); // without ".html"
    const std::vector<SheetPicture> sheet = laboratory ? laboratorySheetPictures(loaded.picture, *laboratory)
                                                       : sheetPictures(loaded.picture, inputs);
    const QString title =
        QCoreApplication::translate("Batch", "%1 — Görüntü İşleme çalışma sayfası").arg(shown(plan.pictures[n].filename()));
    std::vector<PictureToSave> files;
    std::vector<QByteArray> names;
    for (std::size_t k = 0; k < sheet.size(); ++k) {
        const NativePath file(base + QStringLiteral("-%1-%2.png").arg(k, 2, 10, QLatin1Char('0')).arg(sheet[k].fileWord).toStdString());
        files.push_back({sheet[k].picture, file});
        names.push_back(QByteArray::fromStdString(file.filename().native()));
    }
    files.push_back({contactSheet(sheet, title), NativePath(base + "-sayfa.png")});
    const bool onAnInput = std::any_of(files.begin(), files.end(),
                                       [&](const PictureToSave &file) { return plan.inputFiles.contains(file.path); });
    if (onAnInput)
        return problem(QCoreApplication::translate("Batch", "bir çıktı bir girdinin kendisi; üzerine yazılmaz."));
    if (QString failure; !folder.make(failure)) {
        if (!failure.isEmpty())
            outcome.lines.push_back({Message::Failure, failure});
        return outcome;
    }
    // The page and its pictures as one set: all of them or none.
    const QString error = savePictures(files, "png", {{sheetPage(sheet, title, names).toUtf8(), page}});
    giveBackWhatTheSheetTook(files);
    if (!error.isEmpty())
        return problem(error);
    if (plan.pages[n].renamed)
        outcome.lines.push_back(
            {Message::Note, QCoreApplication::translate("Batch", "“%1”: adı başka bir girdinin sayfasına ait; “%2” olarak yazıldı.")
                                .arg(path, shown(page.filename()))});
    outcome.written = true;
    return outcome;
}

QString writeWorksheetIndex(const WorksheetPlan &plan, const std::vector<bool> &written)
{
    std::vector<WorksheetEntry> entries;
    for (std::size_t n = 0; n < plan.pictures.size(); ++n)
        if (written[n]) {
            const QByteArray page = QByteArray::fromStdString(plan.pages[n].files.front().filename().native());
            const QByteArray base = page.left(page.size() - 5); // without ".html"
            entries.push_back({shown(plan.pictures[n].filename()), page, base + "-00-orijinal.png"});
        }
    // "index.html", unless a picture named "index" has that page: then the next free "index-2.html" ...
    QString path = QDir(plan.folder).filePath(QStringLiteral("index.html"));
    for (int k = 2; std::any_of(plan.pages.begin(), plan.pages.end(), [&](const PlannedOutput &p) { return p.targets.contains(path); });
         ++k)
        path = QDir(plan.folder).filePath(QStringLiteral("index-%1.html").arg(k));
    if (plan.inputFiles.contains(path))
        return QCoreApplication::translate("Batch", "“%1”: bir girdinin kendisi; üzerine yazılmaz.").arg(path);
    if (const QString error = savePictures({}, "png", {{sheetIndex(entries).toUtf8(), nativePath(path)}}); !error.isEmpty())
        return QCoreApplication::translate("Batch", "“%1” yazılamadı (%2).").arg(path, error);
    return {};
}

std::size_t workersWithinDescriptors(std::size_t workers, int filesAPicture, std::size_t *setsWaiting)
{
    const std::optional<int> free = descriptorsFree();
    if (setsWaiting)
        *setsWaiting = kMostSetsWaiting;
    if (!free)
        return workers;
    const int need = descriptorsAPicture(filesAPicture);
    int left = *free - kRunDescriptors;
    // One thread of Qt's pool before the workers, so that a large picture is
    // shrunk as it is anywhere; then as many workers as have a picture's
    // descriptors each (one at least: the files it cannot open are told);
    // the pool the rest.
    int pool = left > need ? 1 : 0;
    left -= pool;
    const std::size_t fitted = std::clamp<std::size_t>(std::size_t(std::max(left / need, 1)), 1, std::max<std::size_t>(workers, 1));
    left -= int(fitted) * need;
    // Half of the rest, at most, for the sets waiting to be committed.
    if (setsWaiting) {
        const int aSet = descriptorsAWaitingSet(filesAPicture);
        *setsWaiting = std::min<std::size_t>(kMostSetsWaiting, std::size_t(std::max(left, 0) / 2 / aSet));
        left -= int(*setsWaiting) * aSet;
    }
    keepPoolThreadsTo(pool + std::max(left, 0));
    return fitted;
}

namespace {

// The workers of a run, and a note when -j asked for more than it may have.
std::size_t workersTold(const BatchOptions &options, BatchReport &report, int filesAPicture, std::size_t *setsWaiting = nullptr)
{
    const std::size_t workers = workersWithinDescriptors(workersFor(options.jobs), filesAPicture, setsWaiting);
    if (options.jobs && std::size_t(*options.jobs) > workers)
        report.say(QCoreApplication::translate("Batch", "-j %1: en çok %n iş birden (çekirdekler ve %2 MB bellek sınırı); %n iş çalışıyor.",
                                               nullptr, int(workers))
                       .arg(*options.jobs)
                       .arg(kRunMemoryBytes >> 20),
                   Message::Note);
    return workers;
}

} // namespace

void sweepOutputFolder(const QString &folder, BatchReport &report)
{
    sweepOutputFolder(nativePath(folder), report);
}

void sweepOutputFolder(const NativePath &nativeFolder, BatchReport &report)
{
    const QString folder = shown(nativeFolder);
    int restored = 0;
    if (const int swept = sweepTemporaries(nativeFolder, &restored))
        report.say(QCoreApplication::translate("Batch", "“%1”: yarıda kesilmiş bir çalışmanın %n geçici dosyası silindi.", nullptr, swept)
                       .arg(folder),
                   Message::Note);
    if (restored)
        report.say(QCoreApplication::translate("Batch",
                                               "“%1”: yarıda kesilmiş bir çalışmanın bir kenara ayırdığı %n eski dosya "
                                               "yerine geri kondu.",
                                               nullptr, restored)
                       .arg(folder),
                   Message::Note);
}

int carryOut(const BatchOptions &options, BatchReport &report)
{
    if (options.request == Request::Exercises)
        return writeExercises(options, report);
    if (options.request == Request::Results)
        return writeResultsSummary(options, report);
    if (options.request == Request::Worksheets) {
        const auto planned = planWorksheets(options);
        if (const UsageError *error = std::get_if<UsageError>(&planned))
            return report.refuse(*error);
        const WorksheetPlan &plan = std::get<WorksheetPlan>(planned);
        // The pages on the worker pool too, each written by whichever worker takes it.
        const std::size_t jobs = workersTold(options, report, kWorksheetFiles);
        DecodingBudget budget(decodingBudgetFor(jobs));
        std::vector<char> done(plan.pictures.size(), 0); // each element by one worker
        std::vector<bool> written(plan.pictures.size(), false);
        OutputFolder folder(plan.folder);
        sweepOutputFolder(plan.folder, report);
        const FileWork work = [&](std::size_t n, FreshWorkspace &) {
            FileOutcome outcome = writeWorksheet(plan, n, options.run, budget, folder, options.laboratory);
            done[n] = outcome.written;
            return outcome;
        };
        int status = runFiles(plan.pictures, jobs, work, report, Summary::Worksheets, 0);
        for (std::size_t n = 0; n < done.size(); ++n)
            written[n] = done[n] != 0;
        // Not once stopping was asked: the run ends with what it had finished.
        if (plan.pictures.size() > 1 && !stopWasAsked() && std::find(written.begin(), written.end(), true) != written.end()) {
            const QString error = writeWorksheetIndex(plan, written);
            if (!error.isEmpty()) {
                report.say(error);
                status = 1;
            }
        }
        return status;
    }
    const auto planned = planPictures(options);
    if (const UsageError *error = std::get_if<UsageError>(&planned))
        return report.refuse(*error);
    const PicturePlan &plan = std::get<PicturePlan>(planned);
    sweepOutputFolder(plan.toFile ? QFileInfo(plan.output).absolutePath() : plan.output, report);
    // Pictures at once: as many as the machine has cores, unless told fewer.
    std::size_t filesAPicture = 1;
    for (const PlannedOutput &output : plan.outputs)
        filesAPicture = std::max(filesAPicture, output.files.size());
    std::size_t setsWaiting = 0;
    const std::size_t jobs = workersTold(options, report, int(filesAPicture), &setsWaiting);
    DecodingBudget budget(decodingBudgetFor(jobs));
    PictureRenderer renderer(plan, options.run, options.verbose, budget, options.laboratory);
    return runFiles(plan.pictures, jobs, std::ref(renderer), report, Summary::Pictures, setsWaiting);
}
