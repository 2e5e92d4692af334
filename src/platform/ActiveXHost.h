// A child window that hosts an ActiveX control and drives it through IDispatch.
// Without a control every call fails, so a machine that lacks it simply shows no pane.
#pragma once

#include "platform/Wnd.h"

#include <oaidl.h>
#include <wrl/client.h>

#include <optional>
#include <variant>

class CActiveXHost : public CWnd
{
public:
    ~CActiveXHost() override { DestroyWindow(); }

    // False, and no window, when the control is not installed.
    bool Create(std::string_view name, DWORD style, const CRect& rect, const CWindow& parent, int id);

protected:
    using Argument = std::variant<std::monostate, bool, int, std::wstring>;

    explicit CActiveXHost(const wchar_t* classId) : m_classId(classId) {}

    bool Call(const wchar_t* method, const Argument& argument = {});
    bool Put(const wchar_t* property, const Argument& value);
    std::optional<int> Get(const wchar_t* member); // a property, or a method without arguments

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnEraseBkgnd(CDC& dc) override;

private:
    bool Invoke(const wchar_t* member, WORD kind, const Argument& argument, VARIANT* result = nullptr);

    const wchar_t* m_classId;
    Microsoft::WRL::ComPtr<IUnknown> m_container;
    Microsoft::WRL::ComPtr<IDispatch> m_control;
};
