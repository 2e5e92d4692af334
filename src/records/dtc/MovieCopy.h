// The library's movies are stored enciphered. Each is shown through a deciphered temporary copy, in the system's
// temporary folder or else in the program's "temp".
#pragma once

#include "platform/File.h"

#include <array>

// Each movie pane keeps one, with names of its own, so that no pane overwrites the copy that another shows. It
// takes turns between its two names, because a movie control does not load the same name twice in a row.
class MovieCopy
{
public:
    explicit MovieCopy(std::array<const wchar_t*, 2> names) : m_names(names) {}

    // Nothing when the movie is missing or cannot be copied and deciphered. A movie control may read the file
    // after it was told to load it, so the pane that shows the copy keeps it until it shows another or closes.
    TemporaryFile Make(const Path& movie);

private:
    std::array<const wchar_t*, 2> m_names;
    bool m_secondName = false;
};
