// Checks for names that come from outside (a library, a packet, a server, the keyboard) and become paths.
#pragma once

#include <string_view>

// Names one file inside a folder: it has no separator, drive, wildcard or control character, is not made of
// dots and blanks only, and is not a device such as "COM1" or "nul.txt".
bool IsSafeFileName(std::string_view name);

// One or more safe names joined by "\" or "/", so the path cannot lead out of the folder it is appended to.
// A "." among them and a separator at the end do no harm and are allowed.
bool IsSafeRelativePath(std::string_view path);
