// Settings, faults and the HTTP service. The frame service is in FrameService.cpp.
#include "tools/server/Server.h"

#include "foundation/paths/SafeName.h"
#include "platform/Text.h"

#include <thread>

using namespace std::chrono_literals;

Server::Server(std::filesystem::path release, const std::string& address, const ControlFolder& control)
    : m_release(std::move(release)), m_url(Format("http://%s:%d", address.c_str(), kHttpPort)),
      m_control(control), m_settings{{"user", ""},
                                     {"password", ""},
                                     {"version", ""},
                                     {"package-files", "4"},
                                     {"long-key", "KV73019465820417"},
                                     {"short-key", "5082746193350871"},
                                     {"word", "no"},
                                     {"smuggle", ""}}
{
    for (const char* fault :
         {"refuse", "split", "stall", "drop", "cut", "corrupt", "shorten", "missing", "unterminated", "repeat"})
        m_settings[fault];
}

bool Server::Set(const std::string& setting)
{
    const std::lock_guard lock(m_mutex);
    const std::size_t equals = setting.find('=');
    const auto found = m_settings.find(setting.substr(0, equals));
    if (equals == setting.npos || found == m_settings.end())
        return false;
    found->second = setting.substr(equals + 1);
    return true;
}

std::string Server::Get(const std::string& setting) const
{
    const std::lock_guard lock(m_mutex);
    return m_settings.at(setting);
}

bool Server::Has(const std::string& fault, const std::string& requestName) const
{
    const std::string wanted = Get(fault);
    return wanted == "*" || (!wanted.empty() && requestName.starts_with(wanted));
}

void Server::Log(const std::string& line)
{
    const std::lock_guard lock(m_mutex);
    m_log += line + "\n";
    m_control.Write("requests", m_log);
}

std::string Server::Read(const Connection& client, std::size_t count) const
{
    return client.Read(count, [this] { return IsStopping(); });
}

bool Server::Deliver(const Connection& client, const std::string& name, const std::string& head,
                     const std::string& body) const
{
    while (Has("stall", name) && !IsStopping())
        std::this_thread::sleep_for(10ms);
    if (Has("drop", name))
        return false;

    const bool isCut = Has("cut", name);
    const std::string reply = head + body.substr(0, isCut ? body.size() / 2 : body.npos);
    std::string_view rest = reply;
    // The pieces part a frame within its header, its identity and its text.
    for (const std::size_t size : {3, 12, 50}) {
        if (Has("split", name) && size < rest.size()) {
            client.Write(rest.substr(0, size));
            rest.remove_prefix(size);
            std::this_thread::sleep_for(30ms);
        }
    }
    client.Write(rest);
    return !isCut;
}

std::optional<std::string> Server::FindResource(const std::string& path) const
{
    const std::lock_guard lock(m_mutex);
    if (path == "/list.txt")
        return MakeListText(ListProgramFiles(m_release));
    if (const auto package = m_packages.find(path); package != m_packages.end())
        return package->second;
    if (!path.starts_with('/') || !IsSafeRelativePath(path.substr(1)))
        return std::nullopt;
    return ReadFile(m_release / path.substr(1));
}

void Server::ServeHttp(const Connection& client)
{
    constexpr std::size_t kLongestRequest = 8192;
    std::string request;
    while (!request.ends_with("\r\n\r\n")) {
        const std::string byte = Read(client, 1);
        if (byte.empty() || request.size() == kLongestRequest)
            return;
        request += byte;
    }
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find_first_of("? ", start) - start);
    Log(path);

    const std::optional<std::string> content = Has("missing", path) ? std::nullopt : FindResource(path);
    const bool isRefused = Has("refuse", path);
    const char* const status = isRefused ? "503 Service Unavailable" : content ? "200 OK" : "404 Not Found";
    std::string body = content && !isRefused ? *content : Format("<html>%s</html>", status);
    if (Has("corrupt", path) && !body.empty())
        body[body.size() / 8] ^= 0x55;
    if (Has("shorten", path))
        body.resize(body.size() / 2);
    Deliver(client, path,
            Format("HTTP/1.1 %s\r\nContent-Length: %zu\r\nConnection: close\r\n\r\n", status, body.size()), body);
}
