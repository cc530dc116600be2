#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <map>
#include <vector>

struct ListColumn {
    QString heading;
    int characters = 0; ///< The width in digits; 0 shares the room that the other columns leave.
    Qt::Alignment alignment = Qt::AlignLeft;
    QString tooltip; ///< Of the heading.
};

/// A read-only model that asks a function for its cells, so a long list costs only what is seen of it.
class ListModel : public QAbstractTableModel {
public:
    /// Gives a cell's value for any of Qt's item roles, or nothing.
    using Cells = std::function<QVariant(int row, int column, int role)>;

    ListModel(std::vector<ListColumn> columns, QObject* parent);

    const std::vector<ListColumn>& columns() const { return columns_; }

    void reset(int rows, Cells cells);

    /// Tells the views that these rows, or one cell, show something else now.
    void rows_changed(int first, int last);
    void cell_changed(int row, int column);

    /// For a heading's background or mark; an empty value removes it.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// The heading of a row is what `Cells` gives for the column `row_heading`.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    static constexpr int row_heading = -1;

    /// Whether `Cells` is asked for the row headings at all.
    void enable_row_headings() { row_headings_ = true; }

private:
    std::vector<ListColumn> columns_;
    std::map<std::pair<int, int>, QVariant> heading_data_; ///< By column and role.
    int rows_ = 0;
    Cells cells_;
    bool row_headings_ = false;
};
