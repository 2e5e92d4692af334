#include "foundation/ini/IniImage.h"
#include "platform/Bytes.h"
#include "platform/Text.h"

#include <cstdlib>

// Whatever the file holds, a value that is set reads back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SetTextCodePage(size % 2 ? 950 : 1252);
    IniImage image{std::string(AsText({data, size}))};
    image.GetInt("A", "k", 0);
    image.SetString("A", "k", "v");
    if (image.GetString("A", "k", "") != "v")
        std::abort();
    return 0;
}
