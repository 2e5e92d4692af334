// A value that one thread may replace while others read it.
#pragma once

#include <mutex>
#include <utility>

template <class T>
class Guarded
{
public:
    T Get() const
    {
        const std::lock_guard lock(m_mutex);
        return m_value;
    }

    void Set(T value)
    {
        const std::lock_guard lock(m_mutex);
        m_value = std::move(value);
    }

private:
    mutable std::mutex m_mutex;
    T m_value{};
};
