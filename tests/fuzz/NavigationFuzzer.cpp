#include "app/link/LinkFrames.h"
#include "app/link/PacketHistory.h"

#include <cstdlib>

// The input is a history, each packet behind a byte of flags and a byte of length, and then a request.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kCapacity = 40;
    ByteReader in({data, size});
    CPacketHistory history;
    history.Allocate(512);
    for (int count = in.U8() % 10; count > 0; --count) {
        const std::uint8_t flags = in.U8();
        history.Add(in.Take(in.U8() % 64), flags & 7, flags & 8);
    }

    const auto request = ParseLinkRequest(in.Rest());
    const auto reply = history.Navigate(request ? request->body : in.Rest(), kCapacity);
    if (reply && reply->size() > kCapacity)
        std::abort();
    return 0;
}
