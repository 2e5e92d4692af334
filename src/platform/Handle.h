// The move-only owner that every kind of Windows handle gets.
#pragma once

#include <windows.h>

#include <utility>

template <class H, auto Release>
class Owned
{
public:
    Owned() = default;
    explicit Owned(H handle) : m_handle(handle) {}
    Owned(Owned&& other) noexcept : m_handle(other.Detach()) {}
    ~Owned() { Reset(); }

    Owned& operator=(Owned&& other) noexcept
    {
        Reset(other.Detach());
        return *this;
    }

    H Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != H{}; }
    H Detach() { return std::exchange(m_handle, H{}); }

    void Reset(H handle = {})
    {
        if (const H old = std::exchange(m_handle, handle))
            Release(old);
    }

private:
    H m_handle{};
};

using KernelHandle = Owned<HANDLE, CloseHandle>;
using MappedView = Owned<void*, UnmapViewOfFile>;

// CreateFile and its kin fail with INVALID_HANDLE_VALUE instead of null.
inline KernelHandle OwnFileHandle(HANDLE handle)
{
    return KernelHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}
