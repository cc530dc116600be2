/*
 * Builds the two landscape game lists, which share their filter and grouping and differ in the
 * cells of a row. Each public function fixes its columns and hands `nach_runden` the matching cell
 * function; `nach_runden` drops the games that are not played and groups the rest under the title
 * of their round. The cell functions return their texts in the order of the columns, so a change
 * to one list needs the same change in the other.
 */
#include "swiss_rounds/spielliste_druck.h"

#include "platform_adapters/report/list.h"

#include <algorithm>

using namespace report;

namespace {

// In millimetres of a landscape sheet: the longest names and clubs and all nine sets fit without squeezing.
const Column spiel_column{"Spiel", 11, Align::right, true};
const Column nr_column{"Nr", 10, Align::right};
const Column ergebnis_column{"Ergebnis", 18, Align::centre, true};

// A set score equal to 0 prints as a bare colon, which leaves space on both sides for a
// handwritten score.
QString ergebnis(const Spiel& spiel)
{
    return spiel.saetze == 0 ? ":" : satzstand(spiel.saetze);
}

// Sets without a value are skipped and leave no gap: 11:7, an empty set and 9:11 give "   11:7
// 9:11". Each entry brings its own three leading spaces, and a game without sets gives an empty
// cell.
QString einzelsaetze(const Spiel& spiel)
{
    QString text;
    for (const auto& satz : spiel.satz) {
        if (satz)
            text += QString("   %1:%2").arg(satz->a).arg(satz->b);
    }
    return text;
}

// `cells_of` is a plain function pointer, so a lambda with captures does not fit here. The filter
// works on a copy, and the caller's games stay as they are.
std::vector<Group> nach_runden(std::span<const Spiel> spiele, QStringList (*cells_of)(const Spiel&))
{
    std::vector<Spiel> gespielt;
    std::ranges::copy_if(spiele, std::back_inserter(gespielt), &Spiel::wird_gespielt);
    return grouped(
        gespielt, [](const Spiel& spiel) { return runden_titel(spiel.runde); }, cells_of);
}

QStringList mit_vereinen(const Spiel& s)
{
    return {QString::number(s.spiel),
            QString::number(s.a.nr),
            s.a.name,
            s.a.verein,
            QString::number(s.b.nr),
            s.b.name,
            s.b.verein,
            ergebnis(s)};
}

QStringList mit_einzelsaetzen(const Spiel& s)
{
    return {QString::number(s.spiel),
            QString::number(s.a.nr),
            s.a.name,
            QString::number(s.b.nr),
            s.b.name,
            ergebnis(s),
            einzelsaetze(s)};
}

} // namespace

// The widths add up to 221 mm: 11 + 10 + 50 + 36 + 10 + 50 + 36 + 18.
Document spiel_o_erg(const QString& ak, std::span<const Spiel> spiele)
{
    const Column verein{"Verein", 36};
    return lay_out({.name = "spiel_o_erg",
                    .title = "Spieleliste " + ak,
                    .orientation = Orientation::landscape,
                    .columns = {spiel_column,
                                nr_column,
                                {"Name A", 50, Align::left, true},
                                verein,
                                nr_column,
                                {"Name B", 50, Align::left, true},
                                verein,
                                ergebnis_column},
                    .groups = nach_runden(spiele, mit_vereinen)});
}

// The widths add up to 273 mm, so a landscape A4 sheet of 297 mm has little room left for wider
// columns.
Document spiel_u_saetze(const QString& ak, std::span<const Spiel> spiele)
{
    return lay_out({.name = "spiel_u_saetze",
                    .title = "Spieleliste " + ak,
                    .orientation = Orientation::landscape,
                    .columns = {spiel_column,
                                nr_column,
                                {"Name A", 47},
                                nr_column,
                                {"Name B", 47},
                                ergebnis_column,
                                {"Sätze", 130}},
                    .groups = nach_runden(spiele, mit_einzelsaetzen)});
}
