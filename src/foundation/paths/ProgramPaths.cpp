/*
 * Derives the program's folder-based paths from the file name given to SetProgramPaths, which has
 * to run before the others are of use, and keeps the box's identity behind a guard.
 */
#include "foundation/paths/ProgramPaths.h"

#include "foundation/paths/Paths.h"
#include "platform/Guarded.h"

namespace {

constexpr std::size_t kBoxIdLength = 19;

Guarded<std::string> g_szBoxId;

} // namespace

void SetProgramPaths(const Path& programFile)
{
    g_szProgramDir = StripBackslash(GetFolderPart(programFile));
    g_szProgramFile = GetFileNamePart(programFile);
}

Path ProgramPath(const Path& relative)
{
    return AddBackslash(g_szProgramDir) + relative;
}

Path GetConfigFolder()
{
    return ProgramPath(L"config\\");
}

Path GetProfilePath()
{
    return ProgramPath(L"Config\\Config.ini");
}

Profile AppProfile()
{
    return Profile(GetProfilePath());
}

std::string GetBoxId()
{
    return g_szBoxId.Get();
}

void SetBoxId(std::string_view identity)
{
    // An empty identity leaves the known one in place. A longer one is cut to 19 bytes, and then
    // at its first zero byte.
    if (!identity.empty())
        g_szBoxId.Set(FieldText(Slice(AsBytes(identity), 0, kBoxIdLength)));
}
