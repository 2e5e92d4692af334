#include "tools/movie/MovieControl.h"

#include "platform/Unicode.h"
#include "tools/movie/EmbeddedObject.h"
#include "tools/movie/Record.h"

namespace {

enum Member : DISPID
{
    Movie,
    Playing,
    ScaleMode,
    Play,
    Stop,
    GotoFrame,
    IsPlaying, // from here on, questions
    CurrentFrame,
    FrameNum,
    TotalFrames,
    MemberCount
};

constexpr const wchar_t* kNames[MemberCount] = {L"Movie",    L"Playing",    L"ScaleMode", L"Play",
                                                L"Stop",     L"GotoFrame",  L"IsPlaying", L"CurrentFrame",
                                                L"FrameNum", L"TotalFrames"};
// The type of each command's argument.
constexpr VARTYPE kTakes[IsPlaying] = {VT_BSTR, VT_BOOL, VT_I4, VT_EMPTY, VT_EMPTY, VT_I4};

Path RecordFolder()
{
    wchar_t folder[MAX_PATH]{};
    DWORD size = sizeof folder;
    RegGetValueW(HKEY_CLASSES_ROOT, movie_record::kClassKey.c_str(), movie_record::kFolderValue, RRF_RT_REG_SZ, nullptr,
                 folder, &size);
    return folder;
}

void RecordMovie(const Path& folder, const Path& movie)
{
    std::size_t index = 0;
    while (IsFile(movie_record::MovieFile(folder, index)))
        ++index;
    WriteWholeFile(movie_record::MovieFile(folder, index), ReadWholeFile(movie).value_or(""));
}

void Record(DISPID member, const VARIANT& argument)
{
    const Path folder = RecordFolder();
    if (folder.empty())
        return;

    std::wstring value;
    if (argument.vt == VT_BSTR)
        value = argument.bstrVal;
    else if (argument.vt == VT_BOOL)
        value = argument.boolVal ? L"true" : L"false";
    else if (argument.vt == VT_I4)
        value = std::to_wstring(argument.lVal);
    if (member == Movie)
        RecordMovie(folder, value);

    // Rewritten whole, so that a reader in another process never sees half a line. It may hold the file just now.
    const Path file = movie_record::CallsFile(folder);
    const std::wstring line = kNames[member] + (member < Play ? L"=" + value : L"(" + value + L")");
    const std::string calls = ReadWholeFile(file).value_or("") + ToText(line, CP_UTF8) + "\n";
    for (int tries = 0; tries < 100 && !WriteWholeFile(file, calls); ++tries)
        Sleep(10);
}

class MovieControl final : public EmbeddedObject, public IDispatch
{
public:
    STDMETHODIMP QueryInterface(REFIID wanted, void** result) override
    {
        if (wanted == IID_IUnknown || wanted == IID_IOleObject)
            *result = static_cast<IOleObject*>(this);
        else
            *result = wanted == IID_IDispatch ? static_cast<IDispatch*>(this) : nullptr;
        if (!*result)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }

    STDMETHODIMP_(ULONG) Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* id) override
    {
        for (*id = 0; *id < MemberCount; ++*id) {
            if (EqualsNoCase(names[0], kNames[*id]))
                return S_OK;
        }
        return DISP_E_UNKNOWNNAME;
    }

    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                        UINT*) override
    {
        if (member < 0 || member >= MemberCount || (kind == DISPATCH_PROPERTYPUT) != (member < Play))
            return DISP_E_MEMBERNOTFOUND;
        if (member >= IsPlaying)
            return result ? Answer(member, *result) : E_POINTER;

        const VARIANT argument = parameters->cArgs == 1 ? parameters->rgvarg[0] : VARIANT{};
        if (argument.vt != kTakes[member])
            return DISP_E_TYPEMISMATCH;
        Obey(member, argument);
        Record(member, argument);
        return S_OK;
    }

private:
    void Obey(DISPID member, const VARIANT& argument)
    {
        if (member == Movie || member == GotoFrame)
            m_frame = member == Movie ? 0 : argument.lVal;
        else if (member != ScaleMode)
            m_playing = member == Playing ? argument.boolVal : member == Play;
    }

    HRESULT Answer(DISPID member, VARIANT& result) const
    {
        result.vt = member == IsPlaying ? VT_BOOL : VT_I4;
        if (member == IsPlaying)
            result.boolVal = m_playing ? VARIANT_TRUE : VARIANT_FALSE;
        else
            result.lVal = member == TotalFrames ? movie_record::kTotalFrames : m_frame;
        return S_OK;
    }

    ULONG m_references = 1;
    bool m_playing = false;
    LONG m_frame = 0;
};

} // namespace

HRESULT CreateMovieControl(REFIID wanted, void** result)
{
    Microsoft::WRL::ComPtr<IOleObject> control;
    control.Attach(new MovieControl);
    return control->QueryInterface(wanted, result);
}
