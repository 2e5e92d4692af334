// Vehicle.exe: a sample diagnosis program, which plays a fuel-injected scooter.
#include "tools/vehicle/Scooter.h"
#include "tools/vehicle/Scripting.h"

namespace {

std::filesystem::path OwnFolder()
{
    // The buffer has room for the longest path Windows allows. Cutting it to the returned length
    // removes the zeros, which would otherwise become part of the path.
    std::wstring file(UNICODE_STRING_MAX_CHARS, L'\0');
    file.resize(GetModuleFileNameW(nullptr, file.data(), static_cast<DWORD>(file.size())));
    return std::filesystem::path(file).parent_path();
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const std::filesystem::path folder = OwnFolder();
    const auto setting = [&](const wchar_t* name, int standard) {
        return GetPrivateProfileIntW(L"Vehicle", name, standard, (folder / vehicle_script::kSettingsFile).c_str());
    };

    Link link;
    // Opened before the link, so that the first messages are recorded too.
    if (setting(L"Transcript", 0))
        link.KeepTranscript(folder / vehicle_script::kTranscriptFile);
    if (!link.Open()) {
        MessageBoxW(nullptr, L"Start Kavro and choose the scooter there.", L"Sample scooter", MB_ICONINFORMATION);
        return 1;
    }
    // This call doesn't return, so no session starts here; the program just passes on the packets
    // that others send to its window.
    if (setting(L"Scripted", 0))
        link.ServeUntilClosed();

    link.AwaitStart();
    const Pace pace{Milliseconds(setting(L"FramePause", 100)), Milliseconds(setting(L"WorkPause", 800))};
    Scooter(link, Phrases(folder), pace).Diagnose();
}
