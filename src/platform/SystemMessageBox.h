// The system's own message box, without the skin.
#pragma once

#include "platform/Unicode.h"
#include "platform/Window.h"

// Without an owner it takes the thread's active window.
inline int SystemMessageBox(const CWindow* owner, std::string_view text, std::string_view title, UINT style = MB_OK)
{
    return MessageBoxW(owner ? owner->Handle() : GetActiveWindow(), ToWide(text).c_str(), ToWide(title).c_str(), style);
}
