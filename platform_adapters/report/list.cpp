/*
 * Turns a list of columns and grouped rows into a paged document. The writer's constructor gathers
 * the headings and the sum of the column widths; write() then opens a page and places row after
 * row. Each strip is cut off the top of the free rectangle on the last page, and a row that does
 * not fit opens a new page first. The footers come last, once no more pages can be added.
 */
#include "platform_adapters/report/list.h"

#include <algorithm>

namespace report {
namespace {

constexpr double line_height = 4.4;
constexpr double row_padding = 1.8;
constexpr double group_heading_height = 7;
constexpr double gap_above_group = 2.5;

// The cell with the most line breaks sets the height of the whole row: two breaks give 3 * 4.4 +
// 1.8 = 15, and a row without cells still gets one line, 6.2.
double height_of(const QStringList& cells)
{
    qsizetype breaks = 0;
    for (const QString& cell : cells)
        breaks = std::max(breaks, cell.count(u'\n'));
    return static_cast<double>(breaks + 1) * line_height + row_padding;
}

class ListWriter {
public:
    explicit ListWriter(const List& list) : list_(list), document_{list.name, list.title, list.orientation}
    {
        for (const Column& column : list.columns) {
            headings_ += column.heading;
            total_width_ += column.width;
        }
    }

    // Needs an expiring writer, because it moves the document out and leaves nothing to write on.
    Document write() &&
    {
        begin_page();
        for (const Group& group : list_.groups)
            write_group(group);
        add_footers(document_);
        return std::move(document_);
    }

private:
    Page& page() { return document_.pages.back(); }

    void begin_page()
    {
        room_ = add_titled_page(document_, list_.title, list_.subtitle);
        const QRectF frame = take_top(room_, height_of(headings_));
        write_cells(frame, headings_, true);
        page().underline(frame, {.width = 0.4});
    }

    void write_group(const Group& group)
    {
        bool begun = false;
        for (const QStringList& cells : group.rows) {
            const double height = height_of(cells);
            const bool heading_due = !begun && !group.heading.isEmpty();
            // A group's first row must fit together with its heading: for a one-line row that
            // takes 6.2 + 2.5 + 7 = 15.7.
            const bool page_full =
                height + (heading_due ? gap_above_group + group_heading_height : 0) > room_.height();
            if (page_full)
                begin_page();
            // A break before the group's first row keeps the plain heading, since nothing of the
            // group has been shown yet.
            if ((page_full || !begun) && !group.heading.isEmpty())
                write_group_heading(begun ? group.heading + "  (Fortsetzung)" : group.heading);
            begun = true;

            const QRectF frame = take_top(room_, height);
            write_cells(frame, cells, false);
            page().underline(frame, {.width = 0.1, .tone = Tone::grey});
        }
    }

    void write_group_heading(const QString& heading)
    {
        take_top(room_, gap_above_group);
        const QRectF frame = take_top(room_, group_heading_height);
        page().fill(frame, Tone::shade);
        page().write(padded(frame), heading, {.points = 11, .bold = true});
    }

    void write_cells(QRectF frame, const QStringList& cells, bool as_headings)
    {
        // Widths 10 and 30 add up to 40, so the columns get a quarter and three quarters of the
        // frame.
        const double unit = frame.width() / total_width_;
        for (int i = 0; const Column& column : list_.columns) {
            // A row with fewer cells than columns leaves the rest blank, as value() then gives an
            // empty string; surplus cells are not written.
            page().write(padded(take_left(frame, column.width * unit)), cells.value(i++),
                         {.points = as_headings ? 9.0 : 10.0,
                          .bold = as_headings || column.bold,
                          .align = column.align});
        }
    }

    // Not a copy, so the list must live until write() has returned.
    const List& list_;
    QStringList headings_;
    double total_width_ = 0;
    Document document_;
    QRectF room_; ///< What is still free on the last page.
};

} // namespace

Document lay_out(const List& list)
{
    return ListWriter(list).write();
}

} // namespace report
