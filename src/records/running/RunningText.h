// The text of a running text file: a head, one line of values for each frame, and a summary.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct RunningTextInfo
{
    std::string vin, id, owner, dateTime;
};

struct RunningTextColumn
{
    std::string name, unit;
};

// What the file's name has before the time: "DSRUN_", the ID without what a name cannot hold, and "_".
std::string RunningFilePrefix(std::string_view id);

// Times are tick counts in milliseconds, which may wrap around.
class CRunningText
{
public:
    // Begins a file. "titles" stand at the start of the line of names and of the line of units.
    std::string Head(const RunningTextInfo& info, std::string_view title, const RunningTextColumn& titles,
                     std::span<const RunningTextColumn> columns);
    std::string Line(std::uint32_t now, std::span<const std::string> values);
    std::string Summary(std::uint32_t now) const;

private:
    std::vector<std::size_t> m_widths;
    std::uint32_t m_startTick = 0;
    std::uint32_t m_lastTick = 0;
    unsigned m_nRecords = 0;
};
