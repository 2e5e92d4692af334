/*
 * Tests dialogs, controls and worker threads on real windows, and drawn text by comparing pixels.
 * Probe is the dialog these tests open: its callbacks let a test act inside the initialisation, a
 * button click or the destructor. A modal dialog holds the thread that opened it, so a test queues
 * its actions with Later beforehand or runs the dialog on a Worker. The reading order is a setting
 * of the whole program, and the test that turns it on turns it off again.
 */
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Process.h"
#include "platform/ReadingOrder.h"
#include "platform/Unicode.h"
#include "platform/Worker.h"
#include "res/dialogs/TextWindow.h"
#include "tests/support/CodePage.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>
#include <shellapi.h>

#include <atomic>
#include <functional>

namespace {

// Any template will do.
struct Probe : CDialog
{
    explicit Probe(const CWindow* parent = nullptr) : CDialog(IDD_TEXT_WINDOW, parent) {}
    // Runs before the members are destroyed, so onDelete can still be called and marks the moment
    // at which the object goes.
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
    // Empty functions rather than none, since calling a std::function without a target throws.
    std::function<void()> onInit = [] {};
    std::function<void()> onClick = [] {};
    std::function<void()> onDelete = [] {};
};

// The pixels of a text drawn in a face that has Arabic letters of its own.
std::vector<COLORREF> Drawn(const wchar_t* text, const std::function<void(CDC&, const wchar_t*)>& draw)
{
    CMemoryDC dc(nullptr, {160, 24});
    dc.FillSolidRect({0, 0, 160, 24}, RGB(255, 255, 255));
    const CFont font(L"DejaVu Sans", -16);
    const auto selected = dc.Select(font);
    draw(dc, text);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 160; ++x)
            pixels.push_back(dc.GetPixel({x, y}));
    }
    return pixels;
}

// Both ways of drawing, by the system with these flags or by the layer.
struct Drawings
{
    std::vector<COLORREF> lines, runs;
    bool operator==(const Drawings&) const = default;
};

Drawings BySystem(const wchar_t* text, UINT format, UINT options)
{
    return {Drawn(text,
                  [=](CDC& dc, const wchar_t* text) {
                      CRect rect(0, 0, 160, 24);
                      DrawTextW(dc.Handle(), text, -1, &rect, DT_SINGLELINE | format);
                  }),
            Drawn(text, [=](CDC& dc, const wchar_t* text) {
                ExtTextOutW(dc.Handle(), 0, 0, options, nullptr, text, static_cast<UINT>(wcslen(text)), nullptr);
            })};
}

Drawings ByLayer(const wchar_t* text)
{
    // ToText turns the wide text into bytes of the active code page, so the Arabic letters need
    // one that has them.
    const ScopedCodePage arabic(1256);
    return {Drawn(text,
                  [](CDC& dc, const wchar_t* text) {
                      dc.DrawText(text, {0, 0, 160, 24}, DT_SINGLELINE);
                  }),
            Drawn(text, [](CDC& dc, const wchar_t* text) {
                dc.TextOut({0, 0}, ToText(text));
            })};
}

bool ReadsRightToLeft(const CWindow& window)
{
    return GetWindowLongW(window.Handle(), GWL_EXSTYLE) & WS_EX_RTLREADING;
}

} // namespace

// The full stop of an Arabic sentence belongs on its left.
TEST(ReadingOrder, RightToLeftReachesEveryArabicTextThatIsDrawnAndEveryWindow)
{
    constexpr const wchar_t* kArabic = L"انتظر...";
    constexpr const wchar_t* kEnglish = L"(Wait...";
    const Drawings leftToRight = BySystem(kArabic, 0, 0);
    const Drawings rightToLeft = BySystem(kArabic, DT_RTLREADING, ETO_RTLREADING);
    // If both directions looked the same, the comparisons below would prove nothing.
    ASSERT_NE(leftToRight.lines, rightToLeft.lines) << "no face with Arabic letters";
    ASSERT_NE(leftToRight.runs, rightToLeft.runs);

    // One dialog exists before the switch and one is created after it. Both must follow it, and so
    // must a button made directly from its class name.
    Probe before;
    before.Create();
    SetTextReadsRightToLeft(true);
    Probe after;
    after.Create();
    CButton made;
    made.CreateEx(0, L"BUTTON", WS_CHILD, {0, 0, 20, 20}, before);
    const CWindow windows[] = {before, before.button, after, after.button, made};
    EXPECT_TRUE(ByLayer(kArabic) == rightToLeft);
    EXPECT_TRUE(ByLayer(kEnglish) == BySystem(kEnglish, 0, 0)) << "only where there is Arabic";
    for (const CWindow& window : windows)
        EXPECT_TRUE(ReadsRightToLeft(window));

    SetTextReadsRightToLeft(false);
    EXPECT_TRUE(ByLayer(kArabic) == leftToRight);
    for (const CWindow& window : windows)
        EXPECT_FALSE(ReadsRightToLeft(window));
}

TEST(Dialog, AModalOneBlocksItsOwnersWindowsAndHearsEscape)
{
    Probe owner, sibling;
    owner.Create();
    Probe modal(&owner);
    sibling.Create(&owner);
    sibling.ShowWindow(SW_SHOW);

    // Queued first, because DoModal returns only when the dialog has ended. Escape goes to the
    // button, not to the dialog, and must still end it.
    Later([&] {
        EXPECT_TRUE(modal.IsWindowVisible());
        EXPECT_FALSE(owner.IsWindowEnabled() || sibling.IsWindowEnabled());
        modal.button.PostMessage(WM_KEYDOWN, VK_ESCAPE);
    });
    EXPECT_EQ(modal.DoModal(), IDCANCEL);
    EXPECT_FALSE(modal.HasWindow() || modal.button.HasWindow());
    EXPECT_TRUE(owner.IsWindowEnabled() && sibling.IsWindowEnabled());

    // The result has to come back even if the dialog is ended while it is still being set up.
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
        // The window goes at once, but the object has to outlive this handler, which is stored in
        // one of its own members. It is deleted once the click has been dealt with.
        dialog.reset();
        EXPECT_FALSE(IsWindow(window));
        EXPECT_FALSE(deleted);
    };
    // A button reports a click on the release, and only if the press came first.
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
    // The dialog belongs to the worker, its owner to this thread. SetWindowText therefore waits
    // until this thread handles the message, which Stop has to allow while it joins, or the two
    // would wait for each other for ever.
    worker.Start([&](const std::stop_token& stop) {
        const QuitOnStop quit(stop);
        Probe dialog(&owner);
        dialog.onInit = [&] { opened = true; };
        result = dialog.DoModal();
        owner.SetWindowText("sent while being joined");
    });
    // A stop before the dialog is open would not show that an open one ends.
    ASSERT_TRUE(WaitUntil([&] { return opened.load(); }));
    worker.Stop();
    // Stop has joined the worker by now, so the plain int can be read here.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(owner.GetWindowText(), "sent while being joined");
}

// What the tests of every window rest on: a state that lasts one message is still seen.
TEST(WaitUntil, SeesAStateThatTheNextMessageEnds)
{
    Probe dialog;
    dialog.Create();
    int clicks = 0;
    dialog.onClick = [&] { ++clicks; };
    // Both clicks are in the queue before the first wait. A wait that emptied the queue between
    // two checks would see 0 and then 2, but never 1.
    for (int i = 0; i < 2; ++i)
        dialog.PostMessage(WM_COMMAND, MAKEWPARAM(IDC_TEXT_FIRST, BN_CLICKED), LPARAM(dialog.button.Handle()));
    EXPECT_TRUE(WaitUntil([&] { return clicks == 1; }, std::chrono::seconds(2)));
    EXPECT_TRUE(WaitUntil([&] { return clicks == 2; }, std::chrono::seconds(2)));
}

TEST(Edit, RefusesWhatCouldNotBeStored)
{
    const ScopedCodePage gbk(936);
    Probe dialog;
    dialog.Create();
    CEdit edit;
    edit.CreateEx(0, L"EDIT", WS_CHILD | ES_AUTOHSCROLL, {0, 0, 100, 20}, dialog);
    // The limit counts bytes of the code page: a takes 1 and 车 takes 2, 轮 would make 5 and is
    // refused, and b fills the fourth. The ş does not exist in code page 936.
    edit.LimitText(4);
    for (const wchar_t typed : std::wstring_view(L"aش车轮b"))
        edit.SendMessage(WM_CHAR, typed);
    // No byte is left, so pasting changes nothing.
    edit.SendMessage(EM_REPLACESEL, TRUE, L"pasted");
    EXPECT_EQ(edit.GetWideText(), L"a车b");
}

TEST(Process, AQuotedArgumentArrivesAsOne)
{
    // Left bare, the empty argument would vanish and the one with a blank would split. In plain
    // quotes, a backslash at the end would escape the closing quote.
    for (const wchar_t* argument : {L"", L"a b", L"a\" & calc \"", L"C:\\a b\\", L"a\\\\\"b"}) {
        int count = 0;
        // The x takes the place of the program name, so the argument is the second entry.
        const Owned<wchar_t**, LocalFree> parsed(CommandLineToArgvW((L"x " + QuoteArgument(argument)).c_str(), &count));
        ASSERT_EQ(count, 2) << argument;
        EXPECT_STREQ(parsed.Get()[1], argument);
    }
}
