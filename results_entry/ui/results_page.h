#pragma once

#include "results_entry/klassenliste.h"
#include "results_entry/offene_runde.h"
#include "results_entry/zettel_lesen.h"

#include <QWidget>

class Button;
class ClassList;
class ListView;
class PairingSearch;
class QLabel;
class ResultsGrid;
class ScannerInput;

/// `Page1`, where the results of a round are entered.
class ResultsPage : public QWidget {
    Q_OBJECT

public:
    /// Keeps the marks of the classes up to date.
    ResultsPage(Desk& desk, Klassenliste& klassen);

    /// Once the classes have been read.
    void show_classes();
    void switch_scanner_on();

    /// The page has come back to the front.
    void enter();

    /// Stores a typed score and closes the round. False, with the round still open, when that score was
    /// refused or could not be stored.
    [[nodiscard]] bool leave();

signals:
    void round_opened(const QString& ak);

private:
    QLayout* make_choices();
    QWidget* make_games();
    void connect_controls();

    void list_rounds(int last, int selected);
    void choose_class();
    void open_class();
    void reopen_round(int row);
    bool open_round(const QString& ak, int runde);
    void close_round();
    void show_round();
    void refresh_mark();

    void store(const Spiel& spiel);
    void show_stored(const Spiel& spiel);
    void genaue_satzeingabe();
    std::optional<Zettel> enter_sets();
    void show_help();
    void run_entry_window(const std::function<void()>& run);
    void toggle_search();
    void show_found_game(const QString& ak, int runde, int spiel);
    void call_up(const Zettel& zettel);
    std::optional<Zettel> open_slip(const Zettel& zettel);

    Desk& desk_;
    Klassenliste& klassen_;
    std::optional<OffeneRunde> runde_;

    QLabel* heading_;
    QLabel* winning_sets_;
    ClassList* class_list_;
    ListView* round_list_;
    ResultsGrid* grid_;
    Button* search_button_;
    Button* help_button_;
    PairingSearch* search_;
    ScannerInput* scanner_;
};
