// The library's movies are stored enciphered. Each is shown through a deciphered temporary copy, in the system's
// temporary folder or else in the program's "temp".
#pragma once

#include "platform/File.h"

// Whoever shows movies keeps one. It takes turns between two names, because a movie control does not load the
// same name twice in a row.
class MovieCopy
{
public:
    // Nothing when the movie is missing or cannot be copied and deciphered. A movie control may read the file
    // after it was told to load it, so the pane that shows the copy keeps it until it shows another or closes.
    TemporaryFile Make(const Path& movie);

private:
    bool m_secondName = false;
};
