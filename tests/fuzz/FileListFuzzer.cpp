#include "platform/Text.h"
#include "upgrade/lists/FileList.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SetTextCodePage(size % 2 ? 950 : 1252);
    const std::string_view content = AsText({data, size});
    std::array<std::uint8_t, 2> map{};
    // Few inputs have the right check byte; the others get to the lines all the same.
    FillFileMap(
        ParseFileList(content).value_or(SplitLines(content)),
        [](const ListLine& line) { return CompareFileDate(line.path, line.date); }, map);
    return 0;
}
