// The firmware update: writes a folder's section files into the box. It blocks for up to a minute per section,
// so it runs on a worker and posts to its owner:
//
//     CComPort port;
//     CHWUpdateProcess(SystemWire(port), owner, folder).dir();
#pragma once

#include "box/commands/BoxEngine.h"
#include "platform/File.h"
#include "platform/Window.h"

struct UpdateOwner
{
    CWindow window;
    UINT progressMessage = 0; // lParam: the percentage in the low word, 100 in the high word
    UINT doneMessage = 0;     // wParam: 1 when there were sections and all of them were written
    // Asked between files only: a half-written section would leave the box unusable.
    std::function<bool()> isCancelled = [] { return false; };
};

class CHWUpdateProcess : public BoxEngine
{
public:
    CHWUpdateProcess(const BoxWire& wire, UpdateOwner owner, Path folder = {});

    // Without an argument it takes the constructor's folder. The section files are deleted in any case.
    void dir(const Path& folder = {});
    bool UpdateProcess(Bytes content, int section);

private:
    bool WriteSections(const Path& folder);

    UpdateOwner m_owner;
    Path m_folder;
    std::vector<int> m_written; // no section is written twice
};
