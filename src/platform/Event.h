// A manual-reset event.
#pragma once

#include "platform/Handle.h"

class Event
{
public:
    Event(const wchar_t* name, bool isSet) : m_handle(CreateEventW(nullptr, TRUE, isSet, name)) {}

    void Set() const { SetEvent(m_handle.Get()); }
    void Reset() const { ResetEvent(m_handle.Get()); }
    bool Wait(DWORD milliseconds = INFINITE) const
    {
        return WaitForSingleObject(m_handle.Get(), milliseconds) == WAIT_OBJECT_0;
    }

private:
    KernelHandle m_handle;
};
