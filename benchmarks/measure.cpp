/*
 * Resets and reads the peak memory that Linux keeps for the process.
 */
#include "benchmarks/measure.h"

#include <malloc.h>

#include <fstream>

void reset_peak_memory()
{
    // Freed heap pages go back first, or they would still count in the new peak.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

void report_peak_memory(benchmark::State& state)
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The kernel gives the figure in kB: 204800 becomes 200.
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes)
            state.counters["peak_MB"] = kilobytes / 1024;
    }
}
