// A stand-in that runs on the build machine for the length of a scope, steered through its control folder.
#pragma once

#include "tests/support/Installation.h"

// The name that the build machine's own programs know a path by.
std::wstring UnixPath(const Path& path);

class StandIn
{
public:
    // "name=value", as the stand-in's "--help" lists them. It holds when this returns.
    void Set(const std::string& setting) const;

protected:
    ~StandIn();

    void Start(const Path& tool, std::vector<std::wstring> arguments, const std::vector<std::string>& settings);

    // The stand-in also ends when this folder goes, so not even a crashed test leaves it behind.
    ScratchFolder m_folder;

private:
    bool IsRunning() const { return IsFile(m_folder / L"state"); }
};
