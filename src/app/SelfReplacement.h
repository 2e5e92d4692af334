// Putting an upgraded program file in place. A running program cannot be overwritten, so it takes three runs:
//   Kavro.exe     finds the staged "Kavro.exe__", starts a copy of it named "Kavro.exe++" and ends
//   Kavro.exe++   renames the staged file over Kavro.exe, starts that and ends
//   Kavro.exe     deletes the copy and goes on
// Each run tells the next its process id, and the next waits for it to end.
#pragma once

#include "platform/File.h"

#include <string_view>

constexpr wchar_t kStagedSuffix[] = L"__";

// Waits for the run that the command line names. False when it names none: the user started this one.
bool WaitForStarter(std::wstring_view commandLine);

// True when the next run has been started and this one must end. A run that was itself handed over to never
// starts the copy, so a replacement that keeps failing leaves the old program running instead of going round.
bool HandOverReplacement(const Path& program, bool handedOver);
