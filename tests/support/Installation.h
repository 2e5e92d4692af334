// Folders for tests: an empty one, and a copy of the installed program.
#pragma once

#include "foundation/language/LanguageTable.h"
#include "platform/File.h"

// A path below the build folder that this test program belongs to.
Path BuildPath(const Path& relative);
std::wstring EnvironmentValue(const wchar_t* name);
void CopyTree(const Path& from, const Path& to);

// A fresh folder, with a blank in its name, that is removed again.
class ScratchFolder
{
public:
    ScratchFolder() : ScratchFolder(TempFolder()) {}
    explicit ScratchFolder(const Path& parent); // with a trailing separator
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { RemoveTree(m_folder); }

    const Path& Folder() const { return m_folder; }
    Path operator/(const Path& relative) const { return m_folder + L"\\" + relative; }

    Path Write(const Path& relative, std::string_view content) const; // makes the folders on the way
    std::string Read(const Path& relative) const;                     // empty when there is no such file

private:
    Path m_folder;
};

// The product's files in a scratch folder, which this process takes for its program folder, in English.
class TestInstallation : public ScratchFolder
{
public:
    TestInstallation();
    ~TestInstallation();

    void AddDemoData() const;
    void UseLanguage(int language) const;
};
