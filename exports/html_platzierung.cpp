/*
 * Turns the stored records of the chosen classes into one HTML page of standings. Each class is
 * ranked, and its participants become rows of ten cells below a heading row. The finished block
 * joins a list that `page` frames and encodes at the end. That list also decides which title the
 * next block gets, so the classes must be handled in order.
 */
#include "exports/html_platzierung.h"

#include "data_store/arbeitsordner.h"
#include "exports/html_dokument.h"
#include "platform_adapters/text.h"
#include "results_entry/platzierung.h"

using namespace html;

namespace {

constexpr int bilanz_width = 5;

// The cells must keep the order and number of those in `zeile`, since nothing but their position
// links a heading to its column.
QStringList kopfzeile()
{
    // For headings on two lines, with a fixed blank on both sides of each half.
    const auto zweizeilig = [](const QString& oben, const QString& unten) {
        return heading_cell("bgcolor='#cfffff'", 1,
                            bold(blanks() + oben + blanks() + "<BR>" + blanks() + unten + blanks()));
    };
    return {heading_cell("bgcolor='#ccffff'", 2, bold("Platz" + blanks())),
            heading_cell("bgcolor='#ccffff'", 1, bold("Lfd" + blanks() + "<BR>Nr." + blanks())),
            heading_cell("width='118' align='left' bgcolor='#cdffff'", 2, blanks() + "Name"),
            heading_cell("width='82' align='left' bgcolor='#cdffff'", 2, bold("Verein")),
            zweizeilig("geb.", "Jahr"),
            heading_cell("bgcolor='#cdffff'", 2, bold("Bilanz" + blanks(2))),
            heading_cell("bgcolor='#cdffff'", 2, bold("Bhz" + blanks(2))),
            heading_cell("bgcolor='#cdffff'", 2, bold("fBhz" + blanks(3))),
            zweizeilig("Satz-", "Diff"),
            zweizeilig("Ball-", "Diff")};
}

QStringList zeile(const Platzierung& platzierung)
{
    const Teilnehmer& t = platzierung.teilnehmer;
    const QString mittig = "<TD><P Align=CENTER>";
    const QString einzeilig = "<TD  NOWRAP>";
    // The stored texts pass through `escaped`, while the numbers can't contain markup. A ball
    // difference of 0 becomes a fixed blank, so that the cell isn't empty.
    return {cell(mittig, bold(right_aligned(platzierung.platz, 3) + '.' + blanks())),
            cell(einzeilig, blanks() + right_aligned(t.lfd_nr, 4) + blanks(3)),
            cell(einzeilig, escaped(t.name, Teilnehmer::name_width) + blanks()),
            cell(einzeilig, escaped(t.verein, Teilnehmer::verein_width) + blanks()),
            cell("<TD>", escaped(t.geb_jahr, Teilnehmer::geb_jahr_width) + blanks()),
            cell(mittig, escaped(t.bilanz, bilanz_width)),
            cell(mittig, right_aligned(t.bhz, 4)),
            cell(mittig, right_aligned(t.fbhz, 5)),
            cell(mittig, right_aligned(t.s_dif, 5)),
            cell(mittig, t.b_dif == 0 ? blanks() : right_aligned(t.b_dif, 5))};
}

QString zwischentitel(const QString& content)
{
    return "<FONT size='4'>" + bold(content) + "</FONT><BR>";
}

} // namespace

QByteArray html_platzierung(const Arbeitsordner& ordner, const QString& turniername,
                            std::span<const GewaehlteKlasse> klassen)
{
    std::vector<Block> blocks;
    for (const GewaehlteKlasse& klasse : klassen) {
        const auto tmp_Platz =
            platzieren(ordner.teilnehmer_der_klasse(klasse.ak).records(), Fehlende::weglassen);
        // Skipped before the title is chosen, so that `blocks` stays empty until a class really
        // has a block.
        if (tmp_Platz.empty())
            continue;
        // `klasse` refers into `klassen`, so comparing addresses tells whether it is the first
        // class chosen, which gets the large blue title. If that class has nobody present, the
        // next one with a block finds `blocks` empty and shows the name in the smaller form. Later
        // blocks get a blank line there.
        Block block{.title_line = &klasse == &klassen.front()
                                      ? turnier_titel(turniername)
                                      : zwischentitel(blocks.empty() ? escaped(turniername) : blanks()),
                    .heading = blanks(2) + escaped(klasse.ak),
                    .border = 5,
                    .rows = {kopfzeile()}};
        for (const Platzierung& platzierung : tmp_Platz)
            block.rows.push_back(zeile(platzierung));
        blocks.push_back(std::move(block));
    }
    return page(blocks);
}
