/*
 * Times the start of the program up to the painted start menu, with the peak memory.
 */
#include "app_shell/start_up.h"
#include "app_shell/ui/start_menu.h"
#include "benchmarks/measure.h"

namespace {

void start_to_start_menu(benchmark::State& state)
{
    TemporaryDesk hall;
    add_largest_tournament(hall.ordner);
    // Keeps the building of the sample data out of the peak.
    reset_peak_memory();
    for (auto _ : state) {
        benchmark::DoNotOptimize(start_up(hall.desk));
        StartMenu menu(hall.desk);
        show_and_paint(menu);
    }
    report_peak_memory(state);
}
MEASURE(start_to_start_menu);

} // namespace
