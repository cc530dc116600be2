#pragma once

#include "exports/excel_blaetter.h"
#include "results_entry/ui/further_page.h"

class Button;
class ClassChoice;
class QButtonGroup;
class QGridLayout;

/// `Page8`: sends standings and game lists of the chosen classes to Excel.
class ExcelPage : public FurtherPage {
public:
    explicit ExcelPage(const Arbeitsordner& ordner);

    void enter() override;
    void leave() override;

private:
    QWidget* make_round_choice();
    void export_standings();
    void export_games();
    void export_single_sets();

    /// Both give nothing, and tell or ask the user, when something is not chosen yet.
    std::optional<Blattauftrag> request();
    std::optional<Rundenwahl> rounds_for(Button* pressed);

    void show_round_choice_beside(Button* button);
    void round_option_chosen();
    void forget_round_option();

    const Arbeitsordner& ordner_;
    ClassChoice* classes_;
    Button* games_button_;
    Button* sets_button_;
    QGridLayout* exports_;
    QButtonGroup* round_options_;
    QWidget* round_choice_;
    Button* waiting_button_ = nullptr; ///< Is pressed again once an option is chosen.
};
