// Opening an address with the shell or, failing that, with the user's browser.
#pragma once

#include <optional>
#include <string>

constexpr int kLastLinkError = 32; // the shell's results above this mean success

int OpenLink(const std::wstring& address, int showCommand);

// The registered command with the address as its one last argument. Nothing for an address that the browser would
// take for an option.
std::optional<std::wstring> BrowserCommandLine(std::wstring command, const std::wstring& address);

std::string DescribeLinkError(int result);
