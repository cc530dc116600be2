#pragma once

#include "participants/verbandsliste.h"
#include "platform_adapters/ui/list_view.h"

/// A grid of players whose first column acts: entering it by a click or with the cursor keys, or pressing
/// Enter on a row, is one action. The cursor then rests in the last column, so that moving up and down or
/// gaining the focus never acts. A column has the number of the rating list's field that it shows.
class PickGrid : public ListView {
    Q_OBJECT

public:
    using Feld = Verbandsliste::Feld;

    struct Options {
        ListColumn first_column;
        ListColumn last_column;
        std::vector<Feld> sortable;
    };

    PickGrid(const QString& name, const Options& options);

    /// Shows the texts with the cursor on this row, or on the last if there are fewer.
    void show_players(int count, std::function<QString(int row, Feld feld)> text, int cursor_row = 0);

    void mark_heading(Feld sorted_by);

signals:
    void row_entered(int row);
    void sort_requested(Verbandsliste::Feld feld);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void rest_on(int row);
    void enter(int row);

    QModelIndex pressed_;
};
