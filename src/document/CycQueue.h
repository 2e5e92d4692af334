// The latest values of a data-stream row: a ring in which a new sample pushes the oldest out.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

class CycQueue
{
public:
    static constexpr std::size_t kDefaultCapacity = 190;

    bool Push(float value); // false only with a capacity of 0
    std::optional<float> Pop();
    void Reset() { m_nCount = m_nFront = 0; }
    void SetCapacity(std::size_t capacity); // also empties the queue

    std::optional<float> GetAt(std::size_t index) const; // 0 is the oldest
    std::optional<float> GetMin() const;
    std::optional<float> GetMax() const;
    std::size_t GetCount() const { return m_nCount; }
    std::size_t GetCapacity() const { return m_samples.size(); }

private:
    std::size_t Slot(std::size_t index) const { return (m_nFront + index) % m_samples.size(); }
    template <class Beats>
    std::optional<float> Extreme(Beats beats) const;

    std::vector<float> m_samples = std::vector<float>(kDefaultCapacity);
    std::size_t m_nCount = 0;
    std::size_t m_nFront = 0;
};
