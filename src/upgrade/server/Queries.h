// The queries and notices in long frames. Each blocks, shows nothing and leaves the connection it is given open.
#pragma once

#include "upgrade/server/Connection.h"
#include "upgrade/server/Replies.h"

struct UpgradeLogin
{
    std::string identity; // of the box
    std::string userName;
    std::string password; // never logged or stored
    std::string extData;
};

struct QueryReply
{
    HResult result = hr::Fail;
    std::string text; // only on success
};

PACKET_EX_MOTOR BuildLoginFrame(FrameType type, const UpgradeLogin& login, Version version);

// For the four queries that carry a password. The text is the URL to download from.
QueryReply QueryHardUpgrade(FrameType type, Socket& socket, const UpgradeLogin& login);
QueryReply QueryBoxFirmwareUpgrade(Socket& socket, const UpgradeLogin& login);
QueryReply QuerySoftwareUpgradeAlt(Socket& socket, const UpgradeLogin& login);
// For the box's own program. It tells no failure from another.
QueryReply QueryMotorUpgrade(Socket& socket, const UpgradeLogin& login);

struct VersionReply
{
    HResult result = hr::Fail;
    Version newest;
};

// The newest version of this edition, on a connection of its own.
VersionReply DIVeridPcSWUpgQuery(const std::stop_token& stop = {});
// The same question without an edition, answered as text.
QueryReply QueryPcVersion(Socket& socket);

// Tells the server that an upgrade is done. There is no reply.
HResult SendUpgradeNotice(FrameType type, Socket& socket, const UpgradeLogin& login);
