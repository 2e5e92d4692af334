#include "tests/support/ImportPatch.h"

namespace {

// The module's import address table entry for that function, found through the names beside it.
void** FindImportSlot(HMODULE module, const char* library, const char* function)
{
    auto* const base = reinterpret_cast<BYTE*>(module);
    const auto at = [base](DWORD offset) { return base + offset; };
    const auto* const dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* const nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(at(dos->e_lfanew));
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0)
        return nullptr;

    for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(at(imports.VirtualAddress)); entry->Name;
         ++entry) {
        if (lstrcmpiA(reinterpret_cast<const char*>(at(entry->Name)), library) != 0 || !entry->OriginalFirstThunk)
            continue;
        auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(at(entry->OriginalFirstThunk));
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(at(entry->FirstThunk));
        for (; names->u1.AddressOfData; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const auto* const byName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(at(static_cast<DWORD>(names->u1.AddressOfData)));
            if (lstrcmpA(reinterpret_cast<const char*>(byName->Name), function) == 0)
                return reinterpret_cast<void**>(&slots->u1.Function);
        }
    }
    return nullptr;
}

} // namespace

ImportPatch::ImportPatch(const wchar_t* module, const char* library, const char* function, void* replacement)
    : m_module(LoadLibraryW(module))
{
    m_slot = m_module ? FindImportSlot(m_module.Get(), library, function) : nullptr;
    if (m_slot) {
        m_original = *m_slot;
        Write(m_slot, replacement);
    }
}

ImportPatch::~ImportPatch()
{
    if (m_slot)
        Write(m_slot, m_original);
}

void ImportPatch::Write(void** slot, void* value)
{
    DWORD was = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &was);
    InterlockedExchangePointer(slot, value);
    VirtualProtect(slot, sizeof *slot, was, &was);
}
