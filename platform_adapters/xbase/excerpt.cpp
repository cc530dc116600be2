#include "platform_adapters/xbase/excerpt.h"

#include "platform_adapters/failure.h"
#include "platform_adapters/xbase/header.h"

#include <QFile>

#include <algorithm>

namespace xbase {
namespace {

/// Holds any header and any record.
constexpr int piece_length = 1 << 16;

Table table_of(QByteArray head, const QByteArray& records, int count, const QString& path)
{
    const QByteArray stamp = Header::stamp(count);
    return Table::parse(head.replace(Header::stamp_offset, stamp.size(), stamp) + records, std::nullopt,
                        path);
}

/// Hands over the header and some records at a time; an empty table makes one piece too.
void read_records(
    const QString& path, const std::function<void(int records)>& expect,
    const std::function<void(const QByteArray& head, const QByteArray& records, int count)>& take)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(path, file.exists() ? "kann nicht gelesen werden" : "fehlt");
    const auto header = Header::parse(file.peek(piece_length), file.size());
    if (!header)
        throw FileError(path, "ist beschädigt oder unvollständig");

    if (expect)
        expect(header->records);
    const QByteArray head = file.read(header->length);
    const qsizetype length = header->layout.record_length();
    int left = header->records;
    do {
        const int count = std::min(left, static_cast<int>(piece_length / length));
        take(head, file.read(count * length), count);
        left -= count;
    } while (left > 0);
}

} // namespace

void read_in_pieces(const QString& path, const std::function<void(int records)>& expect,
                    const std::function<void(Table piece)>& take)
{
    read_records(path, expect, [&](const QByteArray& head, const QByteArray& records, int count) {
        take(table_of(head, records, count, path));
    });
}

Table read_excerpt(const QString& path, const QString& field, const QSet<QString>& texts)
{
    QByteArray kept_head, kept;
    int kept_count = 0;
    read_records(path, {}, [&](const QByteArray& head, const QByteArray& records, int count) {
        const Table piece = table_of(head, records, count, path);
        const int key = piece.field(field);
        const qsizetype length = piece.layout().record_length();
        kept_head = head;
        for (int row = 0; row < count; ++row) {
            if (texts.contains(piece.text({row, key}).trimmed())) {
                kept += records.sliced(row * length, length);
                ++kept_count;
            }
        }
    });
    return table_of(kept_head, kept, kept_count, path);
}

} // namespace xbase
