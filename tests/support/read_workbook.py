"""Prints what openpyxl sees of a workbook's sheet as JSON. See seen_sheet.h."""
import json
import sys

import openpyxl


def words(*candidates):
    return " ".join(str(word) for word in candidates if word)


def value(cell):
    if cell.value is None:
        return ""
    return {"s": "", "n": "#"}.get(cell.data_type, "not text or number: ") + str(cell.value)


def style(cell):
    font, border = cell.font, cell.border
    return words(int(font.sz), font.b and "bold", font.i and "italic", font.name != "Calibri" and font.name,
                 cell.alignment.horizontal, cell.fill.patternType and cell.fill.fgColor.rgb[2:],
                 border.right.style and "right:" + border.right.style,
                 border.bottom.style and "bottom:" + border.bottom.style)


sheet = openpyxl.load_workbook(sys.argv[1]).active
rows, options, margins = list(sheet.iter_rows()), sheet.print_options, sheet.page_margins
json.dump({
    "rows": ["|".join(map(value, row)).rstrip("|") for row in rows],
    "styles": {cell.coordinate: style(cell) for row in rows for cell in row},
    "heights": {number: row.height for number, row in sheet.row_dimensions.items()},
    "widths": {openpyxl.utils.get_column_letter(number): column.width
               for column in sheet.column_dimensions.values() for number in range(column.min, column.max + 1)},
    "page": words(sheet.page_setup.orientation, options.horizontalCentered and "centred",
                  options.gridLines and "grid"),
    "margins": words(*(round(inches, 4) for inches in (margins.left, margins.right, margins.top, margins.bottom))),
    "header": sheet.oddHeader.right.text,
    "footer": sheet.oddFooter.right.text,
}, sys.stdout)
