// A stand-in that runs on the build machine for the length of a scope, steered through its control folder.
#pragma once

#include "tests/support/Installation.h"

// The name that the build machine's own programs know a path by, and back.
std::wstring UnixPath(const Path& path);
Path WindowsPath(const std::string& unixPath);

class StandIn
{
public:
    // "name=value", as the stand-in's "--help" lists them. It holds when this returns.
    void Set(const std::string& setting) const;

protected:
    StandIn();
    ~StandIn();

    void Start(const Path& tool, std::vector<std::wstring> arguments, const std::vector<std::string>& settings);

    // The stand-in also ends when this folder goes, so not even a crashed test leaves it behind. It is in the
    // desktop's memory folder where there is one: a stand-in writes its state there before it answers, and a busy
    // disk can hold a small write for seconds, long past the time within which a box must answer.
    ScratchFolder m_folder;

private:
    bool IsRunning() const { return IsFile(m_folder / L"state"); }
};
