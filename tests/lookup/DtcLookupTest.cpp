#include "res/dialogs/DtcLookup.h"
#include "foundation/cipher/FileCipher.h"
#include "foundation/paths/Paths.h"
#include "platform/Unicode.h"
#include "records/dtc/DlgDtcLookup.h"
#include "records/dtc/DtcLibrary.h"
#include "records/dtc/MovieCopy.h"
#include "tests/support/Hex.h"
#include "tests/support/MovieStandIn.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

#include <map>

using Texts = std::vector<std::string>;

namespace {

struct DtcLookup : testing::Test
{
    DtcLookup()
    {
        installation.Write(L"Car\\Motor\\DTCLib\\Q\\DTC_EN.INI",
                           "[Settings]\r\nCarCatNum=2\r\n0=0000,Connectors\r\n1=6010,City 125\r\n2=6011,Tour 300\r\n"
                           "[DiagAdp]\r\nCount=2\r\n0=1,Under the seat\r\n1=2,Behind the battery\r\n");
        // Each movie holds its own name.
        for (const std::string name :
             {"6010-P012", "6010-P0123", "6010-P0123_EN", "6010-P01234_CN", "0000-0001", "0000-0002"})
            DecipherFile(installation.Write(L"Car\\Motor\\DTCLib\\Q\\" + ToWide(name) + L".swf", name));
        for (const std::string version : {"V9.5", "V10.0"}) {
            const ByteVector record = Hex("'P0123' 00 'Throttle sensor high, " + version + "'");
            ByteWriter out;
            out.Append(Hex("00000001 04 60100123 0000000D")).U16BE(record.size() + 2).Append(record);
            installation.Write(L"Car\\Motor\\Q\\" + ToWide(version) + L"\\TCODE_EN.DAT", AsText(out.Data()));
        }
    }

    // The movie takes the room below the boxes up to a thin edge, also after a resize.
    static void ExpectPictureAtTheEdges(const CWindow& dialog)
    {
        const CRect client = dialog.GetClientRect();
        const CRect frame = dialog.GetDlgItem(IDC_LOOKUP_PICTURE).GetRectInParent();
        EXPECT_EQ(client.right - frame.right, 3);
        EXPECT_EQ(client.bottom - frame.bottom, 3);
    }

    static void Choose(const CWindow& dialog, int combo, int index)
    {
        dialog.GetDlgItem(combo).SendMessage(CB_SETCURSEL, index);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), dialog.GetDlgItem(combo).Handle());
    }

    TestInstallation installation;
    Path brand = installation / L"Car\\Motor\\Q\\";
    Path library = DtcLibraryFolderOfVersion(brand + L"V9.5\\");
};

} // namespace

TEST_F(DtcLookup, ListsEachCodeOnceWithTheNewestDescription)
{
    installation.UseLanguage(LANGUAGE_RU);
    std::map<std::string, std::string> codes;
    for (const auto& [code, description] : ListDtcMovies(brand, "6010"))
        EXPECT_TRUE(codes.emplace(code, description).second);
    EXPECT_EQ(codes, (decltype(codes){{"P012", ""}, {"P0123", "Throttle sensor high, V10.0"}, {"P01234", ""}}));
    EXPECT_EQ(LookupDtcDescription(brand, 0x60100123), "Throttle sensor high, V10.0");
    EXPECT_EQ(LoadCarCategories(brand, false).at(1).id, 0x60110000U);
    EXPECT_EQ(LoadCarCategories(installation / L"Car\\Motor\\sym", false).size(), 12U);
    EXPECT_FALSE(LoadConnectors(installation / L"Car\\Motor\\sym"));
}

// Without files of their own, Chinese and Taiwanese workshops read the English ones, which are written in 1252.
TEST_F(DtcLookup, EnglishFilesStandInInTheShownCodePage)
{
    installation.Write(L"Car\\Motor\\DTCLib\\Q\\DTC_EN.INI", "[Settings]\r\nCarCatNum=1\r\n1=6010,Caf\xE9 125\r\n");
    const ByteVector record = Hex("'P0123' 00 'Coolant above 110 ' B0 'C'");
    ByteWriter out;
    out.Append(Hex("00000001 04 60100123 0000000D")).U16BE(record.size() + 2).Append(record);
    installation.Write(L"Car\\Motor\\Q\\V11.0\\TCODE_EN.DAT", AsText(out.Data()));

    for (const auto& [language, category] : {std::pair{LANGUAGE_CN, L"Café 125"}, {LANGUAGE_HK, L"Caf? 125"}}) {
        installation.UseLanguage(language);
        EXPECT_EQ(ToWide(LookupDtcDescription(brand, 0x60100123)), L"Coolant above 110 °C") << language;
        EXPECT_EQ(LoadCarCategories(brand, false).at(0).name, category) << language;
    }
}

TEST_F(DtcLookup, AMovieBelongsToItsOwnCodeAndFolder)
{
    const auto found = [&](const char* code) { return FindDtcMovie(library, "6010", code).substr(library.size()); };
    EXPECT_EQ(found("P0123"), L"6010-P0123_EN.swf");
    EXPECT_EQ(found("P01234"), L"6010-P01234_CN.swf");
    installation.UseLanguage(LANGUAGE_CN);
    EXPECT_EQ(found("P0123"), L"6010-P0123.swf");
    EXPECT_EQ(FindDtcMovie(library, "6010", "P01"), L"");

    installation.Write(L"Car\\Motor\\DTCLib\\outside.swf", "");
    EXPECT_EQ(FindLibraryMovie(library, "..\\outside"), L"");
}

// What shows the copy keeps it: a movie control may read the file after it was told to load it.
TEST_F(DtcLookup, CopiesTakeTurnsAndLastAsLongAsTheyAreKept)
{
    const Path movie = library + L"6010-P012.swf";
    MovieCopy copies({L"~_dtem", L"~_tem"}), others({L"~_dtem", L"~_tem"});
    TemporaryFile shown = copies.Make(movie);
    TemporaryFile next = copies.Make(library + L"6010-P0123.swf");
    EXPECT_EQ(GetFileNamePart(shown.GetPath()) + GetFileNamePart(next.GetPath()), L"~_dtem~_tem");
    EXPECT_EQ(ReadWholeFile(shown.GetPath()), "6010-P012");

    shown = std::move(next);
    EXPECT_FALSE(IsFile(TempFolder() + L"~_dtem"));
    EXPECT_EQ(ReadWholeFile(TempFolder() + L"~_tem"), "6010-P0123");
    shown = others.Make(library + L"6010-P0123.swf");
    shown = copies.Make(movie); // the name of the file shown, which it now holds
    EXPECT_EQ(ReadWholeFile(TempFolder() + L"~_dtem"), "6010-P012");
    shown.Reset();
    EXPECT_FALSE(FileExists(TempFolder() + L"~_*"));

    MakeFolders(TempFolder() + L"~_tem");
    EXPECT_FALSE(copies.Make(movie));
    RemoveTree(TempFolder() + L"~_tem");
    EXPECT_FALSE(copies.Make(library + L"missing.swf"));

    // A temporary folder too long for a path counts as none: the program's own is taken.
    std::wstring tmp(32767, L'\0');
    tmp.resize(GetEnvironmentVariableW(L"TMP", tmp.data(), static_cast<DWORD>(tmp.size())));
    SetEnvironmentVariableW(L"TMP", std::wstring(MAX_PATH + 10, L'x').c_str());
    MakeFolders(installation / L"temp");
    shown = copies.Make(movie);
    SetEnvironmentVariableW(L"TMP", tmp.empty() ? nullptr : tmp.c_str());
    EXPECT_TRUE(EqualsNoCase(shown.GetPath(), installation / L"temp\\~_dtem")) << ToText(shown.GetPath());
}

TEST_F(DtcLookup, TheDialogPlaysTheChoiceDeciphered)
{
    const MovieStandIn player;
    CDlgDtcLookup lookup(nullptr, brand, "Quentara");
    Later([&] {
        ExpectPictureAtTheEdges(lookup);
        Choose(lookup, IDC_LOOKUP_CODE, 1);
        EXPECT_TRUE(IsFile(player.LastMovieFile())) << "the copy stays while it is shown";
        lookup.GetDlgItem(IDC_LOOKUP_CODE).SendMessage(CB_SHOWDROPDOWN, TRUE);
        Screenshot("lookup");
        lookup.GetDlgItem(IDC_LOOKUP_CODE).SendMessage(CB_SHOWDROPDOWN, FALSE);

        bool reported = false;
        Later([&] { reported = CWindow(FindWindowW(nullptr, L"Message")).PostMessage(WM_COMMAND, IDOK); });
        Choose(lookup, IDC_LOOKUP_CATEGORY, 1);
        EXPECT_TRUE(reported);
        EXPECT_FALSE(IsFile(player.LastMovieFile())) << "and goes with it";
        lookup.Close();
    });
    lookup.DoModal();

    {
        CDlgDtcLookup connectors(nullptr, brand, "Quentara");
        connectors.SetConnectorMode();
        Later([&] {
            Choose(connectors, IDC_LOOKUP_CODE, 1);
            connectors.Resize({640, 480});
            ExpectPictureAtTheEdges(connectors);
            EXPECT_EQ(connectors.GetDlgItem(1050).GetWindowRect(),
                      connectors.GetDlgItem(IDC_LOOKUP_PICTURE).GetWindowRect());
            Screenshot("connectors");
            connectors.Close();
        });
        connectors.DoModal();
    }
    EXPECT_FALSE(FileExists(TempFolder() + L"~_*")) << "nor does the dialog leave one behind";
    EXPECT_EQ(player.Movies(), (Texts{"6010-P012", "6010-P0123_EN", "0000-0001", "0000-0002"}));
}

TEST_F(DtcLookup, TheBuiltInNamesSurviveAWesternCodePage)
{
    CDlgDtcLookup lookup(nullptr, installation / L"Car\\Motor\\SYM\\", "SYM");
    std::wstring name;
    Later([&] {
        auto& categories = static_cast<CComboBox&>(*CWnd::FromHandle(lookup.GetDlgItem(IDC_LOOKUP_CATEGORY).Handle()));
        categories.SetCurSel(2);
        Screenshot("lookup-built-in");
        name = categories.GetWideItemText(2);
        lookup.Close();
    });
    lookup.DoModal();
    EXPECT_EQ(name, L"SYM 悍将125");
}
