// The start screen's look for a newer program version, made once per process.
#pragma once

#include "platform/Window.h"
#include "platform/Worker.h"

#include <atomic>
#include <stop_token>

inline std::atomic<bool> g_bSoftwareUpgradeOpen = false;
inline bool g_bUpdateCheckStarted = false;

// The start screen only asks it to stop, and the program waits for it at its end: looking up the server's name
// cannot be cut short, and a dead name server must not hold up the diagnosis.
inline Worker g_updateCheck;

enum class UpdateCheckResult
{
    NothingToOffer,
    Accepted, // the start screen has been told to open the upgrade dialog
    Declined,
    NotOffered // there is a newer version, but the user has moved on
};

// For a worker, which also shows the offer. It is silent about every failure.
UpdateCheckResult CheckPcUpdateThread(CWindow startScreen, const std::stop_token& stop);
