#include "upgrade/server/Replies.h"
#include "upgrade/server/UpgradeRequest.h"

#include <cstdlib>

// The input is a reply's "Result". Whatever it is, the next request can be made of it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view result = AsText({data, size});
    PACKET_EX_MOTOR frame = BuildPacketEx(FrameType::ProgramQuery, {.data = result, .extData = result});
    ParseHardUpgradeReply(frame);
    ParseVersionText(GetResultText(frame));

    CUpgradeRequest request(frame);
    request.GetState();
    request.GetPcPathKey();
    if (const auto package = ParsePackageReply(frame, request.GetPayloadOffset() + kStateToText);
        package && package->url.size() >= kResultField.size)
        std::abort();
    request.SetUrlQuery(result);
    if (request.GetState() != RequestState::UrlQuery)
        std::abort();
    return 0;
}
