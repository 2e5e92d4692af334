#include "upgrade/server/WebPage.h"

#include "foundation/ini/IniFile.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Download.h"
#include "upgrade/ServerAddresses.h"

WebPageResult ShowWebPage(CWebBrowser2& browser, std::string url, bool show, const CRect& rect)
{
    if (!browser.HasWindow())
        return WebPageResult::Failed;

    const auto hide = [&](WebPageResult result) {
        browser.MoveWindow({});
        return result;
    };
    if (!show)
        return hide(WebPageResult::Done);
    if (!IsInternetConnected())
        return hide(WebPageResult::Offline);
    if (url.empty())
        url = IniGetString(kSettings, "APURL", kTroubleCodePage, GetProfilePath());
    if (!IsWebUrl(url))
        return hide(WebPageResult::Failed);

    browser.MoveWindow(rect);
    return browser.Navigate2(url) && browser.SetMenuBar(true) ? WebPageResult::Done : WebPageResult::Failed;
}
