/*
 * Checks the trouble code page: where its texts come from, which movie a click plays and how the
 * code list changes between its uses. Send builds the request from bare ids. The texts ab and cd
 * in it are not shown, since the rows take theirs from the libraries.
 */
#include "screens/dtc/ItemDtc.h"
#include "screens/stream/DataStreamRules.h"
#include "tests/screens/PageTest.h"
#include "tests/support/MovieStandIn.h"
#include "ui/textwindow/DlgShowTextInfo.h"

namespace {

class TroubleCodePage : public PageTest
{
protected:
    // The status ids count up from 1.
    void Send(const std::vector<TextId>& ids)
    {
        ByteWriter payload;
        payload.U16BE(ids.size());
        TextId status = 0;
        for (const TextId id : ids)
            payload.U32BE(id).U32BE(++status).Text("ab").Text("cd");
        Request(SPT_TROUBLE_CODE_ID, payload.Data());
    }
};

TEST_F(TroubleCodePage, TextsComeFromTheSecondLibraryThenTheFirst)
{
    // Code and description share one entry, parted by a zero; the s suffix keeps the part behind
    // it.
    WriteLibrary(L"TCODE", {{1, "P0001\0Old"s}, {2, "P0002\0First"s}});
    WriteLibrary(L"TCODE1", {{1, "P0001\0New"s}});
    // The third id is in neither library, so its name is formed from the low word: 4123 gives
    // C0123.
    Send({1, 2, 0x60104123});
    EXPECT_EQ(Rows(Codes()), (Texts{"P0001|New", "P0002|First", "C0123|"}));

    WriteLibrary(L"TCODES", {{1, "Current"}});
    Send({1, 2});
    EXPECT_EQ(Rows(Codes()), (Texts{"P0001|New|Current", "P0002|First| "}));

    EXPECT_EQ(TakeAnswers(), Texts());
    Click(IDC_MAIN_MENU10);
    Click(IDC_MAIN_MENU10);
    EXPECT_EQ(TakeAnswers(), Texts(2, "2: 00 00"));
}

TEST_F(TroubleCodePage, AClickShowsOnlyTheCodesOwnMovie)
{
    const MovieStandIn movies;
    // 6010-P01245 merely begins like the name for the second code, 6010-P0124, and must not be
    // taken for it.
    for (const char* name : {"6010-P0123", "6010-P01245", "..\\outside"})
        WriteMovie(name);
    WriteLibrary(L"TCODE", {{0x60100001, "\\..\\..\\outside"}});
    Send({0x60100123, 0x60100124, 0x60100001});

    // The pane keeps the copy that it shows, which a movie control may read later, until it shows another or none.
    ClickRow(Codes(), 0);
    EXPECT_TRUE(IsMovieShown());
    const Path first = movies.LastMovieFile();
    ClickRow(Codes(), 0);
    EXPECT_FALSE(IsFile(first));
    EXPECT_TRUE(IsFile(movies.LastMovieFile()));
    ClickRow(Codes(), 1);
    EXPECT_FALSE(IsMovieShown());
    EXPECT_FALSE(IsFile(movies.LastMovieFile()));
    ClickRow(Codes(), 2);
    RequestMenu({1, 2});
    ClickRow(Codes(), 0);
    // Row 0 was clicked three times, the last after the menu came; rows 1 and 2 added nothing.
    EXPECT_EQ(movies.Movies(), Texts(3, "6010-P0123"));
}

TEST_F(TroubleCodePage, HasHelpThatNoButtonOffers)
{
    Send({});
    window->SendMessage(WM_COMMAND, IDC_MAIN_MENU3);
    EXPECT_TRUE(window->m_pTextBox->m_szShowText.starts_with("Click a code"));

    EXPECT_FALSE(CItemDtc::HasHelpFile());
    WriteLibrary(L"TCODEH", {{1, "Help"}});
    EXPECT_TRUE(CItemDtc::HasHelpFile());
}

TEST_F(TroubleCodePage, TheStripShowsTheVehiclesPictureAndGivesTheHeaderBack)
{
    Request(SPT_DATASTREAM_ID, StreamPayload({{kStripItemId, "P0562"}, {4, "0"}, {5, "0"}}));
    ClickRow(Codes(), 0, LVIR_BOUNDS);
    EXPECT_FALSE(window->m_listMain.IsWindowVisible());
    // The file need only exist: it is empty, yet the click now shows the main list.
    installation.Write(L"Car\\Motor\\QUENTARA\\V1.00\\Images\\k0000.bmp", "");
    ClickRow(Codes(), 0, LVIR_BOUNDS);
    EXPECT_TRUE(window->m_listMain.IsWindowVisible());

    Send({1});
    // The strip goes without a column header, so the code page must restore it.
    EXPECT_FALSE(Codes().GetStyle() & LVS_NOCOLUMNHEADER);
    EXPECT_GT(Codes().GetItemRect(0).top, 10);
}

} // namespace
