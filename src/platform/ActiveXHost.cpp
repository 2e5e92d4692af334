/*
 * Puts an ActiveX control into a child window by means of the system's atl.dll and then drives it
 * by member name. Create leaves a window behind only if the control is in it and offers IDispatch.
 * Call, Put and Get differ in the kind of access they ask for and share Invoke, which looks the
 * name up and turns the argument into a VARIANT. The references to control and container end with
 * the window.
 */
#include "platform/ActiveXHost.h"

#include "platform/File.h"

#include <ole2.h>

using Microsoft::WRL::ComPtr;

namespace {

// Frees what it holds, such as the string that Invoke allocates. It cannot be copied, as two
// copies would free the same string.
struct Variant : VARIANT
{
    Variant() { VariantInit(this); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    ~Variant() { VariantClear(this); }
};

using CreateControl = HRESULT(WINAPI*)(LPCOLESTR name, HWND window, IStream* state, IUnknown** container,
                                       IUnknown** control, REFIID sinkInterface, IUnknown* sink);

// The control container that comes with Windows. It stays loaded, as its window procedures may be in use.
CreateControl LoadContainer()
{
    Path folder(MAX_PATH, L'\0');
    // The call returns the length without the terminator, which trims the buffer to the real path.
    // The full path keeps the loader from searching other folders for the library.
    folder.resize(GetSystemDirectoryW(folder.data(), MAX_PATH));
    const HMODULE library = LoadLibraryW((folder + L"\\atl.dll").c_str());
    void* const entry = library ? reinterpret_cast<void*>(GetProcAddress(library, "AtlAxCreateControlEx")) : nullptr;
    return reinterpret_cast<CreateControl>(entry);
}

bool IsInstalled(const wchar_t* classId)
{
    CLSID id{};
    ComPtr<IClassFactory> factory;
    // Getting the class factory loads the control's library, which proves more than a registry
    // entry would, and creates no control yet.
    return SUCCEEDED(CLSIDFromString(classId, &id)) &&
           SUCCEEDED(CoGetClassObject(id, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(factory.GetAddressOf())));
}

} // namespace

bool CActiveXHost::Create(std::string_view name, DWORD style, const CRect& rect, const CWindow& parent, int id)
{
    // Asked first, because the container puts a web browser in the place of a control that it cannot find.
    if (!IsInstalled(m_classId))
        return false;
    // Looked up once, by the first call that gets here; a failure is remembered as well.
    static const CreateControl createControl = LoadContainer();
    if (!createControl || !CreateEx(0, nullptr, style | WS_CLIPCHILDREN, rect, parent, id))
        return false;
    SetWindowText(name);

    ComPtr<IUnknown> control;
    // A control without IDispatch could not be driven, so it counts as a failure. Destroying the
    // window also releases the container, through WM_NCDESTROY.
    if (FAILED(createControl(m_classId, m_hWnd, nullptr, m_container.ReleaseAndGetAddressOf(), control.GetAddressOf(),
                             IID_NULL, nullptr)) ||
        !control || FAILED(control.As(&m_control)))
        DestroyWindow();
    return HasWindow();
}

bool CActiveXHost::Call(const wchar_t* method, const Argument& argument)
{
    return Invoke(method, DISPATCH_METHOD, argument);
}

bool CActiveXHost::Put(const wchar_t* property, const Argument& value)
{
    return Invoke(property, DISPATCH_PROPERTYPUT, value);
}

std::optional<int> CActiveXHost::Get(const wchar_t* member)
{
    Variant result;
    // The result is converted in place. A VARIANT_TRUE becomes -1, not 1, so a caller should
    // compare a flag with 0.
    if (!Invoke(member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {}, &result) ||
        FAILED(VariantChangeType(&result, &result, 0, VT_I4)))
        return std::nullopt;
    return result.lVal;
}

bool CActiveXHost::Invoke(const wchar_t* member, WORD kind, const Argument& argument, VARIANT* result)
{
    const ComPtr<IDispatch> control = m_control; // a call may pump messages, and one of them may close the pane
    auto* name = const_cast<wchar_t*>(member);
    DISPID id = DISPID_UNKNOWN;
    if (!control || FAILED(control->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id)))
        return false;

    // Stays VT_EMPTY for an argument of no type, which below means that no argument is passed.
    Variant value;
    if (const auto* flag = std::get_if<bool>(&argument)) {
        value.vt = VT_BOOL;
        value.boolVal = *flag ? VARIANT_TRUE : VARIANT_FALSE;
    } else if (const auto* number = std::get_if<int>(&argument)) {
        value.vt = VT_I4;
        value.lVal = *number;
    } else if (const auto* text = std::get_if<std::wstring>(&argument)) {
        value.vt = VT_BSTR;
        value.bstrVal = SysAllocString(text->c_str());
    }

    // A property's new value must be passed as an argument named DISPID_PROPERTYPUT. Put therefore
    // passes one argument, one of them named; Call with a number passes one and none named; Call
    // without an argument passes none.
    DISPID put = DISPID_PROPERTYPUT;
    const bool isPut = kind == DISPATCH_PROPERTYPUT;
    DISPPARAMS parameters{&value, isPut ? &put : nullptr, value.vt != VT_EMPTY, isPut};
    return SUCCEEDED(control->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, result, nullptr, nullptr));
}

LRESULT CActiveXHost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The last message that a window receives. A call still running in Invoke holds a reference of
    // its own and can finish.
    if (message == WM_NCDESTROY) {
        m_control.Reset();
        m_container.Reset();
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

bool CActiveXHost::OnEraseBkgnd(CDC& dc)
{
    CBufferedDC buffer(dc, dc.GetClipBox());
    DrawParentBackground(*this, buffer);
    return true;
}
