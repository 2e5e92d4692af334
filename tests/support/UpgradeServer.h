// The stand-in upgrade server (tools/server) on this desktop's loopback address, with a release folder to fill.
#pragma once

#include "tests/support/StandIn.h"

class UpgradeServer : public StandIn
{
public:
    // Settings are "name=value", as "kavro-server --help" lists them. Both ports are open when this returns.
    explicit UpgradeServer(const std::vector<std::string>& settings = {});

    static std::string Address(); // for the setting "UPGIP"
    static std::string Url(const std::string& path);
    // Points an installation's settings at this server.
    static void Announce(const Path& profile);

    // Puts a file into the release: below "program", "firmware", "motor" or "packages".
    Path Publish(const Path& relative, std::string_view content) const;
    // Gives the release's program a configuration file with this version, and a language and port of its own.
    void PublishVersion(int major, int minor, std::string_view moreSections = {}) const;

    // A file's path, or a frame's name. That of a login is followed by the identity, the user and the version.
    std::vector<std::string> Requests() const;
    bool WasAsked(const std::string& request) const;
};
