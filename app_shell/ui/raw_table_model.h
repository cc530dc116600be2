#pragma once

#include "platform_adapters/xbase/table.h"

#include <QAbstractTableModel>

#include <functional>
#include <optional>

/// Any table, record by record and field by field. Every change goes to the file at once, and one that
/// can't be stored is not shown either.
class RawTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void show(std::optional<xbase::Table> table);
    const xbase::Field& field(int column) const { return table_->layout()[column]; }

    // These throw when the file can't be written.
    void toggle_deletion_mark(int row);
    void insert_blank(int row);
    void pack();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    /// Says why a typed value was not stored.
    void refused(const QString& reason);

private:
    xbase::Table saved_after(const std::function<void(xbase::Table&)>& change) const;

    std::optional<xbase::Table> table_;
};
