// Worker threads. A worker is asked to stop and then waited for; it is never terminated.
#pragma once

#include "platform/Handle.h"

#include <chrono>
#include <functional>
#include <stop_token>
#include <thread>

class Worker
{
public:
    using Work = std::function<void(std::stop_token)>;

    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() { Stop(); }

    // A run that is still going is stopped first.
    void Start(Work work, int priority = THREAD_PRIORITY_NORMAL);
    bool IsRunning() const;

    void RequestStop() { m_thread.request_stop(); }
    // Meanwhile serves the messages sent to this thread, so the worker may send to a window, and repaints.
    // Input and posted messages wait.
    void Join();
    void Stop();

private:
    KernelHandle m_finished;
    std::jthread m_thread;
};

// While this lives, a stop request runs the action. Use it in place of std::stop_callback: with MinGW's library
// that one can hang for good when it is destroyed while its callback still runs on the requesting thread.
class OnStop
{
public:
    OnStop(const std::stop_token& stop, std::function<void()> action);

private:
    std::jthread m_watcher;
};

// For a worker that shows dialogs: while this lives, a stop request ends them as cancelled.
class QuitOnStop : OnStop
{
public:
    explicit QuitOnStop(const std::stop_token& stop);
};

// False when the pause was cut short by a stop request.
bool SleepUnlessStopped(const std::stop_token& stop, std::chrono::milliseconds pause);
