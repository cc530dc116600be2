/*
 * Keeps the unlocked games of one round in memory, in step with the round table on disk. The
 * constructor loads them and scores a bye that is still open. A later result is written to disk
 * first, through schreiben, and only then taken over into the list, so a failed write leaves the
 * list as it was. The results display gets its copy last.
 */
#include "results_entry/offene_runde.h"

#include "data_store/desk.h"
#include "platform_adapters/failure.h"
#include "results_entry/ergebnis.h"
#include "results_entry/umspeichern.h"

#include <algorithm>

namespace {

bool ist_dieselbe_paarung(const Spiel& eines, const Spiel& anderes)
{
    return eines.spiel == anderes.spiel && eines.a.nr == anderes.a.nr && eines.b.nr == anderes.b.nr;
}

} // namespace

OffeneRunde::OffeneRunde(Desk& desk, Altersklasse klasse, int runde)
    : desk_(desk), klasse_(std::move(klasse)), datei_(Runden_Dateiname(klasse_.ak, runde))
{
    auto tabelle = desk_.ordner.open<Spiel>(datei_);
    for (Spiel& spiel : tabelle) {
        // The mark is cleared in every row, locked ones included, and before the copy is made, so
        // that list and table agree.
        spiel.m_satz = false;
        if (!spiel.sperr)
            spiele_.push_back(spiel);
    }
    tabelle.save();
    // This has to come before the bye is scored, which can empty the list as well.
    war_ganz_gesperrt_ = spiele_.empty();
    freilos_werten();
}

std::optional<int> OffeneRunde::position_von(int spielnummer) const
{
    const auto spiel = std::ranges::find(spiele_, spielnummer, &Spiel::spiel);
    return spiel == spiele_.end() ? std::nullopt : std::optional(static_cast<int>(spiel - spiele_.begin()));
}

int OffeneRunde::erstes_offenes() const
{
    const auto spiel = std::ranges::find_if(spiele_, &Spiel::ist_offen);
    return spiel == spiele_.end() ? 0 : static_cast<int>(spiel - spiele_.begin());
}

void OffeneRunde::speichern(const Spiel& spiel)
{
    eintragen(spiel);
    zur_anzeige();
}

void OffeneRunde::eintragen(const Spiel& spiel)
{
    schreiben(spiel);
    *std::ranges::find(spiele_, spiel.recno, &Spiel::recno) = spiel;
}

void OffeneRunde::freilos_werten()
{
    const auto freilos = std::ranges::find_if(
        spiele_, [](const Spiel& spiel) { return spiel.ist_freilos() && spiel.b.name.isEmpty(); });
    if (freilos == spiele_.end())
        return;
    schreiben(als_gewertetes_freilos(*freilos));
    // The scored bye is locked now, and the list holds only unlocked games.
    spiele_.erase(freilos);
    freilos_gewertet_ = true;
    zur_anzeige();
}

/// The game's row comes last: after a crash before it, the game still shows as open and is entered again.
void OffeneRunde::schreiben(const Spiel& spiel)
{
    const Arbeitsordner& ordner = desk_.ordner;
    // Only the game's own row is picked. Its recno counts from 1, row from 0.
    TableOf<Spiel> tabelle(ordner.read(datei_),
                           [&](const xbase::Table&, int row) { return row + 1 == spiel.recno; });
    // The row is read afresh, so another pairing in it means that the table has changed since the
    // list was made.
    if (tabelle.empty() || !ist_dieselbe_paarung(tabelle[0], spiel))
        throw FileError(ordner.path_of(datei_), "wurde inzwischen verändert",
                        "Bitte die Disziplin neu wählen.");

    const Spiel vorher = std::exchange(tabelle[0], spiel);
    try {
        umspeichern(ordner, spiel);
        tabelle.save();
    } catch (const Failure&) {
        // One participant may hold the new result already. The first failure is the one to tell.
        attempt_each({[&] { umspeichern(ordner, vorher); }});
        throw;
    }
}

void OffeneRunde::zur_anzeige()
{
    desk_.Ext_xy_Speichern.dx_gruppe = datei_;
    desk_.Ext_xy_Speichern.ch_speichern();
}
