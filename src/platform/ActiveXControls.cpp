/*
 * Sends the browser control its address, converted to wide text.
 */
#include "platform/ActiveXControls.h"

#include "platform/Unicode.h"

bool CWebBrowser2::Navigate2(std::string_view url)
{
    return Call(L"Navigate2", ToWide(url));
}
