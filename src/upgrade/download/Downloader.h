// Fetches a set of files into a folder, on a worker, and reports to a window.
#pragma once

#include "platform/Download.h"
#include "platform/HResult.h"
#include "platform/Window.h"
#include "upgrade/UpgradeMessages.h"

// The first three are whole values. The microcontroller's files combine, and take precedence.
enum DownloadFlags : std::uint8_t
{
    FETCH_ONE_FILE = 0,
    FETCH_FIRMWARE = 1,      // "1.BIN" to "7.BIN"; sends no progress
    FETCH_RELEASE = 2,       // "list.txt" as "list.ini", then its packages when it is newer
    FETCH_MCU_PROGRAM = 4,   // "MCU.BIN"
    FETCH_MCU_SECTIONS = 8,  // "1.BIN" to "32.BIN", by the section mask
    FETCH_MCU_EXTERNAL = 16, // "MCU1.BIN" to "MCU16.BIN"
};

// The caller's, but it belongs to the downloader until WM_UPG_DOWNLOAD_END arrives.
struct DownloadJob
{
    std::uint8_t flags = FETCH_ONE_FILE;
    std::string urlBase; // the remote folder, or the one file
    // For firmware, a DownloadFolder. For one file it becomes that file's path, and may be left empty.
    Path folder;
    CWindow window;
    std::stop_token cancel;
    // The files that arrived. Firmware files that the host does not have are just absent; after any other
    // failure, and after a cancel, there are none.
    std::vector<Path> results;
    std::uint32_t sectionMask = 0; // bit n for "<n + 1>.BIN"
};

// Its last act is to post WM_UPG_DOWNLOAD_END. It fails when a release has no list or is not newer.
HResult DownloadProc(DownloadJob& job);

// The folder with the last part of the URL appended.
Path AppendUrlFileName(const Path& folder, std::string_view url);
// The URL with the time of day as its query, which no cache on the way has seen before.
std::string StampUrl(const std::string& url);
