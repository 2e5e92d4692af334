#include "tools/server/Release.h"

#include "foundation/ini/IniImage.h"
#include "platform/Text.h"
#include "tools/server/ZipWriter.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

std::vector<ReleaseFile> ListProgramFiles(const fs::path& release)
{
    const fs::path program = release / "program";
    std::vector<ReleaseFile> files;
    std::error_code error;
    for (const fs::path& path : fs::recursive_directory_iterator(program, error)) {
        struct stat status;
        if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        ReleaseFile file{ReplaceText(path.lexically_relative(program).string(), "/", "\\"), path};
        localtime_r(&status.st_mtime, &file.written);
        files.push_back(file);
    }
    std::ranges::sort(files, {}, &ReleaseFile::listedPath);
    return files;
}

std::pair<int, int> ReadReleaseVersion(const fs::path& release)
{
    const IniImage ini(ReadFile(release / "program/Config/Config.ini").value_or(""));
    return {ini.GetInt("Settings", "major", 0), ini.GetInt("Settings", "minor", 0)};
}

std::string MakeListText(const std::vector<ReleaseFile>& files)
{
    std::string lines;
    for (const ReleaseFile& file : files) {
        const std::tm& t = file.written;
        const std::string date = Format("%d.%d.%d. %d...%d:%d__%d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                                        t.tm_hour, t.tm_min, t.tm_sec, t.tm_min * 60 + t.tm_sec);
        lines += file.listedPath + "," + (file.listedPath.ends_with(".exe") ? "d" : date) + "\n";
    }
    unsigned sum = 0;
    for (const unsigned char byte : lines)
        sum += byte;
    return static_cast<char>(sum) + ReplaceText("\n" + lines, "\n", "\r\n");
}

std::string MakePackage(const std::vector<ReleaseFile>& files, std::size_t expectedCount)
{
    ZipWriter zip;
    std::string list = std::to_string(expectedCount) + "\r\n";
    for (const ReleaseFile& file : files) {
        list += file.listedPath + "\r\n";
        zip.Add(file.Name(), ReadFile(file.source).value_or(""), file.written);
    }
    zip.Add("packet.txt", list);
    return zip.Finish();
}
