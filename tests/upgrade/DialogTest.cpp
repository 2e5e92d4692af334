#include "app/start/UpdateCheck.h"
#include "platform/DeviceContext.h"
#include "res/dialogs/NetUpgrade.h"
#include "res/dialogs/TextWindow.h"
#include "tests/support/SimulatedBox.h"
#include "tests/upgrade/UpgradeTest.h"
#include "tools/server/ZipWriter.h"
#include "ui/controls/LabelStatic.h"
#include "ui/textwindow/MessageBoxes.h"
#include "upgrade/dialog/DlgNetUpgrade.h"
#include "upgrade/UpgradeStatus.h"

#include <ranges>

namespace {

// A message box runs its own loop, so it is answered from a timer.
int g_answer = IDC_TEXT_FIRST;
Texts g_boxes;

// Whether a label's text, in the label's font and laid out as its styles say, stays inside it.
testing::AssertionResult HoldsItsText(const CWindow& label)
{
    CClientDC dc(label);
    const auto font = dc.Select(label.GetFont());
    const std::wstring text = label.GetWideText();
    const CRect room = label.GetClientRect();
    const CRect needed = dc.MeasureText(text, room, FormatForStyle(label.GetStyle()));
    if (needed.Width() <= room.Width() && needed.Height() <= room.Height())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << ToText(text, CP_UTF8) << " needs " << needed.Width() << " x "
                                       << needed.Height() << " of " << room.Width() << " x " << room.Height();
}

void CALLBACK AnswerBox(HWND, UINT, UINT_PTR, DWORD)
{
    static HWND answered = nullptr;
    const CWindow box(FindWindowW(nullptr, ToWide(LoadText(IDT_MESSAGE_TITLE)).c_str()));
    if (box.IsWindowVisible() && std::exchange(answered, box.Handle()) != box.Handle()) {
        g_boxes.push_back(box.GetDlgItem(IDC_TEXT_LABEL).GetWindowText());
        box.PostMessage(WM_COMMAND, g_answer);
    }
}

class UpgradeDialog : public UpgradeTest
{
protected:
    UpgradeDialog()
    {
        g_answer = IDC_TEXT_FIRST;
        g_boxes.clear();
    }
    ~UpgradeDialog() override { KillTimer(nullptr, m_timer); }

    void Open(UpgradeMode mode, bool listRoute = false)
    {
        dialog = MakeWindow<CDlgNetUpgrade>(mode, nullptr, listRoute);
        ASSERT_TRUE(dialog->Create());
        dialog->SetVisible(true);
        Item(IDC_UPGRADE_USER).SetWindowText(" anna ");
        Item(IDC_UPGRADE_PASSWORD).SetWindowText(login.password);
    }

    CWindow Item(int id) const { return dialog->GetDlgItem(id); }
    void Press(int id) const { dialog->SendMessage(WM_COMMAND, id); }

    void ExpectStatus(const std::string& status, bool ok, bool cancel) const
    {
        const auto state = [&] {
            return std::tuple(Item(IDC_UPGRADE_STATUS).GetWindowText(), Item(IDOK).IsWindowEnabled(),
                              Item(IDCANCEL).IsWindowEnabled());
        };
        WaitUntil([&] { return state() == std::tuple(status, ok, cancel); }, std::chrono::seconds(40));
        EXPECT_EQ(state(), std::tuple(status, ok, cancel));
    }

    SimulatedBox box{7, {"identity=KV123456789012345", "baud=0"}};
    WindowPtr<CDlgNetUpgrade> dialog;

private:
    UINT_PTR m_timer = SetTimer(nullptr, 0, 20, AnswerBox);
};

TEST_F(UpgradeDialog, NeedsAUserNameAndABox)
{
    Open(UpgradeMode::Program);
    Item(IDC_UPGRADE_USER).SetWindowText("  ");
    Press(IDOK);
    EXPECT_EQ(g_boxes, Texts{"Please enter: User name"});

    AppProfile().SetInt(kSettings, "ComPort", 8);
    Item(IDC_UPGRADE_USER).SetWindowText("anna");
    Press(IDOK);
    ExpectStatus("Reading the box...Failed (check the box's cable)", true, true);
    EXPECT_EQ(g_boxes.back(), LoadText(IDT_BOX_PORT_FAILED));
    EXPECT_EQ(server.Requests(), Texts{});
}

TEST_F(UpgradeDialog, SaysWhyAQueryFailed)
{
    EXPECT_EQ(HResultText(hr::InvalidData), "(box not accepted, ask your dealer)");
    EXPECT_EQ(HResultText(hr::NoMoreItems), "(already up to date)");
    EXPECT_EQ(HResultText(hr::InvalidArg), "(refused, ask your dealer)");
    EXPECT_EQ(HResultText(hr::Fail), "(bad reply, try again later)");

    Open(UpgradeMode::Firmware);
    const std::pair<const char*, const char*> cases[] = {
        {"reg", "Connecting...Failed (check user name and password)"},
        {"C:\\firmware", "Downloading...Failed , the download address is not valid."},
    };
    for (const auto& [word, status] : cases) {
        server.Set(Format("refuse=firmware\nword=%s", word));
        Press(IDOK);
        ExpectStatus(status, true, true);
    }
    AppProfile().SetString(kSettings, "UPGIP", "127.0.2.1");
    Press(IDOK);
    ExpectStatus("Failed (no server, check the Internet connection)", true, true);
    Screenshot("upgrade-failed");
}

// A failure names the step and the reason; the dialog sets a long line smaller, and it may then take both rows of the
// line. Every step is tried with every reason, whichever route they meet on, and each line that names the upgrade by
// its title, the download's count and the plain texts, all measured in the font the dialog chose.
TEST_F(UpgradeDialog, EveryStatusFitsTheStatusLineInEveryLanguage)
{
    for (const int language : GetLanguageList()) {
        installation.UseLanguage(language);
        Open(UpgradeMode::Program);
        const CWindow status = Item(IDC_UPGRADE_STATUS);
        EXPECT_LE(status.GetRectInParent().bottom, Item(IDC_UPGRADE_PROGRESS).GetRectInParent().top);

        Texts steps = {""}; // a connection that fails names no step
        for (const UpgradeStep step : kUpgradeSteps)
            steps.push_back(StepStatus(step));
        Texts reasons = {BadAddressReason(), HResultText(hr::Fail)};
        for (const HResult failure : kFailureReasons | std::views::keys)
            reasons.push_back(HResultText(failure));
        Texts lines = {DownloadStatus(999'999'999, 999'999'999)};
        for (const std::string& step : steps) {
            for (const std::string& reason : reasons)
                lines.push_back(FailureStatus(step, reason));
        }
        for (const std::uint32_t title : {IDT_HARDWARE_UPGRADE, IDT_PROGRAM_UPGRADE}) {
            for (const TitleLine kind : kTitleLines)
                lines.push_back(TitleStatus(LoadText(title), kind));
        }
        for (const std::uint32_t text : kPlainStatuses)
            lines.push_back(LoadText(text));
        for (const std::string& line : lines) {
            dialog->SendMessage(WM_UPG_STATUS, 0, line.c_str());
            ASSERT_EQ(status.GetWindowText(), line);
            EXPECT_TRUE(HoldsItsText(status)) << GetLangSuffix(language);
        }

        // The labels before the fields take one line each.
        for (const int id : {IDC_UPGRADE_USER_LABEL, IDC_UPGRADE_PASSWORD_LABEL, IDC_UPGRADE_BOX_ID_LABEL})
            EXPECT_TRUE(HoldsItsText(Item(id))) << GetLangSuffix(language);
    }
}

TEST_F(UpgradeDialog, FlashesAWholeDownloadAndNothingElse)
{
    const std::string section(256, 'f');
    server.Publish(L"firmware\\1.BIN", section);
    server.Publish(L"firmware\\3.BIN", section);
    Open(UpgradeMode::Firmware);

    server.Set("cut=/firmware/3");
    Press(IDOK);
    ExpectStatus("Firmware......Failed ", true, true);

    server.Set("cut=\nstall=/firmware/4");
    Press(IDOK);
    ASSERT_TRUE(WaitUntil([&] { return server.WasAsked("/firmware/4.BIN"); }));
    Press(IDCANCEL);
    EXPECT_TRUE(dialog->IsWindowVisible());
    Press(IDOK);
    ExpectStatus("Firmware......Failed ", true, true);
    server.Set("stall=");
    EXPECT_EQ(box.Flashed(0x08), "");

    Press(IDOK);
    ExpectStatus("Firmware.Please wait...", true, false);
    Screenshot("upgrade-flashing");
    ExpectStatus("Firmware......Done", false, true);
    EXPECT_EQ(box.Flashed(0x08), section);
    EXPECT_EQ(box.Flashed(0x0B), section);
    EXPECT_EQ(Item(IDC_UPGRADE_BOX_ID).GetWindowText(), "KV123456789012345");
    EXPECT_EQ(Setting("UpgUser"), "anna");
    EXPECT_TRUE(FindFiles(TempFolder() + L"kavro_download_*").empty());
}

TEST_F(UpgradeDialog, NamesTheStepAtWhichAProgramUpgradeFailed)
{
    server.PublishVersion(1, 1);
    Open(UpgradeMode::Program);
    server.Set("refuse=query\nword=over");
    Press(IDOK);
    ExpectStatus("Connecting...Failed (already up to date)", true, true);

    server.Set("refuse=\nmissing=/list.txt");
    Press(IDOK);
    ExpectStatus("Downloading...Failed (connection lost, try again)", true, true);
}

TEST_F(UpgradeDialog, AsksBeforeItCancelsAProgramUpgrade)
{
    server.PublishVersion(1, 1);
    for (const wchar_t* name : {L"program\\a", L"program\\b", L"program\\c"})
        server.Publish(name, "x");
    server.Set("package-files=3\nstall=line-3");
    Open(UpgradeMode::Program);
    Press(IDOK);
    ExpectStatus("  Downloading ... ...  (3/4)", false, true);
    EXPECT_EQ(Item(IDC_UPGRADE_PROGRESS).SendMessage(PBM_GETPOS), 75);
    Screenshot("upgrade-working");

    g_answer = IDC_TEXT_SECOND;
    Press(IDCANCEL);
    ExpectStatus("  Downloading ... ...  (3/4)", false, true);
    g_answer = IDC_TEXT_FIRST;
    Press(IDCANCEL);
    ExpectStatus("Program upgrade... ...Failed ", true, true);

    server.Set("stall=");
    Press(IDOK);
    ExpectStatus("Program upgrade... ...Done", true, true);
    const std::string question = LoadText(IDT_CANCEL_UPGRADE_QUESTION);
    EXPECT_EQ(g_boxes, (Texts{question, question, LoadText(IDT_UPGRADE_NEEDS_RESTART)}));
}

TEST_F(UpgradeDialog, TheListRouteInstallsOnlyANewerRelease)
{
    ZipWriter zip;
    zip.Add("notes.txt", "new");
    server.Publish(L"packages\\a.zip", zip.Finish());
    server.Publish(L"packages\\list.txt", "[latest]\r\nmajor=1\r\n");
    Open(UpgradeMode::Program, true);
    Press(IDOK);
    ExpectStatus(LoadText(IDT_NOTHING_NEWER), true, true);

    server.Publish(L"packages\\list.txt", "[latest]\r\nmajor=2\r\nupkg_cnt=1\r\nupkg_1=a.zip\r\n");
    Press(IDOK);
    ExpectStatus("Program upgrade......Done", false, true);
    EXPECT_EQ(installation.Read(L"notes.txt"), "new");

    EXPECT_EQ(dialog->NotifyUpgradeDone(UpgradeMode::Program), hr::Ok);
    EXPECT_TRUE(WaitUntil([&] { return server.WasAsked("notice-41 KV123456789012345  22.0"); }));
}

TEST_F(UpgradeDialog, TheUpdateCheckOffersOnlyANewerVersion)
{
    const auto check = [&] {
        UpdateCheckResult result{};
        Worker worker;
        worker.Start([&](const std::stop_token& stop) { result = CheckPcUpdateThread(listener, stop); });
        EXPECT_TRUE(WaitUntil([&] { return !worker.IsRunning(); }));
        return result;
    };
    // Behind a hidden start screen nobody is asked.
    server.PublishVersion(3, 0);
    EXPECT_EQ(check(), UpdateCheckResult::NothingToOffer);
    EXPECT_FALSE(server.WasAsked("version"));

    listener.SetVisible(true);
    AppProfile().SetInt(kSettings, "major", 2);
    AppProfile().SetInt(kSettings, "minor", 5);
    g_answer = IDC_TEXT_SECOND;
    const std::pair<Version, UpdateCheckResult> cases[] = {
        {{1, 9}, UpdateCheckResult::NothingToOffer},
        {{2, 5}, UpdateCheckResult::NothingToOffer},
        {{3, 0}, UpdateCheckResult::Declined},
    };
    for (const auto& [newest, result] : cases) {
        server.PublishVersion(newest.major, newest.minor);
        EXPECT_EQ(check(), result) << newest.major << "." << newest.minor;
    }
    EXPECT_EQ(g_boxes, Texts{LoadText(IDT_UPDATE_OFFER)});
}

} // namespace
