// The values of a row that is played back: as many of the first ones as there is room for.
#pragma once

#include <optional>
#include <vector>

class CSampleBuffer
{
public:
    static constexpr std::size_t kDefaultCapacity = 10240;

    bool Push(float value); // false when it is full
    void Clear() { m_samples.clear(); }
    void SetCapacity(std::size_t capacity); // also empties the buffer

    std::optional<float> GetAt(std::size_t index) const;
    std::optional<float> GetMin() const;
    std::optional<float> GetMax() const;
    std::size_t GetCount() const { return m_samples.size(); }
    std::size_t GetCapacity() const { return m_nCapacity; }

private:
    std::size_t m_nCapacity = kDefaultCapacity;
    std::vector<float> m_samples;
};
