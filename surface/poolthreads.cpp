// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "surface/poolthreads.h"

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <future>
#include <limits>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// How many threads could run at once now, up to `most`, each as a thread of
// Qt's pool would: with an allocation of its own (which gives a thread a
// memory arena of its own). Each is kept waiting until all have started, so
// that every one counts against the limits on processes and memory.
int threadsThatCanStart(int most)
{
    std::promise<void> letGo;
    const std::shared_future<void> released = letGo.get_future().share();
    std::vector<std::thread> started;
    try {
        while (int(started.size()) < most)
            started.emplace_back([released] {
                void *volatile held = std::malloc(1024);
                released.wait();
                std::free(held);
            });
    } catch (const std::system_error &) {
        // No room for one more: the count so far is the answer.
    }
    letGo.set_value();
    for (std::thread &thread : started)
        thread.join();
    return int(started.size());
}

// Starts `count` threads of `pool` now, each held until all have started
// (or a while has passed), and tells how many did start. A thread the
// system refuses takes its task with it; the others finish theirs.
int startPoolThreads(QThreadPool &pool, int count)
{
    // Shared with the tasks: one that starts late still finds them.
    struct Meeting
    {
        QSemaphore arrived, gate;
    };
    const auto meeting = std::make_shared<Meeting>();
    for (int n = 0; n < count; ++n)
        pool.start([meeting] {
            meeting->arrived.release();
            meeting->gate.acquire();
        });
    // A thread that can start does so at once; the wait is long only where
    // some cannot.
    const int started = meeting->arrived.tryAcquire(count, 1000) ? count : meeting->arrived.available();
    meeting->gate.release(count);
    return started;
}

// Whether Qt may share the work on a large picture out. Its smooth scaling
// (the program's own, and the JPEG reader's, which shrinks a picture it
// decoded at a larger size) and its conversions between pixel formats give
// slices of a large picture to the shared thread pool and wait for every
// one; a slice given to a thread the system refused to start is never done,
// and the wait never ends. Where a user's processes or memory are limited
// (as on school computers) the room is measured once, for the whole
// process: the pool is kept to the threads that could start, and they are
// started then and never let expire, so that no later slice waits for a new
// thread. False when not one could start.
std::atomic<int> poolThreadsAtMost{std::numeric_limits<int>::max()};

} // namespace

void keepPoolThreadsTo(int most)
{
    poolThreadsAtMost.store(std::max(most, 0));
}

bool poolHasItsThreads()
{
    static const bool has = [] {
        QThreadPool *pool = QThreadPool::globalInstance();
        const int most = poolThreadsAtMost.load();
        if (most < 1)
            return false;
        // Two spared for what the work itself allocates meanwhile (a thread's
        // memory arena); how many threads share it changes nothing in the
        // picture. Where none can start the pool is left untouched: a task
        // given to it then would be lost with its thread, and the pool would
        // wait for it at the end of the program.
        const int canStart = threadsThatCanStart(pool->maxThreadCount() + 2);
        if (canStart < 1)
            return false;
        const int room = std::min(std::clamp(canStart - 2, 1, pool->maxThreadCount()), most);
        pool->setExpiryTimeout(-1);
        pool->setMaxThreadCount(room);
        return startPoolThreads(*pool, room) > 0;
    }();
    return has;
}
