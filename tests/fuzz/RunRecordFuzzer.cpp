#include "platform/Text.h"
#include "records/running/RunRecordFormat.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SetTextCodePage(size % 2 ? 950 : 1252);
    const Bytes bytes(data, size);
    if (const auto content = ParseRunRecord(bytes)) {
        ParseSamples(content->data, content->header.a, content->header.b);
        ParseTexts(content->data, content->header.a, content->header.b);
    }

    // No text can shift the fields behind it.
    const std::string text(AsText(bytes));
    const ByteVector file = EncodeRecordHeader({text, text, 1, 2});
    const auto again = ParseRunRecord(file);
    if (!again || again->header.a != 1 || again->header.b != 2 || !again->data.empty())
        std::abort();
    return 0;
}
