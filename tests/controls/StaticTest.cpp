#include "tests/controls/Stage.h"
#include "ui/controls/CtrlFont.h"
#include "ui/controls/GaugeStatic.h"
#include "ui/controls/LinkStatic.h"

#include <cmath>

TEST(Label, LeavesNoTraceOfItsOldText)
{
    Stage stage;
    CLabelStatic label;
    stage.Add(label, WC_STATICW, SS_LEFT, {Stage::kSplit - 50, 10, Stage::kSplit + 50, 30}, L"WWWWWWWWWWWW");
    const auto bare = [&] {
        return Stage::CountPixels(label, {0, 0, 50, 20}, Stage::kLeft) +
               Stage::CountPixels(label, {50, 0, 100, 20}, Stage::kRight);
    };
    ASSERT_TRUE(WaitUntil([&] { return bare() > 500 && bare() < 2000; }));

    label.SetWindowText("WWWWWWWWWWWW");
    EXPECT_FALSE(GetUpdateRect(label.Handle(), nullptr, FALSE)) << "the same text costs no repaint";
    label.SetWindowText(" ");
    EXPECT_FALSE(GetUpdateRect(stage.Handle(), nullptr, FALSE)) << "nor does the parent flash";
    EXPECT_EQ(bare(), 2000);
}

TEST(Label, StylesBecomeFormats)
{
    const std::pair<DWORD, UINT> cases[] = {
        {SS_LEFT, DT_WORDBREAK},
        {SS_RIGHT | SS_NOPREFIX, DT_RIGHT | DT_NOPREFIX | DT_WORDBREAK},
        {SS_CENTER | SS_CENTERIMAGE, DT_CENTER | DT_VCENTER | DT_SINGLELINE},
        {SS_LEFTNOWORDWRAP, 0},
        {SS_ENDELLIPSIS, DT_WORD_ELLIPSIS | DT_END_ELLIPSIS},
        {SS_WORDELLIPSIS, DT_WORD_ELLIPSIS | DT_END_ELLIPSIS | DT_PATH_ELLIPSIS},
    };
    for (const auto& [style, format] : cases)
        EXPECT_EQ(FormatForStyle(style), format) << style;
}

TEST(Gauge, FillStaysInside)
{
    const std::tuple<float, int, int> cases[] = {{0, 226, 0},     {180, 113, 56},    {359.9f, 226, 225},
                                                 {360, 300, 300}, {1e30f, 226, 226}, {-5, 226, 0},
                                                 {NAN, 226, 0},   {INFINITY, 50, 50}};
    for (const auto& [value, width, fill] : cases)
        EXPECT_EQ(GaugeFillWidth(value, width), fill) << value;

    Stage stage;
    CGaugeStatic gauge;
    stage.Add(gauge, WC_STATICW, 0, {0, 0, 226, 92});
    PumpMessages();
    gauge.SetValue(NAN);
    EXPECT_EQ(gauge.GetValue(), 0);
    EXPECT_FALSE(GetUpdateRect(gauge.Handle(), nullptr, FALSE));
    gauge.SetValue(90);
    EXPECT_TRUE(GetUpdateRect(gauge.Handle(), nullptr, FALSE));
}

TEST(Link, AddressIsOneArgument)
{
    const struct
    {
        const wchar_t *command, *address, *expected;
    } cases[] = {
        {L"b.exe", L"http://a/?x=1&y", LR"(b.exe "http://a/?x=1&y")"},
        {LR"("b c.exe" -u "%1" -z)", L"a b", LR"("b c.exe" -u "a b")"},
        {L"b.exe %1 -z", LR"(a" --run "calc)", LR"(b.exe "a%22 --run %22calc")"},
        {L"b.exe %1", L"a\r\nb\\", LR"(b.exe "a%0D%0Ab\\")"},
        {LR"(b.exe "u=%1")", L"a b", LR"(b.exe "u=" "a b")"},
        {L"b.exe %1", L" --run=calc", L""},
        {L"b.exe %1", L"/c calc", L""},
        {L"\"%1\" %*", L"calc.exe", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BrowserCommandLine(c.command, c.address).value_or(L""), c.expected);
    EXPECT_EQ(DescribeLinkError(26), "A sharing violation occurred. ");
    EXPECT_EQ(DescribeLinkError(4), "Unknown Error (4) occurred.");
}

TEST(Link, KeepsItsAlignmentWhenFitted)
{
    const CRect label(0, 0, 100, 40);
    EXPECT_EQ(FitLabelRect(label, {60, 20}, SS_LEFT), CRect(0, 0, 60, 20));
    EXPECT_EQ(FitLabelRect(label, {120, 20}, SS_RIGHT), CRect(-20, 0, 100, 20));
    EXPECT_EQ(FitLabelRect(label, {60, 20}, SS_CENTER | SS_CENTERIMAGE), CRect(20, 10, 80, 30));
}

TEST(Link, HoversAndFallsBackOnTheBrowser)
{
    const auto setDefault = [](const wchar_t* key, const std::wstring& value) {
        RegSetKeyValueW(HKEY_CLASSES_ROOT, key, nullptr, REG_SZ, value.c_str(), (value.size() + 1) * sizeof(wchar_t));
    };
    setDefault(L".htm", L"KavroPage");
    setDefault(L"KavroPage\\shell\\open\\command", L"cmd.exe /c rem \"%1\"");

    Stage stage;
    CLinkStatic link;
    stage.Add(link, WC_STATICW, 0, {10, 10, 400, 60}, L"no such page");
    EXPECT_EQ(link.GetLinkAddress(), "no such page");
    EXPECT_LT(link.GetClientRect().Width(), 150);

    const auto underlined = [&] { return DescribeFont(link.GetFont()).lfUnderline != 0; };
    EXPECT_FALSE(underlined());
    Stage::MoveMouse(link, {5, 5});
    EXPECT_TRUE(WaitUntil(underlined));
    EXPECT_GT(Stage::CountPixels(link, link.GetClientRect(), link.GetHoverColor()), 30);
    Stage::MoveMouse(link, {300, 300});
    EXPECT_TRUE(WaitUntil([&] { return !underlined(); }));

    Stage::Click(link);
    EXPECT_TRUE(WaitUntil([&] { return link.IsVisited(); }));
    EXPECT_EQ(stage.clicks, 0);

    setDefault(L"KavroPage\\shell\\open\\command", L"no-such-browser.exe \"%1\"");
    EXPECT_EQ(CLinkStatic::GotoURL("no such page"), ERROR_FILE_NOT_FOUND);
}

TEST(Link, TakesItsOwnersColoursUnderliningAndSize)
{
    constexpr COLORREF kNew = RGB(0, 120, 0), kVisited = RGB(120, 0, 0);
    Stage stage;
    CLinkStatic link;
    link.EnableAutoSize(false);
    link.SetLinkAddress("http://127.0.0.1/");
    stage.Add(link, WC_STATICW, 0, {10, 10, 400, 60});
    EXPECT_EQ(link.GetWindowText(), "http://127.0.0.1/");
    EXPECT_EQ(link.GetClientRect().Width(), 390);
    link.EnableAutoSize(true);
    EXPECT_LT(link.GetClientRect().Width(), 200);

    // The underline is in the pure colour however the letters are smoothed.
    const auto shows = [&](COLORREF color) {
        return WaitUntil([&] { return Stage::CountPixels(link, link.GetClientRect(), color) > 50; });
    };
    link.SetUnderlineMode(CLinkStatic::Underline::Always);
    link.SetLinkColors(kNew, kVisited, CLR_INVALID);
    EXPECT_TRUE(shows(kNew));
    link.MarkVisited(true);
    EXPECT_TRUE(shows(kVisited));
    EXPECT_EQ(link.GetHoverColor(), GetSysColor(COLOR_HIGHLIGHT));

    link.SetHandCursor(LoadCursorW(nullptr, IDC_CROSS));
    link.SendMessage(WM_SETCURSOR);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_CROSS));
}

TEST(CtrlFont, VariesTheFontAndReleasesTheLast)
{
    Stage stage;
    CStatic label;
    EXPECT_FALSE(SetCtrlFont(label, 48, 22, 900));
    EXPECT_FALSE(SetCtrlFont(stage, 48, 22, 900)) << "it has no font";
    stage.Add(label, WC_STATICW, 0, {0, 0, 100, 50});

    ASSERT_TRUE(SetCtrlFont(label, 48, 22, 0, L"Arial", true));
    const HFONT first = label.GetFont();
    ASSERT_TRUE(SetCtrlFont(label, 0, 0, 900));
    const LOGFONTW font = DescribeFont(label.GetFont());
    EXPECT_EQ(std::tuple(font.lfHeight, font.lfWidth, font.lfWeight, font.lfItalic), std::tuple(48, 22, 900, 0));
    EXPECT_STREQ(font.lfFaceName, L"Arial");
    EXPECT_EQ(GetObjectType(first), 0u);
}
