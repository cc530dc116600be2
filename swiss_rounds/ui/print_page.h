/*
 * Declares the print page, whose class list mirrors a vector of classes that the print methods
 * look up by row.
 */
#pragma once

#include "platform_adapters/ui/report/print_toggles.h"
#include "swiss_rounds/druckklassen.h"
#include "swiss_rounds/ui/task_page.h"

class BarcodeSwitch;
class ListView;
class QLabel;
class QLayout;

/// `Page3`: prints referee slips and game lists for the marked classes, and the score grid of the current
/// one.
class PrintPage : public TaskPage {
    Q_OBJECT

public:
    explicit PrintPage(const Arbeitsordner& ordner);

    void enter() override;

private:
    using Print = void (PrintPage::*)(const report::Output&);

    QLayout* make_lists();
    QLayout* make_sections();
    QLayout* make_print_row(const QString& name, const report::PrintToggles& toggles, Print print);

    void show_rounds(int row);
    std::vector<Altersklasse> classes_to_print() const;
    std::vector<int> marked_rounds() const;
    bool check_round_table(const QString& ak, int runde);
    std::vector<Spiel> ask_which_slips(std::vector<Spiel> spiele);

    void print_slips(const report::Output& output);
    void print_game_lists(const report::Output& output);
    void print_grid(const report::Output& output);

    // Held by reference, so the folder must outlive the page.
    const Arbeitsordner& ordner_;
    // Entry i belongs to row i of `class_list_`. Sorting or filtering one without the other would
    // print the wrong class.
    std::vector<Druckklasse> classes_;
    ListView* class_list_;
    ListView* round_list_;
    // Shown in place of `class_list_` while `classes_` is empty.
    QLabel* no_classes_;
    BarcodeSwitch* barcodes_;
};
