#include "foundation/library/ArchiveFormat.h"
#include "foundation/library/TextLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes archive(data, size);
    if (const auto entry = FindDatLibEntry(archive, "a")) {
        if (const auto library = TextLibrary::Open(Slice(archive, entry->offset), entry->enciphered))
            library->SearchId(0);
    }
    return 0;
}
