// The stand-in's state and its two services. Every connection is served on a thread of its own.
#pragma once

#include "tools/control/ControlFolder.h"
#include "tools/server/Network.h"
#include "tools/server/Release.h"

#include <atomic>
#include <map>
#include <mutex>

constexpr int kFramePort = 8069;
constexpr int kHttpPort = 8070;

class Server
{
public:
    Server(std::filesystem::path release, const std::string& address, const ControlFolder& control);

    bool Set(const std::string& setting);
    void Stop() { m_stopping = true; }
    bool IsStopping() const { return m_stopping; }

    void ServeFrames(const Connection& client);
    void ServeHttp(const Connection& client);

private:
    struct Request;
    struct Answer
    {
        std::string name; // for the log and the faults
        std::string result;
    };

    std::string Get(const std::string& setting) const;
    bool Has(const std::string& fault, const std::string& requestName) const;
    void Log(const std::string& line);
    std::string Read(const Connection& client, std::size_t count) const;
    // With the faults that concern the transfer. False when the connection is to be closed.
    bool Deliver(const Connection& client, const std::string& name, const std::string& head,
                 const std::string& body) const;

    Answer Respond(const Request& request);
    Answer RespondToProgramRequest(const Request& request);
    bool Admits(const Request& request) const;
    void TakeFileMap(std::string_view map);
    std::string MakeNextPackage(std::size_t line, bool repeatLine);
    std::optional<std::string> FindResource(const std::string& path) const;

    const std::filesystem::path m_release;
    const std::string m_url;
    const ControlFolder& m_control;
    std::atomic<bool> m_stopping = false;

    mutable std::recursive_mutex m_mutex;
    std::map<std::string, std::string> m_settings;
    std::string m_log;
    // The one program upgrade that is under way.
    std::map<std::size_t, ReleaseFile> m_needed;   // by list line
    std::map<std::string, std::string> m_packages; // by their path
};
