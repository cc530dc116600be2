/*
 * Ranks participants by a descending sort on their records, numbers the rows kept, and turns a row
 * into the texts that a list shows.
 */
#include "results_entry/platzierung.h"

#include "platform_adapters/collation.h"
#include "platform_adapters/text.h"

std::tuple<QString, int, int, int, int> Platz_Sortierung(const Teilnehmer& t)
{
    return {t.bilanz, t.bhz, t.fbhz, t.s_dif, t.b_dif};
}

QStringList Platzierung::zellen() const
{
    const Teilnehmer& t = teilnehmer;
    return {right_aligned(platz, 3),
            QString::number(t.lfd_nr),
            t.name,
            t.verein,
            t.geb_jahr,
            t.bilanz,
            QString::number(t.bhz),
            QString::number(t.fbhz),
            QString::number(t.s_dif),
            QString::number(t.b_dif),
            t.fehlt ? "fehlt" : ""};
}

std::vector<Platzierung> platzieren(std::span<const Teilnehmer> teilnehmer, Fehlende fehlende)
{
    std::vector<Platzierung> zeilen;
    for (const int position : order_by(teilnehmer, Platz_Sortierung, Direction::descending)) {
        // The place is the number of rows kept so far plus one, so an absentee who is left out
        // leaves no gap: without the second of three, the third gets place 2.
        if (fehlende == Fehlende::mitzaehlen || !teilnehmer[position].fehlt)
            zeilen.push_back({static_cast<int>(zeilen.size()) + 1, teilnehmer[position]});
    }
    return zeilen;
}
