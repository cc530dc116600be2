#pragma once

#include "participants/spielerwahl.h"
#include "platform_adapters/ui/window.h"

class Arbeitsordner;
class ListView;
class PickGrid;
class PlayerFilterBar;
class QFrame;
class QLabel;

/// Takes participants from the federation's rating list. It appends them with start number 0 and leaves
/// the numbering to its caller.
class RatingListPicker : public Window {
    Q_OBJECT

public:
    /// Throws when the rating list is damaged or lacks a field.
    RatingListPicker(const Arbeitsordner& ordner, QWidget* parent);

private:
    QLayout* make_class_list();
    QLayout* make_info();
    QLayout* make_players();
    QLayout* make_picks();
    QLayout* make_buttons();

    void filter_setzen1();
    void sort_players(Verbandsliste::Feld feld);
    void count_heading_click(int column);
    void sort_picks(Verbandsliste::Feld feld);
    void show_picks(int cursor_row = 0);

    void choose_class(int row);
    void pick(int row);
    void remove_pick(int row);
    void store_picks() const;
    void save();

    const Arbeitsordner& ordner_;
    const Verbandsliste liste_;
    Spielerwahl wahl_;
    std::vector<int> sorted_; ///< All rows of the rating list.
    std::vector<int> shown_;  ///< Those that pass the filter.
    std::vector<Wahl> shown_picks_;
    int click_anz_ = 0;

    PlayerFilterBar* filter_bar_ = nullptr;
    ListView* class_list_ = nullptr;
    PickGrid* players_ = nullptr;
    PickGrid* picks_ = nullptr;
    QFrame* class_frame_ = nullptr;
    QLabel* age_group_ = nullptr;
};
