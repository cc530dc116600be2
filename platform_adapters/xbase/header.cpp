/*
 * Translates between the bytes at the start of a table file and a `Header` with its `Layout`.
 * `Header::parse` checks the fixed block first, then lets `parse_layout` walk the field
 * descriptors, and gives nothing as soon as the numbers contradict each other. `Header::encode`
 * goes the other way and takes the date and count from `stamp`, which callers also use alone to
 * renew those bytes in an existing header. Numbers of more than one byte are little-endian.
 */
#include "platform_adapters/xbase/header.h"

#include "platform_adapters/code_page.h"
#include "platform_adapters/wall_clock.h"

#include <QtEndian>

#include <algorithm>

namespace xbase {
namespace {

constexpr int block_length = 32; // Of the file's own block and of each field's descriptor.
constexpr int backlink_length = 263;
constexpr char version = 0x30;
constexpr char has_memo_file = 0x02;
constexpr char code_page_1252 = 0x03;
constexpr char end_of_fields = 0x0D;

namespace in_file {
constexpr int records = 4, header_length = 8, record_length = 10, flags = 28, code_page = 29;
}
namespace in_field {
constexpr int name_length = 10, type = 11, offset = 12, width = 16, decimals = 17;
}

Field parse_field(QByteArrayView descriptor)
{
    const QByteArrayView name = descriptor.first(in_field::type);
    // The name ends at the first null byte, or after 11 bytes if there is none.
    return {.name = cp1252::decode({name.begin(), std::ranges::find(name, '\0')}).trimmed(),
            .type = Type{descriptor[in_field::type]},
            .width = static_cast<quint8>(descriptor[in_field::width]),
            .decimals = static_cast<quint8>(descriptor[in_field::decimals])};
}

// Expects the bytes behind the file's own block. The offsets that the descriptors carry are not
// read, as `Layout` works them out from the widths.
std::optional<Layout> parse_layout(QByteArrayView descriptors)
{
    std::vector<Field> fields;
    while (!descriptors.startsWith(end_of_fields)) {
        // Also ends the loop when the bytes run out before the end mark.
        if (descriptors.size() < block_length)
            return std::nullopt;
        fields.push_back(parse_field(descriptors));
        if (fields.back().name.isEmpty() || fields.back().width == 0)
            return std::nullopt;
        descriptors = descriptors.sliced(block_length);
    }
    return fields.empty() ? std::nullopt : std::optional(Layout(std::move(fields)));
}

QByteArray encode_field(const Field& field, int offset)
{
    // Cutting the name at 10 bytes leaves at least one null byte before the type at 11.
    QByteArray descriptor =
        cp1252::encode(field.name).left(in_field::name_length).leftJustified(block_length, '\0');
    descriptor[in_field::type] = static_cast<char>(field.type);
    qToLittleEndian<quint32>(offset, descriptor.data() + in_field::offset);
    descriptor[in_field::width] = static_cast<char>(field.width);
    descriptor[in_field::decimals] = static_cast<char>(field.decimals);
    return descriptor;
}

} // namespace

std::optional<Header> Header::parse(QByteArrayView file, qint64 file_length)
{
    // The reads at fixed positions below need the whole first block.
    if (file.size() <= block_length)
        return std::nullopt;
    // In 64 bits, so that the record count times the record length can't overflow in the check
    // below.
    const qint64 records = qFromLittleEndian<qint32>(file.data() + in_file::records);
    const int length = qFromLittleEndian<quint16>(file.data() + in_file::header_length);
    const int record_length = qFromLittleEndian<quint16>(file.data() + in_file::record_length);
    // The header must lie wholly within the bytes at hand, the records only within the length of
    // the file. Bytes behind the last record do no harm.
    if (records < 0 || length <= block_length || length > file.size() ||
        length + records * record_length > file_length)
        return std::nullopt;

    auto layout = parse_layout(file.first(length).sliced(block_length));
    // The widths and the deletion mark must add up to the stated length: fields of 10 and 5 bytes
    // need records of 16.
    if (!layout || layout->record_length() != record_length)
        return std::nullopt;
    return Header{std::move(*layout), static_cast<int>(records), length};
}

QByteArray Header::encode(const Layout& layout, int records)
{
    // The version byte and the 7 bytes of the stamp fill positions 0 to 7, just up to the header
    // length.
    QByteArray header = (version + stamp(records)).leftJustified(block_length, '\0');
    qToLittleEndian<quint16>(length_for(layout), header.data() + in_file::header_length);
    qToLittleEndian<quint16>(layout.record_length(), header.data() + in_file::record_length);
    header[in_file::flags] = layout.has_memo() ? has_memo_file : '\0';
    header[in_file::code_page] = code_page_1252;

    for (int field = 0; field < layout.size(); ++field)
        header += encode_field(layout[field], layout.offset(field));
    return header.append(end_of_fields).append(backlink_length, '\0');
}

int Header::length_for(const Layout& layout)
{
    // Two fields give 32 * 3 + 1 + 263 = 360 bytes.
    return block_length * (1 + layout.size()) + 1 + backlink_length;
}

QByteArray Header::stamp(int records)
{
    const QDate today = wall_clock::today();
    // Seven bytes: three for the date, then four for the count, which starts at index 4 - 1 = 3.
    QByteArray stamp(in_file::header_length - stamp_offset, '\0');
    stamp[0] = static_cast<char>(today.year() % 100);
    stamp[1] = static_cast<char>(today.month());
    stamp[2] = static_cast<char>(today.day());
    qToLittleEndian<qint32>(records, stamp.data() + in_file::records - stamp_offset);
    return stamp;
}

} // namespace xbase
