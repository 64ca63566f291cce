#pragma once

// Timing figures of the benchmarks: the median of several runs, and
// milliseconds or seconds read off a running clock.

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace tervona::bench {

// The middle value (the upper one of the two middle values of an even
// count); 0 for no values.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double milliseconds(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

inline double seconds(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e9;
}

} // namespace tervona::bench
