#include "upgrade/UpgradeUser.h"

#include "foundation/paths/ProgramPaths.h"

namespace {

constexpr std::string_view kUserSetting = "UpgUser";

} // namespace

std::string GetUpgradeUser()
{
    return AppProfile().GetText(kSettings, kUserSetting);
}

bool SetUpgradeUser(std::string_view name)
{
    return AppProfile().SetText(kSettings, kUserSetting, name);
}
