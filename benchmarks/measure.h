#pragma once

#include "tests/support/sample_data.h"
#include "tests/support/temporary_desk.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

/// Registers a benchmark that reports what the user waits for: milliseconds on the clock.
#define MEASURE(function) BENCHMARK(function)->Unit(benchmark::kMillisecond)->UseRealTime()

/// Shows the window and lets it lay itself out and paint.
inline void show_and_paint(QWidget& window)
{
    window.show();
    QApplication::processEvents();
}

/// Lets `report_peak_memory` forget what came before.
void reset_peak_memory();

/// Adds the most memory that the process has held since then to the figures.
void report_peak_memory(benchmark::State& state);
