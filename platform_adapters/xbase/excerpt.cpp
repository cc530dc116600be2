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

} // namespace

Table read_excerpt(const QString& path, const QString& field, const QSet<QString>& texts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(path, file.exists() ? "kann nicht gelesen werden" : "fehlt");
    const auto header = Header::parse(file.peek(piece_length), file.size());
    if (!header)
        throw FileError(path, "ist beschädigt oder unvollständig");

    const QByteArray head = file.read(header->length);
    const int key = table_of(head, {}, 0, path).field(field);
    const qsizetype length = header->layout.record_length();
    QByteArray kept;
    for (int left = header->records; left > 0;) {
        const int count = std::min(left, static_cast<int>(piece_length / length));
        const QByteArray records = file.read(count * length);
        const Table piece = table_of(head, records, count, path);
        for (int row = 0; row < count; ++row) {
            if (texts.contains(piece.text({row, key}).trimmed()))
                kept += records.sliced(row * length, length);
        }
        left -= count;
    }
    return table_of(head, kept, static_cast<int>(kept.size() / length), path);
}

} // namespace xbase
