/*
 * Keeps a whole memo file in memory and hands out its contents by block number. `store` appends
 * entries that begin on a block boundary, and `load` finds them again by multiplying the number
 * with the block size. That size comes from the file's own header, so a parsed file keeps its own.
 * Numbers are big-endian.
 */
#include "platform_adapters/xbase/memo_file.h"

#include <QtEndian>

namespace xbase {
namespace {

constexpr qsizetype header_length = 512;
constexpr int block_size_offset = 6;
constexpr quint16 own_block_size = 64;

// An entry begins with its kind and its length.
constexpr int length_offset = 4;
constexpr int entry_head = 8;
constexpr quint32 kind_text = 1;

} // namespace

MemoFile::MemoFile() : bytes_(header_length, '\0')
{
    // Must come first, as `close_last_block` divides by it. The header fills 512 / 64 = 8 blocks,
    // so block 8 is the next free one.
    qToBigEndian(own_block_size, bytes_.data() + block_size_offset);
    close_last_block();
}

std::optional<MemoFile> MemoFile::parse(QByteArray bytes)
{
    MemoFile file;
    file.bytes_ = std::move(bytes);
    // A block size of 0 would lead to a division by zero later.
    if (file.bytes_.size() < header_length || file.block_size() == 0)
        return std::nullopt;
    return file;
}

std::optional<QByteArray> MemoFile::load(Block block) const
{
    if (block == 0)
        return QByteArray();
    const qint64 start = qint64{block} * block_size();
    // A block within the header is no entry.
    if (start < header_length || start + entry_head > bytes_.size())
        return std::nullopt;
    const qint64 length = qFromBigEndian<quint32>(bytes_.constData() + start + length_offset);
    if (start + entry_head + length > bytes_.size())
        return std::nullopt;
    return bytes_.sliced(start + entry_head, length);
}

MemoFile::Block MemoFile::store(QByteArrayView content)
{
    if (content.isEmpty())
        return 0;
    QByteArray entry(entry_head, '\0');
    qToBigEndian(kind_text, entry.data());
    qToBigEndian<quint32>(content.size(), entry.data() + length_offset);
    entry += content;

    // The search includes kind and length, so a longer text that merely begins the same is no
    // match. A hit off the block boundary has no block number, and the entry is appended instead.
    qsizetype start = bytes_.indexOf(entry, header_length);
    if (start < 0 || start % block_size() != 0) {
        // A parsed file may end in the middle of a block.
        close_last_block();
        start = bytes_.size();
        bytes_ += entry;
        close_last_block();
    }
    return static_cast<Block>(start / block_size());
}

qsizetype MemoFile::block_size() const
{
    return qFromBigEndian<quint16>(bytes_.constData() + block_size_offset);
}

/// Fills the last block and notes the next free one at the start of the file.
void MemoFile::close_last_block()
{
    // Rounds up: 620 bytes in blocks of 64 make 10 blocks, filled up to 640 bytes.
    const qsizetype blocks = (bytes_.size() + block_size() - 1) / block_size();
    bytes_ = bytes_.leftJustified(blocks * block_size(), '\0');
    qToBigEndian<quint32>(blocks, bytes_.data());
}

} // namespace xbase
