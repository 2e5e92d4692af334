// The library's movies are stored enciphered. Each is shown through a deciphered temporary copy, in the system's
// temporary folder or else in the program's "temp".
#pragma once

#include "platform/File.h"

#include <functional>

// Whoever shows movies keeps one. It takes turns between two names, because a movie control does not load the
// same name twice in a row.
class MovieCopy
{
public:
    // The copy exists while "load" runs. False, and nothing is loaded, when it cannot be made.
    bool Show(const Path& movie, const std::function<void(const Path& copy)>& load);

private:
    bool m_secondName = false;
};
