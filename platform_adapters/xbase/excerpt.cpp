#include "platform_adapters/xbase/excerpt.h"

#include "platform_adapters/failure.h"
#include "platform_adapters/xbase/header.h"

#include <QFile>

#include <algorithm>

namespace xbase {
namespace {

/// Holds any header and any record.
constexpr int piece_length = 1 << 16;

/// So many records at least go in one piece, whose table is made up for each.
constexpr int piece_records = 1 << 11;

/// Hands over some records at a time, each piece read behind a copy of the header that counts only its own
/// records; an empty table makes one piece too.
void read_records(const QString& path, const std::function<void(int records)>& expect,
                  const std::function<void(QByteArray piece, qsizetype head_length, int count)>& take)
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
    const int most = std::max(piece_records, static_cast<int>(piece_length / length));
    int left = header->records;
    do {
        const int count = std::min(left, most);
        QByteArray piece = head;
        const QByteArray stamp = Header::stamp(count);
        piece.replace(Header::stamp_offset, stamp.size(), stamp);
        piece.resize(head.size() + count * length);
        const qint64 read = file.read(piece.data() + head.size(), count * length);
        piece.resize(head.size() + std::max<qint64>(read, 0));
        take(std::move(piece), head.size(), count);
        left -= count;
    } while (left > 0);
}

} // namespace

void read_in_pieces(const QString& path, const std::function<void(int records)>& expect,
                    const std::function<void(Table piece)>& take)
{
    read_records(path, expect, [&](QByteArray piece, qsizetype, int) {
        take(Table::parse(std::move(piece), std::nullopt, path));
    });
}

Table read_excerpt(const QString& path, const QString& field, const QSet<QString>& texts)
{
    QByteArray kept_head, kept;
    int kept_count = 0;
    read_records(path, {}, [&](QByteArray bytes, qsizetype head_length, int count) {
        kept_head = bytes.first(head_length);
        const Table piece = Table::parse(bytes, std::nullopt, path);
        const int key = piece.field(field);
        const qsizetype length = piece.layout().record_length();
        for (int row = 0; row < count; ++row) {
            if (texts.contains(piece.text({row, key}).trimmed())) {
                kept += QByteArrayView(bytes).sliced(head_length + row * length, length);
                ++kept_count;
            }
        }
    });
    const QByteArray stamp = Header::stamp(kept_count);
    return Table::parse(kept_head.replace(Header::stamp_offset, stamp.size(), stamp) + kept, std::nullopt,
                        path);
}

} // namespace xbase
