#include "document/CycQueue.h"

#include <functional>

bool CycQueue::Push(float value)
{
    if (m_samples.empty())
        return false;
    if (m_nCount == m_samples.size())
        Pop();
    m_samples[Slot(m_nCount++)] = value;
    return true;
}

std::optional<float> CycQueue::Pop()
{
    const std::optional<float> oldest = GetAt(0);
    if (oldest) {
        m_nFront = Slot(1);
        --m_nCount;
    }
    return oldest;
}

void CycQueue::SetCapacity(std::size_t capacity)
{
    m_samples.assign(capacity, 0);
    Reset();
}

std::optional<float> CycQueue::GetAt(std::size_t index) const
{
    return index < m_nCount ? std::optional(m_samples[Slot(index)]) : std::nullopt;
}

template <class Beats>
std::optional<float> CycQueue::Extreme(Beats beats) const
{
    std::optional<float> best;
    for (std::size_t i = 0; i < m_nCount; ++i) {
        if (const float sample = m_samples[Slot(i)]; !best || beats(sample, *best))
            best = sample;
    }
    return best;
}

std::optional<float> CycQueue::GetMin() const
{
    return Extreme(std::less());
}

std::optional<float> CycQueue::GetMax() const
{
    return Extreme(std::greater());
}
