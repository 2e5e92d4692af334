#include "foundation/paths/ProgramPaths.h"
#include "tests/controls/Stage.h"
#include "tests/support/Installation.h"
#include "ui/controls/ButtonEx.h"
#include "ui/controls/VerticalButton.h"

namespace {

constexpr COLORREF kNormal = RGB(200, 0, 0);
constexpr COLORREF kPressed = RGB(0, 200, 0);
constexpr COLORREF kHover = RGB(0, 0, 200);
constexpr COLORREF kFocus = RGB(200, 200, 0);
constexpr CPoint kInside(15, 8);

class Button : public testing::Test
{
protected:
    Path Picture(COLORREF color, COLORREF leftEdge)
    {
        CPaletteBitmap picture(CBitmap::Compatible(CClientDC(CWindow()).Handle(), {30, 16}));
        picture.FillColor(color);
        CMemoryDC(nullptr, picture.Get()).FillSolidRect({0, 0, 5, 16}, leftEdge);
        const Path path = folder / (std::to_wstring(color) + L".bmp");
        EXPECT_TRUE(picture.SaveToFile(path));
        return path;
    }

    void Add(CButtonEx& target, DWORD style, CPoint at, DrawMode mode = DrawMode::Stretch)
    {
        stage.Add(target, WC_BUTTONW, style, {at, CSize(60, 32)});
        target.SetBitmapFiles({Picture(kNormal, 0), Picture(kPressed, 0), Picture(kHover, 0), Path(),
                               Picture(kFocus, 0), Picture(0, RGB(255, 255, 255))},
                              mode);
    }

    ScratchFolder folder;
    Stage stage;
    CButtonEx button;
};

} // namespace

TEST_F(Button, FollowsTheMouse)
{
    Add(button, BS_PUSHBUTTON, {10, 10});
    EXPECT_TRUE(Stage::Shows(button, kInside, kNormal));
    Stage::MoveMouse(button, kInside);
    EXPECT_TRUE(Stage::Shows(button, kInside, kHover));
    Stage::Mouse(MOUSEEVENTF_LEFTDOWN);
    EXPECT_TRUE(Stage::Shows(button, kInside, kPressed));
    Stage::MoveMouse(button, {200, 200});
    EXPECT_TRUE(Stage::Shows(button, kInside, kFocus));
    Stage::MoveMouse(button, kInside);
    EXPECT_TRUE(Stage::Shows(button, kInside, kPressed));
    Stage::MoveMouse(button, {200, 200});
    Stage::Mouse(MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(WaitUntil([&] { return !button.HasCapture(); }));
    EXPECT_EQ(stage.clicks, 0) << "released beside the button";

    Stage::Click(button);
    Stage::Click(button); // soon enough for a double click
    EXPECT_TRUE(WaitUntil([&] { return stage.clicks == 2; }));
    EXPECT_FALSE(button.GetCheck());

    button.EnableWindow(false);
    EXPECT_TRUE(Stage::Shows(button, kInside, kNormal)) << "it has no disabled picture";
}

TEST_F(Button, MaskShowsTheParentOrShapesTheWindow)
{
    Add(button, BS_PUSHBUTTON, {10, 10});
    EXPECT_TRUE(Stage::Shows(button, {3, 3}, Stage::kLeft));
    EXPECT_EQ(WindowFromPoint(button.ClientToScreen({3, 3})), button.Handle());
    button.MoveWindow({CPoint(Stage::kSplit, 10), CSize(60, 32)});
    EXPECT_TRUE(Stage::Shows(button, {3, 3}, Stage::kRight));

    CButtonEx shaped;
    Add(shaped, BS_PUSHBUTTON, {10, 100}, DrawMode::OwnSize);
    EXPECT_EQ(shaped.GetClientRect().Size(), CSize(30, 16));
    EXPECT_EQ(WindowFromPoint(shaped.ClientToScreen({4, 3})), stage.Handle());
    EXPECT_EQ(WindowFromPoint(shaped.ClientToScreen({5, 3})), shaped.Handle());
    EXPECT_EQ(WindowFromPoint(shaped.ClientToScreen({29, 15})), shaped.Handle());
}

TEST_F(Button, CheckBoxesToggleAndRadioButtonsExcludeTheirGroup)
{
    CButtonEx first, second, check;
    Add(button, BS_AUTORADIOBUTTON | WS_GROUP, {10, 10});
    Add(first, BS_AUTORADIOBUTTON | WS_GROUP, {10, 50});
    Add(second, BS_AUTORADIOBUTTON, {10, 90});
    Add(check, BS_AUTOCHECKBOX | WS_GROUP, {10, 130});

    button.SetCheck(true);
    Stage::Click(check);
    EXPECT_TRUE(WaitUntil([&] { return check.GetCheck(); }));
    first.SetCheck(true);
    second.SetCheck(true);
    EXPECT_TRUE(Stage::Shows(second, kInside, kPressed));
    EXPECT_FALSE(first.GetCheck());
    Stage::Click(first);
    EXPECT_TRUE(WaitUntil([&] { return first.GetCheck() && !second.GetCheck(); }));
    EXPECT_TRUE(button.GetCheck() && check.GetCheck());

    check.SendMessage(WM_KEYDOWN, VK_SPACE);
    check.SendMessage(WM_KEYUP, VK_SPACE);
    EXPECT_FALSE(check.GetCheck());

    const int clicks = stage.clicks;
    Stage::Click(check);
    Stage::Click(check); // a double click is two presses
    EXPECT_TRUE(WaitUntil([&] { return stage.clicks == clicks + 2; }));
    EXPECT_FALSE(check.GetCheck());
}

TEST_F(Button, StaysSkinnedAsTheDefaultButton)
{
    Add(button, BS_DEFPUSHBUTTON, {10, 10});
    button.SendMessage(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    button.Invalidate();
    EXPECT_TRUE(Stage::Shows(button, kInside, kNormal));
}

TEST_F(Button, ATabWithoutAPictureShowsTheBuiltInBackground)
{
    CWnd unpainted;
    unpainted.CreateEx(0, nullptr, WS_CHILD | WS_VISIBLE, {0, 0, 60, 100}, stage);
    CVerticalButton tab;
    tab.SetBackgroundBitmap();
    tab.CreateEx(0, WC_BUTTONW, WS_CHILD | WS_VISIBLE, {0, 0, 30, 100}, unpainted);
    const CPaletteBitmap ground(CBitmap::FromResource(IDB_TAB_BACKGROUND));
    EXPECT_TRUE(Stage::Shows(tab, {1, 1}, ground.GetPixelColor(1, 1)));
}

TEST_F(Button, ATabTakesADoubleClickForOne)
{
    CVerticalButton tab;
    stage.Add(tab, WC_BUTTONW, 0, {10, 10, 40, 110});
    for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
        tab.SendMessage(message, 0, kInside.ToParam());
    EXPECT_EQ(stage.clicks, 1);
}

TEST(ClickSound, StaysInTheClickFolder)
{
    const TestInstallation installation;
    const Path folder = g_szProgramDir + L"\\config\\click\\";
    CClickSound sound;
    EXPECT_TRUE(IsFile(sound.GetSoundPath()));

    for (const char* name : {"..\\..\\a.wav", "C:\\a.wav", "\\\\host\\a.wav", "COM1"}) {
        sound.SetSound(name);
        EXPECT_EQ(sound.GetSoundPath(), L"") << name;
    }
    sound.SetSound("en\\ok.wav");
    sound.PlayNamed("missing.wav");
    EXPECT_EQ(sound.GetSoundPath(), folder + L"en\\ok.wav");
    sound.SetSound("");
    EXPECT_EQ(sound.GetSoundPath(), folder + L"buttondefault.wav");
}

TEST(ClickSound, LetsGoOfItsFileSoThatAnUpgradeCanReplaceIt)
{
    const TestInstallation installation;
    const CClickSound sound;
    const std::string content = ReadWholeFile(sound.GetSoundPath()).value();
    sound.Play();
    EXPECT_TRUE(WaitUntil([&] { return WriteWholeFile(sound.GetSoundPath(), content); }));
}
