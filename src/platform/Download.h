// Fetching a file over HTTP or HTTPS, through the user's proxy and past every cache.
#pragma once

#include "platform/File.h"

#include <functional>
#include <stop_token>

bool IsInternetConnected();
// The system's own test takes any text for a URL.
bool IsWebUrl(std::string_view url);

enum class DownloadResult
{
    Done,
    NotFound, // the host says that it has no such file
    Failed,
    Cancelled
};

enum class DownloadStage
{
    Begin,
    Data,
    End
};

// "total" is 0 when the host does not tell it.
using DownloadObserver = std::function<void(DownloadStage stage, std::uint32_t received, std::uint32_t total)>;

// A file counts only with a success status and its full length. After any other result there is nothing under
// the target's name, not even a file that was there before.
DownloadResult DownloadFile(std::string_view url, const Path& target, const std::stop_token& stop = {},
                            const DownloadObserver& observer = {});
