// Letting windows work while a test waits, and looking at them.
#pragma once

#include "platform/Window.h"

#include <chrono>
#include <functional>

void PumpMessages();

// Every wait and time limit of a test is stretched by KAVRO_TIME_SCALE (1 when unset), for a machine slower
// than the build machine, such as an emulated PC. The program's own timings never are.
std::chrono::milliseconds Scaled(std::chrono::milliseconds span);

// Pumps this thread's messages until the condition holds. False when the time is up first.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(20));

// Runs an action from inside the next message loop that gets to it: the way to drive a modal dialog.
void Later(std::function<void()> action);

// Saves the screen as <name>.bmp in the folder that KAVRO_SHOTS names. Without that variable it does nothing.
void Screenshot(const std::string& name);
