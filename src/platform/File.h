// Files and folders. Paths are UTF-16, so they mean the same whatever the language's code page is.
#pragma once

#include "platform/Bytes.h"
#include "platform/Handle.h"

#include <optional>
#include <string>
#include <vector>

using Path = std::wstring;

// The absolute, normalised form of a path, which need not exist; empty when there is none.
Path FullPath(const Path& path);
// The system's temporary folder, ending in a separator; nothing when it gives none or one too long for a path.
std::optional<Path> SystemTempFolder();
Path TempFolder(); // the system's, else the current folder

bool IsFile(const Path& path);
bool IsFolder(const Path& path);
bool IsMissing(const Path& path); // certainly not there, as opposed to unreachable

struct FolderEntry
{
    Path name;
    std::uint64_t size = 0;
    std::uint64_t writeTime = 0;
    bool isFolder = false;
    bool isLink = false;
};

// What matches a path with wildcards, in the file system's order and without "." and "..".
std::vector<FolderEntry> FindFiles(const Path& pattern);

std::optional<std::string> ReadWholeFile(const Path& path);

// Writes beside the target and renames over it: a crash or a full disk leaves the old file.
bool WriteWholeFile(const Path& path, Bytes content);
bool WriteWholeFile(const Path& path, std::string_view content);
bool CopyWholeFile(const Path& from, const Path& to); // in the same way

bool RenameFile(const Path& from, const Path& to); // replaces an existing file in one step
bool RenameAtNextBoot(const Path& from, const Path& to);
bool RemoveFile(const Path& path);
bool MakeFolders(const Path& folder); // with its parents; true when it exists afterwards
bool RemoveTree(const Path& folder);  // a link is removed, never followed

// A file that its one owner removes when it lets go of it. The same file handed to the owner again stays.
class TemporaryFile
{
public:
    TemporaryFile() = default;
    explicit TemporaryFile(Path path) : m_path(std::move(path)) {}
    TemporaryFile(TemporaryFile&& other) noexcept : m_path(std::exchange(other.m_path, {})) {}
    TemporaryFile& operator=(TemporaryFile&& other) noexcept;
    ~TemporaryFile() { Reset(); }

    explicit operator bool() const { return !m_path.empty(); }
    const Path& GetPath() const { return m_path; }
    void Reset(); // removes the file

private:
    Path m_path;
};

// An open file, for what is read or changed in pieces.
class File
{
public:
    enum class Mode
    {
        Read,
        ReadWrite, // created when missing
        Create     // emptied when present
    };

    File() = default;
    File(const Path& path, Mode mode);

    explicit operator bool() const { return static_cast<bool>(m_handle); }
    HANDLE Handle() const { return m_handle.Get(); }

    std::uint64_t Size() const;
    // Fewer bytes than asked for only at the end of the file.
    std::optional<std::string> ReadAt(std::uint64_t offset, std::size_t count) const;
    bool WriteAt(std::uint64_t offset, Bytes bytes);
    bool Append(Bytes bytes) { return WriteAt(Size(), bytes); }
    bool SetWriteTime(const FILETIME& time);
    bool Flush();

private:
    KernelHandle m_handle;
};

// A whole file as read-only memory, of which only the pages that are looked at get read.
class MappedFile
{
public:
    static std::optional<MappedFile> Open(const Path& path);

    Bytes Content() const { return {static_cast<const std::uint8_t*>(m_view.Get()), m_size}; }

private:
    MappedView m_view;
    std::size_t m_size = 0;
};
