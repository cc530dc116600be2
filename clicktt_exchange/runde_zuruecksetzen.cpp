/*
 * Steps a class back one round and takes its two game numbers from the last games of the stored
 * round tables, falling back on an estimate only where a table is missing.
 */
#include "clicktt_exchange/runde_zuruecksetzen.h"

#include "data_store/arbeitsordner.h"

#include <algorithm>

namespace {

/// Rounds differ in their number of games once somebody is absent, so an estimate is the last resort.
int letztes_spiel(const Arbeitsordner& ordner, const QString& ak, int runde, int geschaetzt)
{
    if (runde < 1)
        return 0;
    return ordner.hat_runde(ak, runde) ? letzte_spielnummer(ordner.runde(ak, runde))
                                       : std::max(geschaetzt, 0);
}

} // namespace

bool runde_zuruecksetzen(const Arbeitsordner& ordner, const QString& ak)
{
    auto klassen = ordner.ch_Ak_ausw();
    Altersklasse* klasse = klassen.find(&Altersklasse::ak, ak);
    if (!klasse || klasse->akt_runde < 1)
        return false;

    // Must be read before both numbers are overwritten. With spiel_akt 15 and spiel_vor 10 this
    // gives 5, so missing tables yield the estimates 10 and 5.
    const int spiele = klasse->spiel_akt - klasse->spiel_vor;
    const int runde = --klasse->akt_runde;
    klasse->spiel_akt = letztes_spiel(ordner, ak, runde, klasse->spiel_akt - spiele);
    klasse->spiel_vor = letztes_spiel(ordner, ak, runde - 1, klasse->spiel_vor - spiele);
    klassen.save();
    return true;
}
