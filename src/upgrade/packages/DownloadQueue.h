// Hands packages from the query loop to the download thread and on to the extract thread, strictly in order.
// Each of the three waits here for its turn. Packages are numbered from 0.
#pragma once

#include "platform/Event.h"

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

class DownloadQueue
{
public:
    explicit DownloadQueue(std::stop_token cancel);

    // The query loop keeps one URL ahead of the downloads. False after a cancel.
    bool WaitForRoom();
    void Add(std::string url);
    void EndQueries();

    // Nothing when no more will come, or after a cancel.
    std::optional<std::string> TakeUrl();
    void CountDownload();
    void EndDownloads();

    // False when that package will not come.
    bool WaitForPackage(int number);
    // No queued package was left out.
    bool IsDrained();

private:
    void Change(const std::function<void()>& change, const Event& wakes);
    // Returns with the lock held.
    std::unique_lock<std::mutex> WaitUntil(const std::function<bool()>& condition, const Event& event,
                                           DWORD lookAgainMs = INFINITE);

    const std::stop_token m_cancel;
    const Event m_downloadEvent{L"dowm_zip_event", true};
    const Event m_extractEvent{L"extrie_zip_event", true};
    const Event m_queryEvent{L"query_zip_file_event", true};

    std::mutex m_mutex;
    std::deque<std::string> m_urls;
    int m_queued = 0;
    int m_downloaded = 0;
    bool m_queriesEnded = false;
    bool m_downloadsEnded = false;
};
