#include "foundation/paths/ProgramPaths.h"
#include "res/dialogs/TextWindow.h"
#include "res/Pictures.h"
#include "tests/support/Installation.h"
#include "tests/support/Waiting.h"
#include "ui/dialogs/RedrawProxy.h"
#include "ui/dialogs/ResizingDialog.h"
#include "ui/dialogs/SimpleSkinDialog.h"

#include <gtest/gtest.h>

namespace {

struct Resizable : CResizingDialog
{
    Resizable() : CResizingDialog(IDD_TEXT_WINDOW)
    {
        SetBackground(L"probe", IDB_TEXT_BACKGROUND);
        AddControl(IDC_TEXT_SECOND, ANCHOR_RIGHT | ANCHOR_BOTTOM);
    }

    COLORREF BackgroundColor()
    {
        CMemoryDC dc(nullptr, GetClientRect().Size());
        DrawBackground(dc);
        return dc.GetPixel({100, 100});
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SETREDRAW)
            redraws.push_back(wParam);
        if (message == WM_NCLBUTTONDOWN)
            return dragged = wParam == HTCAPTION;
        return CResizingDialog::WindowProc(message, wParam, lParam);
    }

    using CResizingDialog::GetBackground;
    using CResizingDialog::m_bDragMove;
    std::vector<WPARAM> redraws;
    bool dragged = false;
};

void SavePicture(const Path& path, int width, COLORREF color)
{
    CPaletteBitmap picture(CBitmap::Compatible(CClientDC(CWindow()).Handle(), {width, 8}));
    picture.FillColor(color);
    picture.SaveToFile(path);
}

} // namespace

TEST(Anchors, MoveAndStretchAControl)
{
    const std::pair<unsigned, CRect> cases[] = {
        {0x03, {100, 60, 180, 90}},  {0x26, {100, 60, 280, 90}},  {0x0C, {200, 160, 280, 190}},
        {0x66, {100, 60, 280, 190}}, {0x11, {126, 60, 206, 90}},  {0x71, {116, 60, 216, 100}},
        {0x15, {127, 60, 225, 90}},  {0x18, {100, 81, 180, 111}}, {0x1A, {100, 81, 180, 119}},
    };
    for (const auto& [flags, expected] : cases)
        EXPECT_EQ(FollowAnchors({100, 60, 180, 90}, flags, {400, 300}, {500, 400}), expected) << flags;
}

TEST(ResizingDialog, MovesItsControlsAndKeepsItsSize)
{
    const TestInstallation installation;
    Resizable first;
    first.Create();
    const CSize size = first.GetWindowRect().Size();
    const CRect button = first.GetDlgItem(IDC_TEXT_SECOND).GetRectInParent();
    first.Resize({size.cx + 50, size.cy + 20});
    const CPoint corner = first.GetWindowRect().Inflated(-3, -3).BottomRight();
    EXPECT_EQ(first.SendMessage(WM_NCHITTEST, 0, corner.ToParam()), HTBOTTOMRIGHT);
    first.DestroyWindow();
    EXPECT_EQ(AppProfile().GetInt("9e", "CX", 0), size.cx + 50);

    Resizable second;
    second.Create();
    EXPECT_EQ(second.GetDlgItem(IDC_TEXT_SECOND).GetRectInParent(), button.Moved(50, 20));
}

TEST(ResizingDialog, KeepsWhatAMaximizedWindowShowedAndIgnoresAMinimize)
{
    const TestInstallation installation;
    Resizable dialog;
    dialog.Create();
    dialog.ShowWindow(SW_SHOW);
    const CRect button = dialog.GetDlgItem(IDC_TEXT_SECOND).GetRectInParent();
    dialog.ShowWindow(SW_MINIMIZE);
    dialog.ShowWindow(SW_RESTORE);
    EXPECT_EQ(dialog.GetDlgItem(IDC_TEXT_SECOND).GetRectInParent(), button);

    dialog.ShowWindow(SW_MAXIMIZE);
    const CSize client = dialog.GetClientRect().Size();
    ASSERT_TRUE(dialog.IsZoomed());
    dialog.DestroyWindow();
    EXPECT_EQ(AppProfile().GetInt("9e", "CX", 0), client.cx);
    EXPECT_EQ(AppProfile().GetInt("9e", "CY", 0), client.cy);
    EXPECT_EQ(AppProfile().GetInt("9e", "ZOOMED", 0), 1);
}

TEST(BaseDialog, ReadsASkinFileOncePerChangeAndFallsBackWhenItIsDamaged)
{
    const TestInstallation installation;
    SavePicture(installation / L"Config\\probe.bmp", 8, RGB(0, 0, 255));
    const Path file = installation / L"Config\\probe_EN.bmp";
    SavePicture(file, 8, RGB(255, 0, 0));
    Resizable dialog;
    dialog.Create();
    const SkinPicture loaded = dialog.GetBackground();
    EXPECT_EQ(dialog.BackgroundColor(), RGB(255, 0, 0));
    EXPECT_EQ(dialog.GetBackground(), loaded);

    SavePicture(file, 16, RGB(0, 255, 0));
    EXPECT_EQ(dialog.BackgroundColor(), RGB(0, 255, 0));
    WriteWholeFile(file, "BM damaged");
    EXPECT_EQ(dialog.GetBackground(), LoadSkinPicture({}, IDB_TEXT_BACKGROUND));
}

TEST(BaseDialog, IsDraggedByItsBackgroundUnlessToldNotTo)
{
    const TestInstallation installation;
    for (const bool dragMove : {true, false}) {
        Resizable dialog;
        dialog.Create();
        dialog.m_bDragMove = dragMove;
        dialog.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, CPoint(50, 10).ToParam());
        EXPECT_EQ(dialog.dragged, dragMove);

        dialog.AddButtonSound(7, L"a.wav");
        EXPECT_EQ(dialog.FindButtonSound(7), L"a.wav");
        EXPECT_EQ(dialog.FindButtonSound(8), std::nullopt);
    }
}

TEST(RedrawProxy, RestoresOnlyWhatItChanged)
{
    const TestInstallation installation;
    Resizable dialog;
    dialog.Create();
    CRedrawProxy{dialog};
    CRedrawProxy(dialog, false, true, false);
    EXPECT_TRUE(dialog.redraws.empty());
    CRedrawProxy(dialog, false, true, false).RedrawEnterComplete();
    EXPECT_EQ(dialog.redraws, (std::vector<WPARAM>{FALSE, TRUE}));
}

TEST(SimpleSkinDialog, GivesItsControlsItsOwnColour)
{
    CSimpleSkinDialog dialog(IDD_TEXT_WINDOW);
    dialog.Create();
    CMemoryDC dc(nullptr, CSize(1, 1));
    const LRESULT brush = dialog.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.Handle()),
                                             dialog.GetDlgItem(IDC_TEXT_LABEL).Handle());
    dc.FillRect({0, 0, 1, 1}, reinterpret_cast<HBRUSH>(brush));
    EXPECT_EQ(dc.GetPixel({}), RGB(216, 229, 245));
    EXPECT_EQ(GetBkMode(dc.Handle()), TRANSPARENT);
}
