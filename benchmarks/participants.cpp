/*
 * Times the participant window on the largest sample tournament: opening, sorting, filtering and
 * storing. A hall type builds the data, OpenWindowOn opens a window on it, and click and choose
 * work its controls by object name. Both process the pending events before they return, so the
 * repaint falls inside the measured time.
 */
#include "benchmarks/measure.h"
#include "participants/ui/participant_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace {

struct FullHall : TemporaryDesk {
    FullHall() { add_largest_tournament(ordner); }
};

/// Room for one last class of new participants, up to 999.
struct NearlyFullHall : TemporaryDesk {
    static constexpr int free_numbers = 99;

    NearlyFullHall()
    {
        add_largest_tournament(ordner);
        auto teilnehmer = ordner.ch_Teiln();
        // With a highest number of 999 this marks positions 900 to 998, the last 99 records, for
        // pack to remove.
        for (int position = hoechste_lfd_nr - free_numbers; position < hoechste_lfd_nr; ++position)
            teilnehmer[position].deleted = true;
        teilnehmer.pack();
        teilnehmer.save();
    }
};

template <class Hall>
struct OpenWindowOn {
    OpenWindowOn() { show_and_paint(window); }

    void click(const QString& button)
    {
        window.findChild<QAbstractButton*>(button)->click();
        QApplication::processEvents();
    }

    void choose(const QString& name, int entry)
    {
        auto* box = window.findChild<QComboBox*>(name);
        box->hidePopup();
        box->setCurrentIndex(entry);
        // setCurrentIndex alone does not send activated, which Qt keeps for a choice by the user,
        // so it is sent by hand.
        emit box->activated(entry);
        QApplication::processEvents();
    }

    // Must stay above the window, which uses its desk: members are built in this order and
    // destroyed in reverse.
    Hall hall;
    ParticipantWindow window{hall.desk, nullptr};
};

using OpenWindow = OpenWindowOn<FullHall>;

void participants_open(benchmark::State& state)
{
    const FullHall hall;
    for (auto _ : state) {
        ParticipantWindow window(hall.desk, nullptr);
        show_and_paint(window);
    }
}
MEASURE(participants_open);

void participants_sort(benchmark::State& state)
{
    OpenWindow open;
    for (auto _ : state)
        open.click("Option5_Ak");
}
MEASURE(participants_sort);

void participants_filter(benchmark::State& state)
{
    OpenWindow open;
    open.click("Option5_Ak");
    open.choose("Combo1", 2);
    for (auto _ : state)
        open.choose("Combo2", 1);
}
MEASURE(participants_filter);

void participants_store(benchmark::State& state)
{
    OpenWindow open;
    for (int count = 0; auto _ : state) {
        // The counter makes the name differ from the one stored in the pass before.
        open.window.findChild<QLineEdit*>("in_name")->setText(QString("Name %1").arg(++count));
        open.click("Cmd_ok");
    }
}
MEASURE(participants_store);

/// A new participant at the desk: stored, and the next start number proposed.
void participants_store_new(benchmark::State& state)
{
    OpenWindowOn<NearlyFullHall> open;
    open.click("Check_Neu");
    for (int count = 0; auto _ : state) {
        open.window.findChild<QLineEdit*>("in_name")->setText(QString("Neu %1").arg(++count));
        open.click("Cmd_ok");
    }
    state.counters["participants"] = static_cast<double>(open.hall.ordner.ch_Teiln().size());
}
// The count is fixed because each pass uses up one free number; left to itself the library would
// choose its own number of passes.
MEASURE(participants_store_new)->Iterations(NearlyFullHall::free_numbers);

} // namespace
