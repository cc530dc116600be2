#pragma once

#include <QByteArray>

#include <optional>

namespace xbase {

/// The content of a `.fpt` file. It only ever grows, so the references of an older table file stay valid
/// and a crash between writing the two files loses nothing.
class MemoFile {
public:
    /// Block 0 stands for the empty memo.
    using Block = quint32;

    MemoFile();

    /// Nothing when the bytes are no memo file.
    static std::optional<MemoFile> parse(QByteArray bytes);

    /// Nothing when the block or its content lies outside the file.
    std::optional<QByteArray> load(Block block) const;

    /// Content that the file holds already is not stored again.
    Block store(QByteArrayView content);

    const QByteArray& bytes() const { return bytes_; }

private:
    qsizetype block_size() const;
    void close_last_block();

    QByteArray bytes_;
};

} // namespace xbase
