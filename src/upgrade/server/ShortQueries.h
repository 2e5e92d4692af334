// The queries and notices in short frames. Each reads the identity from the box first.
#pragma once

#include "upgrade/server/Queries.h"

QueryReply QueryShortHwUpgrade(Socket& socket, std::string_view verifyCode);
QueryReply QueryShortSwUpgrade(Socket& socket, std::string_view verifyCode);

HResult NotifyShortHwUpgrade(Socket& socket, std::string_view verifyCode);
HResult NotifyShortSwUpgrade(Socket& socket, std::string_view verifyCode);
