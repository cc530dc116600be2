/*
 * Builds the HTML page with the games of each chosen class, from round 1 up to the class's chosen
 * round. Byes are taken out of the list first, then one game is picked to supply the heading, and
 * then the rows are formed with a line in front of each new round. The number of set columns is
 * passed to both the heading row and the game rows, so that their cells match; it is 0 when only
 * results are wanted.
 */
#include "exports/html_spieleliste.h"

#include "data_store/arbeitsordner.h"
#include "exports/html_dokument.h"
#include "platform_adapters/text.h"

#include <algorithm>
#include <functional>
#include <utility>

using namespace html;

namespace {

constexpr int ak_group_width = 20;

QStringList kopfzeile(int satzspalten)
{
    const QString farbe = " bgcolor='#dfffff'";
    const auto mittig = [&](int breite) { return QString("width='%1' align='center'").arg(breite) + farbe; };
    // The name columns give up some width when set columns follow.
    const bool schmal = satzspalten > 0;
    QStringList cells{"<TH " + mittig(50) + '>' + blanks() + "</TH>",
                      heading_cell("width='25' align='right'" + farbe, 2, "Nr"),
                      heading_cell(mittig(schmal ? 100 : 122), 2, blanks() + "Name_A"),
                      heading_cell(mittig(70), 1, bold("gegen")),
                      heading_cell("width='25'" + farbe, 2, "Nr"),
                      heading_cell(mittig(schmal ? 100 : 130), 2, blanks() + "Name_B"),
                      heading_cell(mittig(schmal ? 55 : 59), 2, bold("Sätze"))};
    for (int satz = 1; satz <= satzspalten; ++satz)
        cells += heading_cell(mittig(35), 2, bold("Satz" + QString::number(satz)));
    return cells;
}

QStringList rundenzeile(int runde)
{
    // The blank cell and the six joined ones cover the seven fixed columns; set columns stay
    // uncovered.
    return {cell("<TD>", blanks()), cell("<TD COLSPAN=6>", bold("Runde: " + right_aligned(runde, 2)))};
}

QString punkte(const std::optional<Satz>& satz)
{
    // A set without a score still gets a fixed blank, so that its cell isn't empty.
    return satz ? satzpunkte(*satz) : blanks();
}

QStringList spielzeile(const Spiel& spiel, int satzspalten)
{
    // Game 7 appears as "007". No sets yet means no result, shown as "( : )".
    QStringList cells{
        cell("<TD>", blanks(2) + zero_padded(spiel.spiel, 3)),
        cell("<TD align='right'>", right_aligned(spiel.a.nr, 3) + blanks()),
        cell("<TD>", blanks() + escaped(spiel.a.name, Teilnehmer::name_width)),
        cell("<TD align='center'>", blanks(2) + "==>" + blanks(2), 2),
        cell("<TD align='right'>", right_aligned(spiel.b.nr, 3) + blanks()),
        cell("<TD>", blanks() + escaped(spiel.b.name, Teilnehmer::name_width) + blanks()),
        cell("<TD align='center'>", '(' + (spiel.saetze == 0 ? " : " : satzstand(spiel.saetze)) + ')')};
    // Counts from 0, while the headings count from 1: "Satz1" stands above `satz[0]`. The game
    // must have an entry for each set column.
    for (int satz = 0; satz < satzspalten; ++satz)
        cells += cell("<TD>", blanks(satz == 0 ? 3 : 2) + punkte(spiel.satz[satz]) + blanks());
    return cells;
}

/// The game whose players' age group may head the class; null when there is none.
const Spiel* massgebliches_spiel(const std::vector<Spiel>& spiele, HtmlListe art)
{
    // With results the last game in the list decides, otherwise the first that is played. The
    // pointer leads into `spiele`, so it holds only while that list is unchanged.
    if (art == HtmlListe::mit_ergebnis)
        return spiele.empty() ? nullptr : &spiele.back();
    const auto erstes = std::ranges::find_if(spiele, &Spiel::wird_gespielt);
    return erstes == spiele.end() ? nullptr : &*erstes;
}

QString ueberschrift(const QString& ak, const Spiel* spiel)
{
    // The null check must come first. The group heads the class only when both players have the
    // same one; otherwise the class code does.
    if (spiel && !spiel->a.ak_group.isEmpty() && spiel->a.ak_group == spiel->b.ak_group)
        return escaped(spiel->a.ak_group, ak_group_width);
    return escaped(ak);
}

std::vector<QStringList> zeilen(const std::vector<Spiel>& spiele, int satzspalten)
{
    std::vector<QStringList> rows{kopfzeile(satzspalten)};
    std::optional<int> runde;
    for (const Spiel& spiel : spiele) {
        // Skipped before the round is compared, so a round in which no game is played gets no line
        // either.
        if (!spiel.wird_gespielt())
            continue;
        // Stores this game's round and compares the one before it. At first `runde` is empty,
        // which equals no number, so the first game gets a round line too. Games of rounds 1, 1
        // and 2 give a line before the first and before the third.
        if (std::exchange(runde, spiel.runde) != spiel.runde)
            rows.push_back(rundenzeile(spiel.runde));
        rows.push_back(spielzeile(spiel, satzspalten));
    }
    return rows;
}

} // namespace

QByteArray html_spieleliste(const Arbeitsordner& ordner, const QString& turniername,
                            std::span<const GewaehlteKlasse> klassen, HtmlListe art)
{
    std::vector<Block> blocks;
    for (const GewaehlteKlasse& klasse : klassen) {
        if (klasse.runde == 0)
            continue;
        std::vector<Spiel> ReportListe = ordner.spiele(klasse.ak, 1, klasse.runde);
        // Must come before the heading is chosen, or a bye could decide it.
        std::erase_if(ReportListe, std::mem_fn(&Spiel::ist_freilos));
        // Only the first class chosen can carry the tournament name; the others get a blank of the
        // same font size in its place.
        blocks.push_back(
            {.title_line = &klasse == &klassen.front() ? turnier_titel(turniername)
                                                       : "<FONT size='5'>" + blanks() + "</FONT><BR>",
             .heading = ueberschrift(klasse.ak, massgebliches_spiel(ReportListe, art)),
             .border = 4,
             .rows = zeilen(ReportListe, art == HtmlListe::mit_einzelsaetzen ? klasse.satzspalten() : 0)});
    }
    return page(blocks);
}
