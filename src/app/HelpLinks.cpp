#include "app/HelpLinks.h"

#include "app/VehicleChoice.h"
#include "foundation/ini/IniFile.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Unicode.h"
#include "ui/controls/LinkStatic.h"

#include <shellapi.h>

#include <algorithm>

namespace {

std::string Setting(std::string_view key, std::string_view fallback)
{
    return IniGetString(kSettings, key, fallback, GetProfilePath());
}

bool OpenDocument(const Path& path)
{
    constexpr INT_PTR kHighestError = 32;
    const HINSTANCE result = ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > kHighestError;
}

} // namespace

void OpenWebLink(std::string_view defaultAddress)
{
    CLinkStatic::GotoURL(AppProfile().GetString(kSettings, "Web", defaultAddress), SW_SHOWDEFAULT);
}

std::vector<Path> VehicleHelpCandidates(const Path& name)
{
    const std::string brands = UpperCase(Setting("CarPattern", "SHAUDI|YQDZ"));
    const std::string brand = UpperCase(ToText(GetVehicleFamilyFolder()));
    if (g_szDiagPath.empty() || (!brand.empty() && FindText(brands, brand) == brands.npos))
        return {};
    const Path document = ToWide(Setting("AudiFile", "help.DOC"), CP_ACP);
    return {AddBackslash(g_szDiagPath) + (name.empty() ? document : name), ProgramPath(document)};
}

std::vector<Path> HelpFileCandidates(const Path& relative)
{
    // The key is there, but names nothing.
    const bool blank = AppProfile().GetString(kSettings, "HelpFile", "?").empty();
    const Path document = ToWide(Setting("HelpFile", blank ? "help.chm" : "help.pdf"), CP_ACP);
    return {relative.empty() ? GetConfigFolder() + document : ProgramPath(relative), ProgramPath(document)};
}

bool OpenVehicleHelp(const Path& name)
{
    return std::ranges::any_of(VehicleHelpCandidates(name), OpenDocument);
}

bool OpenHelpFile(const Path& relative)
{
    return std::ranges::any_of(HelpFileCandidates(relative), OpenDocument);
}
