#pragma once

#include "platform_adapters/ui/list_view.h"

/// Lets the user choose rows of a left list into a right list, and put those in order by their handles or
/// with Ctrl and the arrow keys. A row is known by its first cell and is chosen at most once.
class TwoListBox : public QWidget {
    Q_OBJECT

public:
    struct Options {
        std::vector<ListColumn> offered_columns;
        std::vector<ListColumn> chosen_columns;
        std::vector<int>
            chosen_cells; ///< The cells of a row that the right list shows; empty for the first ones.
        QString offered_heading = "Auswahl";
        QString chosen_heading = "Gewählt";
        QString offered_heading_tooltip;
        QString offered_legend; ///< Stands above the last columns of the left list.
        QString offered_legend_tooltip;
        bool one_row_at_a_time = false; ///< Marks single rows only, and nothing is dragged between the lists.
    };

    TwoListBox(const QString& name, const Options& options);

    /// A row may have more cells than the lists show. Rows chosen before stay as they were when chosen.
    void offer(std::vector<QStringList> rows);

    const std::vector<QStringList>& chosen() const { return chosen_; }

    ListView* offered_list() const { return offered_list_; }
    ListView* chosen_list() const { return chosen_list_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void add(const std::vector<int>& rows);
    void add_marked();
    void add_all();
    void remove_marked();
    void remove_all();
    void move_chosen(int from, int to);
    void show_chosen();
    void enable_handles();
    bool filter_drag(ListView* list, QEvent* event);
    bool filter_move_key(QEvent* event);

    std::vector<QStringList> offered_;
    std::vector<QStringList> chosen_;
    std::vector<int> chosen_cells_;
    ListView* offered_list_;
    ListView* chosen_list_;
};
