/*
 * Builds a sheet in memory as rows of styled cells. Putting a cell replaces its value and style
 * together, while the size, bold and line methods go through restyle and change one part of the
 * style across a range. Both reach their cells through at, which creates what is not there yet.
 * Column widths are estimated from the cells as they stand, so fitting comes after the last change
 * to them.
 */
#include "platform_adapters/xlsx/sheet.h"

#include <algorithm>

namespace xlsx {
namespace {

/// Roughly how wide the standard font sets the character, in digits.
double width_of(QChar character)
{
    if (QStringView(u" .,:;'!|()-Iijlfrt").contains(character))
        return character == u' ' ? 0.45 : 0.65;
    if (QStringView(u"MWmw@%&").contains(character))
        return 1.7;
    return character.isUpper() ? 1.25 : 1.0;
}

/// A file can't ask the spreadsheet program to fit its columns, so this estimates, on the generous side.
double width_of(const Cell& cell)
{
    const int* number = std::get_if<int>(&cell.value);
    const QString text = number ? QString::number(*number) : std::get<QString>(cell.value);
    double width = 0;
    for (const QChar character : text)
        width += cell.style.font == Font::wingdings ? 2.0 : width_of(character);
    // A bold Abc at size 11 comes to (1.25 + 1 + 1) * 1.12 = 3.64 digits, and fit_columns adds the
    // padding to make 4.24.
    return width * (cell.style.bold ? 1.12 : 1.05) * cell.style.size / Style::standard_size;
}

constexpr double column_padding = 0.6;

} // namespace

Cell& Sheet::at(Place place)
{
    // Rows count from 1, so row 3 needs a size of 3 and lies at index 2, while columns count from
    // 0. The reference returned lasts only until its row grows.
    if (place.row > last_row())
        rows_.resize(place.row);
    std::vector<Cell>& cells = rows_[place.row - 1];
    if (place.column >= std::ssize(cells))
        cells.resize(place.column + 1);
    return cells[place.column];
}

template <class Change>
void Sheet::restyle(Range range, Change change)
{
    for (int row = range.from.row; row <= range.to.row; ++row) {
        for (int column = range.from.column; column <= range.to.column; ++column)
            change(at({column, row}).style);
    }
}

void Sheet::put(Place place, Value value, const Style& style)
{
    at(place) = {std::move(value), style};
}

void Sheet::set_size(Range range, int size)
{
    restyle(range, [size](Style& style) { style.size = size; });
}

void Sheet::set_bold(Range range)
{
    restyle(range, [](Style& style) { style.bold = true; });
}

void Sheet::line_right(Range range, Line line)
{
    restyle(range, [line](Style& style) { style.right = line; });
}

void Sheet::line_under(Range range, Line line)
{
    restyle(range, [line](Style& style) { style.bottom = line; });
}

void Sheet::frame_block(Range block)
{
    const int heading_row = block.from.row + 1;
    // The title row is left out, so that no line divides it.
    line_right({{block.from.column, heading_row}, block.to}, Line::thin);
    for (const int row : {block.from.row, heading_row, block.to.row})
        line_under({{block.from.column, row}, {block.to.column, row}}, Line::medium);
}

void Sheet::fit_columns(Range range)
{
    for (int column = range.from.column; column <= range.to.column; ++column) {
        double widest = 0;
        for (int row = range.from.row; row <= std::min(range.to.row, last_row()); ++row) {
            // Rows differ in length. Reading them directly instead of through at adds no cells.
            if (const std::vector<Cell>& cells = rows_[row - 1]; column < std::ssize(cells))
                widest = std::max(widest, width_of(cells[column]));
        }
        if (widest > 0)
            widths_[column] = widest + column_padding;
    }
}

} // namespace xlsx
