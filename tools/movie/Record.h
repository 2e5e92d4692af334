// Where the stand-in movie control writes down what it is told. The registry names the folder, so a test finds
// the record of another process too.
#pragma once

#include "platform/ActiveXControls.h"

namespace movie_record {

// Under HKEY_CLASSES_ROOT.
inline const std::wstring kClassKey = std::wstring(L"CLSID\\") + CShockwaveFlash::kClassId;
constexpr const wchar_t* kFolderValue = L"RecordFolder";

// One UTF-8 line for each command, such as "Movie=C:\a.swf", "GotoFrame(0)" or "Play()". Questions are left out.
inline Path CallsFile(const Path& folder)
{
    return folder + L"\\calls.txt";
}

// What the file held at the moment it was set as the movie, counted from 0; empty when it could not be read.
inline Path MovieFile(const Path& folder, std::size_t index)
{
    return folder + L"\\movie" + std::to_wstring(index);
}

constexpr int kTotalFrames = 50; // of every movie

} // namespace movie_record
