// The last user name of an upgrade, which the settings keep for the next one. It is typed in the shown code page,
// and the settings hold it as text: passed to the system's profile calls as its bytes, it would be read in the
// system's code page, which on a Windows of another language garbles a name that is not ASCII.
#pragma once

#include <string>
#include <string_view>

std::string GetUpgradeUser();
bool SetUpgradeUser(std::string_view name);
