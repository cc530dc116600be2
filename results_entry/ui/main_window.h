#pragma once

#include "results_entry/klassenliste.h"
#include "results_entry/ui/further_page.h"

#include <QWidget>

#include <map>
#include <optional>

struct Desk;
class Button;
class QStackedWidget;
class ResultsPage;
class StandingsPage;

/// `ch_haupt`, where the desk works while the tournament runs. It is shown inside another window.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    enum class Mode { keyboard, scanner };

    /// As wide as a laptop's screen, so that the longest names fit the grid beside the pairing search.
    static constexpr QSize wanted_size{1366, 700};

    /// Made inside the window that shows it, since moving it there would restyle all that it holds.
    MainWindow(Desk& desk, Mode mode, FurtherFunctions functions, QWidget* parent = nullptr);

    /// Reads the classes and places the focus, once the window can be seen.
    void open();

signals:
    /// The end button was pressed, and nothing is unsaved.
    void ended();

private:
    /// Stores what is typed or asks about it. False when the page in front must stay there.
    [[nodiscard]] bool leave_page();

    QWidget* make_menu_bar();
    QWidget* make_other_functions();
    void connect_further_page(Button* button, const FurtherFunctions::MakePage& make, bool needs_a_class);
    FurtherPage* add_further_page(FurtherPage* page, Button* button);

    void x_init();
    StandingsPage& standings();
    void bring_to_front(QWidget* page);
    void show_results();
    void show_standings();
    void show_other_functions();
    void show_further_page(FurtherPage* page);

    Desk& desk_;
    const Mode mode_;
    const FurtherFunctions functions_;
    Klassenliste aTT_ausw_;

    QStackedWidget* pages_;
    ResultsPage* results_;
    StandingsPage* standings_ = nullptr;
    std::optional<QString> proposed_class_; ///< The class of the round opened last, for the standings.
    QWidget* other_functions_ = nullptr;
    std::map<const Button*, FurtherPage*> further_pages_; ///< Those built so far, by their buttons.

    QWidget* menu_bar_ = nullptr;
    Button* results_button_;
    Button* standings_button_;
    Button* other_functions_button_;
    QWidget* certificate_buttons_;
};
