/*
 * Drives the stream selection dialog with window messages and compares the answers it sends. Show
 * writes the names, issues a selection request and lets the dialog fill itself from what that
 * request left behind. The tests then change checks through the list or the column boxes and read
 * the result with TakeAnswers. In the map of checks, row 0 is the highest bit of the first byte.
 */
#include "foundation/link/ShareMem.h"
#include "platform/Text.h"
#include "res/dialogs/StreamSelect.h"
#include "screens/select/DlgDsSelect.h"
#include "tests/support/Hex.h"
#include "tests/support/MainWindowTest.h"

namespace {

using Answers = std::vector<std::string>;

struct SelectWindow : MainWindowTest
{
    CDlgDsSelect& Dialog() const { return *window->m_pDsSelectDlg; }
    CPagedListCtrl& List() const
    {
        return *static_cast<CPagedListCtrl*>(CWnd::FromHandle(Dialog().GetDlgItem(IDC_SELECT_LIST).Handle()));
    }

    // The library lacks the last row's name.
    void Show(int firstRow, int count, Bytes map)
    {
        std::map<TextId, std::string> names;
        ByteWriter request;
        request.U16BE(firstRow).U16BE(count);
        for (int id = 1; id <= count; ++id) {
            request.U32BE(id);
            if (id < count)
                names[id] = Format("Sensor %d", id);
        }
        WriteLibrary(L"DSTREAM", names);
        Request(SPT_STREAM_SELECT_ID, request.Append(map).Data());
        Dialog().FillFromRequest();
        Dialog().SetVisible(true);
    }

    void Press(int id) const { Dialog().SendMessage(WM_COMMAND, id); }
};

} // namespace

TEST_F(SelectWindow, AnswersWithTheBitMap)
{
    Show(0, 10, Hex("80 40"));
    Dialog().FillFromRequest();
    EXPECT_EQ(List().GetItemCount(), 10);
    EXPECT_EQ(List().GetItemText(9, 0), "ID 00 00 00 0A not found!");
    List().SelectRow(2);
    Press(IDC_SELECT_OK);
    // The map 80 40 checks rows 0 and 9, and row 2 adds hex 20 to the first byte; the 02 before
    // the map is its length in bytes.
    EXPECT_EQ(TakeAnswers(), Answers{"3: 00 00 02 A0 40"});
    EXPECT_FALSE(Dialog().IsWindowVisible());

    window->ResetMainWindow();
    Show(0, 9, Hex("00 00"));
    // Without a checked row OK sends nothing and leaves the dialog open.
    Press(IDC_SELECT_OK);
    EXPECT_TRUE(Dialog().IsWindowVisible());
    Press(IDC_SELECT_ALL);
    Press(IDC_SELECT_OK);
    Press(IDCANCEL);
    EXPECT_EQ(TakeAnswers(), (Answers{"3: 00 00 02 FF 80", "3: 00 00 02 00 00"}));
}

TEST_F(SelectWindow, ABoxChecksTheColumnBelowIt)
{
    Show(50, 200, ByteVector(25));
    const int page = List().GetRowsPerPage();
    ASSERT_GT(page, 0);
    // Integer division finds the start of the column that holds row 50: with 20 rows per page it
    // is 40.
    const int top = 50 / page * page;
    EXPECT_EQ(List().GetTopIndex(), top);
    EXPECT_TRUE(List().IsOverflow());
    EXPECT_EQ(List().GetItemRect(top + page).top, List().GetItemRect(top).top);

    // CheckDlgButton sends no notification, so the command must follow by hand.
    CheckDlgButton(Dialog().Handle(), IDC_SELECT_COLUMN2, BST_CHECKED);
    Press(IDC_SELECT_COLUMN2);
    for (int row = 0; row < 200; ++row)
        EXPECT_EQ(List().GetCheck(row), row >= top + page && row < top + 2 * page) << row;

    List().SetCheck(top, true);
    // The box follows the list later, not within SetCheck, hence the wait; one checked row is
    // enough.
    EXPECT_TRUE(WaitUntil([&] { return IsDlgButtonChecked(Dialog().Handle(), IDC_SELECT_COLUMN1); }));
    Screenshot("select");
    const auto boxLeft = [&](int id) { return Dialog().GetDlgItem(id).GetWindowRect().left; };
    EXPECT_TRUE(WaitUntil([&] {
        return boxLeft(IDC_SELECT_COLUMN3) == List().ClientToScreen(List().GetItemRect(top + 2 * page).TopLeft()).x + 1;
    }));
    Press(IDC_SELECT_OK);
    // 200 rows need 25 map bytes, which is hex 19.
    EXPECT_EQ(TakeAnswers().at(0).substr(0, 11), Format("3: 00 %02X 19", top));
}

TEST_F(SelectWindow, NumberedRowsCanBeChosenUntilTheCommandsAreDisabled)
{
    Dialog().FillNumbered(3);
    std::array<wchar_t, 16> text{};
    LVITEMW item{.pszText = text.data(), .cchTextMax = static_cast<int>(text.size())};
    List().SendMessage(LVM_GETITEMTEXTW, 2, &item);
    EXPECT_STREQ(text.data(), L"项目：2");
    List().SetCheck(0, true);
    EXPECT_TRUE(WaitUntil([&] { return IsDlgButtonChecked(Dialog().Handle(), IDC_SELECT_COLUMN1); }));

    Dialog().DisableCommands();
    EXPECT_FALSE(Dialog().GetDlgItem(IDC_SELECT_ALL).IsWindowEnabled());
    EXPECT_FALSE(Dialog().GetDlgItem(IDC_SELECT_OK).IsWindowEnabled());
    // KillTimer fails when the timer does not exist, so false means that no timer 1 is running
    // after DisableCommands.
    EXPECT_FALSE(KillTimer(Dialog().Handle(), 1));
}
