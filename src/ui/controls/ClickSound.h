// Short sounds from the click folder. The whole process shares one device, so a new sound cuts off the last.
#pragma once

#include "foundation/library/TextLibrary.h"
#include "platform/File.h"

class CClickSound
{
public:
    void SetDefaultSound() { SetSound({}); }
    // An empty name selects the default sound; one that leads out of the click folder, silence.
    void SetSound(std::string_view name);
    Path GetSoundPath() const; // empty for silence

    void Play() const;
    void PlayNamed(std::string_view name) const; // the current sound stays; nothing for an empty name

private:
    Path m_name;
    bool m_refused = false;
};

// Plays the sound part of a text of the UI library, if it has one.
void PlaySoundFromLib(TextId id);
