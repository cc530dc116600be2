#pragma once

#include "swiss_rounds/rundenwahl.h"
#include "swiss_rounds/ui/task_page.h"

struct Desk;
class ListView;
class MaxRoundsPanel;
class QLabel;
class WinningSetsPanel;

/// `Page2`: the desk chooses a class, is offered its next round or takes its latest again, and creates it.
class RoundPage : public TaskPage {
public:
    explicit RoundPage(Desk& desk);

    void enter() override;

private:
    QWidget* make_lists();
    QWidget* make_choice();
    QWidget* make_done_panel();
    QLayout* make_footer();

    void choose_class(int row);
    bool list_rounds(const Altersklasse& klasse);
    void choose_round(int row);
    void offer(int round);
    void offer_nothing();
    void go_to_ok();

    void change_max_rounds(int max_rounds);
    void close_max_rounds_panel();
    void create_round();

    Desk& desk_;
    std::vector<Klassenstaerke> classes_;
    QString class_; ///< Whose rounds are listed.
    int round_ = 0; ///< The one that OK creates.

    ListView* class_list_ = nullptr;
    ListView* round_list_ = nullptr;
    QLabel* class_label_ = nullptr;
    QLabel* round_label_ = nullptr;
    QLabel* max_label_ = nullptr;
    WinningSetsPanel* winning_sets_ = nullptr;
    Button* ok_ = nullptr;
    QWidget* done_panel_ = nullptr;
    QLabel* done_label_ = nullptr;
    QLabel* blocked_notice_ = nullptr;
    MaxRoundsPanel* max_rounds_panel_ = nullptr;
};
