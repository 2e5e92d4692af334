#include "tools/control/ControlFolder.h"

#include <fstream>
#include <iostream>

void ControlFolder::TakeSettings(const std::function<bool(const std::string&)>& set) const
{
    if (!Has("settings"))
        return;
    std::ifstream file(m_folder / "settings");
    for (std::string line; std::getline(file, line);) {
        if (!set(line))
            std::cerr << "unknown setting " << line << '\n';
    }
    Remove("settings");
}

void ControlFolder::Write(const std::string& name, const std::string& content) const
{
    if (m_folder.empty())
        return;
    std::error_code error;
    std::ofstream(m_folder / "next", std::ios::binary) << content;
    std::filesystem::rename(m_folder / "next", m_folder / name, error);
}

bool ControlFolder::Has(const char* name) const
{
    std::error_code error;
    return !m_folder.empty() && std::filesystem::exists(m_folder / name, error);
}

void ControlFolder::Remove(const char* name) const
{
    std::error_code error;
    if (!m_folder.empty())
        std::filesystem::remove(m_folder / name, error);
}
