// The ten languages.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The numbers stored under "Language" in the profile.
enum LanguageId : int
{
    LANGUAGE_EN = 0,
    LANGUAGE_CN = 1,
    LANGUAGE_HK = 2,
    LANGUAGE_RU = 3,
    LANGUAGE_TR = 4,
    LANGUAGE_HU = 5,
    LANGUAGE_PL = 6,
    LANGUAGE_PT = 7,
    LANGUAGE_FR = 8,
    LANGUAGE_AR = 13,
};

struct LanguageInfo
{
    int id;
    std::uint16_t windowsId;
    const char* localeName; // of the C run time; empty for the user's own
    bool isEnglish;
    std::string_view localeCode;
    unsigned codePage;
    int nameTextId;
    std::string_view suffix; // in file names
    std::string_view charset;
};

// In the order in which the user is offered them.
extern const std::span<const LanguageInfo> g_languageTable;

std::vector<int> GetLanguageList();

// For an id that is not in the table these give an empty text, -1, 0, 0 and null.
std::string_view GetLangSuffix(int id);
int GetLangTextId(int id);
std::uint16_t GetLangId(int id);
unsigned GetLangCodePage(int id);
const char* GetLangLocaleName(int id);
