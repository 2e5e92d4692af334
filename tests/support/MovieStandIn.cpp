#include "tests/support/MovieStandIn.h"

#include "platform/Text.h"
#include "platform/Unicode.h"
#include "tools/movie/Record.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

void SetValue(const std::wstring& key, const wchar_t* name, const std::wstring& value)
{
    // The registry counts bytes and wants the closing null included: "abc" takes (3 + 1) * 2 = 8.
    const auto size = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    EXPECT_EQ(RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, value.c_str(), size), ERROR_SUCCESS);
}

} // namespace

MovieStandIn::MovieStandIn()
{
    const std::wstring server = movie_record::kClassKey + L"\\InprocServer32";
    SetValue(server, nullptr, BuildPath(L"tools\\movie\\MovieStandIn.dll"));
    SetValue(server, L"ThreadingModel", L"Apartment");
    SetValue(movie_record::kClassKey, movie_record::kFolderValue, m_record.Folder());
}

MovieStandIn::~MovieStandIn()
{
    RegDeleteTreeW(HKEY_CLASSES_ROOT, movie_record::kClassKey.c_str());
}

std::vector<std::string> MovieStandIn::Calls() const
{
    return SplitLines(ReadWholeFile(movie_record::CallsFile(m_record.Folder())).value_or(""));
}

std::vector<std::string> MovieStandIn::Movies() const
{
    std::vector<std::string> movies;
    // The count so far is the next file's number, so reading stops at the first gap; an empty file
    // still counts as a movie.
    while (const auto movie = ReadWholeFile(movie_record::MovieFile(m_record.Folder(), movies.size())))
        movies.push_back(*movie);
    return movies;
}

Path MovieStandIn::LastMovieFile() const
{
    constexpr std::string_view kMovie = "Movie=";
    const std::vector<std::string> calls = Calls();
    // Searches from the back, so the latest of several loads is found.
    const auto last =
        std::find_if(calls.rbegin(), calls.rend(), [&](const std::string& call) { return call.starts_with(kMovie); });
    return last == calls.rend() ? Path() : ToWide(last->substr(kMovie.size()), CP_UTF8);
}

void MovieStandIn::Forget() const
{
    // The folder itself stays, as the registry still names it.
    for (const FolderEntry& entry : FindFiles(m_record / L"*"))
        RemoveFile(m_record / entry.name);
}
