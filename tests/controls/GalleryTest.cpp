// Every control in every state on one window: something to look at (see Screenshot), and to check for leaks.
#include "platform/Unicode.h"
#include "tests/controls/Stage.h"
#include "tests/support/GdiObjects.h"
#include "tests/support/Installation.h"
#include "ui/controls/ButtonEx.h"
#include "ui/controls/CtrlFont.h"
#include "ui/controls/FitComboBox.h"
#include "ui/controls/GaugeStatic.h"
#include "ui/controls/LinkStatic.h"
#include "ui/controls/StreamListCtrl.h"
#include "ui/controls/VerticalButton.h"

namespace {

struct Wording
{
    const char* name;
    int language;
    std::wstring word;
    std::wstring sentence;
};

const Wording kWordings[] = {
    {"en", LANGUAGE_EN, L"Engine", L"Coolant temperature sensor"},
    {"ru", LANGUAGE_RU, L"Двигатель", L"Датчик температуры масла"},
    {"cn", LANGUAGE_CN, L"发动机", L"发动机冷却液温度传感器电路"},
};

struct Gallery
{
    explicit Gallery(const Wording& text)
    {
        AddButtons(text);
        AddStatics(text);
        AddLists(ToText(text.word), ToText(text.sentence));
    }

    void AddButtons(const Wording& text)
    {
        for (int i = 0; i < 6; ++i) {
            const CRect rect({10 + i * 124, 10}, CSize(119, 44));
            stage.Add(buttons[i], WC_BUTTONW, BS_AUTOCHECKBOX, rect, i == 4 ? text.sentence : text.word);
            buttons[i].SetBitmaps(kPushButton, DrawMode::Stretch, false, i == 5 ? 5 : 0);
        }
        Stage::MoveMouse(buttons[1], {5, 20});
        buttons[2].SetCheck(true);
        buttons[3].EnableWindow(false);
        buttons[5].SetFocus();

        const ButtonPictures titles[] = {kMinimizeButton, kMaximizeButton, kRestoreButton, kCloseButton};
        for (int i = 0; i < 4; ++i) {
            stage.Add(buttons[6 + i], WC_BUTTONW, 0, {{640 + i * 24, 70}, CSize(30, 30)});
            buttons[6 + i].SetBitmaps(titles[i], DrawMode::OwnSize);
        }
        const int height = CBitmap::FromResource(IDB_TAB_MIDDLE).GetSize().cy;
        for (int i = 0; i < 3; ++i) {
            stage.Add(tabs[i], WC_BUTTONW, 0, {{520 + i * 40, 200}, CSize(30, height)}, text.word);
            tabs[i].SetBitmaps(IDB_TAB_MIDDLE, IDB_TAB_MIDDLE_SELECTED, IDB_TAB_MIDDLE_FOLLOWING);
            tabs[i].SetState(static_cast<CVerticalButton::State>(i));
        }
    }

    void AddStatics(const Wording& text)
    {
        stage.Add(labels[0], WC_STATICW, SS_LEFT, {10, 64, 130, 118}, text.sentence);
        stage.Add(labels[1], WC_STATICW, SS_ENDELLIPSIS, {140, 70, 260, 110}, text.sentence);
        stage.Add(labels[2], WC_STATICW, SS_CENTER | SS_CENTERIMAGE, {510, 110, 750, 150}, text.sentence);
        labels[2].SetTextColor(RGB(255, 255, 255));
        SetCtrlFont(labels[2], 0, 0, FW_BOLD);
        for (int i = 0; i < 2; ++i)
            stage.Add(links[i], WC_STATICW, 0, {280, 70 + i * 20, 480, 90 + i * 20}, text.sentence);
        links[1].MarkVisited(true);
        links[1].SetUnderlineMode(CLinkStatic::Underline::Always);
        for (int i = 0; i < 3; ++i) {
            stage.Add(gauges[i], WC_STATICW, 0, {{10 + i * 160, 120}, CSize(150, 65)});
            gauges[i].SetValue(i * 200);
        }
    }

    void AddLists(const std::string& word, const std::string& sentence)
    {
        stage.Add(list, WC_LISTVIEWW, LVS_REPORT | WS_BORDER, {10, 200, 490, 370});
        list.InsertColumn(0, word, 280);
        list.InsertColumn(1, word, 180);
        list.SubclassHeader(true);
        list.SetHeaderColors(kGroundColor, 0, CHeaderCtrlEx::kFillBackground);
        list.SetHeaderOwnerDraw();
        for (const char* value : {"85.0", "121.5", "130.0", "90.2"})
            list.AddRow({sentence, value});
        g_pDoc->m_pDsItems = {{.bGraph = true, .Max = "110", .Min = "80"}};
        list.SetRowMap({0, 0, 0, 0});
        list.EnableRangeCheck(true);

        stage.Add(combo, WC_COMBOBOXW, CBS_DROPDOWN | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS, {10, 390, 110, 540});
        for (const std::string code : {"P0115", "P0116"}) {
            combo.AddString(code);
            combo.GetSecondTexts().push_back(code + " " + sentence);
        }
        combo.SetOption(true);
        combo.SetExtents(200, combo.GetFont());
        combo.SetCurSel(0);
    }

    Stage stage;
    CButtonEx buttons[10];
    CVerticalButton tabs[3];
    CLabelStatic labels[3];
    CLinkStatic links[2];
    CGaugeStatic gauges[3];
    CStreamListCtrl list;
    CFitComboBox combo;
};

} // namespace

TEST(Gallery, ShowsEveryScript)
{
    const TestInstallation installation;
    for (const Wording& wording : kWordings) {
        installation.UseLanguage(wording.language);
        Gallery gallery(wording);
        Screenshot(std::string("controls-") + wording.name);

        gallery.combo.SendMessage(CB_SHOWDROPDOWN, TRUE);
        EXPECT_EQ(ToWide(gallery.combo.GetItemText(0)), L"P0115 " + wording.sentence);
        gallery.list.DrawFrame(1, RGB(255, 0, 0), 1);
        CClientDC dc(gallery.list);
        gallery.list.DrawCheckImage(0, dc, {0, 120, 40, 156});
        Screenshot(std::string("controls-dropped-") + wording.name);
    }
}

TEST(Gallery, RepaintsLeaveNoGdiObjectBehind)
{
    const TestInstallation installation;
    Gallery gallery(kWordings[0]);
    const auto resize = [](const CWindow& control, bool grow) {
        control.Resize(control.GetWindowRect().Inflated(grow ? 1 : -1, 0).Size());
        control.RedrawWindow();
    };
    const auto repaint = [&](int turn) {
        const CWindow* const controls[] = {&gallery.buttons[4], &gallery.tabs[0], &gallery.labels[0], &gallery.links[0],
                                           &gallery.gauges[1]};
        for (const CWindow* control : controls)
            resize(*control, turn % 2 == 0);
        if (turn % 10 == 0) { // these are slow, and a hundred turns show a leak just as well
            resize(gallery.list, turn % 20 == 0);
            gallery.buttons[6].SetBitmaps(kMinimizeButton, DrawMode::OwnSize);
            SetCtrlFont(gallery.labels[0], 14, 0, 0);
        }
    };
    for (int turn = 0; turn < 10; ++turn)
        repaint(turn);
    PumpMessages();

    const int before = CountGdiObjects();
    ASSERT_GT(before, 50);
    for (int turn = 0; turn < 1000; ++turn)
        repaint(turn);
    PumpMessages();
    EXPECT_LE(CountGdiObjects(), before + 10); // the system keeps a few device contexts for reuse
}
