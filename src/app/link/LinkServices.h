// The program's one link server and its packet history. User-interface thread only.
#pragma once

#include "app/link/PacketHistory.h"
#include "platform/HResult.h"

inline CPacketHistory g_packetHistory;

// On the port that the setting "ServerPort" names; by default at the computer's first address. A failure is
// also shown to the user.
HResult StartLinkServer(std::optional<std::uint32_t> address = {});
void StopLinkServer();

// Sends a packet of the diagnosis link to every client.
bool SendLinkPacket(Bytes packet, std::uint32_t packetId);

void HistoryAllocate(std::size_t size); // at least 64 KiB
