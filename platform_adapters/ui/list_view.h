#pragma once

#include "platform_adapters/ui/list_model.h"

#include <QTableView>

/// The program's list and read-only grid: whole rows are chosen, and Tab leaves it.
/// The heading row shows when a column has a heading.
class ListView : public QTableView {
    Q_OBJECT

public:
    static constexpr int no_row = -1;

    ListView(const QString& name, std::vector<ListColumn> columns);

    /// Both leave no row current and emit no signal of their own.
    void set_rows(std::vector<QStringList> rows);
    void set_cells(int rows, ListModel::Cells cells);
    void clear() { set_rows({}); }

    /// Draws the cells again after what they show has changed.
    void redraw();

    /// The same for these rows alone, which spares drawing the others.
    void redraw_rows(int first, int last) { model_->rows_changed(first, last); }

    /// Shows a narrow column in front of the rows, see `ListModel::row_heading`.
    void show_row_headings();

    ListModel* list_model() const { return model_; }
    int row_count() const { return model_->rowCount(); }
    int current_row() const { return currentIndex().row(); }

    /// Makes the row current and the only one marked, and scrolls to it. Takes `no_row`.
    void set_current_row(int row, int column = 0);

    /// From the top down.
    std::vector<int> marked_rows() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// The user clicked the row or moved to it with the keyboard.
    void row_chosen(int row);

    /// The user double-clicked the row or pressed Enter on it.
    void row_activated(int row);

    /// Not emitted when the focus only returns from another window.
    void focus_gained();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fit_columns();

    ListModel* model_;
};
