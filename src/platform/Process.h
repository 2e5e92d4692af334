// This program's own file, and starting others.
#pragma once

#include "platform/File.h"

#include <string>
#include <vector>

Path ModulePath();

// Quotes an argument so that it arrives as exactly one, whatever it holds.
std::wstring QuoteArgument(const std::wstring& argument);

// Starts exactly the named file, without a search; the handle is empty when that fails.
KernelHandle StartProgram(const Path& program, const std::vector<std::wstring>& arguments = {});

// Starts a command line as the system has it registered; GetLastError tells why the handle is empty.
KernelHandle StartCommandLine(std::wstring commandLine, int showCommand);
