// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "batch/options.h"
#include "batch/plan.h"
#include "batch/render.h"
#include "batch/report.h"

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>

// The memory the pictures being decoded at one time may take together,
// shared by the workers: a worker waits until its picture fits. A picture
// larger than the whole budget is decoded while nothing else is.
class DecodingBudget
{
public:
    explicit DecodingBudget(qint64 bytes) : free_(bytes) {}
    void take(qint64 bytes);
    void give(qint64 bytes);

private:
    std::mutex lock_;
    std::condition_variable freed_;
    qint64 free_;
    qint64 held_ = 0;
};

// The memory a run may take in all (its figure is in the help), and what it
// holds besides what its pictures' decoding takes: the program itself, and
// a workspace and boxes for each worker.
inline constexpr qint64 kRunMemoryBytes = qint64(300) << 20;
inline constexpr qint64 kProgramBytes = qint64(24) << 20;
inline constexpr qint64 kWorkerBytes = qint64(4) << 20;
// What making one worksheet holds besides its picture's decoding, taken
// from the same budget while it is made: the effects' ten pictures, the
// contact sheet of about 2,080 x 2,760 pixels (23 MB) and their encoding,
// measured at 39-41 MB on a 500 x 500 picture, with room for what the heaps
// keep between sheets. A laboratory's sheet is no larger.
inline constexpr qint64 kWorksheetMakingBytes = qint64(44) << 20;

// Workers for `asked` jobs (or the cores' number): never more than the
// cores, nor than the memory of a run holds with a picture of the largest
// decoding left to decode.
std::size_t workersFor(std::optional<int> asked);

// The descriptors a picture takes on its worker: for each file of its set,
// held until the set is whole, the file being written, its folder and the
// old file it replaces (locked); and the image plugins opened meanwhile.
// What the run may open besides: the system's files read once.
constexpr int descriptorsAPicture(int files)
{
    return 3 * files + 2;
}
inline constexpr int kRunDescriptors = 2;
// A worksheet's files: its page, the sheet and the ten pictures.
inline constexpr int kWorksheetFiles = 12;
// The sets of files written and waiting for their syncs and names, at most:
// each file of a set holds its temporary and its folder open until then.
inline constexpr std::size_t kMostSetsWaiting = 32;
constexpr int descriptorsAWaitingSet(int files)
{
    return 3 * files; // and the old file, locked while its set takes the names
}
// Where open files are limited: no more of the `workers` than each have
// the descriptors of a picture of `filesAPicture` files, one at least; of
// what is left, room for sets waiting to be committed (their number put
// in `setsWaiting`, when given; none, and each set is committed by its
// worker), and Qt's pool kept to the rest.
std::size_t workersWithinDescriptors(std::size_t workers, int filesAPicture, std::size_t *setsWaiting = nullptr);

// Asked to stop (Ctrl+C, SIGTERM): the files being written are finished,
// so that no temporary file is left behind, and no other is begun. Set from
// a signal handler.
void askToStop();
// Whether it was asked, from any thread.
bool stopWasAsked();
// The exit status of a run stopped that way.
inline constexpr int kStoppedStatus = 130;

// What is done with picture n, on a workspace that is its worker's own.
using FileWork = std::function<FileOutcome(std::size_t n, FreshWorkspace &workspace)>;

// Every picture on a worker of its own, as many at once as `jobs`; each
// outcome is told to `report` in input order as soon as its turn comes,
// whatever order the pictures finish in. One at a time, the pictures are
// processed on the calling thread. An outcome that leaves its files to be
// committed (FileCommit) is, with more than one picture, committed on the
// run's own threads, with the other sets waiting then (at most
// `setsWaiting`), while its worker goes on; and told once it is. The
// summary (of pictures, or of worksheets) is told at the end, every file
// committed and its folder synced; the exit status is returned.
enum class Summary { Pictures, Worksheets };
int runFiles(const std::vector<NativePath> &pictures, std::size_t jobs, const FileWork &work, BatchReport &report,
             Summary summary = Summary::Pictures, std::size_t setsWaiting = kMostSetsWaiting);

// The folder a run writes into, made once, as it is first needed: a run
// whose inputs all fail makes none. Callable from several workers at once.
class OutputFolder
{
public:
    explicit OutputFolder(QString folder) : folder_(std::move(folder)) {}
    // Whether the folder has failed to be made already.
    bool failed();
    // Whether the folder is there, made now if it was not. When it cannot
    // be, `failure` is why, for the first caller only: it is told once.
    bool make(QString &failure);

private:
    QString folder_;
    std::mutex lock_;
    bool made_ = false;
    bool failed_ = false;
};

// One picture's whole road: read, import, one run, write. Its messages are
// kept, to be told in input order whatever order the pictures finish in.
// Callable from several workers at once.
class PictureRenderer
{
public:
    // With `laboratory`, its draw instead of the effect's run.
    PictureRenderer(const PicturePlan &plan, const RunInputs &inputs, bool verbose, DecodingBudget &budget,
                    std::optional<LaboratoryRun> laboratory = std::nullopt);
    FileOutcome operator()(std::size_t n, FreshWorkspace &workspace);

private:
    const PicturePlan &plan_;
    DecodingBudget &budget_;
    const RunInputs &inputs_;
    std::optional<LaboratoryRun> laboratory_;
    bool verbose_;
    // The output folder is made before the first write, once, by whichever
    // picture comes first; when it cannot be, that is told once and no
    // other picture is read.
    OutputFolder folder_;
};

// "--sayfa": picture n's printable page of the original and the nine
// effects, as pictures beside an HTML page and as one contact sheet.
// Callable from several workers at once.
// With `laboratory`, the laboratory's sheet: the picture, the grid and the result.
FileOutcome writeWorksheet(const WorksheetPlan &plan, std::size_t n, const RunInputs &inputs, DecodingBudget &budget, OutputFolder &folder,
                           const std::optional<LaboratoryRun> &laboratory = std::nullopt);

// With several pictures, the folder's "index.html": a link to each page
// written (`written[n]`), with its original. The error, or empty.
QString writeWorksheetIndex(const WorksheetPlan &plan, const std::vector<bool> &written);

// The options carried out: planned, then each picture rendered (or its
// worksheet written) and told. The exit status: 0 all written, 1 some not,
// 2 a usage error.
int carryOut(const BatchOptions &options, BatchReport &report);

// What runs cut off (kill -9, a power cut) left in an output folder while
// they replaced old outputs: their temporaries, swept before a run writes
// there, and a note of how many.
void sweepOutputFolder(const QString &folder, BatchReport &report);
void sweepOutputFolder(const NativePath &folder, BatchReport &report);
