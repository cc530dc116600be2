// The values of a table's fields and their stored forms.
#include "platform_adapters/code_page.h"
#include "platform_adapters/failure.h"
#include "platform_adapters/xbase/table.h"

#include <QtEndian>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace xbase {
namespace {

// The same form serves for reading and writing, so 9 March 2024 is stored as 20240309.
constexpr QStringView date_form = u"yyyyMMdd";

bool is_blank(char byte)
{
    return byte == ' ' || byte == '\0';
}

QByteArrayView without_trailing_blanks(QByteArrayView bytes)
{
    // Fields are padded with long runs of blanks, which go eight at a time.
    constexpr std::uint64_t eight_blanks = 0x2020'2020'2020'2020;
    // The bytes are copied into an integer because the end of a field need not be aligned for one.
    // With Ann in a field of 20, two steps leave four bytes, and the loop below takes the last
    // blank. Zero bytes end this loop early and are left to that one too.
    for (std::uint64_t last_eight = 0; bytes.size() >= 8; bytes.chop(8)) {
        std::memcpy(&last_eight, bytes.end() - 8, 8);
        if (last_eight != eight_blanks)
            break;
    }
    while (!bytes.isEmpty() && is_blank(bytes.back()))
        bytes.chop(1);
    return bytes;
}

QByteArrayView without_blanks(QByteArrayView bytes)
{
    return without_trailing_blanks({std::ranges::find_if_not(bytes, is_blank), bytes.end()});
}

/// Tables from outside may hold numbers in binary form.
std::optional<double> binary_number(const Field& field, QByteArrayView bytes)
{
    if (field.type == Type{'I'} && bytes.size() == sizeof(qint32))
        return qFromLittleEndian<qint32>(bytes.data());
    if (field.type == Type{'B'} && bytes.size() == sizeof(double))
        return qFromLittleEndian<double>(bytes.data());
    return std::nullopt;
}

/// Decimal places are dropped.
std::optional<int> parse_number(QByteArrayView digits)
{
    int number = 0;
    if (digits.isEmpty())
        return number;
    const auto [rest, error] = std::from_chars(digits.begin(), digits.end(), number);
    // A rest is accepted only from a decimal point on: 12.75 gives 12, while 12x gives nothing. So
    // does a number too large for an int.
    if (error != std::errc() || (rest != digits.end() && *rest != '.'))
        return std::nullopt;
    return number;
}

} // namespace

// The result is a view of the stored bytes, not a copy. A memo field is ruled out because its cell
// holds a block number, whose bytes must not be cut.
QByteArrayView Table::unpadded(Cell cell) const
{
    Q_ASSERT(!layout_[cell.field].is_memo());
    return without_trailing_blanks(stored(cell));
}

QByteArrayView Table::trimmed(Cell cell) const
{
    // In one go, since the rating list asks for it of every field.
    Q_ASSERT(!layout_[cell.field].is_memo());
    QByteArrayView bytes = without_trailing_blanks(stored(cell));
    const auto is_space = [](char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); };
    while (!bytes.isEmpty() && is_space(bytes.back()))
        bytes.chop(1);
    while (!bytes.isEmpty() && is_space(bytes.front()))
        bytes = bytes.sliced(1);
    return bytes;
}

QByteArray Table::bytes(Cell cell) const
{
    if (!layout_[cell.field].is_memo())
        return unpadded(cell).toByteArray();
    const auto block = qFromLittleEndian<MemoFile::Block>(stored(cell).data());
    // Zero and four blanks both stand for no memo. The blanks need their own test, since read as a
    // number they would name a very high block.
    if (block == 0 || stored(cell) == "    ")
        return {};
    if (const auto content = memo_ ? memo_->load(block) : std::nullopt)
        return *content;
    throw FileError(path_, "ist beschädigt", "Ihre Memo-Datei (.fpt) fehlt oder passt nicht zu ihr.");
}

QString Table::text(Cell cell) const
{
    const Field& field = layout_[cell.field];
    // The order matters: a memo cell holds a block number and a binary field holds raw bytes, so
    // neither may reach the plain decoding below.
    if (field.is_memo())
        return cp1252::decode(bytes(cell));
    if (const auto binary = binary_number(field, stored(cell)))
        return QString::number(*binary, 'g', 15);
    // Numbers stand at the right of their field, so the blanks in front go too. Other text keeps
    // its leading blanks.
    if (field.type == Type::number || field.type == Type{'F'})
        return cp1252::decode(without_blanks(stored(cell)));
    return cp1252::decode(without_trailing_blanks(stored(cell)));
}

int Table::number(Cell cell) const
{
    const Field& field = layout_[cell.field];
    // A number field is parsed straight from its bytes. The others pass through text, which turns
    // binary values into digits first. A double of 1e15 comes out as 1e+15 and is refused rather
    // than read as 1.
    const auto number = field.type == Type::number ? parse_number(without_blanks(stored(cell)))
                                                   : parse_number(without_blanks(text(cell).toLatin1()));
    if (!number) {
        throw FileError(
            path_, "ist beschädigt",
            QString("Im Satz %1 steht im Feld '%2' keine Zahl.").arg(cell.row + 1).arg(field.name));
    }
    return *number;
}

// Older tables hold a blank for false, which reads as false too.
bool Table::flag(Cell cell) const
{
    return QByteArrayView("TtYy").contains(stored(cell).front());
}

QDate Table::date(Cell cell) const
{
    // A blank field gives an invalid date, and set_date turns an invalid date back into blanks.
    return QDate::fromString(text(cell), date_form);
}

void Table::set_bytes(Cell cell, QByteArrayView bytes)
{
    if (!layout_[cell.field].is_memo())
        return put(cell, bytes);
    if (!memo_)
        memo_.emplace();
    put_memo_block(cell, memo_->store(bytes));
    needs_whole_file_ = true;
}

void Table::set_text(Cell cell, QStringView text)
{
    set_bytes(cell, cp1252::encode(text));
}

void Table::set_number(Cell cell, int number)
{
    const Field& field = layout_[cell.field];
    const QByteArray digits = QByteArray::number(number).rightJustified(field.width);
    // rightJustified pads but does not cut, so 1234 for a field of width 3 is still four digits
    // long and is refused here. In put it would be cut to 123.
    if (digits.size() > field.width) {
        throw FileError(path_, "kann nicht geschrieben werden",
                        QString("Die Zahl %1 passt nicht in das Feld '%2'.").arg(number).arg(field.name));
    }
    set_bytes(cell, digits);
}

void Table::set_flag(Cell cell, bool flag)
{
    set_bytes(cell, flag ? "T" : "F");
}

void Table::set_date(Cell cell, QDate date)
{
    set_text(cell, date.toString(date_form));
}

void Table::put(Cell cell, QByteArrayView bytes)
{
    const qsizetype width = layout_[cell.field].width;
    // What exceeds the field is dropped without an error. What falls short is filled up with
    // blanks, so that nothing of a longer old value remains.
    const qsizetype length = std::min(bytes.size(), width);
    char* target = change(cell.row) + layout_.offset(cell.field);
    std::fill_n(std::copy_n(bytes.data(), length, target), width - length, ' ');
}

void Table::put_memo_block(Cell cell, MemoFile::Block block)
{
    qToLittleEndian(block, change(cell.row) + layout_.offset(cell.field));
}

void Table::copy_cell(const Table& source, Cell from, Cell to)
{
    // The type of the target decides. A memo is copied as text, since its block number means
    // nothing outside the source's own memo.
    if (layout_[to.field].type == Type::number)
        set_number(to, source.number(from));
    else if (layout_[to.field].type == Type::flag)
        set_flag(to, source.flag(from));
    else
        set_text(to, source.text(from));
}

} // namespace xbase
