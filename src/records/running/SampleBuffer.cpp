/*
 * Holds samples up to a fixed count and refuses later ones, so the first values survive; reads
 * outside the stored range and extremes of an empty buffer give no value.
 */
#include "records/running/SampleBuffer.h"

#include <algorithm>

bool CSampleBuffer::Push(float value)
{
    // Equality is enough because SetCapacity empties the buffer, so the size can't exceed a
    // lowered capacity.
    if (m_samples.size() == m_nCapacity)
        return false;
    m_samples.push_back(value);
    return true;
}

void CSampleBuffer::SetCapacity(std::size_t capacity)
{
    m_nCapacity = capacity;
    Clear();
}

std::optional<float> CSampleBuffer::GetAt(std::size_t index) const
{
    return index < m_samples.size() ? std::optional(m_samples[index]) : std::nullopt;
}

std::optional<float> CSampleBuffer::GetMin() const
{
    return m_samples.empty() ? std::nullopt : std::optional(std::ranges::min(m_samples));
}

std::optional<float> CSampleBuffer::GetMax() const
{
    return m_samples.empty() ? std::nullopt : std::optional(std::ranges::max(m_samples));
}
