// Writing a report into the brand's folder under "car\Save".
#pragma once

#include "platform/File.h"

// The name is the prefix, the local time and the extension. Gives the file's path; when it cannot be written, tells
// the user and gives nothing.
std::optional<Path> SaveReportFile(std::string_view prefix, std::string_view extension, std::string_view content);

void ShowNoSaveFolder();
