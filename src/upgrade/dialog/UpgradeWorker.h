// The first step of an upgrade: read the box's identity and ask the server. A program upgrade is carried out
// here as a whole; the other routes end with a URL to download from.
#pragma once

#include "foundation/library/TextLibrary.h"
#include "platform/Window.h"
#include "upgrade/server/Queries.h"

enum class UpgradeMode
{
    Firmware = 1,
    Program = 2
};

struct UpgradeOrder
{
    UpgradeMode mode;
    bool listRoute; // the program comes as ready-made packages
    UpgradeLogin login;
    CWindow window; // is sent the status, the identity and the button states on the way
};

struct UpgradeOutcome
{
    std::string status;
    std::optional<TextId> message; // for a message box
    std::string url;               // empty when there is nothing to download
    bool failsShownStep = false;   // "status" is the reason why the step that the status line names failed
};

UpgradeOutcome UpgradeWorker(UpgradeOrder order, const std::stop_token& stop);
