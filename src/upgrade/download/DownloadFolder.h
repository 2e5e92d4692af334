// An empty folder for one download, so that nothing left by an earlier one is ever flashed or installed.
#pragma once

#include "platform/File.h"

class DownloadFolder
{
public:
    // In the system's temporary folder, else in the program's.
    DownloadFolder();
    DownloadFolder(const DownloadFolder&) = delete;
    DownloadFolder& operator=(const DownloadFolder&) = delete;
    ~DownloadFolder();

    const Path& Get() const { return m_folder; } // empty when none could be made

private:
    Path m_folder;
};
