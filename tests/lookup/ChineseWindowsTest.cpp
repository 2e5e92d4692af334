// On a Windows whose own code page is Chinese, the files of the other languages are read as well: an English one
// stands in where a language has none, and a workshop may choose any language.
#include "foundation/language/Language.h"
#include "platform/Unicode.h"
#include "records/dtc/DtcLibrary.h"
#include "tests/support/Installation.h"

#include <gtest/gtest.h>

#include <windows.h>

TEST(ChineseWindows, ReadsTheCategoryFileOfEveryLanguageInTheShownCodePage)
{
    ASSERT_EQ(GetACP(), 936U) << "the program runs on a Chinese Windows";
    const TestInstallation installation;
    // An "é" before a blank or a line end is no double-byte character of 936.
    installation.Write(L"Car\\Motor\\DTCLib\\Q\\DTC_EN.INI", "[Settings]\r\nCarCatNum=1\r\n1=6010,Caf\xE9 125 \xB0"
                                                             "C\r\n[DiagAdp]\r\nCount=1\r\n0=1,Near the caf\xE9\r\n");
    installation.Write(L"Car\\Motor\\DTCLib\\Q\\DTC_RU.INI",
                       "[Settings]\r\nCarCatNum=1\r\n1=6010,\xCA\xEE\xF2 125\r\n[DiagAdp]\r\nCount=1\r\n"
                       "0=1,\xCF\xEE\xE4 \xF1\xE8\xE4\xE5\xED\xFC\xE5\xEC\r\n");
    const Path brand = installation / L"Car\\Motor\\Q\\";

    struct Case
    {
        int language;
        const wchar_t* category;
        const wchar_t* connector;
    };
    for (const Case& shown : {
             Case{LANGUAGE_EN, L"Café 125 °C", L"Near the café"},
             Case{LANGUAGE_FR, L"Café 125 °C", L"Near the café"}, // the English file stands in
             Case{LANGUAGE_RU, L"Кот 125", L"Под сиденьем"}, Case{LANGUAGE_CN, L"Café 125 °C", L"Near the café"},
             Case{LANGUAGE_HK, L"Caf? 125 °C", L"Near the caf?"}, // 950 has no "é"
         }) {
        installation.UseLanguage(shown.language);
        const std::vector<DtcCategory> categories = LoadCarCategories(brand, false);
        ASSERT_EQ(categories.size(), 1U) << shown.language;
        EXPECT_EQ(categories[0].name, shown.category) << shown.language;
        EXPECT_EQ(categories[0].id, 0x60100000U) << shown.language;
        const auto connectors = LoadConnectors(brand);
        ASSERT_TRUE(connectors && connectors->size() == 1) << shown.language;
        EXPECT_EQ(ToWide(connectors->front().name), shown.connector) << shown.language;
    }
}
