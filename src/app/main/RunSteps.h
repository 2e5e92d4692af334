// What starting and stopping a diagnosis needs from outside the main window: the box, the start screen, the
// diagnosis program and time. Tests put their own in place of these.
#pragma once

#include "platform/File.h"
#include "platform/HResult.h"

#include <functional>

struct RunSteps
{
    RunSteps();

    std::function<bool()> selectMake;
    std::function<HResult()> resetBox;
    std::function<bool(bool restore)> selectVehicle; // restore: the start screen opens on the last choice
    std::function<bool(const Path&)> startProgram;
    // Waits at most that long for the last program that did start to end, serving sent messages meanwhile. True
    // when it has ended, or none was started.
    std::function<bool(int milliseconds)> awaitProgramEnd;
    // Serves sent messages meanwhile: a diagnosis program that waits for us could not close.
    std::function<void(int milliseconds)> pause;
};
