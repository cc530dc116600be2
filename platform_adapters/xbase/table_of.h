#pragma once

#include "platform_adapters/xbase/columns.h"

#include <algorithm>
#include <span>

namespace xbase {

/// A table as a range of typed records, read for one action: change the records, then `save`.
///
/// Fields are found through the file's own header. One that the file lacks reads as empty, and saving a
/// value into it is an error. Only the fields that were changed are written.
template <class R>
class TableOf {
public:
    using RowFilter = std::function<bool(const Table&, int row)>;

    /// With a filter, only the wanted records are decoded and seen; the others stay as they are.
    explicit TableOf(Table table, const RowFilter& wanted = {}) : table_(std::move(table))
    {
        for (const auto& column : R::columns().all())
            fields_.push_back(table_.layout().find(column.field.name));
        for (int row = 0; row < table_.size(); ++row) {
            if (!wanted || wanted(table_, row))
                records_.push_back(decode(row));
        }
        stored_ = records_;
    }

    /// A new table of these records, which replaces the file when it is saved.
    static TableOf create(const QString& path, std::span<const R> records = {})
    {
        TableOf table(Table(R::columns().layout(), path));
        table.records_.reserve(records.size());
        table.stored_.reserve(records.size());
        for (const R& record : records)
            table.append(record);
        return table;
    }

    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }
    int size() const { return static_cast<int>(records_.size()); }
    bool empty() const { return records_.empty(); }
    R& operator[](int index) { return records_[index]; }
    const R& operator[](int index) const { return records_[index]; }

    const std::vector<R>& records() const& { return records_; }
    std::vector<R> records() && { return std::move(records_); }

    /// The first record whose member has this value, or null.
    template <class Member, class Value>
    R* find(Member member, const Value& value)
    {
        const auto found = std::ranges::find(records_, value, member);
        return found == records_.end() ? nullptr : &*found;
    }

    /// References to other records don't survive this.
    R& append(R record)
    {
        stored_.push_back(R{});
        stored_.back().recno = record.recno = table_.append() + 1;
        return records_.emplace_back(std::move(record));
    }

    /// Removes the records that carry a deletion mark. A filter ends here.
    void pack()
    {
        encode_changes();
        table_.pack();
        *this = TableOf(std::move(table_));
    }

    void clear()
    {
        table_.clear();
        records_.clear();
        stored_.clear();
    }

    /// See `Table::save`. Nothing is written when nothing was changed or a value doesn't fit its field.
    void save()
    {
        encode_changes();
        table_.save();
    }

    /// See `Table::save_whole`.
    void save_whole(files::Flush flush = files::Flush::to_disk)
    {
        encode_changes();
        table_.save_whole(flush);
    }

    /// The untyped table, as it was read or last saved.
    const Table& table() const { return table_; }

private:
    R decode(int row) const
    {
        R record;
        record.recno = row + 1;
        record.deleted = table_.deleted(row);
        const auto& columns = R::columns().all();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (fields_[i])
                columns[i].read(table_, {row, *fields_[i]}, record);
        }
        return record;
    }

    void encode(const R& record, const R& stored)
    {
        const int row = stored.recno - 1;
        table_.set_deleted(row, record.deleted);
        const auto& columns = R::columns().all();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (!columns[i].equal(record, stored))
                columns[i].write(
                    table_, {row, fields_[i] ? *fields_[i] : table_.field(columns[i].field.name)}, record);
        }
    }

    void encode_changes()
    {
        for (std::size_t i = 0; i < records_.size(); ++i) {
            records_[i].recno = stored_[i].recno;
            if (records_[i] != stored_[i]) {
                encode(records_[i], stored_[i]);
                stored_[i] = records_[i];
            }
        }
    }

    Table table_;
    std::vector<std::optional<int>> fields_; ///< For each column, its field in the file.
    std::vector<R> records_;
    std::vector<R> stored_; ///< The records as `table_` holds them.
};

} // namespace xbase
