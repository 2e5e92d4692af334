// The vehicle data: "Car\Motor" holds a folder for each brand, and that a folder for each diagnosis version.
#pragma once

#include "platform/File.h"

#include <array>

constexpr wchar_t kVehicleProgram[] = L"Vehicle.exe";

// The folder names of the brands, in the order in which they are offered. The last is this edition's.
constexpr std::array<std::wstring_view, 6> kBrandNames = {L"SYM", L"YAMAHA", L"KYMCO", L"SUZUKI", L"PGO", L"QUENTARA"};
constexpr int kEditionBrand = 5;

int GetBrandIndex(std::wstring_view name); // without regard to case; -1 for any other name
Path GetBrandName(int index);              // empty for any other index

Path GetMotorFolder(); // ends in a separator
bool HasVehicleExe(const Path& folder);

// Text 0 of the folder's "name_" library, which may be empty. Nothing when the library does not open.
std::optional<std::string> GetFolderDisplayName(int language, const Path& folder);

// The upper-cased names of a folder's sub-folders, in directory order and without "Save".
std::vector<Path> ListVehicleFolders(const Path& folder);

struct BrandFolder
{
    Path name;
    std::string displayName;
};

// The brands that have a display-name library in the current or the default language, in brand order.
std::vector<BrandFolder> ScanBrandFolders();
// The sub-folders that hold a diagnosis program.
std::vector<Path> ScanVersionFolders(const Path& brandFolder);
