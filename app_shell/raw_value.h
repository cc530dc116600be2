#pragma once

#include "platform_adapters/xbase/table.h"

// The fields of any table as the raw table editor shows and takes them.

/// A flag reads "T" or "F", a date "26.04.25". Never throws: a memo that is lost reads "?".
QString raw_value(const xbase::Table& table, xbase::Cell cell);

/// Throws a `Failure` and changes nothing when the text doesn't fit the field's type and width.
void set_raw_value(xbase::Table& table, xbase::Cell cell, const QString& text);
