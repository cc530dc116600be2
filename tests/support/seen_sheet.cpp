/*
 * Has a Python script read a workbook and keeps its JSON answer, from which the accessors pick
 * their values. A sheet is saved to a file first, so both constructors end in the same reader.
 */
#include "tests/support/seen_sheet.h"

#include "platform_adapters/xlsx/workbook.h"
#include "tests/support/desk_test.h"

#include <QJsonDocument>
#include <QTemporaryDir>

namespace {

QJsonObject read_with_openpyxl(const QString& path)
{
    const QByteArray json = run_tool("/usr/bin/python3", {TESTS_FOLDER "/support/read_workbook.py", path});
    return QJsonDocument::fromJson(json).object();
}

QJsonObject save_and_read(const xlsx::Sheet& sheet)
{
    // The folder vanishes with its file on return, so the reading has to be done by then.
    const QTemporaryDir folder;
    const QString path = folder.filePath("Mappe für Tests.xlsx");
    xlsx::save(sheet, path);
    return read_with_openpyxl(path);
}

} // namespace

SeenSheet::SeenSheet(const QString& path) : seen_(read_with_openpyxl(path)) {}

SeenSheet::SeenSheet(const xlsx::Sheet& sheet) : seen_(save_and_read(sheet)) {}

QStringList SeenSheet::column(int column, int first_row) const
{
    QStringList cells;
    // Rows count from 1, columns from 0. A row that ends earlier gives an empty cell.
    for (const QString& row : rows().mid(first_row - 1))
        cells += row.section(u'|', column, column).trimmed();
    return cells;
}
