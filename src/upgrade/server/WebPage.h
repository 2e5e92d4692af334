// A page of the maker's web site in a browser control.
#pragma once

#include "platform/ActiveXControls.h"

enum class WebPageResult
{
    Done, // shown or hidden, as asked
    Failed,
    Offline
};

// An empty URL stands for the setting "APURL". The control is hidden unless there is a page to go to.
WebPageResult ShowWebPage(CWebBrowser2& browser, std::string url, bool show, const CRect& rect);
