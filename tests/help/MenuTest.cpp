#include "res/Pictures.h"
#include "tests/support/Waiting.h"
#include "ui/menus/BitmapMenu.h"
#include "ui/menus/IconMenu.h"

#include <gtest/gtest.h>

namespace {

struct MenuOwner : CWnd
{
    explicit MenuOwner(COwnerDrawMenu& shown) : menu(shown)
    {
        CreateEx(0, nullptr, WS_POPUP | WS_VISIBLE, {0, 0, 1, 1}, {});
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return menu.OnOwnerMessage(message, lParam) ? TRUE : CWnd::WindowProc(message, wParam, lParam);
    }

    // Opens the menu with its first item selected, and lets the test look at it.
    void Track(HMENU popup, const std::function<void()>& look)
    {
        Later([&] {
            PostMessage(WM_KEYDOWN, VK_DOWN);
            Later([&] {
                look();
                EndMenu();
            });
        });
        TrackPopupMenu(popup, 0, 100, 100, 0, Handle(), nullptr);
    }

    static CWindow FindMenuWindow() { return CWindow(FindWindowW(L"#32768", nullptr)); }

    CRect Item(HMENU popup, int position) const
    {
        CRect rect;
        GetMenuItemRect(nullptr, popup, position, &rect);
        return FindMenuWindow().ScreenToClient(rect);
    }

    static COLORREF Pixel(int x, int y) { return CClientDC(FindMenuWindow()).GetPixel({x, y}); }

    COwnerDrawMenu& menu;
};

} // namespace

TEST(IconMenu, DrawsItsStripAndItsSelection)
{
    CIconMenu menu;
    menu.AppendItem(1, {IDI_ROW_UNMARKED, IDI_ROW_MARKED, "Show graph"});
    menu.AppendItem(2, {IDI_KAVRO, IDI_KAVRO, "About"});
    MenuOwner owner(menu);
    owner.Track(menu.Get(), [&] {
        Screenshot("icon-menu");
        const CRect selected = owner.Item(menu.Get(), 0);
        const CRect plain = owner.Item(menu.Get(), 1);
        EXPECT_EQ(plain.Height(), 22);
        EXPECT_EQ(owner.Pixel(selected.right - 4, selected.top + 4), RGB(177, 185, 207));
        EXPECT_EQ(owner.Pixel(plain.left + 23, plain.top + 4), RGB(219, 216, 209));
    });
}

TEST(BitmapMenu, ConvertsABarOnceAndKeepsTheItemsStates)
{
    CBitmapMenu menu(CreateMenu());
    const HMENU popup = CreatePopupMenu();
    AppendMenuW(popup, MF_STRING, 1, L"Save");
    AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(popup, MF_CHECKED, 2, L"Show the meters");
    AppendMenuW(popup, MF_GRAYED, 3, L"Print");
    AppendMenuW(menu.Get(), MF_POPUP, reinterpret_cast<UINT_PTR>(popup), L"File");

    MenuOwner owner(menu);
    CWnd toolBar;
    toolBar.CreateEx(0, TOOLBARCLASSNAMEW, WS_CHILD, {}, owner);
    const TBBUTTON buttons[] = {{.idCommand = 1}, {.fsStyle = BTNS_SEP}};
    toolBar.SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    toolBar.SendMessage(TB_ADDBUTTONSW, std::size(buttons), buttons);

    menu.LoadSideBitmap(IDB_TAB_FIRST_SELECTED);
    menu.SetMenuBackColor(RGB(200, 210, 230));
    menu.SetHighlightTextColor(RGB(0, 0, 160));
    EXPECT_EQ(menu.ConvertMenuBar(menu.Get(), IDB_CLOSE, toolBar), 1);
    menu.ConvertMenuTree(popup, IDB_GAUGE_FULL, toolBar);

    owner.Track(popup, [&] {
        Screenshot("bitmap-menu");
        EXPECT_EQ(owner.Item(popup, 0).Height(), 17 + 4);
        const CRect separator = owner.Item(popup, 1);
        EXPECT_EQ(separator.Height(), 10);
        EXPECT_EQ(owner.Pixel(separator.right - 10, separator.top + 4), RGB(64, 0, 128));
        EXPECT_EQ(owner.Pixel(separator.right - 10, separator.top), RGB(200, 210, 230));
    });
    EXPECT_TRUE(GetMenuState(popup, 2, MF_BYCOMMAND) & MF_CHECKED);
}
