#include "platform/Worker.h"

#include <algorithm>

namespace {

constexpr std::chrono::milliseconds kBetweenStopChecks{20};

KernelHandle MakeEvent()
{
    return KernelHandle(CreateEventW(nullptr, TRUE, FALSE, nullptr));
}

std::function<void()> QuitPoster()
{
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE); // gives the thread its message queue
    return [thread = GetCurrentThreadId()] { PostThreadMessageW(thread, WM_QUIT, 0, 0); };
}

} // namespace

void Worker::Start(Work work, int priority)
{
    Stop();
    m_finished = MakeEvent();
    m_thread = std::jthread(
        [work = std::move(work), priority, finished = m_finished.Get()](const std::stop_token& stop) mutable {
            SetThreadPriority(GetCurrentThread(), priority);
            work(stop);
            work = nullptr; // what it holds may need the owner's messages served while it is released
            SetEvent(finished);
        });
}

bool Worker::IsRunning() const
{
    return m_thread.joinable() && WaitForSingleObject(m_finished.Get(), 0) == WAIT_TIMEOUT;
}

void Worker::Join()
{
    while (IsRunning()) {
        const HANDLE finished = m_finished.Get();
        MsgWaitForMultipleObjects(1, &finished, FALSE, INFINITE, QS_SENDMESSAGE | QS_PAINT);
        MSG message;
        if (PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE | PM_QS_PAINT | PM_QS_SENDMESSAGE))
            DispatchMessageW(&message);
    }
    if (m_thread.joinable())
        m_thread.join();
}

void Worker::Stop()
{
    RequestStop();
    Join();
}

OnStop::OnStop(const std::stop_token& stop, std::function<void()> action)
{
    if (stop.stop_requested()) {
        action();
        return;
    }
    m_watcher = std::jthread([stop, action = std::move(action)](const std::stop_token& ended) {
        while (SleepUnlessStopped(ended, kBetweenStopChecks)) {
            if (stop.stop_requested())
                return action();
        }
    });
}

QuitOnStop::QuitOnStop(const std::stop_token& stop) : OnStop(stop, QuitPoster()) {}

bool SleepUnlessStopped(const std::stop_token& stop, std::chrono::milliseconds pause)
{
    using namespace std::chrono;
    const auto end = steady_clock::now() + pause;
    while (!stop.stop_requested()) {
        const milliseconds left = ceil<milliseconds>(end - steady_clock::now());
        if (left <= 0ms)
            return true;
        Sleep(static_cast<DWORD>(std::min(left, kBetweenStopChecks).count()));
    }
    return false;
}
