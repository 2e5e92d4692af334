#include "tests/support/ResourceUsage.h"

#include "platform/Handle.h"
#include "tests/support/Installation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr DWORD kThreadLimitMs = 60000;

// Runs a function of this process's address space in the other one, as a thread of its own, and returns what it
// returned; nothing, with a failure of the test, when no thread started or it did not end in time. The probe is
// linked at a fixed base, so that its functions have the same address in both.
std::optional<DWORD> RunThere(HANDLE process, FARPROC function, void* argument, const char* name)
{
    if (!function) {
        ADD_FAILURE() << name << " was not found, so it was not run in the program";
        return std::nullopt;
    }
    const auto start = reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void*>(function));
    const KernelHandle thread(CreateRemoteThread(process, nullptr, 0, start, argument, 0, nullptr));
    if (!thread) {
        const DWORD error = GetLastError();
        ADD_FAILURE() << "no thread for " << name << " started in the program: error " << error;
        return std::nullopt;
    }
    DWORD result = 0;
    if (WaitForSingleObject(thread.Get(), kThreadLimitMs) != WAIT_OBJECT_0 ||
        !GetExitCodeThread(thread.Get(), &result)) {
        ADD_FAILURE() << name << " did not end in the program within " << kThreadLimitMs / 1000 << " s";
        return std::nullopt;
    }
    return result;
}

// Loads the probe there, once: a second LoadLibraryW only counts the module once more.
HMODULE LoadProbe(HANDLE process)
{
    const std::wstring path = BuildPath(L"tests\\support\\resource_probe.dll");
    const HMODULE here = LoadLibraryW(path.c_str());
    if (!here) {
        ADD_FAILURE() << "the probe is not in the build folder";
        return nullptr;
    }
    const std::size_t size = (path.size() + 1) * sizeof(wchar_t);
    void* const name = VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    if (!name || !WriteProcessMemory(process, name, path.c_str(), size, nullptr)) {
        ADD_FAILURE() << "the probe's name could not be written into the program";
        return nullptr;
    }
    const std::optional<DWORD> there =
        RunThere(process, GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW"), name, "LoadLibraryW");
    if (!there)
        return nullptr; // a thread that has not ended may still read the name, so the program keeps it
    VirtualFreeEx(process, name, 0, MEM_RELEASE);
    if (*there != static_cast<DWORD>(reinterpret_cast<UINT_PTR>(here))) {
        ADD_FAILURE() << "the probe did not load at its base in the program";
        return nullptr;
    }
    return here;
}

DWORD Ask(HANDLE process, HMODULE probe, const char* function)
{
    return RunThere(process, GetProcAddress(probe, function), nullptr, function).value_or(0);
}

} // namespace

ResourceUsage MeasureResources(HANDLE process)
{
    const HMODULE probe = LoadProbe(process);
    if (!probe)
        return {};
    return {.gdiObjects = Ask(process, probe, "CountGdiObjectsHere"),
            .userObjects = Ask(process, probe, "CountUserObjects"),
            .kilobytes = Ask(process, probe, "PrivateKilobytes")};
}

std::ostream& operator<<(std::ostream& out, const ResourceUsage& usage)
{
    return out << usage.gdiObjects << " GDI objects, " << usage.userObjects << " user objects, " << usage.kilobytes
               << " kB";
}
