#include "app/start/DlgCarType.h"
#include "app/start/StartLayout.h"
#include "app/start/VehicleTree.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Unicode.h"
#include "res/dialogs/CarType.h"
#include "tests/support/Hex.h"
#include "tests/support/Installation.h"
#include "tests/support/MovieStandIn.h"
#include "tests/support/Waiting.h"
#include "ui/controls/FlashMovie.h"

#include <gtest/gtest.h>

namespace {

struct StartScreen : testing::Test
{
    void Name(const Path& folder, const std::string& name) const
    {
        ByteWriter library;
        library.Append(Hex("00000001 04 00000000 0000000D")).U16BE(name.size() + 2).Append(AsBytes(name));
        installation.Write(L"Car\\" + folder + L"\\name_EN.dat", AsText(library.Data()));
    }

    void AddVersions(int count) const
    {
        Name(L"Motor\\Quentara", "Quentara");
        installation.Write(L"Car\\Motor\\Quentara\\A notes\\readme.txt", "");
        for (int i = 1; i <= count; ++i)
            installation.Write(L"Car\\Motor\\Quentara\\v" + std::to_wstring(i) + L"\\Vehicle.exe", "");
    }

    TestInstallation installation;
};

struct TreeOwner : CWnd
{
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TREE_OPEN)
            heard = L"open " + *reinterpret_cast<const Path*>(wParam);
        if (message == WM_TREE_SELECT)
            heard = wParam
                        ? ToWide(*reinterpret_cast<const std::string*>(wParam)) + *reinterpret_cast<const Path*>(lParam)
                        : L"refreshed";
        return CWnd::WindowProc(message, wParam, lParam);
    }

    std::wstring heard;
};

} // namespace

TEST(StartLayout, ScalesFromTheDesignSize)
{
    const struct
    {
        CSize client;
        CRect secondBottom, secondBrand, announcement;
        int buttonFont, bottomFont;
    } cases[] = {
        {{1024, 768}, {{197, 698}, CSize(150, 50)}, {{85, 256}, CSize(220, 73)}, {460, 170, 980, 607}, -20, 22},
        {{1280, 1024}, {{248, 934}, CSize(187, 62)}, {{92, 341}, CSize(275, 98)}, {542, 220, 1236, 841}, -25, 28},
        {{800, 600}, {{155, 544}, CSize(117, 39)}, {{78, 200}, CSize(171, 57)}, {387, 137, 756, 463}, -15, 17},
    };
    for (const auto& c : cases) {
        const StartLayout layout(c.client);
        EXPECT_EQ(layout.BottomRow()[1], c.secondBottom) << c.client.cx;
        EXPECT_EQ(layout.BrandButtons()[1], c.secondBrand) << c.client.cx;
        EXPECT_EQ(layout.Announcement(), c.announcement) << c.client.cx;
        EXPECT_EQ(std::pair(layout.ButtonFontHeight(), layout.BottomRowFontHeight()),
                  std::pair(c.buttonFont, c.bottomFont));
    }
    const StartLayout design({1024, 768});
    EXPECT_EQ(design.TitleButtons()[2], CRect(1004, 8, 1022, 25));
    EXPECT_EQ(design.VersionLabel(50), CRect(884, 634, 1024, 677));
    EXPECT_EQ(design.VersionButtons(1)[2], CRect({115, 355}, CSize(220, 80)));
    EXPECT_EQ(design.VersionButtons(5)[1], CRect({85, 246}, CSize(220, 53)));

    // A third of the width would be 93 pixels, and reach below a wide and low window.
    EXPECT_LE(StartLayout({1920, 768}).BottomRow()[0].bottom, 768);
}

TEST_F(StartScreen, BrandsComeInTheirOrderAndNeedANameLibrary)
{
    Name(L"Motor\\quentara", "Q");
    Name(L"Motor\\yamaha", "");
    Name(L"Motor\\Sym", "S");
    Name(L"Motor\\Other", "O");
    installation.Write(L"Car\\Motor\\PGO\\V1\\Vehicle.exe", "");
    installation.UseLanguage(LANGUAGE_RU);

    std::wstring found;
    for (const BrandFolder& brand : ScanBrandFolders())
        found += brand.name + L"=" + ToWide(brand.displayName) + L" ";
    EXPECT_EQ(found, L"SYM=S YAMAHA=YAMAHA QUENTARA=Q ");
}

TEST_F(StartScreen, OffersFiveVersionsAndEndsOnlyWithAChoice)
{
    AddVersions(7);
    CDlgCarType screen;
    Later([&] {
        Screenshot("start");
        EXPECT_EQ(screen.GetWindowText(), "Quentara diagnosis");
        EXPECT_TRUE(screen.IsZoomed());
        EXPECT_FALSE(screen.GetDlgItem(IDC_START_BACK).IsWindowVisible());
        EXPECT_GT(screen.GetDlgItem(IDC_START_DTC_LOOKUP).GetRectInParent().top,
                  screen.GetDlgItem(IDC_START_VERSION5).GetRectInParent().bottom);
        screen.PostMessage(WM_KEYDOWN, VK_ESCAPE);
        screen.PostMessage(WM_COMMAND, IDOK);
        Later([&] { screen.GetDlgItem(IDC_START_VERSION1 + 2).SendMessage(BM_CLICK); });
    });
    EXPECT_EQ(screen.DoModal(), IDOK);
    EXPECT_EQ(screen.GetDiagPath(), installation / L"Car\\Motor\\QUENTARA\\V3\\");
    EXPECT_EQ(screen.GetSelectedBrandFolder(), L"QUENTARA");

    // The next screen takes the brands from this one, but looks for the versions again.
    RemoveTree(installation / L"Car\\Motor\\Quentara");
    CDlgCarType next(nullptr, CDlgCarType::Mode::Restore);
    Later([&] {
        EXPECT_FALSE(next.GetDlgItem(IDC_START_VERSION1).IsWindowVisible());
        EXPECT_EQ(next.GetWindowText(), "Kavro motorcycle diagnosis");
        next.SendMessage(WM_COMMAND, IDC_START_VERSION1);
        next.SendMessage(WM_COMMAND, IDC_TITLE_MAXIMIZE);
        next.SendMessage(WM_COMMAND, IDC_TITLE_CLOSE);
    });
    EXPECT_EQ(next.DoModal(), IDCANCEL);
    EXPECT_FALSE(next.IsPathChosen());
    EXPECT_EQ(AppProfile().GetInt("CARTypeDlg", "ZOOMED", -1), 0);
}

TEST_F(StartScreen, WithoutTheEditionsBrandItSaysSoAndCloses)
{
    std::string message;
    Later([&] {
        const CWindow box(FindWindowW(nullptr, L"Kavro"));
        message = ToText(
            CWindow(FindWindowExW(box.Handle(), box.GetDlgItem(0x440).Handle(), L"Static", nullptr)).GetWideText(),
            CP_UTF8);
        box.PostMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(CDlgCarType().DoModal(), IDCANCEL);
    EXPECT_EQ(message, "找到昆塔拉车路径");
}

TEST_F(StartScreen, TheBrandPageLeadsToAnotherBrandAndItsPicture)
{
    AddVersions(1);
    Name(L"Motor\\SYM", "Sym scooters");
    CPaletteBitmap(CBitmap::FromResource(IDB_GAUGE_FULL)).SaveToFile(installation / L"Car\\Motor\\SYM\\SOCKET.bmp");
    CDlgCarType screen;
    Later([&] {
        const CWindow picture = screen.GetDlgItem(IDC_START_PICTURE);
        screen.ShowSocketPicture();
        EXPECT_FALSE(picture.IsWindowVisible());

        screen.RescanBrands();
        Screenshot("brands");
        EXPECT_FALSE(screen.GetDlgItem(IDC_START_VERSION1).IsWindowVisible());
        screen.GetDlgItem(IDC_START_BRAND1).SendMessage(BM_CLICK);
        EXPECT_EQ(screen.GetBrandDisplayName(), "Sym scooters");
        screen.ShowSocketPicture();
        EXPECT_TRUE(picture.IsWindowVisible());
        EXPECT_EQ(picture.GetRectInParent(), CRect(30, 57, 993, 634));
        screen.Close();
    });
    screen.DoModal();
}

TEST_F(StartScreen, TheSpareMoviePlaysBesideThePicturesPlace)
{
    const MovieStandIn player;
    AddVersions(1);
    installation.Write(L"socket.swf", "under the seat");
    CDlgCarType screen;
    Later([&] {
        screen.ShowFlashInRect(installation / L"socket.swf");
        EXPECT_EQ(screen.GetDlgItem(kFlashControlId).GetRectInParent().TopLeft(), CPoint(260, 177));
        screen.Close();
    });
    screen.DoModal();
    EXPECT_EQ(player.Movies(), std::vector<std::string>{"under the seat"});
}

TEST(ProclaimPane, IsMadeAndPlacedByItsFirstShow)
{
    CWnd parent;
    parent.CreateEx(0, nullptr, WS_POPUP | WS_VISIBLE, {0, 0, 800, 600}, CWindow());
    CProclaimPane pane(parent, IDC_START_ANNOUNCEMENT);
    pane.Show(true);
    const CWindow browser = parent.GetDlgItem(IDC_START_ANNOUNCEMENT);
    EXPECT_TRUE(browser.IsWindowVisible());
    EXPECT_EQ(browser.GetRectInParent(), CRect(387, 137, 756, 463));
    pane.Show(false);
    EXPECT_FALSE(browser.IsWindowVisible());
}

TEST_F(StartScreen, TheVehicleTreeReportsItsSelection)
{
    AddVersions(1);
    Name(L"Motor", "Motorcycles");
    Name(L"Save", "Hidden");
    installation.Write(L"Car\\Motor\\Nameless\\V1\\Vehicle.exe", "");
    TreeOwner owner;
    owner.CreateEx(0, nullptr, WS_POPUP, {0, 0, 200, 200}, {});
    CVehicleTree tree;
    tree.CreateEx(0, WC_TREEVIEWW, WS_CHILD, {0, 0, 200, 200}, owner, 1);
    tree.Fill(installation.Folder());

    HTREEITEM item = tree.GetNextItem(nullptr, TVGN_ROOT);
    tree.SelectItem(item);
    EXPECT_EQ(owner.heard, L"Motorcycles\\");
    for (int depth = 0; depth < 2; ++depth) {
        EXPECT_EQ(tree.GetNextItem(item, TVGN_NEXT), nullptr);
        item = tree.GetNextItem(item, TVGN_CHILD);
    }
    tree.SelectItem(item);
    const Path folder = installation / L"car\\MOTOR\\QUENTARA\\V1";
    EXPECT_EQ(owner.heard, L"Motorcycles\\Quentara\\V1\\" + folder);

    NMHDR doubleClick{tree.Handle(), 1, NM_DBLCLK};
    owner.SendMessage(WM_NOTIFY, 1, &doubleClick);
    EXPECT_EQ(owner.heard, L"open " + folder);
    tree.Refresh();
    EXPECT_TRUE(WaitUntil([&] { return owner.heard == L"refreshed"; }));
}
