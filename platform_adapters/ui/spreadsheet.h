#pragma once

#include "platform_adapters/xlsx/sheet.h"

class QWidget;

/// Shows the sheet in the system's spreadsheet program, as a new workbook whose file name begins with
/// `name`. Tries a second time when writing or opening fails, and then tells the user.
void Excel_aktivieren(QWidget* parent, const QString& name, const xlsx::Sheet& sheet);
