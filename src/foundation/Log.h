// The log file in the folder "log" beside the program. Safe from any thread; failures are silent.
#pragma once

#include "platform/Text.h"

enum class LogLevel
{
    Warn = 1,
    Debug = 2,
    Error = 4,
    Prompt = 8,
};

// Opens the log when it is not open.
void LogWrite(LogLevel level, const char* sourcePath, int line, const char* format, ...) KAVRO_PRINTF(4);
void LogClose();
