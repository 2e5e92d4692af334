#include "res/dialogs/TextWindow.h"
#include "res/dialogs/Updata.h"
#include "tests/support/SimulatedBox.h"
#include "tests/upgrade/UpgradeTest.h"
#include "tools/box/BoxModel.h"
#include "ui/textwindow/MessageBoxes.h"
#include "upgrade/boxprogram/UpdataDlg.h"

using namespace std::chrono_literals;

namespace {

class BoxProgramDialog : public UpgradeTest
{
protected:
    BoxProgramDialog()
    {
        dialog.Create();
        dialog.CenterWindow();
        dialog.SetVisible(true);
        dialog.GetDlgItem(IDC_UPDATA_USER).SetWindowText(" anna ");
        dialog.GetDlgItem(IDC_UPDATA_PASSWORD).SetWindowText(login.password);
    }

    // Questions run their own message loop, so they are answered from inside it.
    void AnswerNextQuestion(
        TextId expected, int button, const std::function<void()>& then = [] {})
    {
        Later([=, this] {
            const CWindow question(FindWindowW(nullptr, ToWide(LoadText(IDT_MESSAGE_TITLE)).c_str()));
            if (!question.IsWindowVisible() ||
                question.GetDlgItem(IDC_TEXT_LABEL).GetWindowText() != LoadText(expected))
                return AnswerNextQuestion(expected, button, then);
            question.SendMessage(WM_COMMAND, button);
            then();
        });
    }

    std::string Log() const { return dialog.GetDlgItem(IDC_UPDATA_LOG).GetWindowText(); }
    bool WaitForLog(const std::string& text) const
    {
        return WaitUntil([&] { return Log().find(text) != std::string::npos; }, 60s);
    }

    SimulatedBox box{7, {"identity=KV123456789012345"}};
    CVelmira_UpdataDlg dialog;
};

} // namespace

TEST_F(BoxProgramDialog, ReadsTheSerialNumberAndFlashesWhatItDownloaded)
{
    std::string program;
    for (int i = 0; i < 600; ++i)
        program += static_cast<char>(i);
    server.Publish(L"motor\\MCU.BIN", program);
    server.Publish(L"motor\\MCU2.BIN", "external code");
    server.Publish(L"motor\\32.BIN", "trouble-code data");
    WriteWholeFile(TempFolder() + L"1.BIN", "left by an earlier run");

    AnswerNextQuestion(IDT_IAP_SERIAL_QUESTION, IDC_TEXT_FIRST);
    AnswerNextQuestion(IDT_IAP_POWER_QUESTION, IDC_TEXT_FIRST, [&] { box.Set("power-up=1"); });
    AnswerNextQuestion(IDT_IAP_ENTRY_QUESTION, IDC_TEXT_FIRST);
    dialog.SendMessage(WM_COMMAND, IDOK);
    dialog.SendMessage(WM_COMMAND, IDOK);

    ASSERT_TRUE(WaitForLog(LoadText(IDT_IAP_ERASING))) << Log();
    Screenshot("box-program");
    AnswerNextQuestion(IDT_CANCEL_UPGRADE_QUESTION, IDC_TEXT_SECOND);
    dialog.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_FALSE(dialog.GetDlgItem(IDOK).IsWindowEnabled());
    ASSERT_TRUE(WaitUntil([&] { return dialog.GetDlgItem(IDOK).IsWindowEnabled(); }, 90s)) << Log();
    Screenshot("box-program-done");

    EXPECT_EQ(dialog.GetSerialNumber(), "KV12345678");
    EXPECT_TRUE(server.Requests().at(0).starts_with("motor KV12345678 anna")) << server.Requests().at(0);
    EXPECT_EQ(SplitText(Log(), LoadText(IDT_READING_BOX)).size(), 2U);
    EXPECT_EQ(box.Flashed(BoxModel::kMainProgramArea), program) << Log();
    EXPECT_EQ(box.Flashed(BoxModel::kExternalCodeArea + 1), "external code");
    EXPECT_EQ(box.Flashed(BoxModel::kNumberedFileArea + 31), "trouble-code data");
    EXPECT_EQ(box.Flashed(BoxModel::kNumberedFileArea), "");
    EXPECT_TRUE(dialog.IsWindowVisible());
}

TEST_F(BoxProgramDialog, SaysWhyARunEndsEarly)
{
    Screenshot("box-program-idle");
    dialog.GetDlgItem(IDC_UPDATA_SERIAL).SetWindowText(" 123456789012 ");
    const auto runEndsWith = [&](TextId text) {
        // OK does nothing until the last run's end has been heard of.
        dialog.GetDlgItem(IDC_UPDATA_LOG).SetWindowText("");
        WaitUntil([&] { return dialog.SendMessage(WM_COMMAND, IDOK), !Log().empty(); });
        return WaitForLog(LoadText(text));
    };
    EXPECT_TRUE(runEndsWith(IDT_NOTHING_DOWNLOADED)) << Log();
    EXPECT_EQ(dialog.GetSerialNumber(), "1234567890");

    for (const int id : {IDC_UPDATA_MAIN_PROGRAM, IDC_UPDATA_EXTERNAL_CODE, IDC_UPDATA_NUMBERED_FILES})
        dialog.GetDlgItem(id).SendMessage(BM_SETCHECK, BST_UNCHECKED);
    EXPECT_TRUE(runEndsWith(IDT_UPDATA_NOTHING_CHOSEN)) << Log();
    dialog.GetDlgItem(IDC_UPDATA_PASSWORD).SetWindowText("wrong");
    EXPECT_TRUE(runEndsWith(IDT_COMMUNICATION_FAILED)) << Log();
    EXPECT_TRUE(box.Frames().empty());
}

TEST_F(BoxProgramDialog, AConfirmedExitWaitsForTheFileAtHand)
{
    server.Publish(L"motor\\MCU1.BIN", "first");
    server.Publish(L"motor\\MCU2.BIN", "second");
    dialog.GetDlgItem(IDC_UPDATA_SERIAL).SetWindowText("1");
    AnswerNextQuestion(IDT_IAP_ENTRY_QUESTION, IDC_TEXT_FIRST);
    dialog.SendMessage(WM_COMMAND, IDOK);
    ASSERT_TRUE(WaitForLog(LoadText(IDT_IAP_ERASING))) << Log();

    AnswerNextQuestion(IDT_CANCEL_UPGRADE_QUESTION, IDC_TEXT_FIRST);
    dialog.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_TRUE(WaitUntil([&] { return !dialog.IsWindowVisible(); }));
    EXPECT_EQ(box.Flashed(BoxModel::kExternalCodeArea), "first");
    EXPECT_EQ(box.Flashed(BoxModel::kExternalCodeArea + 1), "");
    EXPECT_EQ(box.Frames().back(), "55 AA 02 00 00 FD 03");
}

TEST_F(BoxProgramDialog, ReportsSectionFlashingOnItsStatusLabel)
{
    installation.Write(L"TEXT.BIN\\1.BIN", std::string(40000, 'x'));
    dialog.UpdateAllSections();
    EXPECT_TRUE(WaitUntil([&] { return dialog.GetDlgItem(IDC_UPDATA_STATUS).GetWideText() == L"升级失败!"; }));
    Screenshot("box-program-sections");
    EXPECT_TRUE(box.Frames().empty());
}
