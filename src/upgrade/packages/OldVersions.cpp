#include "upgrade/packages/OldVersions.h"

#include "foundation/library/VehicleFolders.h"
#include "foundation/paths/Paths.h"
#include "platform/Unicode.h"
#include "upgrade/packages/PackageRules.h"

#include <algorithm>

namespace {

std::vector<Path> RealSubFolders(const Path& folder)
{
    std::vector<Path> names;
    for (const FolderEntry& entry : FindFiles(AddBackslash(folder) + L"*")) {
        if (entry.isFolder && !entry.isLink)
            names.push_back(entry.name);
    }
    return names;
}

} // namespace

void PruneOldVersions(const Path& motorFolder)
{
    const Path tree = AddBackslash(motorFolder);
    for (const Path& name : RealSubFolders(tree)) {
        if (!UpperCase(ToText(name)).ends_with("DTCLIB"))
            KeepNewestVersion(tree + name);
    }
}

void KeepNewestVersion(const Path& brandFolder)
{
    const Path brand = AddBackslash(brandFolder);
    std::vector<Path> versions = RealSubFolders(brand);
    std::erase_if(versions, [&](const Path& name) { return !HasVehicleExe(brand + name); });

    const auto newest =
        std::ranges::max_element(versions, {}, [](const Path& name) { return GetVersionNumber(ToText(name)); });
    for (const Path& name : versions) {
        // The program goes first, so that a half-removed folder is not offered as a version.
        if (name != *newest && RemoveTree(AddBackslash(brand + name) + kVehicleProgram))
            RemoveTree(brand + name);
    }
}

void ClearCarFolders(const Path& motorFolder)
{
    const Path tree = AddBackslash(motorFolder);
    for (const Path& name : RealSubFolders(tree)) {
        if (GetBrandIndex(name) >= 0)
            ClearOldFiles(tree + name);
    }
}

void ClearOldFiles(const Path& folder)
{
    for (const FolderEntry& entry : FindFiles(AddBackslash(folder) + L"*"))
        RemoveTree(AddBackslash(folder) + entry.name);
}
