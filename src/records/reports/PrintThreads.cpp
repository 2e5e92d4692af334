/*
 * Keeps the print threads in one list behind a mutex: starting a printout adds to it, and the end
 * of the program empties it and stops them.
 */
#include "records/reports/PrintThreads.h"

#include "platform/Worker.h"

#include <list>
#include <mutex>

namespace {

std::mutex g_threadsMutex;
std::list<Worker> g_threads;

std::list<Worker> TakeThreads()
{
    const std::lock_guard lock(g_threadsMutex);
    return std::exchange(g_threads, {});
}

} // namespace

void StartPrintThread(const CWindow& asker, std::function<void(const CWindow& asker)> work)
{
    const std::lock_guard lock(g_threadsMutex);
    // Finished threads are dropped here, so the list does not grow with the number of printouts.
    g_threads.remove_if([](const Worker& thread) { return !thread.IsRunning(); });
    g_threads.emplace_back().Start(
        [asker, work = std::move(work)](const std::stop_token& stop) {
            const QuitOnStop quit(stop);
            work(asker);
        },
        THREAD_PRIORITY_IDLE);
}

void StopPrintThreads()
{
    // Again and again, since a dialog on one of them may have started another.
    for (std::list<Worker> threads = TakeThreads(); !threads.empty(); threads = TakeThreads()) {
        // The lock is free here, so a printout that starts another cannot deadlock. The whole
        // batch is told to stop before clear destroys it.
        for (Worker& thread : threads)
            thread.RequestStop();
        threads.clear();
    }
}
