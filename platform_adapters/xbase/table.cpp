// The records of a table and their way to and from the disk. The values of the fields: table_values.cpp.
#include "platform_adapters/xbase/table.h"

#include "platform_adapters/failure.h"
#include "platform_adapters/xbase/header.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstring>

namespace xbase {
namespace {

constexpr char deletion_mark = '*';
constexpr char end_of_file = 0x1A;

QString memo_path(const QString& table_path)
{
    const QFileInfo table(table_path);
    return files::path_in(table.path(), table.completeBaseName() + ".fpt");
}

// Nothing when the file is missing, and also when its bytes are no memo file.
std::optional<MemoFile> read_memo_file(const QString& table_path)
{
    const QString path = memo_path(table_path);
    return QFileInfo::exists(path) ? MemoFile::parse(files::read(path)) : std::nullopt;
}

QByteArray empty_record(const Layout& layout)
{
    // The blank means "not deleted". A number 5 wide becomes four blanks and a 0, and a memo gets
    // null bytes, that is block 0.
    QByteArray record(1, ' ');
    for (const Field& field : layout.fields()) {
        if (field.type == Type::number)
            record += QByteArray("0").rightJustified(field.width);
        else if (field.type == Type::flag)
            record.append(field.width, 'F');
        else
            record.append(field.width, field.is_memo() ? '\0' : ' ');
    }
    return record;
}

} // namespace

// Nothing counts as on disk yet, and `needs_whole_file_` starts out true, so the first `save`
// writes the whole file.
Table::Table(Layout layout, QString path)
    : path_(std::move(path)), layout_(std::move(layout)), header_length_(Header::length_for(layout_))
{}

Table Table::read(const QString& path)
{
    Table table = parse(files::read(path), std::nullopt, path);
    if (table.layout_.has_memo())
        table.memo_ = read_memo_file(path);
    return table;
}

Table Table::parse(QByteArray file, std::optional<MemoFile> memo, const QString& path)
{
    auto header = Header::parse(file);
    if (!header)
        throw FileError(path, "ist beschädigt oder unvollständig");

    Table table(std::move(header->layout), path);
    // Cuts off the end mark and whatever else follows the last record. `size` is worked out from
    // the length of `records_`, and appended records must follow directly.
    file.truncate(header->length + table.position(header->records));
    table.records_ = std::move(file.remove(0, header->length));
    table.memo_ = std::move(memo);
    // The header read may be longer or shorter than the one we would write, and `save` needs its
    // real length to patch records in place.
    table.header_length_ = header->length;
    table.mark_saved();
    return table;
}

int Table::field(const QString& name) const
{
    if (const auto found = layout_.find(name))
        return *found;
    throw FileError(path_, "hat kein Feld '" + name + "'");
}

bool Table::deleted(int row) const
{
    return records_[position(row)] == deletion_mark;
}

void Table::set_deleted(int row, bool deleted)
{
    // An unchanged mark must not put the row among the changed ones.
    if (deleted != this->deleted(row))
        *change(row) = deleted ? deletion_mark : ' ';
}

// Gives the place to write a record to and notes the row for `save`. The pointer holds only until
// `records_` grows or is replaced.
char* Table::change(int row)
{
    Q_ASSERT(row >= 0 && row < size());
    // Appended rows need no note, as `save` writes everything from `rows_on_disk_` on.
    if (row < rows_on_disk_)
        changed_rows_.insert(row);
    return records_.data() + position(row);
}

const QByteArray& Table::empty_record()
{
    if (empty_record_.isEmpty())
        empty_record_ = xbase::empty_record(layout_);
    return empty_record_;
}

int Table::append()
{
    records_ += empty_record();
    return size() - 1;
}

int Table::append(QByteArrayView record)
{
    Q_ASSERT(record.size() == layout_.record_length());
    const qsizetype end = records_.size();
    records_.resize(end + record.size());
    std::memcpy(records_.data() + end, record.data(), record.size());
    return size() - 1;
}

void Table::reserve(int rows)
{
    records_.reserve(position(rows));
}

void Table::insert(int row)
{
    records_.insert(position(row), empty_record());
    // The rows behind the new one have moved, so neither their places in the file nor the numbers
    // in `changed_rows_` fit any longer.
    needs_whole_file_ = true;
}

void Table::append_by_name(const Table& other)
{
    const int first_row = size();
    // All rows are added first, so that the loop below can go field by field and look up each name
    // once. Fields that the other table lacks keep their empty value.
    for (int row = 0; row < other.size(); ++row)
        set_deleted(append(), other.deleted(row));

    for (int field = 0; field < layout_.size(); ++field) {
        const auto source = other.layout_.find(layout_[field].name);
        for (int row = 0; source && row < other.size(); ++row)
            copy_cell(other, {row, *source}, {first_row + row, field});
    }
}

// `wanted` gets the old row numbers and may read this table, since `records_` is replaced only
// after the last call.
void Table::keep_if(const std::function<bool(int)>& wanted)
{
    QByteArray kept;
    for (int row = 0; row < size(); ++row) {
        if (wanted(row))
            kept.append(records_.constData() + position(row), layout_.record_length());
    }
    // When every record is kept, none has moved and saving in place remains possible. An earlier
    // need for the whole file stays.
    needs_whole_file_ |= kept.size() != records_.size();
    records_ = std::move(kept);
}

void Table::pack()
{
    keep_if([this](int row) { return !deleted(row); });
}

void Table::clear()
{
    keep_if([](int) { return false; });
}

void Table::save()
{
    if (needs_whole_file_)
        return save_whole();

    // Neighbouring records go out in one write.
    std::vector<files::Patch> patches;
    const auto add = [&](int row, const QByteArray& bytes) {
        const qint64 offset = header_length_ + position(row);
        // A record that starts where the last patch ends joins it: behind a header of 360 bytes,
        // rows 3 and 4 of 16 bytes each lie at 408 and 424. The set yields its rows in ascending
        // order, which brings neighbours together.
        if (patches.empty() || patches.back().offset + patches.back().bytes.size() != offset)
            patches.push_back({offset, {}});
        patches.back().bytes += bytes;
    };
    for (const int row : changed_rows_)
        add(row, records_.sliced(position(row), layout_.record_length()));
    const bool grown = size() > rows_on_disk_;
    // The first new record overwrites the old end mark, and a new mark follows the last one.
    if (grown)
        add(rows_on_disk_, records_.sliced(position(rows_on_disk_)) + end_of_file);

    if (!patches.empty())
        files::patch(path_, patches);
    // A separate write after the records: if it fails, the old count still stands, and `parse`
    // ignores the records beyond it.
    if (grown)
        files::patch(path_, std::array{files::Patch{Header::stamp_offset, Header::stamp(size())}});
    mark_saved();
}

void Table::save_whole(files::Flush flush)
{
    if (layout_.has_memo()) {
        // Starts from the memo file now on disk, not from the one in memory, so that the blocks
        // known to the old table file stay where they are. Without a usable file it starts a new
        // one.
        move_memos_behind(read_memo_file(path_).value_or(MemoFile()));
        files::replace(memo_path(path_), memo_->bytes(), flush);
    }
    // Encoded into a variable of its own, because `file_parts` gives only views, which must not
    // outlive it.
    const QByteArray header = Header::encode(layout_, size());
    files::replace(path_, file_parts(header), flush);
    // From here on the file has our own header, and later saves in place count from its end.
    header_length_ = Header::length_for(layout_);
    mark_saved();
}

std::array<QByteArrayView, 3> Table::file_parts(const QByteArray& header) const
{
    return {header, records_, {&end_of_file, 1}};
}

void Table::copy_to(const QString& path, files::Flush flush) const
{
    // Saving changes the path, the memo references and the notes on what is saved, so it is done
    // on a copy and this table stays as it is.
    Table copy = *this;
    copy.path_ = path;
    copy.save_whole(flush);
}

bool Table::copy_unless_same(const QString& path) const
{
    // This header carries today's date, so a copy written on another day differs from it.
    const QByteArray header = Header::encode(layout_, size());
    if (!layout_.has_memo() && files::holds(path, file_parts(header)))
        return false;
    copy_to(path);
    return true;
}

/// Adds our memos to those that the table file on disk still refers to.
void Table::move_memos_behind(MemoFile target)
{
    // The new blocks are collected first and entered afterwards. If a memo can't be read, the
    // exception leaves the records with their old references, which still fit `memo_`.
    std::vector<std::pair<Cell, MemoFile::Block>> references;
    for (int field = 0; field < layout_.size(); ++field) {
        for (int row = 0; layout_[field].is_memo() && row < size(); ++row)
            references.emplace_back(Cell{row, field}, target.store(bytes({row, field})));
    }
    for (const auto& [cell, block] : references)
        put_memo_block(cell, block);
    memo_ = std::move(target);
}

void Table::mark_saved()
{
    // `save` compares with this state: rows from here on count as appended, earlier ones as
    // unchanged until `change` notes them.
    rows_on_disk_ = size();
    changed_rows_.clear();
    needs_whole_file_ = false;
}

} // namespace xbase
