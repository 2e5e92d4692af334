// The box program update's own way to the box, and the two plain box commands that it has besides the loader's.
#pragma once

#include "box/firmware/SectionFlash.h"
#include "platform/File.h"
#include "platform/HResult.h"

class UpdataLink : public BoxLink
{
public:
    struct SectionOwner
    {
        std::function<void(const wchar_t*)> showStatus;
        std::function<void(int position, int range)> showProgress;
    };

    UpdataLink(const BoxWire& wire, std::function<void()> sendTimedOut);

    // On the configured port. Every transfer does this by itself when the port is closed.
    bool OpenPort() { return Reopen({Wire().configured().port, m_nBaudRate}); }

    HResult ResetHardware();
    // Writes the folder's files "1.BIN" to "7.BIN", but no section that this object has written before. A stop
    // request is heeded between two sections; true only when the last one written succeeded and none was left.
    bool UpdateAllSections(const Path& folder, const SectionOwner& owner, const std::stop_token& stop = {});

    int m_nBaudRate = kBoxBaudRate; // from the next opening on

private:
    bool UpdateProcess(int section, Bytes content, const SectionOwner& owner);

    std::array<bool, kSectionCount> m_sectionDone{};
};
