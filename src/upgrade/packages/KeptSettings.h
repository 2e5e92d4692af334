// The user's settings and the cipher keys: they outlive an upgrade, which may bring a configuration file of its own.
#pragma once

#include "platform/File.h"

// Where a package's configuration file waits for the end of the run. It records the new version, so after a
// run that failed or was killed it would keep the server from ever offering the rest.
Path GetPendingConfigPath();

bool BackupConfigIni();
// Writes the kept settings back and deletes the backup. The pending file, if there is one, gets them and takes
// the configuration file's place in one step after a successful run, and is dropped after any other.
bool RestoreConfigSettings(bool succeeded);
