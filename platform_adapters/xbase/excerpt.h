#pragma once

#include "platform_adapters/xbase/table.h"

#include <QSet>

namespace xbase {

/// The records of a large table file whose field holds one of these texts, blanks around it aside.
/// The file passes through memory piece by piece. The excerpt is for reading only, and has no memos.
Table read_excerpt(const QString& path, const QString& field, const QSet<QString>& texts);

} // namespace xbase
