// The simulated box (tools/box) on one of this desktop's COM ports, for the length of a scope.
#pragma once

#include "tests/support/StandIn.h"

class SimulatedBox : public StandIn
{
public:
    // Settings are "name=value", as kavro-box lists them when run without arguments. The port works when this returns.
    explicit SimulatedBox(int port = 1, const std::vector<std::string>& settings = {});

    int Make() const { return StateValue("make"); } // 0 while none is selected
    int Area() const { return StateValue("area"); }
    int Resets() const { return StateValue("resets"); }
    int RefusedFrames() const { return StateValue("refused"); } // wrong ones, not those cut short
    std::vector<std::string> Frames() const;                    // as in "55 AA 00 05 5A 55 55"
    std::string Flashed(int area) const;                        // whole pages; empty until a section is complete
    std::string Program() const { return m_folder.Read(L"program.bin"); }

private:
    int StateValue(const std::string& name) const;
};
