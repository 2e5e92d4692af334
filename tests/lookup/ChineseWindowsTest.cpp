// On a Windows whose own code page is Chinese, the files of the other languages are read as well: an English one
// stands in where a language has none, and a workshop may choose any language.
#include "foundation/language/Language.h"
#include "platform/Unicode.h"
#include "records/dtc/DtcLibrary.h"
#include "tests/support/Installation.h"
#include "upgrade/packages/KeptSettings.h"
#include "upgrade/UpgradeUser.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

constexpr std::wstring_view kEnglish = L"[Settings]\r\nCarCatNum=1\r\n1=6010,Café 125 °C\r\n[DiagAdp]\r\nCount=1\r\n"
                                       L"0=1,Near the café\r\n";
constexpr std::wstring_view kRussian = L"[Settings]\r\nCarCatNum=1\r\n1=6010,Кот 125\r\n[DiagAdp]\r\nCount=1\r\n"
                                       L"0=1,Под сиденьем\r\n";

std::string Utf16(std::wstring_view text, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const wchar_t c : text) {
        const char low = static_cast<char>(c & 0xFF), high = static_cast<char>(c >> 8);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

} // namespace

TEST(ChineseWindows, ReadsTheCategoryFileOfEveryLanguageInTheShownCodePage)
{
    ASSERT_EQ(GetACP(), 936U) << "the program runs on a Chinese Windows";
    const TestInstallation installation;
    const Path brand = installation / L"Car\\Motor\\Q\\";

    // An "é" before a blank or a line end is no double-byte character of 936. A file may begin with a byte-order
    // mark, and is then in UTF-8 or UTF-16 whatever its language.
    struct Case
    {
        int language;
        const wchar_t* category;
        const wchar_t* connector;
        std::string englishFile = ToText(kEnglish, 1252);
        std::string russianFile = ToText(kRussian, 1251);
    };
    const Case cases[] = {
        Case{LANGUAGE_EN, L"Café 125 °C", L"Near the café"},
        Case{LANGUAGE_FR, L"Café 125 °C", L"Near the café"}, // the English file stands in
        Case{LANGUAGE_RU, L"Кот 125", L"Под сиденьем"},
        Case{LANGUAGE_CN, L"Café 125 °C", L"Near the café"},
        Case{LANGUAGE_HK, L"Caf? 125 °C", L"Near the caf?"}, // 950 has no "é"
        Case{LANGUAGE_CN, L"Café 125 °C", L"Near the café", "\xEF\xBB\xBF" + ToText(kEnglish, CP_UTF8)},
        Case{LANGUAGE_EN, L"Café 125 °C", L"Near the café", "\xEF\xBB\xBF" + ToText(kEnglish, CP_UTF8)},
        Case{LANGUAGE_FR, L"Café 125 °C", L"Near the café", Utf16(kEnglish, false)},
        Case{LANGUAGE_EN, L"Café 125 °C", L"Near the café", Utf16(kEnglish, true)},
        Case{LANGUAGE_RU, L"Кот 125", L"Под сиденьем", "", "\xEF\xBB\xBF" + ToText(kRussian, CP_UTF8)},
        Case{LANGUAGE_RU, L"Кот 125", L"Под сиденьем", "", Utf16(kRussian, false)},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(testing::Message() << "row " << &shown - cases << ", language " << shown.language);
        installation.Write(L"Car\\Motor\\DTCLib\\Q\\DTC_EN.INI", shown.englishFile);
        installation.Write(L"Car\\Motor\\DTCLib\\Q\\DTC_RU.INI", shown.russianFile);
        installation.UseLanguage(shown.language);
        const std::vector<DtcCategory> categories = LoadCarCategories(brand, false);
        ASSERT_EQ(categories.size(), 1U);
        EXPECT_EQ(categories[0].name, shown.category);
        EXPECT_EQ(categories[0].id, 0x60100000U);
        const auto connectors = LoadConnectors(brand);
        ASSERT_TRUE(connectors && connectors->size() == 1);
        EXPECT_EQ(ToWide(connectors->front().name), shown.connector);
    }
}

// A name typed in French is not garbled on its way through the settings by the system's code page, which has no
// "é" at the end of a text, neither when it is kept nor when an upgrade brings a configuration file of its own.
TEST(ChineseWindows, KeepsTheUpgradeUserNameInTheShownCodePage)
{
    const TestInstallation installation;
    installation.UseLanguage(LANGUAGE_FR);
    const std::string name = ToText(L"José");
    ASSERT_TRUE(SetUpgradeUser(name));
    EXPECT_EQ(ToWide(GetUpgradeUser()), L"José");

    ASSERT_TRUE(BackupConfigIni());
    installation.Write(L"Config\\Config.ini.new", "[Settings]\r\nUpgUser=\r\n");
    ASSERT_TRUE(RestoreConfigSettings(true));
    EXPECT_EQ(ToWide(GetUpgradeUser()), L"José");
}
