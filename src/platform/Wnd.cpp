#include "platform/Wnd.h"

#include "platform/BusyThread.h"
#include "platform/ReadingOrder.h"

#include <commctrl.h>

#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

class WindowTable
{
public:
    static WindowTable& Instance()
    {
        static WindowTable& table = *new WindowTable; // outlives the window objects that are globals
        return table;
    }

    CWnd* Find(HWND window)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_objects.find(window);
        return found == m_objects.end() ? nullptr : found->second;
    }

    void Add(HWND window, CWnd* object)
    {
        const std::lock_guard lock(m_mutex);
        m_objects[window] = object;
    }

    void Remove(HWND window)
    {
        const std::lock_guard lock(m_mutex);
        m_objects.erase(window);
    }

private:
    std::mutex m_mutex;
    std::unordered_map<HWND, CWnd*> m_objects;
};

const wchar_t* PlainWindowClass()
{
    static const WNDCLASSW plain{.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                 .lpfnWndProc = ::DefWindowProcW,
                                 .hInstance = GetModuleHandleW(nullptr),
                                 .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                 .lpszClassName = L"KavroWindow"};
    [[maybe_unused]] static const ATOM registered = RegisterClassW(&plain);
    return plain.lpszClassName;
}

void RegisterCommonControls()
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_DATE_CLASSES};
    [[maybe_unused]] static const BOOL registered = InitCommonControlsEx(&classes);
}

template <class Record>
Record& RecordAt(LPARAM param)
{
    return *reinterpret_cast<Record*>(param);
}

thread_local CWnd* t_beingCreated = nullptr;

thread_local int t_handlerDepth = 0;

} // namespace

int HandlerDepth()
{
    return t_handlerDepth;
}

// A message that is being handled. They nest, so each thread has a stack of them.
struct CWnd::Dispatch
{
    static inline thread_local Dispatch* innermost = nullptr;

    Dispatch(const CWnd& target, const MSG& handled)
        : window(&target), topLevel(target.m_topLevel), message(handled), outer(std::exchange(innermost, this))
    {}
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    ~Dispatch() { innermost = outer; }

    const CWnd* window;
    const CWnd* topLevel;
    MSG message;
    Dispatch* outer;
    std::vector<std::unique_ptr<CWnd>> retired; // deleted when this handler has returned
};

void WindowDeleter::operator()(CWnd* window) const
{
    std::unique_ptr<CWnd> object(window);
    object->DestroyWindow();

    CWnd::Dispatch* outermost = nullptr;
    for (CWnd::Dispatch* dispatch = CWnd::Dispatch::innermost; dispatch; dispatch = dispatch->outer) {
        if (dispatch->window == window || dispatch->topLevel == window)
            outermost = dispatch;
    }
    if (outermost)
        outermost->retired.push_back(std::move(object));
}

CWnd::~CWnd()
{
    if (const HWND window = m_hWnd) {
        Detach();
        ::DestroyWindow(window);
    }
}

CWnd* CWnd::FromHandle(HWND window)
{
    return WindowTable::Instance().Find(window);
}

void CWnd::Attach(HWND window)
{
    m_hWnd = window;
    m_topLevel = this;
    WindowTable::Instance().Add(window, this);
    m_originalProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StaticWindowProc)));
}

void CWnd::Detach()
{
    SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_originalProc));
    WindowTable::Instance().Remove(std::exchange(m_hWnd, nullptr));
}

LRESULT CALLBACK CWnd::CreationHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && t_beingCreated)
        std::exchange(t_beingCreated, nullptr)->Attach(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool CWnd::AttachDuring(const std::function<HWND()>& create)
{
    if (m_hWnd)
        return false;
    RegisterCommonControls();

    const Owned<HHOOK, UnhookWindowsHookEx> hook(
        SetWindowsHookExW(WH_CBT, CreationHook, nullptr, GetCurrentThreadId()));
    t_beingCreated = this;
    create();
    t_beingCreated = nullptr;
    return HasWindow();
}

bool CWnd::CreateEx(DWORD exStyle, const wchar_t* className, DWORD style, const CRect& rect, const CWindow& parent,
                    int id)
{
    const bool created = AttachDuring([&] {
        return CreateWindowExW(exStyle | ReadingOrderExStyle(), className ? className : PlainWindowClass(), L"", style,
                               rect.left, rect.top, rect.Width(), rect.Height(), parent.Handle(),
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    });
    if (created) {
        m_topLevel = FromHandle(GetAncestor(m_hWnd, GA_ROOT));
        PreSubclassWindow();
    }
    return created;
}

bool CWnd::SubclassWindow(HWND window)
{
    if (m_hWnd || !window || FromHandle(window))
        return false;
    Attach(window);
    m_topLevel = FromHandle(GetAncestor(window, GA_ROOT));
    PreSubclassWindow();
    return true;
}

void CWnd::UnsubclassWindow()
{
    if (m_hWnd)
        Detach();
}

void CWnd::DestroyWindow()
{
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
}

LRESULT CALLBACK CWnd::StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* const object = FromHandle(window);
    if (!object)
        return ::DefWindowProcW(window, message, wParam, lParam);

    const Dispatch dispatch(*object, {window, message, wParam, lParam});
    ++t_handlerDepth;
    const LRESULT result = object->WindowProc(message, wParam, lParam);
    --t_handlerDepth;
    if (message == WM_NCDESTROY && object->m_hWnd) {
        object->MarkHiddenWithOwner(false);
        object->Detach();
    }
    return result;
}

LRESULT CWnd::Default()
{
    for (const Dispatch* dispatch = Dispatch::innermost; dispatch; dispatch = dispatch->outer) {
        if (dispatch->window == this)
            return DefWindowProc(dispatch->message.message, dispatch->message.wParam, dispatch->message.lParam);
    }
    return 0;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd ? CallWindowProcW(m_originalProc, m_hWnd, message, wParam, lParam) : 0;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto keys = static_cast<UINT>(wParam);
    const auto control = reinterpret_cast<HWND>(lParam);

    // clang-format off
    switch (message) {
    case WM_CLOSE:         OnClose(); return 0;
    case WM_DESTROY:       OnDestroy(); return 0;
    case WM_SHOWWINDOW:    OnShowWindowMessage(wParam != 0, lParam); return 0;
    case WM_SIZE:          OnSize(keys, {LOWORD(lParam), HIWORD(lParam)}); return 0;
    case WM_GETMINMAXINFO: OnGetMinMaxInfo(RecordAt<MINMAXINFO>(lParam)); return 0;
    case WM_SYSCOMMAND:    OnSysCommand(keys); return 0;
    case WM_TIMER:         OnTimer(wParam); return 0;
    case WM_PAINT:         OnPaint(); return 0;
    case WM_LBUTTONDOWN:   OnLButtonDown(keys, CPoint::FromParam(lParam)); return 0;
    case WM_LBUTTONUP:     OnLButtonUp(keys, CPoint::FromParam(lParam)); return 0;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(keys, CPoint::FromParam(lParam)); return 0;
    case WM_MOUSEMOVE:     OnMouseMove(keys, CPoint::FromParam(lParam)); return 0;
    case WM_MOUSELEAVE:    OnMouseLeave(); return 0;
    case WM_KEYDOWN:       OnKeyDown(keys); return 0;
    case WM_KILLFOCUS:     OnKillFocus(); return 0;
    case WM_HSCROLL:       OnHScroll(LOWORD(wParam), HIWORD(wParam), CWindow(control)); return 0;
    case WM_VSCROLL:       OnVScroll(LOWORD(wParam), HIWORD(wParam), CWindow(control)); return 0;
    }
    // clang-format on

    switch (message) {
    case WM_CREATE:
        return OnCreate(RecordAt<CREATESTRUCTW>(lParam)) ? 0 : -1;
    case WM_NCHITTEST:
        return OnNcHitTest(CPoint::FromParam(lParam));
    case WM_ERASEBKGND: {
        CDC dc(reinterpret_cast<HDC>(wParam));
        return OnEraseBkgnd(dc);
    }
    case WM_PRINTCLIENT: {
        const PaintRedirection redirection(m_hWnd, reinterpret_cast<HDC>(wParam));
        OnPaint();
        return 0;
    }
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        return OnCtlColorMessage(message, reinterpret_cast<HDC>(wParam), control);
    case WM_COMMAND:
        // Menus and accelerators have no control, and count as clicks.
        return OnCommand({.id = LOWORD(wParam), .code = control ? HIWORD(wParam) : UINT{BN_CLICKED}}, control);
    case WM_NOTIFY: {
        auto& notify = RecordAt<NMHDR>(lParam);
        return OnCommand({.id = static_cast<int>(notify.idFrom), .code = notify.code, .notify = &notify},
                         notify.hwndFrom);
    }
    case WM_DRAWITEM: {
        const auto& item = RecordAt<DRAWITEMSTRUCT>(lParam);
        CWnd* const child = item.CtlType == ODT_MENU ? nullptr : FromHandle(item.hwndItem);
        return child && child->DrawItem(item) ? TRUE : Default();
    }
    case WM_MEASUREITEM: {
        auto& item = RecordAt<MEASUREITEMSTRUCT>(lParam);
        const HWND sender = GetDlgItem(static_cast<int>(item.CtlID)).Handle();
        CWnd* const child = item.CtlType == ODT_MENU ? nullptr : FromHandle(sender);
        return child && child->MeasureItem(item) ? TRUE : Default();
    }
    default:
        return Default();
    }
}

// A window hidden along with its minimized owner comes back with it only while it bears our mark (CWindow::ShowWindow).
void CWnd::OnShowWindowMessage(bool shown, LPARAM status)
{
    if (shown && status == SW_PARENTOPENING && !IsHiddenWithOwner())
        return;
    OnShowWindow(shown);
    // Afterwards, since the system hides the window in between with a message of its own.
    MarkHiddenWithOwner(!shown && status == SW_PARENTCLOSING && !IsWindowVisible());
}

LRESULT CWnd::OnCommand(Command command, HWND control)
{
    CWnd* const child = FromHandle(control);
    // A control passes its own children's notifications on; those are reflected only once.
    const bool reflect = child && ::GetParent(control) == m_hWnd;
    return (reflect && child->OnReflected(command)) || OnCmdMsg(command) ? command.result : Default();
}

LRESULT CWnd::OnCtlColorMessage(UINT message, HDC dc, HWND control)
{
    CDC borrowed(dc);
    CWnd* const child = control == m_hWnd ? nullptr : FromHandle(control);
    const HBRUSH own = child ? child->CtlColor(borrowed, message) : nullptr;
    return reinterpret_cast<LRESULT>(own ? own : OnCtlColor(borrowed, CWindow(control), message));
}

HBRUSH CWnd::OnCtlColor(CDC&, CWindow, UINT)
{
    return reinterpret_cast<HBRUSH>(Default());
}

void DeliverMessage(MSG& message)
{
    for (HWND window = message.hwnd; window; window = GetParent(window)) {
        CWnd* const object = CWnd::FromHandle(window);
        if (object && object->PreTranslateMessage(message))
            return;
        if (!(CWindow(window).GetStyle() & WS_CHILD))
            break;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}
