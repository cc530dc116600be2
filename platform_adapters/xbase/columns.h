#pragma once

#include "platform_adapters/xbase/table.h"

#include <functional>
#include <vector>

namespace xbase {

/// What every typed record carries besides its fields.
struct Record {
    int recno = 0; ///< Its place in the file, counted from 1; 0 when it came from no table.
    bool deleted = false;

    bool operator==(const Record&) const = default;
};

/// A codec says how the value of a member is kept in a field.
template <class Value, Type field_type, auto getter, auto setter>
struct Codec {
    static constexpr Type type = field_type;
    static Value get(const Table& table, Cell cell) { return (table.*getter)(cell); }
    static void set(Table& table, Cell cell, const Value& value) { (table.*setter)(cell, value); }
};

using Text = Codec<QString, Type::text, &Table::text, &Table::set_text>;
using Bytes = Codec<QByteArray, Type::text, &Table::bytes, &Table::set_bytes>;
using Memo = Codec<QByteArray, Type::memo, &Table::bytes, &Table::set_bytes>;
using Number = Codec<int, Type::number, &Table::number, &Table::set_number>;
using Flag = Codec<bool, Type::flag, &Table::flag, &Table::set_flag>;
using Date = Codec<QDate, Type::date, &Table::date, &Table::set_date>;

/// Text that is compared without blanks on either side.
struct Code : Text {
    static QString get(const Table& table, Cell cell) { return table.text(cell).trimmed(); }
};

/// The layout of a record type: which member is kept in which field. A record type offers it as
/// `static const Columns<R>& columns()`.
template <class R>
class Columns {
public:
    struct Column {
        Field field;
        std::function<void(const Table&, Cell, R&)> read;
        std::function<void(Table&, Cell, const R&)> write;
        std::function<bool(const R&, const R&)> equal;
    };

    Columns() = default;

    /// Begins with the columns of a base type, or with those of them that are wanted: a record that is
    /// read for a few fields is decoded faster, and its other members stay as they are.
    template <class Base>
    explicit Columns(const Columns<Base>& base, const std::function<bool(const Field& field)>& wanted = {})
    {
        for (const auto& column : base.all()) {
            if (!wanted || wanted(column.field))
                columns_.push_back({column.field, column.read, column.write, column.equal});
        }
    }

    template <class C, class Member, class Owner>
    void add(const QString& name, int width, Member Owner::*member)
    {
        add_at<C>(name, width, [member](R& record) -> Member& { return record.*member; });
    }

    /// For a member of a member: `part` gives the inner structure.
    template <class C, class Part, class Member, class Owner>
    void add(const QString& name, int width, Part part, Member Owner::*member)
    {
        add_at<C>(name, width,
                  [part, member](R& record) -> Member& { return std::invoke(part, record).*member; });
    }

    /// For any other place in the record: `place` gives a reference to it and changes nothing.
    template <class C, class Place>
    void add_at(const QString& name, int width, Place place)
    {
        const auto value = [place](const R& record) -> const auto&
        {
            return place(const_cast<R&>(record));
        };
        columns_.push_back({{name, C::type, width},
                            [place](const Table& table, Cell cell, R& r) { place(r) = C::get(table, cell); },
                            [value](Table& table, Cell cell, const R& r) { C::set(table, cell, value(r)); },
                            [value](const R& a, const R& b) { return value(a) == value(b); }});
    }

    const std::vector<Column>& all() const { return columns_; }

    Layout layout() const
    {
        std::vector<Field> fields;
        for (const Column& column : columns_)
            fields.push_back(column.field);
        return Layout(std::move(fields));
    }

private:
    std::vector<Column> columns_;
};

} // namespace xbase
