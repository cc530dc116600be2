/*
 * Passes a table file through memory in pieces of up to 64 KiB of records and turns each into a
 * `Table` without memos. `read_records` checks the header once and then builds byte arrays that
 * are complete little table files, which `Table::parse` can take as they are. `read_in_pieces`
 * hands these tables on. `read_excerpt` gathers the matching records from them and parses the
 * result once more behind a header with the new count.
 */
#include "platform_adapters/xbase/excerpt.h"

#include "platform_adapters/failure.h"
#include "platform_adapters/xbase/header.h"

#include <QFile>

#include <algorithm>

namespace xbase {
namespace {

/// Holds any header and any record.
constexpr int piece_length = 1 << 16;

/// Hands over some records at a time, each piece read behind a copy of the header that counts only its own
/// records; an empty table makes one piece too.
void read_records(const QString& path, const std::function<void(int records)>& expect,
                  const std::function<void(QByteArray piece, qsizetype head_length)>& take)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(path, file.exists() ? "kann nicht gelesen werden" : "fehlt");
    // `peek` leaves the read position at 0, so the header can be read again below at its true
    // length. The size of the whole file goes along because the records need not lie within these
    // first bytes.
    const auto header = Header::parse(file.peek(piece_length), file.size());
    if (!header)
        throw FileError(path, "ist beschädigt oder unvollständig");

    if (expect)
        expect(header->records);
    const QByteArray head = file.read(header->length);
    const qsizetype length = header->layout.record_length();
    // A record of 100 bytes gives 655 records a piece.
    const int most = std::max(1, static_cast<int>(piece_length / length));
    int left = header->records;
    do {
        const int count = std::min(left, most);
        QByteArray piece(head.size() + count * length, Qt::Uninitialized);
        std::ranges::copy(head, piece.begin());
        const QByteArray stamp = Header::stamp(count);
        std::ranges::copy(stamp, piece.begin() + Header::stamp_offset);
        const qint64 read = file.read(piece.data() + head.size(), count * length);
        // A failed read gives -1 and counts as no bytes. The piece is then shorter than its stamp
        // promises, and `Table::parse` throws.
        piece.resize(head.size() + std::max<qint64>(read, 0));
        take(std::move(piece), head.size());
        left -= count;
    } while (left > 0);
}

} // namespace

void read_in_pieces(const QString& path, const std::function<void(int records)>& expect,
                    const std::function<void(Table piece)>& take)
{
    read_records(path, expect, [&](QByteArray piece, qsizetype) {
        take(Table::parse(std::move(piece), std::nullopt, path));
    });
}

Table read_excerpt(const QString& path, const QString& field, const QSet<QString>& texts)
{
    QByteArray kept_head, kept;
    int kept_count = 0;
    read_records(path, {}, [&](QByteArray bytes, qsizetype head_length) {
        // Copied before `bytes` is moved away.
        kept_head = bytes.first(head_length);
        const Table piece = Table::parse(std::move(bytes), std::nullopt, path);
        const int key = piece.field(field);
        for (int row = 0; row < piece.size(); ++row) {
            if (texts.contains(piece.text({row, key}).trimmed())) {
                // The deletion mark comes along, so records marked as deleted are kept and stay
                // marked.
                kept += piece.record(row);
                ++kept_count;
            }
        }
    });
    const QByteArray stamp = Header::stamp(kept_count);
    return Table::parse(kept_head.replace(Header::stamp_offset, stamp.size(), stamp) + kept, std::nullopt,
                        path);
}

} // namespace xbase
