#include "upgrade/packages/SWUpdateProcess.h"

#include "foundation/cipher/Keys.h"
#include "foundation/ini/IniFile.h"
#include "foundation/library/VehicleFolders.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "foundation/paths/SafeName.h"
#include "platform/Unicode.h"
#include "upgrade/InstalledVersion.h"
#include "upgrade/packages/OldVersions.h"
#include "upgrade/packages/PackageRules.h"
#include "upgrade/UpgradeMessages.h"
#include "upgrade/UpgradeUser.h"

#include <algorithm>

namespace {

bool IsNeverInstalled(const ZipEntry& entry)
{
    constexpr std::string_view kNames[] = {"Thumbs.db", "folder.htt", "desktop.ini", "folder.ini"};
    const std::string name = entry.name.substr(FindLastOf(entry.name, "/\\") + 1);
    return std::ranges::any_of(kNames, [&](std::string_view never) { return EqualsNoCase(name, never); });
}

Path TargetOf(const ZipEntry& entry)
{
    return FullPath(ProgramPath(ToWide(entry.name)));
}

bool IsProgramFile(const Path& target)
{
    return IsSameFile(target, ProgramPath(g_szProgramFile));
}

// What is written back after the packages, one of which may hold a configuration file.
struct UserSettings
{
    int port = IniGetInt(kSettings, "ComPort", 1, GetProfilePath());
    int language = IniGetInt(kSettings, "Language", 0, GetProfilePath());
    std::string userName = GetUpgradeUser();
    Version version = GetInstalledVersion();
    std::string date = AppProfile().GetString(kSettings, "date");
};

bool WriteBack(const UserSettings& wanted)
{
    const UserSettings present;
    const Path profile = GetProfilePath();
    const auto update = [&](const char* key, int from, int to) {
        return from == to || IniSetInt(kSettings, key, to, profile);
    };
    return update("ComPort", present.port, wanted.port) && update("Language", present.language, wanted.language) &&
           (present.userName == wanted.userName || SetUpgradeUser(wanted.userName)) &&
           AppProfile().SetString(kSettings, "BootSettingDlg", "0") &&
           update("major", present.version.major, wanted.version.major) &&
           update("minor", present.version.minor, wanted.version.minor) &&
           (present.date == wanted.date || IniSetString(kSettings, "date", wanted.date, profile));
}

} // namespace

CSWUpdateProcess::CSWUpdateProcess(CWindow owner, UINT doneMessage, bool mayClearBrands, std::stop_token cancel)
    : m_owner(owner), m_doneMessage(doneMessage), m_mayClearBrands(mayClearBrands), m_cancel(std::move(cancel))
{}

HResult CSWUpdateProcess::InstallPackages(const Path& folder)
{
    m_release = ReadReleaseList(folder, 0);
    const bool isNewer = m_release.version > GetInstalledVersion();
    bool installed = false;
    if (isNewer) {
        UserSettings settings;
        installed = Install(folder);
        if (installed) {
            settings.version = m_release.version;
            settings.date = m_release.date;
        }
        installed &= WriteBack(settings);
    }

    DeleteListedPackages(folder);
    m_owner.PostMessage(m_doneMessage, installed, installed && m_needsRestart ? UPDATE_RESTART_NEEDED : 0);
    return isNewer ? hr::Ok : hr::Fail;
}

bool CSWUpdateProcess::DeleteListedPackages(const Path& folder)
{
    if (folder.empty() || !IsFile(GetReleaseListPath(folder)))
        return false;
    for (const std::string& name : ReadReleaseList(folder, 0).packages)
        RemoveFile(AddBackslash(folder) + ToWide(name));
    RemoveFile(GetReleaseListPath(folder));
    return true;
}

bool CSWUpdateProcess::Install(const Path& folder)
{
    if (!m_release.isComplete || !RunPass(Pass::Verify, folder, m_cancel) || m_cancel.stop_requested())
        return false;
    if (!m_mayClearBrands || m_release.packages.empty() || IniGetInt(kSettings, "ForbidClr", 0, GetProfilePath()) != 0)
        return RunPass(Pass::Install, folder, m_cancel);

    // From here on a cancel would leave the workshop without its vehicles.
    ClearCarFolders(GetMotorFolder());
    return RunPass(Pass::Install, folder, {});
}

bool CSWUpdateProcess::RunPass(Pass pass, const Path& folder, const std::stop_token& cancel)
{
    bool flawless = true;
    for (const std::string& name : m_release.packages) {
        const std::optional<Package> package = Package::Open(AddBackslash(folder) + ToWide(name));
        if (!package || cancel.stop_requested())
            return false;
        for (const ZipEntry& entry : package->archive.Entries()) {
            if (IsNeverInstalled(entry) || TakeEntry(pass, package->archive, entry))
                continue;
            flawless = false;
            // The rest of this package was made for a program that could not be staged.
            if (pass == Pass::Install && IsProgramFile(TargetOf(entry)))
                break;
        }
    }
    return flawless;
}

bool CSWUpdateProcess::TakeEntry(Pass pass, const ZipReader& archive, const ZipEntry& entry)
{
    if (!IsSafeRelativePath(entry.name))
        return false;
    const Path target = TargetOf(entry);
    if (entry.isFolder)
        return pass == Pass::Verify || MakeFolders(target);

    std::optional<std::string> content = archive.Extract(entry);
    if (!content)
        return false;
    if (m_release.isEnciphered)
        Rc4CryptChunks(AsMutableBytes(*content), g_keys.file);

    const bool isProgram = IsProgramFile(target);
    if (pass == Pass::Verify)
        return !isProgram || IsWindowsProgram(AsBytes(*content));
    if (!isProgram)
        return InstallFile(target, *content, entry);

    // Only an elevated program may ask for a move at the next boot. For any other, our own next start does it.
    const Path copy = ProgramPath(L"_" + g_szProgramFile);
    m_needsRestart = true;
    return InstallFile(copy, *content, entry) &&
           (RenameAtNextBoot(copy, ProgramPath(g_szProgramFile)) || RenameFile(copy, GetStagedProgramPath()));
}
