#include "foundation/library/TextLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteReader in({data, size});
    const bool enciphered = in.U8() & 1;
    const TextId id = in.U32BE();
    if (const auto library = TextLibrary::Open(in.Rest(), enciphered))
        library->SearchId(id);
    return 0;
}
