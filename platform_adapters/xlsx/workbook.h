#pragma once

#include "platform_adapters/xlsx/sheet.h"

namespace xlsx {

/// Writes the sheet as an .xlsx file that replaces an older one in one step, or throws a `FileError`.
void save(const Sheet& sheet, const QString& path);

} // namespace xlsx
