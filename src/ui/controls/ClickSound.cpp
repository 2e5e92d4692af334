#include "ui/controls/ClickSound.h"

#include "foundation/library/TextLookup.h"
#include "foundation/paths/ProgramPaths.h"
#include "foundation/paths/SafeName.h"
#include "platform/Unicode.h"

#include <mmsystem.h>

#include <mutex>

namespace {

// Recursive: while it waits for a device this thread serves sent messages, and a request may bring a sound.
std::recursive_mutex g_csClickSound;
MCIDEVICEID g_nClickDevice = 0;

constexpr UINT kBetweenEndChecksMs = 500;

// A device that will not close, such as one of a thread that has ended, is given up.
void CloseDevice()
{
    if (const MCIDEVICEID device = std::exchange(g_nClickDevice, 0))
        mciSendCommandW(device, MCI_CLOSE, 0, 0);
}

// An open device holds its file, which an upgrade could then not replace; and every upgrade begins with a click.
void CALLBACK CloseDeviceWhenSilent(HWND, UINT, UINT_PTR timer, DWORD)
{
    const std::lock_guard lock(g_csClickSound);
    MCI_STATUS_PARMS status{.dwItem = MCI_STATUS_MODE};
    const bool answered = g_nClickDevice && !mciSendCommandW(g_nClickDevice, MCI_STATUS, MCI_STATUS_ITEM,
                                                             reinterpret_cast<DWORD_PTR>(&status));
    if (answered && status.dwReturn == MCI_MODE_PLAY)
        return;
    KillTimer(nullptr, timer);
    if (answered)
        CloseDevice();
}

} // namespace

void CClickSound::SetSound(std::string_view name)
{
    m_refused = !name.empty() && !IsSafeRelativePath(name);
    m_name = ToWide(name);
}

Path CClickSound::GetSoundPath() const
{
    return m_refused ? Path()
                     : g_szProgramDir + L"\\config\\click\\" + (m_name.empty() ? L"buttondefault.wav" : m_name);
}

void CClickSound::Play() const
{
    const Path path = GetSoundPath();
    const std::lock_guard lock(g_csClickSound);
    CloseDevice();

    MCI_OPEN_PARMSW open{.lpstrElementName = path.c_str()};
    if (!IsFile(path) || mciSendCommandW(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&open)))
        return;
    g_nClickDevice = open.wDeviceID;
    MCI_PLAY_PARMS play{.dwFrom = 0};
    mciSendCommandW(g_nClickDevice, MCI_PLAY, MCI_FROM, reinterpret_cast<DWORD_PTR>(&play));
    SetTimer(nullptr, 0, kBetweenEndChecksMs, CloseDeviceWhenSilent);
}

void CClickSound::PlayNamed(std::string_view name) const
{
    if (name.empty())
        return;
    CClickSound named;
    named.SetSound(name);
    named.Play();
}

void PlaySoundFromLib(TextId id)
{
    CClickSound().PlayNamed(GetSoundPart(GetTextFromLib(id).value_or("")));
}
