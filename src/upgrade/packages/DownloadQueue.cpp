#include "upgrade/packages/DownloadQueue.h"

DownloadQueue::DownloadQueue(std::stop_token cancel) : m_cancel(std::move(cancel)) {}

bool DownloadQueue::WaitForRoom()
{
    constexpr DWORD kLookAgainMs = 3000;
    WaitUntil([this] { return m_cancel.stop_requested() || m_downloaded >= m_queued - 1; }, m_queryEvent, kLookAgainMs);
    return !m_cancel.stop_requested();
}

void DownloadQueue::Add(std::string url)
{
    const auto add = [&] {
        m_urls.push_back(std::move(url));
        ++m_queued;
    };
    Change(add, m_downloadEvent);
}

void DownloadQueue::EndQueries()
{
    Change([this] { m_queriesEnded = true; }, m_downloadEvent);
}

std::optional<std::string> DownloadQueue::TakeUrl()
{
    const auto lock = WaitUntil([this] { return m_queriesEnded || !m_urls.empty(); }, m_downloadEvent);
    if (m_cancel.stop_requested() || m_urls.empty())
        return std::nullopt;
    std::string url = std::move(m_urls.front());
    m_urls.pop_front();
    return url;
}

void DownloadQueue::CountDownload()
{
    Change([this] { ++m_downloaded; }, m_extractEvent);
    m_queryEvent.Set();
}

void DownloadQueue::EndDownloads()
{
    Change([this] { m_downloadsEnded = true; }, m_extractEvent);
    m_queryEvent.Set();
}

bool DownloadQueue::WaitForPackage(int number)
{
    const auto lock = WaitUntil([&] { return m_downloadsEnded || number < m_downloaded; }, m_extractEvent);
    return number < m_downloaded;
}

bool DownloadQueue::IsDrained()
{
    const std::lock_guard lock(m_mutex);
    return m_downloaded == m_queued;
}

void DownloadQueue::Change(const std::function<void()>& change, const Event& wakes)
{
    const std::lock_guard lock(m_mutex);
    change();
    wakes.Set();
}

std::unique_lock<std::mutex> DownloadQueue::WaitUntil(const std::function<bool()>& condition, const Event& event,
                                                      DWORD lookAgainMs)
{
    std::unique_lock lock(m_mutex);
    while (!condition()) {
        event.Reset(); // under the lock, so that no change slips in between the look and the wait
        lock.unlock();
        event.Wait(lookAgainMs);
        lock.lock();
    }
    return lock;
}
