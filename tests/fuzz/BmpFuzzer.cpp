#include "ui/controls/BmpFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The loader copies the header and the table into a record with room for 256 colours.
    const std::optional<BmpFile> file = ParseBmpFile({data, size});
    if (file && (file->info.size() > BmpFile::kInfoHeaderSize + 256 * 4 || file->pixels.empty()))
        std::abort();
    return 0;
}
