// Files that are stored enciphered as a whole, and loading the keys.
#pragma once

#include "platform/File.h"

// Sets g_keys from a configuration file. A setting that cannot be used is logged by name.
void LoadKeys(const Path& profile);

// In place, and its own inverse. False, with the file as it was, when it cannot be read or written.
bool DecipherFile(const Path& path);
