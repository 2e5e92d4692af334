#include "tests/controls/SampleBmp.h"
#include "tests/controls/Stage.h"
#include "tests/support/Installation.h"
#include "ui/controls/FitComboBox.h"
#include "ui/controls/ListColumns.h"
#include "ui/controls/StreamListCtrl.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

class StreamList : public testing::Test
{
protected:
    StreamList()
    {
        stage.Add(list, WC_LISTVIEWW, LVS_REPORT, {0, 0, 400, 300});
        list.SetFont(font.Get());
        list.InsertColumn(0, "Name", 100);
        list.InsertColumn(1, "Value", 100);
        list.InsertColumn(2, "Unit", 120);
        for (const char* value : {"25", "25", "15"})
            list.AddRow({"Speed", value, "km/h"});
        g_pDoc->m_pDsItems = {{.bGraph = true, .Max = "30", .Min = "0"}, {.bGraph = true, .Max = "20", .Min = "10"}};
        list.SetRowMap({1, 0, 7});
    }

    bool HasRed(int row, int column)
    {
        const CRect bounds = list.GetItemRect(row);
        return Stage::CountPixels(list, {column * 100, bounds.top, column * 100 + 100, bounds.bottom}, kRed) > 0;
    }

    const TestInstallation installation;
    const CFont font{L"Arial", 24, FW_BOLD};
    Stage stage;
    CStreamListCtrl list;
};

} // namespace

TEST_F(StreamList, StripesRowsAndMarksValues)
{
    EXPECT_TRUE(Stage::Shows(list, {190, list.GetItemRect(0).Center().y}, RGB(128, 128, 192)));
    EXPECT_TRUE(Stage::Shows(list, {190, list.GetItemRect(1).Center().y}, RGB(241, 243, 249)));
    EXPECT_FALSE(HasRed(0, 1));

    list.EnableRangeCheck(true);
    list.Invalidate();
    EXPECT_TRUE(HasRed(0, 1));
    EXPECT_FALSE(HasRed(0, 0) || HasRed(0, 2) || HasRed(1, 1));
    EXPECT_FALSE(HasRed(2, 1) || list.IsOutOfRange(3) || list.IsOutOfRange(-1)) << "rows without a record";
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    list.ModifyStyle(0, LVS_SHOWSELALWAYS);
    list.SelectRow(0);
    EXPECT_TRUE(HasRed(0, 1)) << "under the highlight";
    list.SetItemText(0, 1, "20");
    EXPECT_FALSE(HasRed(0, 1));

    list.SetExtendedStyle(LVS_EX_GRIDLINES);
    EXPECT_EQ(list.GetExtendedStyle(), DWORD{LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER});
}

TEST_F(StreamList, TellsARowInItsTooltip)
{
    EXPECT_EQ(list.GetRowTooltip(0), "");
    list.EnableTooltips(true);
    list.EnableRangeCheck(true);
    EXPECT_EQ(list.GetRowTooltip(0), "\r\nName:Speed\r\nValue:25\r\nUnit:km/h\r\nStandard range:10 - 20");
    Stage::MoveMouse(list, list.GetItemRect(1).Center());
    EXPECT_TRUE(WaitUntil([] { return FindWindowW(TOOLTIPS_CLASSW, nullptr) != nullptr; }));
}

TEST_F(StreamList, ShowsAPictureAndItsOwnHeader)
{
    list.SetBackgroundFile(installation.Write(L"back.bmp", AsText(SampleBmp{}.File())));
    list.EnableBackground(true);
    EXPECT_TRUE(Stage::Shows(list, {390, 290}, kRed));
    list.SetBackgroundFile(installation / L"missing.bmp");
    EXPECT_TRUE(Stage::Shows(list, {390, 290}, GetSysColor(COLOR_WINDOW)));

    EXPECT_TRUE(list.SubclassHeader(true) && list.SubclassHeader(true));
    list.SetHeaderColors(kRed, 0, CHeaderCtrlEx::kFillBackground);
    list.SetHeaderOwnerDraw();
    EXPECT_TRUE(Stage::Shows(list.GetHeader(), {10, 10}, kRed));
    EXPECT_TRUE(list.SubclassHeader(false));
    EXPECT_EQ(list.GetColumnCount(), 3) << "the header itself lives on";
}

TEST_F(StreamList, HeaderTitlesTakeADoubledAmpersandForOne)
{
    list.DeleteAllColumns();
    list.InsertColumn(0, "&&&&", 200);
    ASSERT_TRUE(list.SubclassHeader(true));
    list.SetHeaderColors(kRed, 0, CHeaderCtrlEx::kFillBackground | CHeaderCtrlEx::kUseTextColor);
    list.SetHeaderOwnerDraw();
    const CWindow header = list.GetHeader();
    CRect item;
    header.SendMessage(HDM_GETITEMRECT, 0, &item);
    header.Invalidate();

    // In a title "&&" stands for one ampersand, as in the other texts of the controls.
    CMemoryDC expected(nullptr, item.Size());
    expected.FillSolidRect({{}, item.Size()}, kRed);
    const auto selected = expected.Select(header.GetFont());
    expected.SetTextColor(0);
    expected.SetBkMode(TRANSPARENT);
    expected.DrawText(L"&&", {{}, item.Size()}, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    int black = 0;
    for (int i = 0; i < item.Width() * item.Height(); ++i)
        black += expected.GetPixel({i % item.Width(), i / item.Width()}) == 0;
    ASSERT_GT(black, 0);
    EXPECT_EQ(Stage::CountPixels(header, item, 0), black);
}

TEST_F(StreamList, SizesColumns)
{
    EXPECT_TRUE(SetListColumnWidth(list, 1, true));
    EXPECT_EQ(list.GetColumnWidth(1), 183);
    list.SetItemText(2, 0, "Coolant temperature");
    EXPECT_TRUE(SetListColumnWidth(list, 0, false));
    const int width = list.GetColumnWidth(0);
    EXPECT_EQ(width, list.SendMessage(LVM_GETSTRINGWIDTHW, 0, L"Coolant temperature") + 10);

    list.DeleteAllItems();
    EXPECT_TRUE(SetListColumnWidth(list, 0, false));
    EXPECT_EQ(list.GetColumnWidth(0), width);
    EXPECT_FALSE(SetListColumnWidth(list, 3, true));
    EXPECT_EQ(GetListColumnTextWidth(list, 3), -1);
}

TEST(FitComboBox, IsLongOnlyWhileDroppedDown)
{
    Stage stage;
    CFitComboBox combo;
    stage.Add(combo, WC_COMBOBOXW, CBS_DROPDOWN | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS | CBS_SORT, {0, 0, 90, 200});
    combo.SetItemData(combo.AddString("P0105"), 105);
    combo.SetItemData(combo.AddString("P0110"), 110);
    combo.GetSecondTexts() = {"P0105 Manifold pressure sensor circuit", "P0110 Intake air"};
    combo.SetCurSel(1);
    const auto drop = [&](bool down) { combo.SendMessage(CB_SHOWDROPDOWN, down); };

    drop(true);
    EXPECT_EQ(combo.GetItemText(1), "P0110") << "the option is off";
    drop(false);

    combo.SetOption(true);
    drop(true);
    EXPECT_EQ(combo.GetItemText(1), "P0110 Intake air");
    EXPECT_EQ(combo.GetWindowText(), "P0110  ");
    EXPECT_GT(combo.SendMessage(CB_GETDROPPEDWIDTH), 200);
    EXPECT_GE(combo.SendMessage(CB_GETITEMHEIGHT, 0), 25);
    drop(false);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(combo.GetWindowText(), "P0110");

    drop(true);
    combo.SetCurSel(0);
    drop(false);
    EXPECT_EQ(combo.GetWindowText(), "P0105");
    EXPECT_EQ(combo.GetItemData(0), 105);
    EXPECT_EQ(combo.GetItemData(1), 110);
}
