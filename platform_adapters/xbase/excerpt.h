#pragma once

#include "platform_adapters/xbase/table.h"

#include <QSet>

namespace xbase {

/// Hands over a large table file as small tables, at least one. They are for reading only, and have no memos.
/// `expect` learns the number of records first.
void read_in_pieces(const QString& path, const std::function<void(int records)>& expect,
                    const std::function<void(Table piece)>& take);

/// The records of a large table file whose field holds one of these texts, blanks around it aside.
/// The file passes through memory piece by piece. The excerpt is for reading only, and has no memos.
Table read_excerpt(const QString& path, const QString& field, const QSet<QString>& texts);

} // namespace xbase
