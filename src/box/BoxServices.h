// What the rest of the program asks of the box. Each call opens a port, blocks for up to some seconds (twenty
// on a port where nothing answers) and closes it again. None shows a message.
#pragma once

#include "box/link/BoxWire.h"
#include "platform/HResult.h"

#include <optional>

// The 17 characters of the identity, in upper case.
std::optional<std::string> GetHardWareID(const std::stop_token& stop = {});

// hr::OpenFailed when the port cannot be opened. "stepWaitBox" is called now and then while the box is awaited.
HResult ResetBox(int port = kAsConfigured, int baudRate = kAsConfigured, const std::function<void()>& stepWaitBox = {});

// The lowest port on which a box tells its identity.
std::optional<int> SearchBoxComPort(int first, int last, int baudRate, const std::stop_token& stop = {});
