/*
 * Builds a landscape page with a cross table in the smallest layout that holds the class.
 * spielraster picks the number of rows and hands the same frame to draw_columns and then
 * draw_rows, which each cut up a copy of their own. The two meet only because both use
 * heading_height, position_width and player_width and divide the remaining height by the same
 * number of rows. Names come from aufstellung, which doesn't look at the class, so the caller
 * passes the participants of that class alone.
 */
#include "swiss_rounds/raster.h"

#include "platform_adapters/collation.h"
#include "platform_adapters/text.h"

#include <algorithm>
#include <array>

using namespace report;

namespace {

constexpr int kleinste_klasse = 5;
// Must stay in ascending order for the binary search in spielraster, and must end with the largest
// class allowed there, so that the search always finds an entry.
constexpr std::array raster_groessen{8, 12, 14, 16, groesstes_raster};
/// The columns for the sums beside the games, wider than a game's by their weight.
struct Summe {
    const char* title;
    double weight;
};
constexpr std::array summen{Summe{"Punkte", 1.25}, Summe{"Sätze", 1.25}, Summe{"Diff.", 1.25},
                            Summe{"Direkter\nVergleich", 1.65}, Summe{"Platz", 1.25}};

constexpr double heading_height = 8;
constexpr double position_width = 7;
constexpr Pen strong_line{.width = 0.45};
constexpr Style heading{.points = 8, .bold = true, .align = Align::centre};

std::vector<Teilnehmer> aufstellung(std::span<const Teilnehmer> teilnehmer)
{
    auto anwesende = sorted_by(teilnehmer, [](const Teilnehmer& t) { return german_key(t.ttr); });
    std::erase_if(anwesende, [](const Teilnehmer& t) { return t.fehlt || t.deleted; });
    return anwesende;
}

/// Fewer rows have room for larger names, and these need a wider column.
double player_width(int groesse)
{
    // Gives 67 for 8 rows and 43 for 20.
    return 43 + 2 * (groesstes_raster - groesse);
}

/// A cell of the heading row and the column beneath it.
void draw_column(Page& page, QRectF frame, const QString& title)
{
    // The outline comes first, because take_top then shortens the frame by the heading.
    page.outline(frame);
    page.write(take_top(frame, heading_height).adjusted(0.5, 0, -0.5, 0), title, heading);
}

void draw_columns(Page& page, QRectF frame, int groesse)
{
    draw_column(page, take_left(frame, position_width), "Pos.");
    draw_column(page, take_left(frame, player_width(groesse)), "Name / Verein");

    // A game column weighs 1 and the sums 6.65 together, so 8 rows divide the width left by the
    // names into 14.65 shares.
    double weights = groesse;
    for (const Summe& summe : summen)
        weights += summe.weight;
    const double share = frame.width() / weights;
    QRectF games = take_left(frame, groesse * share);
    page.outline(games, strong_line);
    // The same height as a row in draw_rows, so the shaded cells lie exactly on the rows.
    const double row_height = (games.height() - heading_height) / groesse;
    for (int position = 0; position < groesse; ++position) {
        const QRectF strip = take_left(games, share);
        draw_column(page, strip, QString::number(position + 1));
        // The diagonal, where a player would meet himself.
        page.fill({strip.left(), strip.top() + heading_height + position * row_height, share, row_height},
                  Tone::shade);
    }
    for (const Summe& summe : summen)
        draw_column(page, take_left(frame, summe.weight * share), summe.title);
}

void draw_player(Page& page, QRectF frame, const Teilnehmer& teilnehmer)
{
    // A row 8 high gives scale 1; from 10 on the text grows no further.
    const double scale = std::min(frame.height() / 8, 1.25);
    // Name and club are 7 * scale high together, so starting 3.6 * scale above the middle roughly
    // centres them.
    frame = padded(frame).translated(0, frame.height() / 2 - 3.6 * scale);
    page.write(take_top(frame, 4 * scale), teilnehmer.name, {.points = 9 * scale, .bold = true});
    page.write(take_top(frame, 3 * scale), teilnehmer.verein, {.points = 7 * scale});
}

void draw_rows(Page& page, QRectF frame, int groesse, std::span<const Teilnehmer> spieler)
{
    const QRectF headings = take_top(frame, heading_height);
    page.fill(headings, Tone::shade);
    page.underline(headings, strong_line);

    const double height = frame.height() / groesse;
    for (int position = 0; position < groesse; ++position) {
        QRectF row = take_top(frame, height);
        page.underline(row);
        page.write(take_left(row, position_width), QString::number(position + 1), heading);
        // Rows beyond the last player keep their number and stay blank: 9 players on the layout
        // for 12 leave three.
        if (position < std::ssize(spieler))
            draw_player(page, take_left(row, player_width(groesse)), spieler[position]);
    }
}

} // namespace

Document spielraster(const Altersklasse& klasse, std::span<const Teilnehmer> teilnehmer)
{
    // The upper limit also protects the lookup below, which would otherwise dereference the end of
    // the array.
    if (klasse.ak_anz < kleinste_klasse || klasse.ak_anz > groesstes_raster)
        return {};
    // The first size that isn't smaller: 9 gives 12, and 12 stays 12.
    const int groesse = *std::ranges::lower_bound(raster_groessen, klasse.ak_anz);
    Document document{"e" + zero_padded(groesse, 2) + "raster", "Spielraster " + klasse.ak,
                      Orientation::landscape};

    const QRectF frame = add_titled_page(document, document.title, {});
    Page& page = document.pages.back();
    draw_columns(page, frame, groesse);
    draw_rows(page, frame, groesse, aufstellung(teilnehmer));
    page.outline(frame, strong_line);
    add_footers(document);
    return document;
}
