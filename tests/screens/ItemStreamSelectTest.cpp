/*
 * Checks the selection page in the main window. Send offers ten rows with a map of the checked
 * ones, in which row 0 is the highest bit of the first byte. OK answers with the map as it then
 * stands, and Cancel with an empty one.
 */
#include "tests/screens/PageTest.h"

namespace {

constexpr int kCancel = IDC_BUTTON_1, kAll = IDC_BUTTON_2, kOk = IDC_BUTTON_3;

class SelectionPage : public PageTest
{
protected:
    void Send(std::string_view map)
    {
        ByteWriter payload;
        payload.U16BE(0).U16BE(10);
        for (TextId id = 1; id <= 10; ++id)
            payload.U32BE(id);
        Request(SPT_STREAM_SELECT_ID, payload.Append(Hex(map)).Data());
    }
};

TEST_F(SelectionPage, TheChecksComeBackAsOftenAsOkIsPressed)
{
    Send("A0 40");
    EXPECT_EQ(Rows(Values())[1], "Coolant");
    EXPECT_EQ(Rows(Values())[9], "ID 0000000A not found!");
    Values().SetCheck(1, true);
    Click(kOk);
    Click(kOk);
    // A0 checks rows 0 and 2, and row 1 adds hex 40, which makes E0.
    EXPECT_EQ(TakeAnswers(), Texts(2, "3: 00 FF 02 E0 40"));
    EXPECT_FALSE(Values().GetExtendedStyle() & LVS_EX_CHECKBOXES);
    EXPECT_TRUE(Values().GetStyle() & LVS_SINGLESEL);

    Send("14 00");
    Click(kOk);
    Click(kCancel);
    EXPECT_EQ(TakeAnswers(), (Texts{"3: 00 02 02 14 00", "3: 00 00 02 00 00"}));
}

TEST_F(SelectionPage, OkNeedsACheckedOrHighlightedRow)
{
    Send("00 00");
    Click(kOk);
    EXPECT_EQ(TakeAnswers(), Texts());
    Values().SelectRow(7);
    Values().SelectRow(8);
    Click(kOk);
    // Rows 7 and 8 fall on either side of the byte border, hence 01 80.
    EXPECT_EQ(TakeAnswers(), Texts{"3: 00 00 02 01 80"});

    Request(SPT_STREAM_SELECT_ID, Hex("0000 0000"));
    Click(kOk);
    Click(kCancel);
    EXPECT_EQ(TakeAnswers(), Texts{"3: 00 00 00"});
}

TEST_F(SelectionPage, CheckAllTogglesAcrossPages)
{
    // The toggle outlives the page: the second round unchecks the rows, row 3 included, and OK has
    // nothing to send.
    for (const Texts& answers : {Texts{"3: 00 FF 02 FF C0"}, Texts()}) {
        Send("10 00");
        Click(kAll);
        Click(kOk);
        EXPECT_EQ(TakeAnswers(), answers);
    }
}

} // namespace
