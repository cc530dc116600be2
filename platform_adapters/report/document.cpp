/*
 * Collects texts, lines and areas on pages and divides frames into strips for layouts. A page
 * starts with its headline, its content goes into the room handed back, and the footers come last,
 * because they state the number of pages.
 */
#include "platform_adapters/report/document.h"

#include "platform_adapters/wall_clock.h"

namespace report {
namespace {

constexpr double margin = 12;

} // namespace

void Page::write(const QRectF& frame, const QString& text, const Style& style)
{
    // Blanks at the ends would shift a centred or right-aligned text.
    texts.push_back({frame, text.trimmed(), style});
}

void Page::outline(const QRectF& frame, const Pen& pen)
{
    draw({frame.topLeft(), frame.topRight()}, pen);
    draw({frame.topLeft(), frame.bottomLeft()}, pen);
    draw({frame.topRight(), frame.bottomRight()}, pen);
    underline(frame, pen);
}

void Page::underline(const QRectF& frame, const Pen& pen)
{
    draw({frame.bottomLeft(), frame.bottomRight()}, pen);
}

QSizeF Document::sheet() const
{
    constexpr QSizeF a4(210, 297);
    return orientation == Orientation::portrait ? a4 : a4.transposed();
}

QRectF take_top(QRectF& frame, double height)
{
    const QRectF strip(frame.left(), frame.top(), frame.width(), height);
    frame.setTop(strip.bottom());
    return strip;
}

QRectF take_bottom(QRectF& frame, double height)
{
    // The frame shrinks first, so its new bottom is the top of the strip: cutting 10 off a frame
    // from 0 to 100 gives the strip from 90 to 100.
    frame.setHeight(frame.height() - height);
    return {frame.left(), frame.bottom(), frame.width(), height};
}

QRectF take_left(QRectF& frame, double width)
{
    const QRectF strip(frame.left(), frame.top(), width, frame.height());
    frame.setLeft(strip.right());
    return strip;
}

QRectF take_right(QRectF& frame, double width)
{
    frame.setWidth(frame.width() - width);
    return {frame.right(), frame.top(), width, frame.height()};
}

QRectF padded(const QRectF& frame)
{
    constexpr double air = 1.2;
    return frame.adjusted(air, 0, -air, 0);
}

QRectF add_titled_page(Document& document, const QString& title, const QString& subtitle)
{
    // The reference holds only until another page is appended, which may move the pages in memory.
    Page& page = document.pages.emplace_back();
    // On a portrait sheet the room runs from 12 to 283 mm down the page. Headline and gap move its
    // top to 22, or to 28 with a subtitle.
    QRectF room = QRectF({}, document.sheet()).adjusted(margin, margin, -margin, -footer_height - 2);
    page.write(take_top(room, 8), title, {.points = 17, .bold = true});
    if (!subtitle.isEmpty())
        page.write(take_top(room, 6), subtitle, {.points = 11});
    take_top(room, 2);
    return room;
}

void add_footers(Document& document)
{
    // Read once, so that all pages carry the same time.
    const QDateTime now = wall_clock::now();
    const QString printed = german_date(now.date()) + now.time().toString("  HH:mm");
    const QSizeF sheet = document.sheet();
    const auto small = [](Align align) { return Style{.points = 8, .align = align, .tone = Tone::grey}; };

    for (int number = 0; auto& page : document.pages) {
        // Starts at 286 mm on a portrait sheet, clear of the content, which ends at 283.
        QRectF strip(margin, sheet.height() - footer_height + 1, sheet.width() - 2 * margin, 4);
        const double third = strip.width() / 3;
        page.write(take_left(strip, third), document.title, small(Align::left));
        page.write(take_left(strip, third), printed, small(Align::centre));
        // After two cuts of 62 mm from 186, the strip itself is the last third.
        page.write(strip, QString("Seite %1 von %2").arg(++number).arg(document.pages.size()),
                   small(Align::right));
    }
}

} // namespace report
