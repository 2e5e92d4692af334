#include "upgrade/InstalledVersion.h"

#include "foundation/ini/IniFile.h"
#include "foundation/paths/ProgramPaths.h"

Version GetInstalledVersion()
{
    const auto read = [](const char* key) -> std::uint32_t { return IniGetInt(kSettings, key, 0, GetProfilePath()); };
    return {read("major"), read("minor")};
}
