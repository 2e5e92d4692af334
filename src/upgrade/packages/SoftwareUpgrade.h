// The program upgrade from its query to its log: the server names a file list, learns which of those files
// are current here, and hands out packages with the others.
#pragma once

#include "platform/Window.h"
#include "upgrade/server/Queries.h"

constexpr HResult kUpgradeIncomplete = 0xFFFF55;
constexpr HResult kUpgradeInstalled = 0xFFFF56;

// Blocks for the whole upgrade, and sends the owner its status, its button states and its progress. The result
// is one of the two above, or the failure of the query or of the list's download.
HResult QuerySoftwareUpgrade(Socket& socket, const UpgradeLogin& login, CWindow owner,
                             const std::stop_token& stop = {});

// From any thread. The cancel gives false when no packages are being downloaded, or no longer.
bool IsPackageDownloadRunning();
bool CancelPackageDownload();
