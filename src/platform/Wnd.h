// The object behind a window: it receives the window's messages as virtual calls.
//
// The usual messages have a handler each; for any other, override WindowProc and pass the rest on. A handler
// calls Default() for what the window would have done without us.
#pragma once

#include "platform/CmdTarget.h"
#include "platform/DeviceContext.h"
#include "platform/Window.h"

#include <functional>
#include <memory>

class CWnd : public CWindow, public CCmdTarget
{
public:
    // Destroys a window that still exists. No handler runs for that, so an object whose OnDestroy matters is
    // held in a WindowPtr or destroys its window in its own destructor.
    ~CWnd() override;

    static CWnd* FromHandle(HWND window); // null for a window without an object

    // A null class name makes a plain window that paints nothing by itself.
    bool CreateEx(DWORD exStyle, const wchar_t* className, DWORD style, const CRect& rect, const CWindow& parent,
                  int id = 0);
    bool SubclassWindow(HWND window);
    bool SubclassDlgItem(int id, const CWindow& parent) { return SubclassWindow(parent.GetDlgItem(id).Handle()); }
    void UnsubclassWindow(); // the window lives on without this object
    void DestroyWindow();

    // Sees the queued messages of this window and its children first; true swallows the message.
    virtual bool PreTranslateMessage(MSG&) { return false; }

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default();
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // The object has just been attached to an existing control, or has made one with CreateEx.
    virtual void PreSubclassWindow() {}

    virtual bool OnCreate(const CREATESTRUCTW&) { return Default() != -1; }
    virtual void OnClose() { Default(); }
    virtual void OnDestroy() { Default(); }
    virtual void OnShowWindow(bool /*shown*/) { Default(); }
    virtual void OnSize(UINT /*type*/, CSize /*client*/) { Default(); }
    virtual void OnGetMinMaxInfo(MINMAXINFO&) { Default(); }
    virtual LRESULT OnNcHitTest(CPoint /*onScreen*/) { return Default(); }
    virtual void OnSysCommand(UINT /*id*/) { Default(); }
    virtual void OnTimer(UINT_PTR /*id*/) { Default(); }

    virtual void OnPaint() { Default(); }
    virtual bool OnEraseBkgnd(CDC&) { return Default(); }
    // "message" is the WM_CTLCOLOR... message, which tells the kind of control.
    virtual HBRUSH OnCtlColor(CDC&, CWindow /*control*/, UINT /*message*/);

    virtual void OnLButtonDown(UINT /*keys*/, CPoint) { Default(); }
    virtual void OnLButtonUp(UINT /*keys*/, CPoint) { Default(); }
    virtual void OnLButtonDblClk(UINT /*keys*/, CPoint) { Default(); }
    virtual void OnMouseMove(UINT /*keys*/, CPoint) { Default(); }
    virtual void OnMouseLeave() { Default(); }
    virtual void OnKeyDown(UINT /*virtualKey*/) { Default(); }
    virtual void OnKillFocus() { Default(); }
    virtual void OnHScroll(UINT /*code*/, int /*position*/, CWindow /*bar*/) { Default(); }
    virtual void OnVScroll(UINT /*code*/, int /*position*/, CWindow /*bar*/) { Default(); }

    // What a control asks of its parent is offered to the control's own object first. False or null leaves
    // it to the parent.
    virtual bool OnReflected(Command&) { return false; }
    virtual HBRUSH CtlColor(CDC&, UINT /*message*/) { return nullptr; }
    virtual bool DrawItem(const DRAWITEMSTRUCT&) { return false; }
    virtual bool MeasureItem(MEASUREITEMSTRUCT&) { return false; }

    // Runs a system call that creates a window, with this object attached from the very first message.
    bool AttachDuring(const std::function<HWND()>& create);

private:
    friend struct WindowDeleter;
    struct Dispatch;

    static LRESULT CALLBACK StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam);
    void Attach(HWND window);
    void Detach();
    void OnShowWindowMessage(bool shown, LPARAM status);
    LRESULT OnCommand(Command command, HWND control);
    LRESULT OnCtlColorMessage(UINT message, HDC dc, HWND control);

    WNDPROC m_originalProc = nullptr;
    const CWnd* m_topLevel = nullptr; // the dialog that a control belongs to; only compared, never followed
};

// Destroys the window at once, but keeps the object until every running handler of it and of its controls has
// returned. So a window can be closed or replaced from inside its own handler.
struct WindowDeleter
{
    void operator()(CWnd* window) const;
};

template <class Window>
using WindowPtr = std::unique_ptr<Window, WindowDeleter>;

template <class Window, class... Arguments>
WindowPtr<Window> MakeWindow(Arguments&&... arguments)
{
    return WindowPtr<Window>(new Window(std::forward<Arguments>(arguments)...));
}

// One turn of a message loop: offers the message to its window and that window's parents, then dispatches it.
void DeliverMessage(MSG& message);
