/*
 * Presents one xbase table to a Qt view and writes each edit through to its file. Changes run
 * through saved_after(), which alters and saves a copy; only when save() has returned does the
 * copy replace `table_`, so a throw leaves memory and view as they were. Without a table both
 * counts are 0, and the calls that reach into `table_` need one to be shown first.
 */
#include "app_shell/ui/raw_table_model.h"

#include "app_shell/raw_value.h"
#include "platform_adapters/failure.h"
#include "platform_adapters/ui/look.h"

using xbase::Table;

void RawTableModel::show(std::optional<Table> table)
{
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

Table RawTableModel::saved_after(const std::function<void(Table&)>& change) const
{
    Table changed = *table_;
    change(changed);
    changed.save();
    return changed;
}

void RawTableModel::toggle_deletion_mark(int row)
{
    table_ = saved_after([row](Table& table) { table.set_deleted(row, !table.deleted(row)); });
    emit headerDataChanged(Qt::Vertical, row, row);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void RawTableModel::insert_blank(int row)
{
    // Saved before beginInsertRows(): a throw between begin and end would leave the views in the
    // middle of an insertion.
    Table longer = saved_after([row](Table& table) { table.insert(row); });
    beginInsertRows({}, row, row);
    table_ = std::move(longer);
    endInsertRows();
}

void RawTableModel::pack()
{
    // The model reset drops the view's current cell, so the caller has to choose one anew.
    show(saved_after(&Table::pack));
}

int RawTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return table_ && !parent.isValid() ? table_->size() : 0;
}

int RawTableModel::columnCount(const QModelIndex& parent) const
{
    return table_ && !parent.isValid() ? table_->layout().size() : 0;
}

QVariant RawTableModel::data(const QModelIndex& index, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return raw_value(*table_, {index.row(), index.column()});
    case Qt::TextAlignmentRole:
        return (Qt::AlignVCenter |
                (field(index.column()).type == xbase::Type::number ? Qt::AlignRight : Qt::AlignLeft))
            .toInt();
    case Qt::ForegroundRole:
        return table_->deleted(index.row()) ? colour::red : QVariant();
    default:
        return {};
    }
}

QVariant RawTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal)
        return role == Qt::DisplayRole && section < columnCount() ? field(section).name : QVariant();
    if (role == Qt::DisplayRole && section < rowCount())
        return QString(table_->deleted(section) ? "■ " : "□ ") + QString::number(section + 1);
    return role == Qt::ToolTipRole ? "Löschmarke setzen oder entfernen (Strg+Entf)" : QVariant();
}

Qt::ItemFlags RawTableModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool RawTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Merely passing through a cell leaves its bytes as they are.
    if (role != Qt::EditRole || value == data(index, role))
        return false;
    try {
        table_ = saved_after([&](Table& table) {
            set_raw_value(table, {index.row(), index.column()}, value.toString());
        });
    } catch (const Failure& failure) {
        // The exception ends here, as Qt's event handling can't pass one on. The signal goes out
        // before setData() returns, so the view hears of the refusal while it is still committing
        // the cell.
        emit refused(failure.text());
        return false;
    }
    emit dataChanged(index, index);
    return true;
}
