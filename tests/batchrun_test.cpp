// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// goruntu-toplu's worker pool and what it tells, with stand-in work and a
// stream of the test's own instead of standard error.

#include "batch/run.h"

#include <QThread>
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace {

// A stream whose text the test reads back.
class Stream
{
public:
    Stream() : file_(std::tmpfile()) {}
    ~Stream() { std::fclose(file_); }
    std::FILE *file() const { return file_; }
    std::string text() const
    {
        std::fflush(file_);
        std::string out(std::size_t(std::ftell(file_)), '\0');
        std::rewind(file_);
        out.resize(std::fread(out.data(), 1, out.size(), file_));
        return out;
    }

private:
    std::FILE *file_;
};

std::vector<NativePath> picturesNamed(std::initializer_list<const char *> names)
{
    std::vector<NativePath> pictures;
    for (const char *name : names)
        pictures.push_back(NativePath("/girdi") / name);
    return pictures;
}

FileOutcome failure(const char *line)
{
    return {{{Message::Failure, QString::fromUtf8(line)}}, false};
}

FileOutcome written(const char *note = nullptr)
{
    FileOutcome outcome;
    if (note)
        outcome.lines.push_back({Message::Note, QString::fromUtf8(note)});
    outcome.written = true;
    return outcome;
}

TEST(BatchRun, OutcomesAreToldInInputOrderWhateverOrderTheyFinishIn)
{
    // The first picture is held until the second has finished.
    std::mutex lock;
    std::condition_variable changed;
    bool secondDone = false;
    std::vector<std::size_t> finished;
    const FileWork work = [&](std::size_t n, FreshWorkspace &) {
        std::unique_lock<std::mutex> hold(lock);
        if (n == 0)
            EXPECT_TRUE(changed.wait_for(hold, std::chrono::seconds(20), [&] { return secondDone; }));
        else
            secondDone = true;
        finished.push_back(n);
        changed.notify_all();
        return n == 0 ? written("birinci") : failure("ikinci");
    };
    Stream stream;
    BatchReport report(stream.file());
    const int status = runFiles(picturesNamed({"a.bmp", "b.bmp"}), 2, work, report);
    EXPECT_EQ(finished, (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(stream.text(), "goruntu-toplu: birinci\n"
                             "goruntu-toplu: ikinci\n"
                             "goruntu-toplu: 2 resim: 1 yazıldı, 1 yazılamadı.\n");
    EXPECT_EQ(status, 1);
}

TEST(BatchRun, EachWorkerKeepsOneWorkspaceAndOneAtATimeNeedsNoWorker)
{
    struct Case
    {
        std::size_t jobs, pictures;
        std::size_t threads; // that did the work
        bool here;           // on the thread that called runFiles
    };
    const Case cases[] = {{1, 5, 1, true}, {8, 1, 1, true}, {3, 12, 3, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.jobs << " jobs, " << c.pictures << " pictures");
        std::mutex lock;
        std::map<std::thread::id, std::set<FreshWorkspace *>> workspaces;
        std::set<FreshWorkspace *> all;
        const FileWork work = [&](std::size_t, FreshWorkspace &workspace) {
            {
                const std::lock_guard<std::mutex> hold(lock);
                workspaces[std::this_thread::get_id()].insert(&workspace);
                all.insert(&workspace);
            }
            // Long enough for every worker to take a picture before the others are done.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return written();
        };
        Stream stream;
        BatchReport report(stream.file());
        std::vector<NativePath> pictures(c.pictures, NativePath("/girdi/a.bmp"));
        EXPECT_EQ(runFiles(pictures, c.jobs, work, report), 0);
        EXPECT_EQ(report.written(), int(c.pictures));
        EXPECT_LE(workspaces.size(), c.threads);
        EXPECT_EQ(all.size(), workspaces.size()); // no workspace on two threads
        for (const auto &[thread, used] : workspaces)
            EXPECT_EQ(used.size(), 1u); // no thread with two workspaces
        EXPECT_EQ(workspaces.count(std::this_thread::get_id()), c.here ? 1u : 0u);
    }
}

TEST(BatchReport, AProgressLineOnATerminalLeavesEveryMessageALineOfItsOwnAndEndsAtAHundred)
{
    Stream stream;
    BatchReport report(stream.file(), false, true);
    report.fileStarts(0, 3, "/girdi/a.bmp");
    report.fileTold(written());
    report.fileStarts(1, 3, nativePath("/girdi/çiçek.bmp"));
    report.fileTold(failure("“/girdi/çiçek.bmp”: Dosya bulunamadı."));
    report.fileStarts(2, 3, "/girdi/c.bmp");
    report.fileTold(written("“/girdi/c.bmp”: küçültüldü."));
    EXPECT_EQ(report.picturesSummary(3), 1);
    // The progress line is cleared for each message and drawn again below
    // it; the last count, every file done, stays above the summary.
    EXPECT_EQ(stream.text(), "\r[1/3]   0% a.bmp\033[K"
                             "\r[2/3]  33% çiçek.bmp\033[K"
                             "\r\033[Kgoruntu-toplu: “/girdi/çiçek.bmp”: Dosya bulunamadı.\n"
                             "\r[3/3]  66% c.bmp\033[K"
                             "\r\033[Kgoruntu-toplu: “/girdi/c.bmp”: küçültüldü.\n"
                             "\r[3/3] 100%\033[K\n"
                             "goruntu-toplu: 3 resim: 2 yazıldı, 1 yazılamadı.\n");
}

TEST(BatchWorkers, NeverMoreThanTheCoresNorThanTheRunsMemoryHolds)
{
    const std::size_t cores = std::size_t(std::max(1, QThread::idealThreadCount()));
    for (const int asked : {1, 2, 15, 64, 1024}) {
        SCOPED_TRACE(asked);
        const std::size_t workers = workersFor(asked);
        EXPECT_GE(workers, 1u);
        EXPECT_LE(workers, std::min<std::size_t>(std::size_t(asked), cores));
        // What is left for the decoding holds a picture of the largest decoding.
        EXPECT_GE(kRunMemoryBytes - kProgramBytes - qint64(workers) * kWorkerBytes, kDecodingBudgetBytes);
    }
    EXPECT_EQ(workersFor(1), 1u);
    EXPECT_EQ(workersFor(std::nullopt), workersFor(int(cores)));
}

TEST(BatchWorkers, APictureWaitsForTheDecodingBudgetAndOneLargerThanAllGoesAlone)
{
    DecodingBudget budget(100);
    budget.take(60);
    std::atomic<bool> second{false}, third{false};
    std::thread waiting([&] {
        budget.take(50); // 60 + 50 > 100: waits for the first
        second = true;
        budget.give(50);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(second);
    budget.give(60);
    waiting.join();
    EXPECT_TRUE(second);
    // More than the whole budget: taken once nothing else is held.
    std::thread alone([&] {
        budget.take(500);
        third = true;
        budget.give(500);
    });
    alone.join();
    EXPECT_TRUE(third);
}

TEST(BatchReport, ControlCharactersInANameAreShownNotObeyed)
{
    // A name with an escape sequence and a line break, on the progress line
    // and in a message: shown as \xHH, never sent to the terminal as they are.
    Stream stream;
    BatchReport report(stream.file(), false, true);
    const std::string name = "k\033[31mizil\nsahte.bmp";
    report.fileStarts(0, 1, NativePath("/girdi/" + name));
    report.fileTold(failure(("“/girdi/" + name + "”: bozuk\u0085.").c_str()));
    const std::string told = stream.text();
    // The one line break the report wrote itself, after the message.
    EXPECT_EQ(told.find('\n'), told.find("bozuk\\x85.") + std::string("bozuk\\x85.").size()) << told;
    EXPECT_EQ(told.find("\033[31m"), std::string::npos) << told;
    EXPECT_NE(told.find("k\\x1b[31mizil\\x0asahte.bmp\033[K"), std::string::npos) << told;
    EXPECT_NE(told.find("bozuk\\x85."), std::string::npos) << told;
}

TEST(BatchReport, QuietTellsFailuresAndASummaryOnlyWhenSomethingFailed)
{
    struct Case
    {
        const char *name;
        bool quiet;
        std::vector<FileOutcome> outcomes;
        std::string told;
        int status;
    };
    const Case cases[] = {
        {"all written",
         false,
         {written("küçültüldü"), written()},
         "goruntu-toplu: küçültüldü\ngoruntu-toplu: 2 resim: 2 yazıldı, 0 yazılamadı.\n",
         0},
        {"all written, quiet", true, {written("küçültüldü"), written()}, "", 0},
        {"one failed, quiet",
         true,
         {written("küçültüldü"), failure("bozuk")},
         "goruntu-toplu: bozuk\ngoruntu-toplu: 2 resim: 1 yazıldı, 1 yazılamadı.\n",
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Stream stream;
        BatchReport report(stream.file(), c.quiet);
        for (const FileOutcome &outcome : c.outcomes)
            report.fileTold(outcome);
        EXPECT_EQ(report.picturesSummary(c.outcomes.size()), c.status);
        EXPECT_EQ(stream.text(), c.told);
    }
    // Worksheets count pages.
    Stream stream;
    BatchReport report(stream.file(), true);
    report.fileTold(failure("bozuk"));
    EXPECT_EQ(report.worksheetsSummary(1), 1);
    EXPECT_EQ(stream.text(), "goruntu-toplu: bozuk\ngoruntu-toplu: 1 resim: 0 sayfa yazıldı, 1 yazılamadı.\n");
}

} // namespace
