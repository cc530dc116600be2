#pragma once

#include "platform_adapters/files.h"
#include "platform_adapters/xbase/layout.h"
#include "platform_adapters/xbase/memo_file.h"

#include <QDate>

#include <array>
#include <functional>
#include <set>

namespace xbase {

/// Rows and fields count from 0.
struct Cell {
    int row = 0;
    int field = 0;
};

/// The content of a table file, of any layout. It holds no file open; changes reach the disk by `save`.
/// Whatever fails throws a `FileError` that names the file.
class Table {
public:
    /// An empty table that is not on disk yet.
    explicit Table(Layout layout, QString path = {});

    static Table read(const QString& path);

    /// `path` only names the table in errors and for `save`.
    static Table parse(QByteArray file, std::optional<MemoFile> memo, const QString& path);

    const QString& path() const { return path_; }
    const Layout& layout() const { return layout_; }
    int size() const { return static_cast<int>(records_.size() / layout_.record_length()); }

    /// The length of the header in the file that was read.
    int header_length() const { return header_length_; }

    /// The position of a field that the table must have.
    int field(const QString& name) const;

    bool deleted(int row) const;
    void set_deleted(int row, bool deleted);

    /// The stored bytes of a record, its deletion mark first.
    QByteArrayView record(int row) const
    {
        return QByteArrayView(records_).sliced(position(row), layout_.record_length());
    }

    /// The stored bytes of a field, blanks included.
    QByteArrayView stored(Cell cell) const
    {
        return QByteArrayView(records_).sliced(position(cell.row) + layout_.offset(cell.field),
                                               layout_[cell.field].width);
    }

    /// The bytes without trailing blanks, or the content of a memo.
    QByteArray bytes(Cell cell) const;

    /// The same of a field that is no memo, without a copy.
    QByteArrayView unpadded(Cell cell) const;

    /// That without white space on either side either, as `QByteArrayView::trimmed` has it.
    QByteArrayView trimmed(Cell cell) const;

    /// Any field as text: without trailing blanks, and a number without leading ones too.
    QString text(Cell cell) const;

    /// A blank field reads as 0, false or no date.
    int number(Cell cell) const;
    bool flag(Cell cell) const;
    QDate date(Cell cell) const;

    /// Text that is too long is cut; a number that is too long is an error.
    void set_bytes(Cell cell, QByteArrayView bytes);
    void set_text(Cell cell, QStringView text);
    void set_number(Cell cell, int number);
    void set_flag(Cell cell, bool flag);
    void set_date(Cell cell, QDate date);

    /// Adds an empty record and gives its row.
    int append();

    /// Adds a record of these bytes, its deletion mark first, and gives its row.
    int append(QByteArrayView record);

    /// Makes room for this many records in all, so that appending them moves none.
    void reserve(int rows);
    void insert(int row);

    /// Appends every record of the other table, deletion marks included, matching the fields by name.
    void append_by_name(const Table& other);

    void keep_if(const std::function<bool(int row)>& wanted);
    void pack();
    void clear();

    /// Writes the changed records in place and the appended ones before their count, and flushes.
    /// A new table, or one whose records have moved, replaces its file.
    void save();

    /// Replaces the file in one step, so that all changes arrive or none.
    void save_whole(files::Flush flush = files::Flush::to_disk);

    void copy_to(const QString& path, files::Flush flush = files::Flush::no) const;

    /// The same, unless the file holds this very copy already: then it stays, with its time of change.
    /// A table with memos is always copied. Tells whether it wrote.
    bool copy_unless_same(const QString& path) const;

private:
    qsizetype position(int row) const { return qsizetype{row} * layout_.record_length(); }
    char* change(int row);
    void put(Cell cell, QByteArrayView bytes);
    void put_memo_block(Cell cell, MemoFile::Block block);
    void copy_cell(const Table& source, Cell from, Cell to);
    void move_memos_behind(MemoFile target);
    void mark_saved();
    const QByteArray& empty_record();
    /// The whole file in its parts: this header, the records and the end mark.
    std::array<QByteArrayView, 3> file_parts(const QByteArray& header) const;

    QString path_;
    Layout layout_;
    QByteArray records_;
    std::optional<MemoFile> memo_;
    QByteArray empty_record_; ///< Made at the first append, for all that follow.

    int header_length_ = 0;
    int rows_on_disk_ = 0;
    std::set<int> changed_rows_;
    bool needs_whole_file_ = true;
};

} // namespace xbase
