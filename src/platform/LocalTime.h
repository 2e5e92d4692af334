// The local date and time.
#pragma once

#include "platform/Text.h"

#include <windows.h>

inline SYSTEMTIME LocalTime()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now;
}

// As records and reports give it: "2007.3.5 14:7:9".
inline std::string DottedDateTime(const SYSTEMTIME& time)
{
    return Format("%d.%d.%d %d:%d:%d", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond);
}
