/*
 * Shares one named block of memory with the diagnosis program and tells it by window message when
 * to look there. ShareMemMap must succeed first; until then the readers get views of nothing and a
 * write returns -1. An answer is built in a buffer of its own, copied over the request, and
 * announced with a message that is sent, not posted, so the call lasts until the other side has
 * handled it.
 */
#include "foundation/link/ShareMem.h"

#include "platform/Handle.h"
#include "platform/Window.h"

#include <algorithm>

namespace {

// The reply type follows the two length bytes, in the order in which ShareMemWrite lays out its
// answer.
constexpr std::size_t kReplyTypeOffset = 2;

KernelHandle g_hShareMap;
MappedView g_pShareMem;

MutableBytes Block()
{
    return {static_cast<std::uint8_t*>(g_pShareMem.Get()), g_pShareMem ? kDiagPacketSize : 0};
}

} // namespace

bool ShareMemMap()
{
    // A mapping that could not be created shows up as a missing view, so the view alone decides
    // the result.
    g_hShareMap.Reset(
        CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kDiagPacketSize, kShareMemName));
    // With its size named, the view fails on somebody else's smaller mapping of that name.
    g_pShareMem.Reset(MapViewOfFile(g_hShareMap.Get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, kDiagPacketSize));
    return IsShareMemMapped();
}

void ShareMemUnmap()
{
    g_pShareMem.Reset();
    g_hShareMap.Reset();
}

bool IsShareMemMapped()
{
    return static_cast<bool>(g_pShareMem);
}

DiagPacket ShareMemPacket()
{
    return DiagPacket(Block());
}

Bytes ShareMemPayload()
{
    return ShareMemPacket().Payload();
}

int ShareMemType()
{
    return ShareMemPacket().RequestType();
}

bool ShareMemHasData()
{
    // The pages of a new mapping start as zeros, so a block that nobody has written yet has length
    // 0.
    return ShareMemPacket().TotalLength() != 0;
}

LRESULT ShareMemWrite(Bytes payload)
{
    if (!IsShareMemMapped() || payload.empty() || payload.size() > kDiagPayloadSize)
        return -1;

    // This views the bytes that the copy below overwrites, so both types go into the separate
    // buffer first.
    const DiagPacket request = ShareMemPacket();
    ByteWriter answer;
    answer.U16BE(static_cast<std::uint16_t>(kDiagHeaderSize + payload.size()));
    answer.U8(request.ReplyType()).U8(request.RequestType()).Append(payload);
    std::ranges::copy(answer.Data(), Block().begin());
    return NotifyDiagnose();
}

LRESULT ShareMemReply(int replyType, Bytes payload)
{
    // The type travels through the block itself: ShareMemWrite reads it back from there. An
    // unmapped block is an empty span and must not be indexed.
    if (IsShareMemMapped())
        Block()[kReplyTypeOffset] = static_cast<std::uint8_t>(replyType);
    return ShareMemWrite(payload);
}

HWND FindDiagnoseWindow()
{
    return FindWindowW(kDiagnoseClass, nullptr);
}

LRESULT NotifyDiagnose(DiagCommand command)
{
    return CWindow(FindDiagnoseWindow()).SendMessage(WM_DIAG_COMMAND, command);
}

bool PostDiagnose(DiagCommand command)
{
    // Does not wait, so the block may still be unread when this returns.
    return CWindow(FindDiagnoseWindow()).PostMessage(WM_DIAG_COMMAND, command);
}
