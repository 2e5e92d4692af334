// How the upgrade's threads reach their dialog.
#pragma once

#include <windows.h>

#include <cstdint>

constexpr UINT WM_UPG_DOWNLOAD_END = 0x401;      // posted; wParam: a DownloadEnd
constexpr UINT WM_UPG_DOWNLOAD_PROGRESS = 0x402; // sent; lParam: a DownloadProgressInfo, or 0 on a cancel
constexpr UINT WM_UPG_UPDATE_DONE = 0x40A;       // posted; wParam: 1 done, 0 failed; lParam: see below
constexpr UINT WM_UPG_UPDATE_PROGRESS = 0x40B;   // posted; lParam: the percentage in the low word
constexpr UINT WM_UPG_BUSY = 0x5F4;              // sent: only Cancel makes sense now
constexpr UINT WM_UPG_IDLE = 0x5F5;              // sent: both buttons do
constexpr UINT WM_UPG_STATUS = 0x5F6;            // sent; lParam: a zero-terminated text
constexpr UINT WM_UPG_BOX_IDENTIFIED = 0x5F7;    // sent: GetBoxId has the identity
constexpr UINT WM_UPG_WORKER_END = 0x5F8;        // posted
constexpr UINT WM_UPG_CALL = 0x5F9;              // sent; lParam: a std::function<void()> to run

enum DownloadEnd : int
{
    DOWNLOAD_ENDED = 0, // the job's results tell what arrived
    DOWNLOAD_NO_LIST = -1,
    DOWNLOAD_NOT_NEWER = -2,
};

// The lParam of WM_UPG_UPDATE_DONE.
constexpr DWORD UPDATE_NOTHING_FETCHED = 1;
constexpr DWORD UPDATE_NOTHING_TO_DO = 2;
constexpr DWORD UPDATE_RESTART_NEEDED = 0x80000000;

// Valid only while the message is being handled.
struct DownloadProgressInfo
{
    std::uint32_t progress = 0;
    std::uint32_t maximum = 0;
    std::uint32_t statusCode = 0;        // a BINDSTATUS value; 0 when files are counted instead of bytes
    const wchar_t* statusText = nullptr; // the URL
};
