// Benchmarks compare two things within one run, so that their figures hold on any machine.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

inline double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

inline double MedianSeconds(int runs, const std::function<void()>& work)
{
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return Median(seconds);
}

// How many times as long the first measure takes as the second, each giving seconds. They are taken in turns,
// round after round, so that a change in the machine's load falls on both alike; the figure is the median of the
// rounds' ratios.
inline double RatioInTurns(int rounds, const std::function<double()>& measure, const std::function<double()>& against)
{
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const double seconds = measure();
        ratios.push_back(seconds / against());
    }
    return Median(ratios);
}

// Prints one line; true when the figure is within its limit.
inline bool Report(const char* what, double figure, double limit)
{
    std::printf("%-72s %8.2f  (at most %g)%s\n", what, figure, limit, figure <= limit ? "" : "  MISSED");
    return figure <= limit;
}
