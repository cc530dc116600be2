/*
 * Declares a page whose input fields serve as its state: `plan` reads the start and the tables
 * back from them, and only the game totals are kept apart. `enter` and `leave` bracket each visit.
 */
#pragma once

#include "exports/turnierdauer.h"
#include "results_entry/ui/further_page.h"

class ListView;
class MinutesPerGameField;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTimer;
class StartTimeField;

/// `Page6` of the main window: counts the games and estimates when the tournament will end.
class DurationPage : public FurtherPage {
    Q_OBJECT

public:
    explicit DurationPage(const Arbeitsordner& ordner);
    ~DurationPage() override;

    void enter() override;
    void leave() override;

private:
    /// An estimated end: its time, and its day when that is not today.
    struct EndLabels {
        QLabel* time;
        QLabel* day;

        void show(std::optional<Minuten> end) const;
    };

    QWidget* make_times();
    QWidget* make_totals();
    QWidget* make_table_estimate();
    QWidget* make_pace_estimate();

    Tagesplan plan() const;
    void show_plan(const Tagesplan& plan);
    void store_plan();
    void show_clock();
    void show_counts(const std::vector<Dauerzeile>& zeilen);
    void show_estimates();
    void start_changed();
    void capacity_changed();

    // Must outlive the page, which loads and saves through it.
    const Arbeitsordner& ordner_;
    // Sum over the classes, set by `show_counts` and read by the estimates.
    Spielzahlen spiele_;

    QTimer* clock_timer_;
    ListView* grid_;
    // This and the widgets below are set by the `make_` functions, which the constructor calls
    // before using them.
    StartTimeField* start_ = nullptr;
    QLineEdit* clock_ = nullptr;
    QSpinBox* tables_ = nullptr;
    MinutesPerGameField* minutes_per_game_ = nullptr;
    QLabel* all_games_ = nullptr;
    QLabel* played_games_ = nullptr;
    QLabel* missing_games_ = nullptr;
    QLabel* hours_ = nullptr;
    QLabel* minutes_ = nullptr;
    QLabel* average_ = nullptr;
    EndLabels table_end_{};
    EndLabels pace_end_{};
};
