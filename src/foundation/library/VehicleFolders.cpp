#include "foundation/library/VehicleFolders.h"

#include "foundation/language/LanguageFiles.h"
#include "foundation/library/TextLookup.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Unicode.h"

#include <algorithm>

int GetBrandIndex(std::wstring_view name)
{
    const auto found = std::ranges::find_if(kBrandNames, [&](auto brand) { return EqualsNoCase(brand, name); });
    return found == kBrandNames.end() ? -1 : static_cast<int>(found - kBrandNames.begin());
}

Path GetBrandName(int index)
{
    return index >= 0 && index < std::ssize(kBrandNames) ? Path(kBrandNames[index]) : Path();
}

Path GetMotorFolder()
{
    return ProgramPath(L"Car\\Motor\\");
}

bool HasVehicleExe(const Path& folder)
{
    return IsFile(AddBackslash(folder) + kVehicleProgram);
}

std::optional<std::string> GetFolderDisplayName(int language, const Path& folder)
{
    const TextLibHandle names = SearchIdOpenFile(ComposeLangPath(folder, L"name", L".dat", language));
    return names ? std::optional(GetTextFromStream(0, names).value_or("")) : std::nullopt;
}

std::vector<Path> ListVehicleFolders(const Path& folder)
{
    std::vector<Path> names;
    for (FolderEntry& entry : FindFiles(AddBackslash(folder) + L"*")) {
        CharUpperW(entry.name.data());
        if (entry.isFolder && entry.name != L"SAVE")
            names.push_back(entry.name);
    }
    return names;
}

std::vector<BrandFolder> ScanBrandFolders()
{
    std::vector<BrandFolder> brands;
    for (const std::wstring_view brand : kBrandNames) {
        const Path name(brand);
        auto displayName = GetFolderDisplayName(GetCurLanguage(), GetMotorFolder() + name);
        if (!displayName)
            displayName = GetFolderDisplayName(GetDefLanguage(), GetMotorFolder() + name);
        if (displayName)
            brands.push_back({name, displayName->empty() ? ToText(name) : *displayName});
    }
    return brands;
}

std::vector<Path> ScanVersionFolders(const Path& brandFolder)
{
    std::vector<Path> versions = ListVehicleFolders(brandFolder);
    std::erase_if(versions, [&](const Path& name) {
        return name == L"DTCLIB" || !HasVehicleExe(AddBackslash(brandFolder) + name);
    });
    return versions;
}
