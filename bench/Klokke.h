#pragma once

#include <chrono>
#include <ctime>

// The benchmarks' clock: process CPU time by default, so that other work on a shared machine
// counts less; the wall clock on request (it also counts waiting for the disk).
namespace lumo::bench {

inline bool cpuKlokke = true;

// Seconds on the chosen clock.
inline double Naa() {
    if (cpuKlokke) {
        timespec ts{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace lumo::bench
