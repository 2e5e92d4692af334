// A PostScript printer for a Wine prefix that has no print server: A4, at 300 dots per inch.
#pragma once

#include <string>

constexpr wchar_t kFilePrinterName[] = L"Kavro file printer";

// Makes it the default printer. Each job is fed to the Unix shell command.
bool InstallFilePrinter(const std::wstring& command);
