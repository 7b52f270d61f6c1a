#pragma once

#include <sys/resource.h>

namespace pairwell::bench {

// The peak resident memory of the process so far, in megabytes.
inline double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

} // namespace pairwell::bench
