/*
 * Turns a Sheet into an .xlsx file by way of libxlsxwriter. A draft is written in a temporary
 * folder and takes the place of the target only once it is complete, so a failure while writing it
 * leaves the older file alone. A Writer serves for one sheet: its constructor opens the workbook,
 * and write sets up the page, the sizes and the cells and then closes it. Error codes of the
 * library go through check, which turns them into a FileError.
 */
#include "platform_adapters/xlsx/workbook.h"

#include "platform_adapters/failure.h"
#include "platform_adapters/files.h"
#include "platform_adapters/wall_clock.h"

#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <memory>

namespace xlsx {
namespace {

constexpr int paper_a4 = 9;

/// Excel refuses a page header of more characters, its codes included.
constexpr int longest_header = 253;

/// The heading with its "&" escaped, cut so that the date still fits behind it.
QString header_code(const QString& heading)
{
    const QString date = german_date(wall_clock::today());
    QString code = "&R";
    for (const QChar character : heading) {
        // A control character, such as a line break, becomes a blank.
        QString piece = character.category() == QChar::Other_Control ? QChar(u' ') : character;
        if (character == u'&')
            piece = "&&";
        // libxlsxwriter sees a picture's code even in "&&G" or "&&[Picture]". Bold on and off parts them.
        else if (code.endsWith(u'&') && (character == u'G' || character == u'['))
            piece.prepend("&B&B");
        // Each piece goes in whole or not at all, so the cut never splits an escaped &&. The
        // heading A&G gives &RA&&&B&BG in front of the date.
        if (code.size() + piece.size() + date.size() > longest_header)
            break;
        code += piece;
    }
    return code + date;
}

std::uint8_t border_of(Line line)
{
    // There is no default, so a compiler can warn when a new Line has no case here.
    switch (line) {
    case Line::hair:
        return LXW_BORDER_HAIR;
    case Line::thin:
        return LXW_BORDER_THIN;
    case Line::medium:
        return LXW_BORDER_MEDIUM;
    case Line::none:
        break;
    }
    return LXW_BORDER_NONE;
}

void apply(const Style& style, lxw_format* format)
{
    format_set_font_size(format, style.size);
    format_set_right(format, border_of(style.right));
    format_set_bottom(format, border_of(style.bottom));
    if (style.bold)
        format_set_bold(format);
    if (style.italic)
        format_set_italic(format);
    if (style.centred)
        format_set_align(format, LXW_ALIGN_CENTER);
    if (style.fill)
        format_set_bg_color(format, *style.fill);
    if (style.font == Font::wingdings) {
        constexpr int symbol_charset = 2;
        format_set_font_name(format, "Wingdings");
        format_set_font_charset(format, symbol_charset);
    }
}

/// Hands one sheet to libxlsxwriter, which takes texts and paths as UTF-8 on every system.
class Writer {
public:
    /// The library can only write straight into a file, so that is a draft. Errors name the target.
    Writer(const QString& draft, QString target) : target_(std::move(target))
    {
        workbook_.reset(workbook_new(draft.toUtf8().constData()));
        worksheet_ = workbook_ ? workbook_add_worksheet(workbook_.get(), "Tabelle1") : nullptr;
        // When this throws, the members are already constructed, so an opened workbook is still
        // freed.
        check(worksheet_ ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED);
    }

    void write(const Sheet& sheet)
    {
        if (sheet.page())
            set_up(*sheet.page());
        write_sizes(sheet);
        for (lxw_row_t row = 0; row < sheet.rows().size(); ++row) {
            for (lxw_col_t column = 0; const Cell& cell : sheet.rows()[row])
                write_cell(row, column++, cell);
        }
        // Game numbers and birth years are text on purpose and need no warning mark.
        check(worksheet_ignore_errors(worksheet_, LXW_IGNORE_NUMBER_STORED_AS_TEXT, "A1:XFD1048576"));
        // workbook_close writes the file and frees the workbook even when it fails, so ownership
        // is given up first. Otherwise the destructor would free it again. After this, worksheet_
        // and the formats must not be used.
        check(workbook_close(workbook_.release()));
    }

private:
    void check(lxw_error error) const
    {
        if (error != LXW_NO_ERROR)
            throw FileError(target_, "kann nicht geschrieben werden", lxw_strerror(error));
    }

    void set_up(const Page& page)
    {
        worksheet_set_paper(worksheet_, paper_a4);
        page.landscape ? worksheet_set_landscape(worksheet_) : worksheet_set_portrait(worksheet_);
        check(worksheet_set_header(worksheet_, header_code(page.heading).toUtf8().constData()));
        check(worksheet_set_footer(worksheet_, "&R&P of &N"));
        if (page.centred)
            worksheet_center_horizontally(worksheet_);
        if (page.grid_lines)
            worksheet_gridlines(worksheet_, LXW_SHOW_ALL_GRIDLINES);
        if (const auto& margins = page.margins)
            worksheet_set_margins(worksheet_, margins->left, margins->right, margins->top, margins->bottom);
    }

    void write_sizes(const Sheet& sheet)
    {
        for (const auto& [column, width] : sheet.widths())
            check(worksheet_set_column(worksheet_, column, column, width, nullptr));
        // The sheet counts rows from 1 and the library from 0. Columns count from 0 in both.
        for (const auto& [row, height] : sheet.heights())
            check(worksheet_set_row(worksheet_, row - 1, height, nullptr));
    }

    /// An empty text leaves the cell blank.
    void write_cell(lxw_row_t row, lxw_col_t column, const Cell& cell)
    {
        lxw_format* format = format_of(cell.style);
        if (const int* number = std::get_if<int>(&cell.value))
            return check(worksheet_write_number(worksheet_, row, column, *number, format));
        const QByteArray text = std::get<QString>(cell.value).toUtf8();
        // The library writes an empty text with a format as a blank cell, which keeps its lines
        // and fill, and leaves out one without a format.
        check(worksheet_write_string(worksheet_, row, column, text.constData(), format));
    }

    lxw_format* format_of(const Style& style)
    {
        if (style == Style())
            return nullptr;
        // Equal styles share one format, which the workbook owns. A new style first gets a null
        // entry here, which is then filled through the reference.
        lxw_format*& format = formats_[style];
        if (!format) {
            format = workbook_add_format(workbook_.get());
            apply(style, format);
        }
        return format;
    }

    QString target_;
    std::unique_ptr<lxw_workbook, void (*)(lxw_workbook*)> workbook_{nullptr, lxw_workbook_free};
    lxw_worksheet* worksheet_ = nullptr;
    std::map<Style, lxw_format*> formats_;
};

} // namespace

void save(const Sheet& sheet, const QString& path)
{
    // The folder and the draft in it are deleted when this goes out of scope, after a failure too.
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw FileError(path, "kann nicht geschrieben werden", folder.errorString());
    const QString draft = folder.filePath("entwurf.xlsx");
    Writer(draft, path).write(sheet);
    // The workbook has been closed by now, so the draft is complete.
    files::replace(path, files::read(draft));
}

} // namespace xlsx
