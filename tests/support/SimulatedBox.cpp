/*
 * Starts the box program on a port below the KAVRO_PORTS folder and reads its results from files
 * in the control folder, anew at each call.
 */
#include "tests/support/SimulatedBox.h"

#include "platform/Text.h"

SimulatedBox::SimulatedBox(int port, const std::vector<std::string>& settings)
{
    Start(L"kavro-box", {EnvironmentValue(L"KAVRO_PORTS") + L"/COM" + std::to_wstring(port)}, settings);
}

std::vector<std::string> SimulatedBox::Frames() const
{
    return SplitLines(m_folder.Read(L"frames"));
}

std::string SimulatedBox::Flashed(int area) const
{
    return m_folder.Read(L"area-" + std::to_wstring(area) + L".bin");
}

int SimulatedBox::StateValue(const std::string& name) const
{
    for (const std::string& line : SplitLines(m_folder.Read(L"state"))) {
        if (line.starts_with(name + "="))
            return ParseInt(line.substr(name.size() + 1));
    }
    // Also the answer while the state file has no such line.
    return -1;
}
