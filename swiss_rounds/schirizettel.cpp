/*
 * Prints referee slips, two side by side, on as many sheets as the games need. schirizettel
 * divides the sheet into equal places and fills them row by row, with a Slip drawing each one.
 * Inside a slip the layout works by cutting: every take_ call removes a strip from the frame it is
 * given, and what remains goes to the next step. The order of these calls is therefore the layout
 * itself, and moving one shifts everything after it.
 */
#include "swiss_rounds/schirizettel.h"

#include <algorithm>

using namespace report;

namespace {

constexpr int slips_across = 2;

/// Together they keep the print 7 mm away from the sheet's edge, where printers can't reach.
constexpr double sheet_margin = 4;
constexpr double slip_padding = 3;

constexpr Pen cutting_line{.width = 0.15, .tone = Tone::grey, .dashed = true};
constexpr Pen strong_line{.width = 0.45};
constexpr Style caption{.points = 7, .tone = Tone::grey};

/// One slip, from the top: head, player A, a row of boxes for A and one for B, player B, foot.
class Slip {
public:
    // The most sets a match can have: 3 winning sets give 5. Page and game are kept as references,
    // so a Slip must not outlive them.
    Slip(Page& page, const Spiel& spiel, int gewinnsaetze)
        : page_(page), spiel_(spiel), saetze_(2 * gewinnsaetze - 1)
    {}

    void draw(QRectF frame, const std::optional<BarcodeSettings>& barcode)
    {
        // The head keeps the height of a barcode even when there is none, so both kinds of slip
        // have the same layout below.
        const QRectF head = take_top(frame, barcode_height);
        draw_head(barcode ? draw_barcode(head, *barcode) : head);

        // Taken before the cuts, so that both shares below refer to the same height.
        const double height = frame.height();
        // The strip is dropped on purpose: it is the gap between head and table.
        take_top(frame, 0.04 * height);
        // From a height of about 67.5 the table stops growing, and the foot gets the rest.
        draw_table(take_top(frame, std::min(0.77 * height, 52.0)));
        draw_foot(frame);
    }

private:
    /// Gives back the room left of the barcode.
    QRectF draw_barcode(QRectF frame, BarcodeSettings settings)
    {
        const Barcode barcode(spiel_.barcode, settings);
        barcode.draw(page_, take_right(frame, barcode.width()).topLeft());
        return frame;
    }

    void draw_head(QRectF frame)
    {
        page_.write(take_top(frame, 5.5), spiel_.ak, {.points = 14, .bold = true});
        page_.write(frame, QString("Runde %1 · Spiel %2").arg(spiel_.runde).arg(spiel_.spiel),
                    {.points = 11, .bold = true});
    }

    void draw_table(QRectF frame)
    {
        page_.outline(frame, strong_line);
        QRectF sides = take_left(frame, 5);
        page_.fill(sides, Tone::shade);
        page_.draw({sides.topRight(), sides.bottomRight()});
        // Drawn before `sides` is cut in half for the letters, because its centre then moves.
        page_.draw({sides.left(), sides.center().y(), frame.right(), sides.center().y()}, strong_line);
        page_.write(take_top(sides, sides.height() / 2), "A", {.bold = true, .align = Align::centre});
        page_.write(sides, "B", {.bold = true, .align = Align::centre});

        // Both name strips have the same height, so the line through the middle of the table also
        // halves the boxes between them into a row for A and one for B.
        const double name_height = std::min(0.2 * frame.height(), 9.0);
        draw_player(take_top(frame, name_height), spiel_.a);
        draw_player(take_bottom(frame, name_height), spiel_.b);
        draw_boxes(frame);
    }

    void draw_player(QRectF frame, const Seite& seite)
    {
        page_.write(padded(take_left(frame, 9)), QString::number(seite.nr), {.align = Align::right});
        page_.write(padded(take_left(frame, 52.5)), seite.name, {.points = 11.5, .bold = true});
        page_.write(padded(frame), seite.verein, {.points = 8.5, .align = Align::right});
    }

    void draw_boxes(QRectF frame)
    {
        // The result gets one of saetze_ + 1 equal parts, but at least 11. With a width of 90, 5
        // sets give six boxes of 15. With 9 sets the result takes 11 and each set about 8.8, too
        // narrow for the long heading.
        const QRectF result = take_right(frame, std::max(frame.width() / (saetze_ + 1), 11.0));
        const double width = frame.width() / saetze_;
        for (int satz = 1; satz <= saetze_; ++satz)
            draw_box(take_left(frame, width), QString(width > 12 ? "%1. Satz" : "%1.").arg(satz), {});
        draw_box(result, "Ergebnis", strong_line);
    }

    void draw_box(QRectF frame, const QString& heading, const Pen& pen)
    {
        page_.outline(frame, pen);
        page_.write(take_top(frame, 3.2).adjusted(0.6, 0, 0, 0), heading, caption);
    }

    void draw_foot(QRectF frame)
    {
        // A low foot has no room for two lines, so the referee's line is left out there.
        if (frame.height() > 20)
            draw_blank(take_bottom(frame, frame.height() / 2), "Schiedsrichter:", 22);
        draw_blank(take_right(frame, 21), "Tisch:", 9);
        // Dropped as a gap between the two blanks.
        take_right(frame, 3);
        draw_blank(frame, "Sieger:", 11);
    }

    /// A label and a line to write on.
    void draw_blank(QRectF frame, const QString& label, double label_width)
    {
        // Only the lowest strip is used, so label and line stay at the bottom however high the
        // frame is.
        frame = take_bottom(frame, 3);
        page_.write(take_left(frame, label_width), label, {.points = 8.5});
        page_.underline(frame);
    }

    Page& page_;
    const Spiel& spiel_;
    int saetze_;
};

/// The lines run across the whole sheet, so a stack is cut in one go.
void draw_cutting_lines(Page& page, const QRectF& area, int rows)
{
    page.draw({area.center().x(), area.top(), area.center().x(), area.bottom()}, cutting_line);
    // The last line lies on the lower edge of the area and cuts off the footer.
    for (int row = 1; row <= rows; ++row) {
        const double y = area.top() + row * area.height() / rows;
        page.draw({area.left(), y, area.right(), y}, cutting_line);
    }
}

} // namespace

int zettel_pro_blatt(int gewinnsaetze)
{
    // The numbers have to be even, since schirizettel divides them by slips_across to get the
    // rows.
    return gewinnsaetze < 3 ? 10 : gewinnsaetze == 3 ? 8 : 6;
}

int blaetter_fuer(int zettel, int gewinnsaetze)
{
    const int pro_blatt = zettel_pro_blatt(gewinnsaetze);
    // Rounds up: 17 slips at 8 a sheet give 24 / 8 = 3 sheets, and 16 give 2.
    return (zettel + pro_blatt - 1) / pro_blatt;
}

Document schirizettel(std::span<const Spiel> spiele, int gewinnsaetze, std::optional<BarcodeSettings> barcode)
{
    // Without this, an empty list would fail at spiele[0] below.
    if (spiele.empty() || gewinnsaetze < 2 || gewinnsaetze > 5)
        return {};
    // Class and round are read from the first game, so all the games must be from the same round
    // of one class.
    Document document{.name = QString("ch_schiri%1%2").arg(gewinnsaetze).arg(barcode ? "_Code" : ""),
                      .title = "Schiri-Zettel " + spiele[0].ak + ", " + runden_titel(spiele[0].runde)};

    const QRectF area =
        QRectF({}, document.sheet()).adjusted(sheet_margin, sheet_margin, -sheet_margin, -footer_height);
    const int rows = zettel_pro_blatt(gewinnsaetze) / slips_across;
    const QSizeF size(area.width() / slips_across, area.height() / rows);
    for (int place = 0; const Spiel& spiel : spiele) {
        // A sheet is added only when a slip needs it, so a full last sheet isn't followed by an
        // empty one.
        if (place == 0)
            draw_cutting_lines(document.pages.emplace_back(), area, rows);
        // Place 5 is in row 2 and column 1, both counted from 0.
        const int row = place / slips_across;
        const QPointF corner(place % slips_across * size.width(), row * size.height());
        const QRectF frame = QRectF(area.topLeft() + corner, size) - (QMarginsF() + slip_padding);
        Slip(document.pages.back(), spiel, gewinnsaetze).draw(frame, barcode);
        // Returns to 0 after the last place, which makes the next slip open a new sheet.
        place = (place + 1) % (rows * slips_across);
    }
    add_footers(document);
    return document;
}
