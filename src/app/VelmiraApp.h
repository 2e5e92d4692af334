// The start of the program. It has no message loop of its own: every window on the way is a modal dialog, the
// main window last.
#pragma once

#include "platform/Handle.h"

#include <string_view>

class CVelmiraApp
{
public:
    // Returns when the program is to end.
    void InitInstance(std::wstring_view commandLine);

private:
    bool ClaimOnlyInstance();

    KernelHandle m_instanceMutex;
};

// The text is the caption as well. The result is the button that was pressed.
int ShowOkCancelMessage(std::string_view text);
