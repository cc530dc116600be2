#pragma once

#include "participants/teilnehmerliste.h"

#include <QWidget>

class Arbeitsordner;
class Button;
class FilterPanel;
class ParticipantGrid;
class QLabel;
class SortGroup;

/// The participant list with all that orders, searches, pages and filters it. It changes no participant.
class ParticipantList : public QWidget {
    Q_OBJECT

public:
    explicit ParticipantList(const Arbeitsordner& ordner);

    const Teilnehmerliste& liste() const { return liste_; }

    /// Shows the table as it now stands, in the same order and through the same filter.
    void show_table(std::vector<Teilnehmer> alle);

    void go_to(int row);

    /// Takes the focus and announces the current participant.
    void activate(int column = 0);

    /// The filter can only be on when a value is chosen.
    void switch_filter(bool on);
    void reset_filter();

    /// Counts the filter's values anew.
    void offer_filter_values();

signals:
    /// The list has got the focus, or the user has moved in it.
    void current_announced();

    void edit_requested();
    void mark_requested();
    void delete_requested();
    void export_requested();

private:
    QLayout* make_paging();
    QLayout* make_deletion();
    QWidget* make_export_panel();
    Button* make_move_button(const QString& name, const QString& caption, const QString& tooltip,
                             std::function<void()> move);
    void connect_grid();

    void choose_order(Ordnung ordnung);
    void choose_filter_field();
    void follow_grid(const QModelIndex& current);
    void search(const QString& text);
    void filter_setzen1();
    void show_rows();
    void show_count();

    const Arbeitsordner& ordner_;
    Teilnehmerliste liste_;

    ParticipantGrid* grid_;
    SortGroup* sort_group_;
    FilterPanel* filter_;
    QLabel* export_lamp_;
    QWidget* export_panel_ = nullptr;
};
