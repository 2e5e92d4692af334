#include "upgrade/boxprogram/IapFrames.h"

#include "box/commands/BoxFrames.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool IsSound(Bytes reply, std::uint16_t head)
{
    return reply.size() >= kIapFrameSize && ByteReader(reply).U16BE() == head &&
           XorOf(reply.first(reply.size() - 1)) == 0;
}

} // namespace

ByteVector BuildIapCommand(std::uint8_t code, std::uint16_t argument)
{
    ByteWriter out;
    out.Append(kFrameSync).U8(code).U16BE(argument);
    return out.U8(XorOf(out.Data())).U8(0x03).Data();
}

bool CheckIapReply(Bytes reply)
{
    return IsSound(reply, 0xAA55);
}

bool CheckBoxReply(Bytes reply)
{
    return IsSound(reply, 0x55AA);
}

int CountSkippedFiles(std::string_view startAddress)
{
    const std::string text = UpperCase(TrimText(startAddress));
    const long long address = std::strtoll(text.c_str(), nullptr, text.starts_with("0X") ? 16 : 10);
    return static_cast<int>(std::clamp(address >> 16, 0LL, 31LL));
}
