#pragma once

#include <QLineF>
#include <QRectF>
#include <QString>

#include <vector>

/// Printouts as values. A layout turns its data into a `Document`; the preview and the printer paint that
/// same document. All lengths are millimetres from the top left corner of an A4 sheet.
namespace report {

enum class Orientation { portrait, landscape };
enum class Align { left, centre, right };

/// Printouts are black and grey, since the paper may be coloured.
enum class Tone { black, grey, shade };

struct Style {
    double points = 10;
    bool bold = false;
    Align align = Align::left;
    Tone tone = Tone::black;
};

/// Stands at half the height of its frame. A text too wide for it is made narrower, never cut off.
struct Text {
    QRectF frame;
    QString text;
    Style style;
};

struct Pen {
    double width = 0.2;
    Tone tone = Tone::black;
    bool dashed = false;
};

struct Line {
    QLineF course;
    Pen pen;
};

struct Area {
    QRectF frame;
    Tone tone = Tone::black;
};

/// Areas lie beneath lines, and lines beneath texts.
struct Page {
    std::vector<Area> areas;
    std::vector<Line> lines;
    std::vector<Text> texts;

    void fill(const QRectF& frame, Tone tone) { areas.push_back({frame, tone}); }
    void draw(const QLineF& course, const Pen& pen = {}) { lines.push_back({course, pen}); }
    void write(const QRectF& frame, const QString& text, const Style& style = {});
    void outline(const QRectF& frame, const Pen& pen = {});
    void underline(const QRectF& frame, const Pen& pen = {});
};

struct Document {
    QString name;  ///< Of the layout.
    QString title; ///< Names the print job and stands at the foot of every page.
    Orientation orientation = Orientation::portrait;
    std::vector<Page> pages;

    QSizeF sheet() const;
};

/// Each cuts a strip off the frame and gives it back; the frame keeps the rest.
QRectF take_top(QRectF& frame, double height);
QRectF take_bottom(QRectF& frame, double height);
QRectF take_left(QRectF& frame, double width);
QRectF take_right(QRectF& frame, double width);

/// The frame with a little air on the left and right, for a text in a cell.
QRectF padded(const QRectF& frame);

/// Appends a page with a headline and gives back the room that is left for its content.
QRectF add_titled_page(Document& document, const QString& title, const QString& subtitle);

/// The strip at the bottom of a sheet that belongs to the footer.
constexpr double footer_height = 12;

/// A layout's last step: gives every page the title, date and time, and its number.
void add_footers(Document& document);

} // namespace report
