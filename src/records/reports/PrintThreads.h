// Every printout runs on a thread of its own at idle priority, while the program goes on. Safe from any thread.
#pragma once

#include "platform/Window.h"

#include <functional>

// The work owns copies of all it prints. It may show dialogs; it is given the window that asked, which owns the
// print dialog, so that the dialog cannot fall behind it.
void StartPrintThread(const CWindow& asker, std::function<void(const CWindow& asker)> work);

// For the end of the program: cancels the printouts that are still asking, and waits for those that are printing.
void StopPrintThreads();
