/*
 * Collects players from the rating list for classes, in memory, and keeps a count for each class
 * row. klasse_waehlen must succeed once before spi_uebernehmen accepts a pick; that one builds the
 * record with wahl_von, looks for a duplicate and leaves storing and counting to spi_2uebernehmen.
 * Removed picks are only marked and stay in wahlen_, so a recno remains the position plus one. The
 * lists given out are sorted copies.
 */
#include "participants/spielerwahl.h"

#include "data_store/ak_xcode.h"
#include "data_store/teilnehmer.h"
#include "platform_adapters/collation.h"

#include <QHash>

using namespace xbase;

namespace {

// The same player may be picked for several classes, and again after a removal. Within a class an
// internalnr in the new pick decides alone; without one, name, club, district and birth year must
// all agree.
bool ist_dieselbe_wahl(const Wahl& neu, const Wahl& alt)
{
    if (alt.deleted || alt.ak != neu.ak)
        return false;
    if (!neu.internalnr.isEmpty())
        return alt.internalnr == neu.internalnr;
    return alt.name == neu.name && alt.verein == neu.verein && alt.bezirk == neu.bezirk &&
           alt.geb_jahr == neu.geb_jahr;
}

} // namespace

const Columns<Wahl>& Wahl::columns()
{
    static const auto columns = [] {
        Columns<Wahl> c;
        c.add<Text>("m_M", 1, &Wahl::m_m);
        c.add<Text>("Name", 25, &Wahl::name);
        c.add<Text>("Verein", 30, &Wahl::verein);
        c.add<Text>("Bezirk", 18, &Wahl::bezirk);
        c.add<Text>("Sex", 1, &Wahl::sex);
        c.add<Text>("Geb_Jahr", 4, &Wahl::geb_jahr);
        c.add<Text>("ttr", 4, &Wahl::ttr);
        c.add<Text>("InternalNr", 13, &Wahl::internalnr);
        c.add<Text>("Nachname", 20, &Wahl::nachname);
        c.add<Text>("Vorname", 15, &Wahl::vorname);
        c.add<Code>("Ak", 9, &Wahl::ak);
        c.add<Text>("Age_group", 20, &Wahl::age_group);
        c.add<Text>("mä_l", 1, &Wahl::mae_l);
        return c;
    }();
    return columns;
}

std::vector<Wahlklasse> wahlklassen(std::span<const AkXcode> ak_xcode, std::span<const Teilnehmer> teilnehmer)
{
    QHash<QString, int> bestand;
    for (const Teilnehmer& t : teilnehmer)
        ++bestand[t.ak];

    std::vector<Wahlklasse> klassen;
    // take removes the entry, so a code that stands in two rows and has 5 participants shows 5 and
    // then 0.
    for (const AkXcode& zeile : ak_xcode)
        klassen.push_back({zeile.ak, zeile.age_group.trimmed(), bestand.take(zeile.ak)});
    return klassen;
}

bool Spielerwahl::klasse_waehlen(int zeile)
{
    // A refused row leaves the earlier choice in force.
    if (klassen_[zeile].ak == byttv_marke)
        return false;
    klassenzeile_ = zeile;
    return true;
}

Spielerwahl::Ergebnis Spielerwahl::spi_uebernehmen(int listenzeile)
{
    if (!klassenzeile_)
        return Ergebnis::keine_klasse;
    const Wahl neu = wahl_von(listenzeile);
    if (std::ranges::any_of(wahlen_, [&](const Wahl& alt) { return ist_dieselbe_wahl(neu, alt); }))
        return Ergebnis::schon_vorhanden;
    spi_2uebernehmen(neu);
    return Ergebnis::gewaehlt;
}

Wahl Spielerwahl::wahl_von(int listenzeile) const
{
    using Feld = Verbandsliste::Feld;
    const auto text = [&](Feld feld) { return liste_.text(listenzeile, feld); };
    const Wahlklasse& klasse = klassen_[*klassenzeile_];
    return {.m_m = "-",
            .name = text(Feld::Name),
            .verein = text(Feld::Verein),
            .bezirk = text(Feld::Bezirk),
            .sex = text(Feld::Sex),
            .geb_jahr = text(Feld::Geb_Jahr),
            .ttr = text(Feld::ttr),
            .internalnr = text(Feld::InternalNr),
            .nachname = text(Feld::Nachname),
            .vorname = text(Feld::Vorname),
            .ak = klasse.ak,
            .age_group = klasse.age_group,
            .listenzeile = listenzeile,
            .klassenzeile = *klassenzeile_};
}

void Spielerwahl::spi_2uebernehmen(Wahl wahl)
{
    // Counted by row, not by code, so entfernen can undo it on the same row; no value yet counts
    // as 0.
    std::optional<int>& anz = klassen_[wahl.klassenzeile].anz;
    anz = anz.value_or(0) + 1;
    wahl.recno = static_cast<int>(wahlen_.size()) + 1;
    wahlen_.push_back(std::move(wahl));
}

void Spielerwahl::entfernen(const Wahl& wahl)
{
    // Expects a pick that still stands, since a second call for it would lower the count again.
    wahlen_[wahl.recno - 1].deleted = true;
    // Not the chosen row: where a class code stands twice, that count could fall below zero.
    --*klassen_[wahl.klassenzeile].anz;
}

std::vector<Wahl> Spielerwahl::aller_klassen() const
{
    std::vector<Wahl> wahlen = wahlen_;
    std::erase_if(wahlen, [](const Wahl& wahl) { return wahl.deleted; });

    std::vector<int> zeilen(wahlen.size());
    std::ranges::transform(wahlen, zeilen.begin(), &Wahl::listenzeile);
    // The order comes from the rating list, which is asked with the list rows of the remaining
    // picks.
    return picked(wahlen, liste_.reihenfolge(zeilen, sortierung_));
}

std::vector<Wahl> Spielerwahl::der_klasse() const
{
    std::vector<Wahl> wahlen = aller_klassen();
    // Needs a chosen class. Codes are compared, not rows, so picks made through another row of the
    // same code are included.
    std::erase_if(wahlen, [this](const Wahl& wahl) { return wahl.ak != klassen_[*klassenzeile_].ak; });
    return wahlen;
}
