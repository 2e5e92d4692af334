#include "tests/support/ResourceUsage.h"

#include "platform/Handle.h"
#include "tests/support/Installation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs a function of this process's address space in the other one, as a thread of its own, and returns what it
// returned. The probe is linked at a fixed base, so that its functions have the same address in both.
DWORD RunThere(HANDLE process, LPTHREAD_START_ROUTINE function, void* argument)
{
    const KernelHandle thread(CreateRemoteThread(process, nullptr, 0, function, argument, 0, nullptr));
    DWORD result = 0;
    if (!thread || WaitForSingleObject(thread.Get(), 60000) != WAIT_OBJECT_0 ||
        !GetExitCodeThread(thread.Get(), &result))
        ADD_FAILURE() << "no thread of the probe ran in the program: " << GetLastError();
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
    const auto load = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
    const DWORD there = RunThere(process, load, name);
    VirtualFreeEx(process, name, 0, MEM_RELEASE);
    if (there != static_cast<DWORD>(reinterpret_cast<UINT_PTR>(here))) {
        ADD_FAILURE() << "the probe did not load at its base in the program";
        return nullptr;
    }
    return here;
}

DWORD Ask(HANDLE process, HMODULE probe, const char* function)
{
    return RunThere(process,
                    reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void*>(GetProcAddress(probe, function))),
                    nullptr);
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
