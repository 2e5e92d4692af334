#include "res/dialogs/Setting.h"
#include "app/Addresses.h"
#include "app/dialogs/AboutDialog.h"
#include "app/dialogs/DlgComSetting.h"
#include "app/dialogs/DlgMessageBox.h"
#include "app/dialogs/DlgSetting.h"
#include "foundation/paths/ProgramPaths.h"
#include "res/dialogs/About.h"
#include "tests/support/SimulatedBox.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

namespace {

int StoredPort()
{
    return AppProfile().GetInt(kSettings, "ComPort", -1);
}

int RunUntil(CDialog& dialog, int button, const std::function<void()>& action)
{
    Later([&] {
        action();
        dialog.SendMessage(WM_COMMAND, button);
    });
    return dialog.DoModal();
}

} // namespace

TEST(Setting, StoresThePortAndReturnsTheLanguageId)
{
    const TestInstallation installation;
    AppProfile().SetInt(kSettings, "ComPort", 31);

    CDlgSetting dialog;
    EXPECT_EQ(RunUntil(dialog, IDOK,
                       [&] {
                           Screenshot("setting");
                           EXPECT_EQ(dialog.GetDlgItem(IDC_SETTING_PORT).GetWindowText(), "Com1");
                           dialog.GetDlgItem(IDC_SETTING_PORT).SendMessage(CB_SETCURSEL, 11);
                           const CWindow languages = dialog.GetDlgItem(IDC_SETTING_LANGUAGE);
                           languages.SendMessage(CB_SETCURSEL, languages.SendMessage(CB_GETCOUNT) - 1);
                       }),
              IDOK);
    EXPECT_EQ(StoredPort(), 12);
    EXPECT_EQ(dialog.m_nLanguage, LANGUAGE_AR);
}

TEST(Setting, TheSearchStoresItsPortEvenWhenCancelled)
{
    const TestInstallation installation;
    const SimulatedBox box(7);
    CDlgSetting dialog;
    RunUntil(dialog, IDCANCEL, [&] { dialog.SendMessage(WM_COMMAND, IDC_SETTING_SEARCH); });
    EXPECT_EQ(StoredPort(), 7);
}

TEST(Setting, WithoutTextsOkChangesNothing)
{
    const TestInstallation installation;
    AppProfile().SetInt(kSettings, "ComPort", 4);
    RemoveFile(installation / L"Config\\Skin_EN.DAT");
    CDlgSetting dialog;
    EXPECT_EQ(RunUntil(dialog, IDOK, [] {}), IDCANCEL);
    EXPECT_EQ(StoredPort(), 4);
}

TEST(ComSetting, StoresOnlyAPortThatIsSelected)
{
    const TestInstallation installation;
    AppProfile().SetInt(kSettings, "ComPort", 9);
    CDlgComSetting dialog;
    RunUntil(dialog, IDOK, [] { Screenshot("com-setting"); });
    EXPECT_EQ(StoredPort(), 9);
    RunUntil(dialog, IDOK, [&] { dialog.GetDlgItem(IDC_COM_SETTING_PORT).SendMessage(CB_SETCURSEL, 2); });
    EXPECT_EQ(StoredPort(), 3);
}

TEST(MessageWindow, TheStyleChoosesTheButtons)
{
    const TestInstallation installation;
    for (const auto& [style, first, second] :
         {std::tuple(0, "OK", ""), {3, "OK", ""}, {5, "Retry", "Cancel"}, {4, "Yes", "No"}}) {
        CDlgMessageBox window;
        window.m_szText = "Clear the stored codes?";
        window.m_nStyle = style;
        window.Create();
        window.CenterWindow();
        window.SetVisible(true);
        Screenshot("message-window");
        const CWindow cancel = window.GetDlgItem(IDCANCEL);
        EXPECT_EQ(window.GetDlgItem(IDOK).GetWindowText(), first);
        EXPECT_EQ(cancel.IsWindowVisible() ? cancel.GetWindowText() : "", second);
    }
    EXPECT_EQ(CDlgMessageBox::CountLines(10, std::string(21, 'x') + "\n" + std::string(43, 'x')).lines, 4U);
}

TEST(About, LinksToTheHomePage)
{
    CAboutDialog dialog;
    RunUntil(dialog, IDOK, [&] {
        Screenshot("about");
        EXPECT_EQ(dialog.GetDlgItem(IDC_ABOUT_LINK).GetWindowText(), kHomePageUrl);
    });
}
