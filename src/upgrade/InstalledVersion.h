// The version that the settings record.
#pragma once

#include "upgrade/Version.h"

Version GetInstalledVersion();
