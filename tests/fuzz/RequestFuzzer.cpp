#include "app/main/BoxRequests.h"
#include "screens/menu/MenuRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes payload(data, size);
    FormatCountdown(ParseBusyBoxRequest(payload).text, 20);
    ParseMessageBoxRequest(payload);
    ParseNoticeRequest(payload, ByteReader(payload).U16BE());

    int number = 0;
    for (const TextId id : ParseMenuRequest(payload).ids) {
        if (PlaceMenuEntry(id, ++number).index >= kExtraButtonCount)
            __builtin_trap();
    }
    return 0;
}
