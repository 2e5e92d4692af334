// Installs the stand-in movie control for as long as it exists, for every process of the test's Wine prefix, and
// reads what the control has been told.
#pragma once

#include "tests/support/Installation.h"

class MovieStandIn
{
public:
    MovieStandIn();
    ~MovieStandIn();

    // The commands so far, such as "Movie=C:\a.swf", "Playing=true", "ScaleMode=2", "GotoFrame(0)" and "Play()".
    std::vector<std::string> Calls() const;
    // What each movie file held when it was loaded; empty for one that was not there.
    std::vector<std::string> Movies() const;
    // The file that it was last told to load, which a real control may still be reading; empty for none.
    Path LastMovieFile() const;
    void Forget() const;

private:
    ScratchFolder m_record;
};
