// The release folder, read anew for every request, and the lists and packages made from it.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct ReleaseFile
{
    std::string listedPath; // with "\"
    std::filesystem::path source;
    std::tm written;

    std::string Name() const { return listedPath.substr(listedPath.rfind('\\') + 1); }
};

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// The files below "program", sorted by path.
std::vector<ReleaseFile> ListProgramFiles(const std::filesystem::path& release);
// "major" and "minor" of the program's Config.ini.
std::pair<int, int> ReadReleaseVersion(const std::filesystem::path& release);

std::string MakeListText(const std::vector<ReleaseFile>& files);
// A zip with "packet.txt" and the files under their bare names.
std::string MakePackage(const std::vector<ReleaseFile>& files, std::size_t expectedCount);
