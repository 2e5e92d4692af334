#include "upgrade/download/ReleaseList.h"

#include "foundation/ini/IniImage.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/SafeName.h"
#include "platform/Text.h"

Path GetReleaseListPath(const Path& folder)
{
    return AddBackslash(folder) + L"list.ini";
}

ReleaseList ReadReleaseList(const Path& folder, int defaultMajor)
{
    constexpr std::string_view kSection = "latest";
    const IniImage ini(ReadWholeFile(GetReleaseListPath(folder)).value_or(""));
    const auto number = [&](const char* key, int fallback = 0) -> std::uint32_t {
        return ini.GetInt(kSection, key, fallback);
    };

    ReleaseList list{.version = {number("major", defaultMajor), number("minor")},
                     .date = ini.GetString(kSection, "date", ""),
                     .isEnciphered = number("preproc") != 0};
    const int count = ini.GetInt(kSection, "upkg_cnt", 0);
    for (int n = 1; n <= count && list.isComplete; ++n) {
        const std::string name = ini.GetString(kSection, Format("upkg_%d", n), "");
        list.isComplete = IsSafeRelativePath(name);
        if (list.isComplete)
            list.packages.push_back(name);
    }
    return list;
}
