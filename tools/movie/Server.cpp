// The library's entry point. It has no self-registration, so it cannot displace a real player by accident.
#include "tools/movie/MovieControl.h"

#include <ole2.h>

namespace {

class Factory final : public IClassFactory
{
public:
    STDMETHODIMP QueryInterface(REFIID wanted, void** result) override
    {
        *result = wanted == IID_IUnknown || wanted == IID_IClassFactory ? this : nullptr;
        return *result ? S_OK : E_NOINTERFACE;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID wanted, void** result) override
    {
        return outer ? CLASS_E_NOAGGREGATION : CreateMovieControl(wanted, result);
    }
};

} // namespace

STDAPI DllGetClassObject(REFCLSID, REFIID wanted, void** result)
{
    static Factory factory;
    return factory.QueryInterface(wanted, result);
}
