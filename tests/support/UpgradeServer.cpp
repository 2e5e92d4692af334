/*
 * Runs the server over a release folder inside the control folder. The publishing methods fill
 * that folder, Announce writes the server's address into a profile, and Requests reads back what
 * was asked.
 */
#include "tests/support/UpgradeServer.h"

#include "foundation/paths/ProgramPaths.h"
#include "platform/Unicode.h"

#include <algorithm>

UpgradeServer::UpgradeServer(const std::vector<std::string>& settings)
{
    // Made before the start, since its path is an argument of the server.
    MakeFolders(m_folder / L"release");
    Start(L"kavro-server", {UnixPath(m_folder / L"release"), L"--address", ToWide(Address())}, settings);
}

std::string UpgradeServer::Address()
{
    return ToText(EnvironmentValue(L"KAVRO_LOOPBACK"));
}

std::string UpgradeServer::Url(const std::string& path)
{
    return "http://" + Address() + ":8070" + path;
}

void UpgradeServer::Announce(const Path& profile)
{
    Profile(profile).SetString(kSettings, "UPGIP", Address());
}

Path UpgradeServer::Publish(const Path& relative, std::string_view content) const
{
    return m_folder.Write(L"release\\" + relative, content);
}

// The extra text follows UPGIP directly, so keys placed before its first section header would fall
// under Settings.
void UpgradeServer::PublishVersion(int major, int minor, std::string_view moreSections) const
{
    const Path file = Publish(L"program\\Config\\Config.ini",
                              Format("[Settings]\r\nmajor=%d\r\nminor=%d\r\nLanguage=3\r\nComPort=1\r\nUPGIP=%s\r\n",
                                     major, minor, Address().c_str()) +
                                  std::string(moreSections));
    // An installation's own file is only seconds old, and would pass for this one.
    constexpr FILETIME kLongAgo{0, 0x01D00000};
    File(file, File::Mode::ReadWrite).SetWriteTime(kLongAgo);
}

std::vector<std::string> UpgradeServer::Requests() const
{
    return SplitLines(m_folder.Read(L"requests"));
}

bool UpgradeServer::WasAsked(const std::string& request) const
{
    // Whole lines are compared, so a login matches only with its identity, user and version.
    return std::ranges::count(Requests(), request) > 0;
}
