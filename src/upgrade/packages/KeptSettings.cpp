#include "upgrade/packages/KeptSettings.h"

#include "foundation/cipher/Keys.h"
#include "foundation/paths/ProgramPaths.h"

namespace {

// With the value that each gets when the user has none.
constexpr std::pair<const char*, const char*> kKeptSettings[] = {
    {"ComPort", "1"},
    {"Language", "1"},
    {"UpgUser", ""},
    {"BootSettingDlg", "0"},
};

Path GetBackupPath()
{
    return GetProfilePath() + L"__";
}

// The keys too, which a distributor may have changed, with the built-in ones where the user has none.
bool CopyKeptSettings(const Profile& from, const Profile& to)
{
    bool copied = true;
    for (const auto& [key, fallback] : kKeptSettings)
        copied &= to.SetString(kSettings, key, from.GetString(kSettings, key, fallback));
    for (const auto& [key, fallback] : KeySettings(CipherKeys()))
        copied &= to.SetString(kKeysSection, key, from.GetString(kKeysSection, key, fallback));
    return copied;
}

} // namespace

Path GetPendingConfigPath()
{
    return GetProfilePath() + L".new";
}

bool BackupConfigIni()
{
    RemoveFile(GetPendingConfigPath());
    RemoveFile(GetBackupPath());
    return IsMissing(GetProfilePath()) || CopyWholeFile(GetProfilePath(), GetBackupPath());
}

bool RestoreConfigSettings(bool succeeded)
{
    const Path pending = GetPendingConfigPath();
    const Profile backup(GetBackupPath());
    bool restored = true;
    if (succeeded && IsFile(pending))
        restored = CopyKeptSettings(backup, Profile(pending)) && RenameFile(pending, GetProfilePath());
    else
        CopyKeptSettings(backup, AppProfile()); // the user's own file: a failure here loses nothing

    RemoveFile(pending);
    RemoveFile(GetBackupPath());
    return restored;
}
