#include "platform/File.h"

#include "platform/Unicode.h"

#include <algorithm>

namespace {

// The system takes a path beyond MAX_PATH only in its extended form.
Path SystemPath(const Path& path)
{
    constexpr std::size_t kLongestPlain = MAX_PATH - 13; // a folder must leave room for an 8.3 name
    if (path.size() <= kLongestPlain || path.starts_with(LR"(\\?\)"))
        return path;
    const Path full = FullPath(path);
    return full.starts_with(LR"(\\)") ? LR"(\\?\UNC)" + full.substr(1) : LR"(\\?\)" + full;
}

DWORD Attributes(const Path& path)
{
    return GetFileAttributesW(SystemPath(path).c_str());
}

std::uint64_t Join(DWORD high, DWORD low)
{
    return std::uint64_t{high} << 32 | low;
}

OVERLAPPED At(std::uint64_t offset)
{
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return position;
}

} // namespace

Path FullPath(const Path& path)
{
    Path full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    full.resize(length < full.size() ? length : 0);
    return full;
}

std::optional<Path> SystemTempFolder()
{
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH)
        return std::nullopt;
    return Path(folder, length); // the system ends it in a separator
}

Path TempFolder()
{
    return SystemTempFolder().value_or(L".\\");
}

bool IsFile(const Path& path)
{
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsFolder(const Path& path)
{
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsMissing(const Path& path)
{
    const Path system = SystemPath(path);
    if (GetFileAttributesW(system.c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

std::vector<FolderEntry> FindFiles(const Path& pattern)
{
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAW data;
    const HANDLE first = FindFirstFileW(SystemPath(pattern).c_str(), &data);
    if (first == INVALID_HANDLE_VALUE)
        return entries;

    const Owned<HANDLE, FindClose> search(first);
    do {
        const Path name = data.cFileName;
        if (name == L"." || name == L"..")
            continue;
        entries.push_back({.name = name,
                           .size = Join(data.nFileSizeHigh, data.nFileSizeLow),
                           .writeTime = Join(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime),
                           .isFolder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                           .isLink = (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0});
    } while (FindNextFileW(search.Get(), &data));
    return entries;
}

std::optional<std::string> ReadWholeFile(const Path& path)
{
    constexpr std::uint64_t kLargest = 1 << 30;
    const File file(path, File::Mode::Read);
    const std::uint64_t size = file.Size();
    if (!file || size > kLargest)
        return std::nullopt;
    auto content = file.ReadAt(0, static_cast<std::size_t>(size));
    if (!content || content->size() != size)
        return std::nullopt;
    return content;
}

bool WriteWholeFile(const Path& path, Bytes content)
{
    const Path beside = path + L"." + std::to_wstring(GetCurrentThreadId()) + L".tmp";
    File file(beside, File::Mode::Create);
    const bool written = file && file.WriteAt(0, content) && file.Flush();
    file = {};
    if (written && RenameFile(beside, path))
        return true;
    RemoveFile(beside);
    return false;
}

bool WriteWholeFile(const Path& path, std::string_view content)
{
    return WriteWholeFile(path, AsBytes(content));
}

bool CopyWholeFile(const Path& from, const Path& to)
{
    const auto content = ReadWholeFile(from);
    return content && WriteWholeFile(to, *content);
}

bool RenameFile(const Path& from, const Path& to)
{
    return MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

bool RenameAtNextBoot(const Path& from, const Path& to)
{
    return MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_DELAY_UNTIL_REBOOT);
}

bool RemoveFile(const Path& path)
{
    return DeleteFileW(SystemPath(path).c_str());
}

TemporaryFile& TemporaryFile::operator=(TemporaryFile&& other) noexcept
{
    if (!EqualsNoCase(m_path, other.m_path))
        Reset();
    m_path = std::exchange(other.m_path, {});
    return *this;
}

void TemporaryFile::Reset()
{
    if (!m_path.empty())
        RemoveFile(std::exchange(m_path, {}));
}

bool MakeFolders(const Path& folder)
{
    const Path full = FullPath(folder);
    for (std::size_t end = 0; end != Path::npos && !IsFolder(full);) {
        end = full.find(L'\\', end + 1);
        CreateDirectoryW(SystemPath(full.substr(0, end)).c_str(), nullptr);
    }
    return IsFolder(full);
}

bool RemoveTree(const Path& folder)
{
    const DWORD attributes = Attributes(folder);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return IsMissing(folder);

    const bool isLink = attributes & FILE_ATTRIBUTE_REPARSE_POINT;
    if (!isLink && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributesW(SystemPath(folder).c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return RemoveFile(folder);
    if (!isLink) {
        for (const FolderEntry& entry : FindFiles(folder + L"\\*"))
            RemoveTree(folder + L"\\" + entry.name);
    }
    return RemoveDirectoryW(SystemPath(folder).c_str());
}

File::File(const Path& path, Mode mode)
{
    const DWORD access = mode == Mode::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    const DWORD creation = mode == Mode::Read ? OPEN_EXISTING : mode == Mode::Create ? CREATE_ALWAYS : OPEN_ALWAYS;
    m_handle = OwnFileHandle(CreateFileW(SystemPath(path).c_str(), access,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, creation,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
}

std::uint64_t File::Size() const
{
    LARGE_INTEGER size{};
    return m_handle && GetFileSizeEx(Handle(), &size) ? size.QuadPart : 0;
}

std::optional<std::string> File::ReadAt(std::uint64_t offset, std::size_t count) const
{
    const std::uint64_t size = Size();
    std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(count, size - std::min(offset, size))), '\0');
    OVERLAPPED position = At(offset);
    DWORD read = 0;
    if (!m_handle ||
        (!bytes.empty() && !ReadFile(Handle(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, &position)))
        return std::nullopt;
    bytes.resize(read);
    return bytes;
}

bool File::WriteAt(std::uint64_t offset, Bytes bytes)
{
    if (bytes.empty())
        return static_cast<bool>(m_handle);
    OVERLAPPED position = At(offset);
    DWORD written = 0;
    return WriteFile(Handle(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, &position) &&
           written == bytes.size();
}

bool File::SetWriteTime(const FILETIME& time)
{
    return SetFileTime(Handle(), nullptr, nullptr, &time);
}

bool File::Flush()
{
    return FlushFileBuffers(Handle());
}

std::optional<MappedFile> MappedFile::Open(const Path& path)
{
    const File file(path, File::Mode::Read);
    if (!file)
        return std::nullopt;

    MappedFile mapped;
    mapped.m_size = static_cast<std::size_t>(file.Size());
    if (mapped.m_size == 0)
        return mapped; // the system maps no empty file
    const KernelHandle mapping(CreateFileMappingW(file.Handle(), nullptr, PAGE_READONLY, 0, 0, nullptr));
    mapped.m_view.Reset(MapViewOfFile(mapping.Get(), FILE_MAP_READ, 0, 0, mapped.m_size));
    if (!mapped.m_view)
        return std::nullopt;
    return mapped;
}
