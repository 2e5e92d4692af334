// Benchmarks compare two things within one run, so that their figures hold on any machine.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

inline double MedianSeconds(int runs, const std::function<void()>& work)
{
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(seconds);
    return seconds[seconds.size() / 2];
}

// Prints one line; true when the figure is within its limit.
inline bool Report(const char* what, double figure, double limit)
{
    std::printf("%-72s %8.2f  (at most %g)%s\n", what, figure, limit, figure <= limit ? "" : "  MISSED");
    return figure <= limit;
}
