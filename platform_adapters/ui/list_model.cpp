/*
 * Answers a view's questions by calling a stored function, and itself keeps only the columns, the
 * row count and values set for headings. reset() replaces count and function together; the methods
 * for smaller changes just emit signals, after which the views ask again.
 */
#include "platform_adapters/ui/list_model.h"

ListModel::ListModel(std::vector<ListColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns))
{}

void ListModel::reset(int rows, Cells cells)
{
    // Both members change between begin and end, so no view meets the new count with the old
    // function.
    beginResetModel();
    rows_ = rows;
    cells_ = std::move(cells);
    endResetModel();
}

void ListModel::rows_changed(int first, int last)
{
    emit dataChanged(index(first, 0), index(last, columnCount() - 1));
    if (row_headings_)
        emit headerDataChanged(Qt::Vertical, first, last);
}

void ListModel::cell_changed(int row, int column)
{
    emit dataChanged(index(row, column), index(row, column));
}

bool ListModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal)
        return false;
    // The role is part of the key, so a heading's background and its mark do not overwrite each
    // other.
    heading_data_[{section, role}] = value;
    emit headerDataChanged(orientation, section, section);
    return true;
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so only the invisible root has rows.
    return parent.isValid() ? 0 : rows_;
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Alignment belongs to the column, so the function is not asked for it here.
    if (role == Qt::TextAlignmentRole)
        return (columns_[index.column()].alignment | Qt::AlignVCenter).toInt();
    // Before the first reset() there is no function to call, but with no rows there is no valid
    // index either.
    return cells_(index.row(), index.column(), role);
}

/// Whether rows can really be dragged is up to the view.
Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsDragEnabled;
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The range check keeps the function from being asked about a row it does not have.
    if (orientation == Qt::Vertical)
        return row_headings_ && section >= 0 && section < rows_ ? cells_(section, row_heading, role)
                                                                : QVariant();
    if (section < 0 || section >= columnCount())
        return {};
    // A value that was set goes before the column's own heading, tooltip or alignment.
    if (const auto set = heading_data_.find({section, role}); set != heading_data_.end())
        return set->second;

    const ListColumn& column = columns_[section];
    switch (role) {
    case Qt::DisplayRole:
        return column.heading;
    case Qt::ToolTipRole:
        return column.tooltip;
    case Qt::TextAlignmentRole:
        return (column.alignment | Qt::AlignVCenter).toInt();
    default:
        return {};
    }
}
