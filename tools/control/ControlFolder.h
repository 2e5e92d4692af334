// The files through which a test sets and sees a stand-in. Without a folder it does nothing.
//   state      there while the stand-in runs
//   settings   one "name=value" a line; deleted when they are taken
//   stop       ends the stand-in, and so does the folder's disappearance
#pragma once

#include <filesystem>
#include <functional>

class ControlFolder
{
public:
    explicit ControlFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    ~ControlFolder() { Remove("state"); }

    bool SaysStop() const { return !m_folder.empty() && (!Has(".") || Has("stop")); }
    void TakeSettings(const std::function<bool(const std::string&)>& set) const;
    // In one step, so that a reader never sees half a file.
    void Write(const std::string& name, const std::string& content) const;

private:
    bool Has(const char* name) const;
    void Remove(const char* name) const;

    std::filesystem::path m_folder;
};
