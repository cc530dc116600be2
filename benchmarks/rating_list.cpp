/*
 * Times the picker for a rating list of 300,000 rows: opening it, sorting it and filtering it. The
 * sort and filter benchmarks hand their step to measure_step, which opens one picker, repeats the
 * step with its repaint and reports the peak memory.
 */
#include "benchmarks/measure.h"
#include "participants/ui/pick_grid.h"
#include "participants/ui/rating_list_picker.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>

namespace {

struct WholeFederation : TemporaryDesk {
    WholeFederation() { write_sample_rating_list(ordner, 300'000); }
};

/// Measures one step in the open picker, up to the painted result.
void measure_step(benchmark::State& state, const std::function<void(QWidget& picker)>& step)
{
    const WholeFederation hall;
    RatingListPicker picker(hall.ordner, nullptr);
    show_and_paint(picker);
    // Reset only now, so that writing the sample list and opening the picker do not set the peak.
    reset_peak_memory();
    for (auto _ : state) {
        step(picker);
        QApplication::processEvents();
    }
    report_peak_memory(state);
}

void picker_opens_300000_rows(benchmark::State& state)
{
    const WholeFederation hall;
    // The sample list is written by now, so its cost stays out of the peak.
    reset_peak_memory();
    for (auto _ : state) {
        RatingListPicker picker(hall.ordner, nullptr);
        show_and_paint(picker);
    }
    report_peak_memory(state);
}
MEASURE(picker_opens_300000_rows);

void picker_sorts_by_column(benchmark::State& state)
{
    // The argument of the registered run is the column, so each column gets a figure of its own.
    measure_step(state, [column = static_cast<int>(state.range())](QWidget& picker) {
        // Sending the header's signal stands in for a double click and needs no mouse position.
        emit picker.findChild<PickGrid*>("Grid1")->horizontalHeader()->sectionDoubleClicked(column);
    });
}
// DenseRange includes both ends, so m_P and Bezirk are measured too.
MEASURE(picker_sorts_by_column)->DenseRange(Verbandsliste::m_P, Verbandsliste::Bezirk);
MEASURE(picker_sorts_by_column)->DenseRange(Verbandsliste::Geb_Jahr, Verbandsliste::InternalNr);

void picker_filters_by_district(benchmark::State& state)
{
    measure_step(state, [row = 0](QWidget& picker) mutable {
        // The rows go 1, 0, 1, 0, so each pass asks for another choice than the one before.
        emit picker.findChild<QComboBox*>("Cb_Bezirk")->activated(++row % 2);
    });
}
MEASURE(picker_filters_by_district);

void picker_filters_by_club(benchmark::State& state)
{
    measure_step(state, [row = 0](QWidget& picker) mutable {
        emit picker.findChild<QComboBox*>("Cb_Verein")->activated(++row % 2);
    });
}
MEASURE(picker_filters_by_club);

void picker_filters_by_year(benchmark::State& state)
{
    measure_step(state,
                 [](QWidget& picker) { picker.findChild<QAbstractButton*>("Check_Ein_Aus")->click(); });
}
MEASURE(picker_filters_by_year);

} // namespace
