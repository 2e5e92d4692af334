/*
 * Serialises reads and changes of profile files within the program through one mutex for all
 * paths. A change reads the text, lets the callback edit it in memory and writes the result, all
 * under the same lock.
 */
#include "records/vehicles/ProfileFile.h"

#include <mutex>

namespace {

// Also held for reading: Windows may refuse to replace a file that is open.
std::mutex g_filesMutex;

std::optional<std::string> ReadText(const Path& path)
{
    std::optional<std::string> text = ReadWholeFile(path);
    // A missing file counts as empty, so the first change can create it; other failures give no
    // text, which stops a change.
    if (!text)
        return IsMissing(path) ? std::optional(std::string()) : std::nullopt;
    // UTF-16 text counts as unreadable, so a change fails and leaves the file as it is.
    const bool isUtf16 = text->starts_with("\xFF\xFE") || text->starts_with("\xFE\xFF"); // an editor's doing
    return isUtf16 ? std::nullopt : std::move(text);
}

} // namespace

ProfileText ReadProfileFile(const Path& path)
{
    const std::lock_guard lock(g_filesMutex);
    return ProfileText(ReadText(path).value_or(""));
}

bool ChangeProfileFile(const Path& path, const std::function<bool(ProfileText&)>& change)
{
    // Held from the read to the write, or two changes could start from the same text and one be
    // lost. The mutex is not recursive, so "change" must not call either function of this pair.
    const std::lock_guard lock(g_filesMutex);
    std::optional<std::string> text = ReadText(path);
    if (!text)
        return false;
    ProfileText profile(std::move(*text));
    return change(profile) && WriteWholeFile(path, profile.Text());
}
