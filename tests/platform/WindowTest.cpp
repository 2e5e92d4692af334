#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Process.h"
#include "platform/Worker.h"
#include "res/dialogs/TextWindow.h"
#include "tests/support/CodePage.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>
#include <shellapi.h>

#include <atomic>

namespace {

// Any template will do.
struct Probe : CDialog
{
    explicit Probe(const CWindow* parent = nullptr) : CDialog(IDD_TEXT_WINDOW, parent) {}
    ~Probe() override { onDelete(); }

    bool OnInitDialog() override
    {
        button.SubclassDlgItem(IDC_TEXT_FIRST, *this);
        onInit();
        return true;
    }

    bool OnCmdMsg(Command& command) override
    {
        static constexpr CommandRoute<Probe> kRoutes[] = {{IDC_TEXT_FIRST, BN_CLICKED, &Probe::OnClick}};
        return RouteCommand(*this, kRoutes, command) || CDialog::OnCmdMsg(command);
    }

    void OnClick() { onClick(); }

    CButton button;
    std::function<void()> onInit = [] {};
    std::function<void()> onClick = [] {};
    std::function<void()> onDelete = [] {};
};

} // namespace

TEST(Dialog, AModalOneBlocksItsOwnersWindowsAndHearsEscape)
{
    Probe owner, sibling;
    owner.Create();
    Probe modal(&owner);
    sibling.Create(&owner);
    sibling.ShowWindow(SW_SHOW);

    Later([&] {
        EXPECT_TRUE(modal.IsWindowVisible());
        EXPECT_FALSE(owner.IsWindowEnabled() || sibling.IsWindowEnabled());
        modal.button.PostMessage(WM_KEYDOWN, VK_ESCAPE);
    });
    EXPECT_EQ(modal.DoModal(), IDCANCEL);
    EXPECT_FALSE(modal.HasWindow() || modal.button.HasWindow());
    EXPECT_TRUE(owner.IsWindowEnabled() && sibling.IsWindowEnabled());

    modal.onInit = [&] { modal.EndDialog(7); };
    EXPECT_EQ(modal.DoModal(), 7);
}

TEST(Dialog, SurvivesBeingReplacedInsideItsOwnHandler)
{
    bool deleted = false;
    auto dialog = MakeWindow<Probe>();
    dialog->Create();
    const HWND window = dialog->Handle();
    dialog->onDelete = [&] { deleted = true; };
    dialog->onClick = [&] {
        dialog.reset();
        EXPECT_FALSE(IsWindow(window));
        EXPECT_FALSE(deleted);
    };
    dialog->button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, CPoint(5, 5).ToParam());
    dialog->button.SendMessage(WM_LBUTTONUP, 0, CPoint(5, 5).ToParam());
    EXPECT_TRUE(deleted);
}

TEST(Worker, AStopRequestEndsItsDialogWhileTheOwnerKeepsAnswering)
{
    Probe owner;
    owner.Create();
    std::atomic<bool> opened = false;
    int result = 0;

    Worker worker;
    worker.Start([&](const std::stop_token& stop) {
        const QuitOnStop quit(stop);
        Probe dialog(&owner);
        dialog.onInit = [&] { opened = true; };
        result = dialog.DoModal();
        owner.SetWindowText("sent while being joined");
    });
    ASSERT_TRUE(WaitUntil([&] { return opened.load(); }));
    worker.Stop();
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(owner.GetWindowText(), "sent while being joined");
}

TEST(Edit, RefusesWhatCouldNotBeStored)
{
    const ScopedCodePage gbk(936);
    Probe dialog;
    dialog.Create();
    CEdit edit;
    edit.CreateEx(0, L"EDIT", WS_CHILD | ES_AUTOHSCROLL, {0, 0, 100, 20}, dialog);
    edit.LimitText(4);
    for (const wchar_t typed : std::wstring_view(L"aش车轮b"))
        edit.SendMessage(WM_CHAR, typed);
    edit.SendMessage(EM_REPLACESEL, TRUE, L"pasted");
    EXPECT_EQ(edit.GetWideText(), L"a车b");
}

TEST(Process, AQuotedArgumentArrivesAsOne)
{
    for (const wchar_t* argument : {L"", L"a b", L"a\" & calc \"", L"C:\\a b\\", L"a\\\\\"b"}) {
        int count = 0;
        const Owned<wchar_t**, LocalFree> parsed(CommandLineToArgvW((L"x " + QuoteArgument(argument)).c_str(), &count));
        ASSERT_EQ(count, 2) << argument;
        EXPECT_STREQ(parsed.Get()[1], argument);
    }
}
