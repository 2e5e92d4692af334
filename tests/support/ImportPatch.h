// Puts a function of the test's own in place of one that a loaded module imports, for the length of a scope:
// the way to delay or watch what a system library does on its own threads.
#pragma once

#include "platform/Handle.h"

class ImportPatch
{
public:
    // Holds when the module imports the function from that library; "Original" is then the one it replaced.
    ImportPatch(const wchar_t* module, const char* library, const char* function, void* replacement);
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;
    ~ImportPatch();

    explicit operator bool() const { return m_slot != nullptr; }
    template <typename Function>
    Function Original() const
    {
        return reinterpret_cast<Function>(m_original);
    }

private:
    static void Write(void** slot, void* value);

    const Owned<HMODULE, FreeLibrary> m_module; // held until the patch is undone
    void** m_slot = nullptr;
    void* m_original = nullptr;
};
