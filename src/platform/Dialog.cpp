#include "platform/Dialog.h"

#include "platform/ReadingOrder.h"

#include <vector>

namespace {

struct DialogColors
{
    COLORREF background = 0;
    COLORREF text = 0;
    CBrush brush;
} g_dialogColors;

thread_local const CDialog* t_innermostModal = nullptr;

// Disables the owner and its other windows, so that nothing can be started from behind a modal dialog.
class DisabledOwner
{
public:
    explicit DisabledOwner(HWND owner)
    {
        if (!owner)
            return;
        Disable(owner);
        EnumThreadWindows(GetCurrentThreadId(), DisableIfOwned, reinterpret_cast<LPARAM>(this));
    }
    DisabledOwner(const DisabledOwner&) = delete;
    DisabledOwner& operator=(const DisabledOwner&) = delete;

    ~DisabledOwner()
    {
        for (const HWND window : m_windows)
            EnableWindow(window, TRUE);
    }

private:
    static BOOL CALLBACK DisableIfOwned(HWND window, LPARAM param)
    {
        auto& self = *reinterpret_cast<DisabledOwner*>(param);
        if (!self.m_windows.empty() && IsWindowVisible(window) && GetWindow(window, GW_OWNER) == self.m_windows[0])
            self.Disable(window);
        return TRUE;
    }

    void Disable(HWND window)
    {
        if (!EnableWindow(window, FALSE))
            m_windows.push_back(window);
    }

    std::vector<HWND> m_windows;
};

} // namespace

CDialog::CDialog(int templateId, const CWindow* parent)
    : m_templateId(templateId), m_parent(parent ? parent->Handle() : nullptr)
{}

void CDialog::SetDialogBkColor(COLORREF background, COLORREF text)
{
    g_dialogColors = {background, text, CBrush(background)};
}

HWND CDialog::GetOwnerWindow() const
{
    if (m_parent)
        return GetAncestor(m_parent, GA_ROOT);
    return t_innermostModal ? t_innermostModal->Handle() : nullptr;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM, LPARAM)
{
    auto* const dialog = message == WM_INITDIALOG ? static_cast<CDialog*>(FromHandle(window)) : nullptr;
    if (!dialog)
        return FALSE;

    ApplyReadingOrder(window);
    const CPoint placed = dialog->GetWindowRect().TopLeft();
    const bool defaultFocus = dialog->OnInitDialog();
    if (dialog->m_modal && !dialog->IsWindowVisible() && dialog->GetWindowRect().TopLeft() == placed)
        dialog->CenterWindow();
    return defaultFocus;
}

bool CDialog::CreateFromTemplate(HWND owner)
{
    return AttachDuring([&] {
        return CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_templateId), owner, DialogProc, 0);
    });
}

bool CDialog::Create(const CWindow* parent)
{
    return CreateFromTemplate(parent ? parent->Handle() : GetOwnerWindow());
}

int CDialog::DoModal()
{
    if (HasWindow())
        return -1;
    const HWND owner = GetOwnerWindow();
    const CDialog* const outer = std::exchange(t_innermostModal, this);
    m_modal = true;
    m_result.reset();
    {
        // The owner is enabled again before the dialog goes, or another program would get the activation.
        const DisabledOwner disabled(owner);
        if (CreateFromTemplate(owner))
            RunModalLoop();
    }
    DestroyWindow();
    m_modal = false;
    t_innermostModal = outer;
    return m_result.value_or(-1);
}

void CDialog::RunModalLoop()
{
    MSG message;
    const bool quitting = PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE);
    if (!m_result && !quitting && !IsWindowVisible())
        ShowWindow(SW_SHOW);

    while (!m_result && HasWindow()) {
        if (GetMessageW(&message, nullptr, 0, 0) > 0) {
            DeliverMessage(message);
        } else {
            PostQuitMessage(static_cast<int>(message.wParam)); // for the loops further out
            m_result = IDCANCEL;
        }
    }
}

void CDialog::EndDialog(int result)
{
    if (!m_modal) {
        ShowWindow(SW_HIDE);
        return;
    }
    m_result = result;
    PostMessage(WM_NULL); // a sent message does not make GetMessage return
}

bool CDialog::OnInitDialog()
{
    DoDataExchange();
    return true;
}

bool CDialog::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CDialog> kRoutes[] = {
        {IDOK, BN_CLICKED, &CDialog::OnOK},
        {IDCANCEL, BN_CLICKED, &CDialog::OnCancel},
    };
    return RouteCommand(*this, kRoutes, command);
}

bool CDialog::PreTranslateMessage(MSG& message)
{
    const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    return isKey && !(GetStyle() & WS_CHILD) && IsDialogMessageW(m_hWnd, &message);
}

HBRUSH CDialog::OnCtlColor(CDC& dc, CWindow control, UINT message)
{
    if (!g_dialogColors.brush || message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX)
        return CWnd::OnCtlColor(dc, control, message);
    dc.SetBkColor(g_dialogColors.background);
    dc.SetTextColor(g_dialogColors.text);
    return g_dialogColors.brush.Get();
}
