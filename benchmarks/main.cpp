/*
 * Runs the registered benchmarks inside a Qt application that draws offscreen.
 */
#include "platform_adapters/ui/look.h"
#include "platform_adapters/ui/type_ahead.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char* argv[])
{
    // Qt reads this while QApplication is constructed, so it must be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    apply_look(application);
    type_ahead::take_keys();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
