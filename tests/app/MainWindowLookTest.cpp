/*
 * Opens the main window on a test installation and checks what the user would see: control places,
 * captions, fonts, visibility and background pixels. Sizes and most settings go into the profile
 * before the window opens; after that the tests drive it by messages, requests and direct calls,
 * and read the child controls back. Modal menus and boxes block their caller, so the code that
 * operates them is queued with Later beforehand. The tests of the message box and the help
 * documents need no main window.
 */
#include "app/HelpLinks.h"
#include "app/main/LayoutTable.h"
#include "app/VehicleChoice.h"
#include "app/VelmiraApp.h"
#include "foundation/ini/IniFile.h"
#include "foundation/language/Language.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "res/TextIds.h"
#include "tests/support/GdiObjects.h"
#include "tests/support/MainWindowTest.h"
#include "tests/support/MovieStandIn.h"
#include "tests/support/PrintGeometry.h"
#include "tools/data/LibraryWriter.h"

namespace {

class MainWindow : public MainWindowTest
{
protected:
    // Left empty so that each test can write its settings and files before it opens the window.
    void SetUp() override {}

    void OpenAt(int width, int height)
    {
        // A stored maximized state would override the width and height, so it is cleared first.
        AppProfile().SetInt("MainDUI", "ZOOMED", 0);
        AppProfile().SetInt("MainDUI", "CX", width);
        AppProfile().SetInt("MainDUI", "CY", height);
        Open();
    }

    CRect Place(int id) const { return Control(id).GetRectInParent(); }

    // Lets the window paint its background into a bitmap of its client size, so neither child
    // controls nor other windows on the screen can cover the pixel.
    COLORREF BackgroundAt(CPoint point) const
    {
        const CMemoryDC dc(nullptr, window->GetClientRect().Size());
        window->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.Handle()));
        return dc.GetPixel(point);
    }

    void WritePicture(const Path& relative, COLORREF color) const
    {
        CPaletteBitmap picture(CBitmap::Compatible(CClientDC(*window).Handle(), kDesignSize));
        picture.FillColor(color);
        // The empty file written first supplies the full path, and the picture is then saved over
        // it.
        ASSERT_TRUE(picture.SaveToFile(installation.Write(relative, "")));
    }
};

TEST_F(MainWindow, TheControlsFollowTheLayout)
{
    // With relayout off, a menu of three entries keeps its buttons at the design places instead of
    // spreading over the panel.
    AppProfile().SetInt(kSettings, "MenuRelayout", 0);
    OpenAt(1024, 768);
    RequestMenu({1, 2, 3});
    ASSERT_EQ(window->GetClientRect().Size(), kDesignSize);
    EXPECT_EQ(Place(IDC_BUTTON_EXIT).TopLeft(), CPoint(998, 8));
    EXPECT_EQ(Place(IDC_MAIN_MENU2), CRect(137, 87, 255, 120));
    EXPECT_EQ(Place(IDC_BUTTON_9), CRect(137, 260, 255, 293));
    EXPECT_EQ(Place(IDC_MAIN_GAUGE_B), CRect(268, 189, 494, 295));
    EXPECT_EQ(Place(IDC_MAIN_DATASTREAM), CRect(24, 299, 528, 324));
    EXPECT_EQ(Place(IDC_MAIN_INFO), CRect(500, 324, 1017, 697));
    EXPECT_EQ(Place(IDC_BTN_HELP_FILEW), CRect(517, 708, 667, 758));

    window->Resize({800, 600});
    // These are the extra and bottom font heights of the 800 by 600 layout. In a LOGFONT a
    // positive height means the character cell and a negative one the character itself, hence the
    // two signs.
    EXPECT_EQ(DescribeFont(window->m_listDtc.GetFont()).lfHeight, 15);
    EXPECT_EQ(DescribeFont(Control(IDC_BTN_EXIT_1).GetFont()).lfHeight, -17);
    // The fixed layout ignores the window's size: the button's top is at 687 although the window
    // was made only 600 high.
    window->ArrangeFixedLayout();
    EXPECT_EQ(Place(IDC_BTN_HW_REFRESH), CRect({215, 687}, {140, 60}));
}

TEST_F(MainWindow, LayingOutAgainLeavesNoFontOrBitmapBehind)
{
    OpenAt(800, 600);
    // Runs times + 1 layouts and always ends at a width of 800, so both counts are taken in the
    // same state. layOut(1) uses 796 and 800; layOut(30) goes from 680 to 800 in steps of 4.
    const auto layOut = [&](int times) {
        for (int i = times; i >= 0; --i) {
            window->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(800 - 4 * i, 600));
            window->RedrawWindow(RDW_UPDATENOW | RDW_ALLCHILDREN);
        }
        return CountGdiObjects();
    };
    const int before = layOut(1);
    // A single object lost per layout would add 31 and break the limit of 10.
    EXPECT_LT(layOut(30), before + 10); // the system caches a few of its own
}

TEST_F(MainWindow, ItsSizeAndStateOutliveTheRun)
{
    OpenAt(5000, 100);
    // Both stored values are out of range: 5000 is cut to the screen width and 100 is raised to
    // 480.
    EXPECT_EQ(window->GetWindowRect().Size(), CSize(GetSystemMetrics(SM_CXSCREEN), 480));
    window->Resize({700, 500});
    Close();
    EXPECT_EQ(AppProfile().GetInt("MainDUI", "CX", 0), 700);
    EXPECT_EQ(AppProfile().GetInt("MainDUI", "ZOOMED", -1), 0);

    Open();
    Click(IDC_BUTTON_MAXIMIZE);
    Request(SPT_EXIT_SHOW_WINDOW); // which minimizes it on the way out
    EXPECT_TRUE(TakeQuitRequest());
    Close();
    // The window was minimized when it closed, yet the maximized state from before is what must be
    // stored.
    EXPECT_EQ(AppProfile().GetInt("MainDUI", "ZOOMED", -1), 1);
}

TEST_F(MainWindow, TheBrandHasItsSkinAndTheVehicleTypeItsLogo)
{
    // Two distinct colours tell at one pixel which of the pictures was painted.
    constexpr COLORREF kSkin = RGB(0, 255, 0), kLogo = RGB(0, 0, 255);
    OpenAt(800, 600);
    const CPoint logo = Place(IDC_LIST_DTAT_SHOW).Center();
    WritePicture(L"config\\mQUENTARA_EN.bmp", kSkin);
    WritePicture(L"Car\\Motor\\DTCLIB\\QUENTARA\\0001-AB12.bmp", kLogo);
    // Applying the language again picks up the skin, which was written after the window had
    // opened.
    window->ApplyLanguage(LANGUAGE_EN, false);
    AppProfile().SetString(kSettings, "CarType", "AB12");
    EXPECT_EQ(BackgroundAt(logo), kSkin) << "no logo before the first menu";
    RequestMenu({1, 2});
    EXPECT_EQ(BackgroundAt(logo), kLogo);
    window->m_editInfo.SetVisible(true);
    // While the information box is shown, the logo gives way to the plain skin.
    EXPECT_EQ(BackgroundAt(logo), kSkin);

    AppProfile().SetString(kSettings, "CarType", "\\..\\..\\other");
    EXPECT_EQ(GetCarTypeLogoPath(), L"");
}

TEST_F(MainWindow, ALanguageChangeShowsTheStartPageInThatLanguage)
{
    Open();
    // The part from the three dashes on names a sound and must not reach the caption. The
    // backslash and n inside the second text are dropped as well, so it reads "Uruchom".
    const std::vector<SourceText> polish = {
        {IDT_EXIT, "", "Koniec---soundPath:exit.wav"}, {IDT_START, "", "Uru\\nchom"}, {IDT_RESTART, "", "Od nowa"}};
    // The library has to be in the config folder before the language is applied.
    WriteWholeFile(GetConfigFolder() + L"Skin_PL.DAT", WriteTextLibrary(polish, LibraryFormat::Plain, false));
    window->ApplyLanguage(LANGUAGE_PL, true);

    EXPECT_EQ(Control(IDC_BTN_EXIT_1).GetWindowText(), "Koniec");
    EXPECT_EQ(Control(IDC_BTN_SOFTWARE_REFRESH).GetWindowText(), "");
    EXPECT_EQ(Control(IDC_MAIN_MENU2).GetWindowText(), "Uruchom");
    EXPECT_EQ(Control(IDC_BUTTON_9).GetWindowText(), "Od nowa");
    EXPECT_TRUE(Control(IDC_MAIN_MENU2).IsWindowVisible());
    EXPECT_FALSE(Control(IDC_MAIN_MENU3).IsWindowVisible());
}

TEST_F(MainWindow, MetersIgnoreSmallMoves)
{
    Open();
    const auto& gauge = dynamic_cast<CGaugeStatic&>(*CWnd::FromHandle(Control(IDC_MAIN_GAUGE_B).Handle()));
    window->SetMeter(1, 12, "12", "RPM");
    // A move of 0.05 leaves the needle at 12, but the label still takes the new text.
    window->SetMeter(1, 12.05f, "12.05", "RPM");
    EXPECT_EQ(gauge.GetValue(), 12);
    EXPECT_EQ(Control(IDC_MAIN_NAME_B).GetWindowText(), "RPM: 12.05");
    // The meters are numbered 0 and 1, so 2 is refused.
    EXPECT_FALSE(window->ShowMeter(2, true));
}

TEST_F(MainWindow, TheBannerPlaysWhenEnabled)
{
    // Must exist before the window opens and creates its movie control. It reports the contents of
    // the file played, not the name.
    const MovieStandIn control;
    installation.Write(L"movies\\x.swf", "banner");
    AppProfile().SetInt(kSettings, "SWFEnable", 1);
    AppProfile().SetString(kSettings, "swffile", "\\movies\\x.swf");
    Open();
    EXPECT_EQ(control.Movies().at(0), "banner");
    EXPECT_EQ(Place(IDC_SHOCKWAVEFLASH1), CRect(133, 40, 433, 90));
}

TEST_F(MainWindow, TheMoviePaneReplacesTheInformationBoxAndKnowsItsOwner)
{
    const MovieStandIn control;
    Open();
    window->m_editInfo.SetVisible(true);
    // The last argument is the owner. A pane opened by 5 stays when 3 asks to close it, while 0
    // closes it.
    EXPECT_TRUE(window->ShowFlash(installation.Write(L"help.swf", "help"), true, -1, 5));
    EXPECT_EQ(Place(IDC_SHOCKWAVEFLASH1), Place(IDC_LIST_DTAT_SHOW));
    EXPECT_FALSE(window->m_editInfo.IsWindowVisible());

    EXPECT_FALSE(window->ShowFlash({}, false, -1, 3));
    EXPECT_TRUE(Control(IDC_SHOCKWAVEFLASH1).IsWindowVisible());
    EXPECT_TRUE(window->ShowFlash({}, false, -1, 0));
    EXPECT_FALSE(Control(IDC_SHOCKWAVEFLASH1).IsWindowVisible());
}

TEST_F(MainWindow, TheTabsTheSplitterAndTheStatusBar)
{
    OpenAt(1024, 768);
    window->SendMessage(WM_COMMAND, IDC_BTN_TAB_1);
    EXPECT_TRUE(Control(IDC_TREE_DIRECTORY).IsWindowVisible());
    window->SendMessage(WM_COMMAND, IDC_BTN_TAB_2);
    EXPECT_FALSE(Control(IDC_TREE_DIRECTORY).IsWindowVisible());

    window->MoveSplitter(500, false);
    window->MoveSplitter(20, true);
    window->MoveSplitter(20, false);
    // The 20 counts once although two calls pass it: the pane ends at 520, not 540.
    EXPECT_EQ(Place(IDC_LIST_DTAT_SHOW).left, 520);

    ASSERT_TRUE(window->CreateStatusBar());
    EXPECT_EQ(Control(IDC_MAIN_STATUS_BAR).GetWindowText(), "Dialog / StatusBar / Toolbar");
}

TEST_F(MainWindow, AButtonMayDropTheSystemMenuWhichLeadsToTheAboutBox)
{
    OpenAt(1024, 768);
    CButton button;
    button.CreateEx(0, WC_BUTTONW, WS_CHILD | WS_VISIBLE, {0, 0, 20, 20}, *window, IDC_MAIN_SYSTEM_MENU);
    bool shown = false;
    // The click does not return while the menu is open. End moves to its last entry and Return
    // picks it; the inner Later then closes the About box, which blocks in the same way.
    Later([&] {
        window->PostMessage(WM_KEYDOWN, VK_END);
        window->PostMessage(WM_KEYDOWN, VK_RETURN);
        Later([&] { shown = CWindow(FindWindowW(nullptr, L"About Kavro")).PostMessage(WM_CLOSE); });
    });
    Click(IDC_MAIN_SYSTEM_MENU);
    EXPECT_TRUE(shown);
}

TEST_F(MainWindow, PlacesGoToAFileAndComeBack)
{
    OpenAt(800, 600);
    const Path file = installation / L"layout.ini";
    ASSERT_TRUE(SaveLayout(file, *window, "Main"));
    // The width of 117 is that of a bottom button in the 800 by 600 layout.
    EXPECT_EQ(IniGetInt("1028_IDC_BTN_EXIT_1", "w", 0, file), 117);

    // The number before the underscore is enough to find the control; the name after it may be
    // missing.
    IniSetInt("1181_", "w", 55, file);
    ASSERT_TRUE(LoadLayout(file, *window, ""));
    EXPECT_EQ(Place(IDC_MAIN_MENU1).Width(), 55);
    // Controls whose entries were not edited return to their saved places, here 600 - 48 = 552.
    EXPECT_EQ(Place(IDC_BTN_EXIT_1).top, 600 - 48);
    EXPECT_EQ(Place(IDC_LIST_DTAT_SHOW).bottom, 600 - 115);
}

TEST(OkCancelMessage, BearsItsTextAsCaptionAndGivesTheButton)
{
    // The box is found by its caption, which is the message text itself.
    Later([] { CWindow(FindWindowW(nullptr, L"Go on?")).PostMessage(WM_COMMAND, IDCANCEL); });
    EXPECT_EQ(ShowOkCancelMessage("Go on?"), IDCANCEL);
}

TEST(HelpLinks, OnlyTheListedBrandsHaveADocument)
{
    const TestInstallation installation;
    using Paths = std::vector<Path>;
    g_szDiagPath = installation / L"Car\\Motor\\SYM\\V1\\";
    EXPECT_EQ(GetVehicleFamilyFolder(), L"SYM");
    EXPECT_EQ(VehicleHelpCandidates(), Paths{});
    // The path has no closing backslash this time, and the family folder is still found. The
    // vehicle's own document comes before the one in the installation folder.
    g_szDiagPath = installation / L"Car\\Motor\\yqdz\\V1";
    EXPECT_EQ(VehicleHelpCandidates(), (Paths{g_szDiagPath + L"\\help.DOC", installation / L"help.DOC"}));
    EXPECT_FALSE(IsVDiagFamily());
    g_szDiagPath = L"C:\\Car\\vDiag\\V1\\";
    EXPECT_TRUE(IsVDiagFamily());
    g_szDiagPath = L"Motor\\V1\\";
    EXPECT_EQ(GetVehicleFamilyFolder(), L"");

    EXPECT_TRUE(IsFile(HelpFileCandidates()[0])) << "the document that is shipped";
    // Without a profile the default name applies, looked for in the config folder first.
    RemoveFile(GetProfilePath());
    EXPECT_EQ(HelpFileCandidates(), (Paths{installation / L"config\\help.pdf", installation / L"help.pdf"}));
    AppProfile().SetString(kSettings, "HelpFile", "");
    EXPECT_EQ(HelpFileCandidates()[0], installation / L"config\\help.chm");
}

} // namespace
