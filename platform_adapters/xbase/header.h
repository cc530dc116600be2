#pragma once

#include "platform_adapters/xbase/layout.h"

#include <QByteArray>

namespace xbase {

/// What stands before the records of a table file.
struct Header {
    Layout layout;
    int records = 0;
    int length = 0;

    /// Where the date of the last change and the record count stand, see `stamp`.
    static constexpr int stamp_offset = 1;

    /// Nothing when the bytes are no table or fewer than the header promises.
    static std::optional<Header> parse(QByteArrayView file) { return parse(file, file.size()); }

    /// The same from the first bytes of a file of this length.
    static std::optional<Header> parse(QByteArrayView file, qint64 file_length);

    /// The header in our own variant: version 0x30, code page 1252, a backlink area and no index.
    static QByteArray encode(const Layout& layout, int records);

    /// The length of that header.
    static int length_for(const Layout& layout);

    /// Today's date and the record count, the only bytes of a header that change.
    static QByteArray stamp(int records);
};

} // namespace xbase
