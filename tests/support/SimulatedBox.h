// The simulated box (tools/box) on one of this desktop's COM ports, for the length of a scope.
#pragma once

#include "tests/support/Installation.h"

class SimulatedBox
{
public:
    // Settings are "name=value", as kavro-box lists them when run without arguments. The port works when this returns.
    explicit SimulatedBox(int port = 1, const std::vector<std::string>& settings = {});
    ~SimulatedBox();

    void Set(const std::string& setting) const;

    int Make() const { return StateValue("make"); } // 0 while none is selected
    int Area() const { return StateValue("area"); }
    int Resets() const { return StateValue("resets"); }
    int RefusedFrames() const { return StateValue("refused"); }
    std::vector<std::string> Frames() const; // as in "55 AA 00 05 5A 55 55"
    std::string Flashed(int area) const;     // whole pages; empty until a section is complete
    std::string Program() const { return m_folder.Read(L"program.bin"); }

private:
    bool IsRunning() const { return IsFile(m_folder / L"state"); }
    int StateValue(const std::string& name) const;

    // The box also ends when this folder goes, so not even a crashed test leaves it behind.
    ScratchFolder m_folder;
};
