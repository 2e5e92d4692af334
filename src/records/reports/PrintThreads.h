// Every printout runs on a thread of its own at idle priority, while the program goes on. Safe from any thread.
#pragma once

#include <functional>

// The work owns copies of all it prints. It may show dialogs.
void StartPrintThread(std::function<void()> work);

// For the end of the program: cancels the printouts that are still asking, and waits for those that are printing.
void StopPrintThreads();
