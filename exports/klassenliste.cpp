/*
 * Lists the classes for the export pages, and works out whether a class is complete and how many
 * set columns it needs.
 */
#include "exports/klassenliste.h"

#include "data_store/arbeitsordner.h"

#include <algorithm>

namespace {

bool alle_runden_vollstaendig(const Arbeitsordner& ordner, const Altersklasse& klasse)
{
    for (int runde = 1; runde <= klasse.akt_runde; ++runde) {
        if (!ordner.runde_vollstaendig(klasse.ak, runde))
            return false;
    }
    // Without a round the loop checks nothing, so this keeps such a class from counting as
    // complete.
    return klasse.akt_runde > 0;
}

} // namespace

std::vector<Klassenzeile> aGruppe1(const Arbeitsordner& ordner)
{
    std::vector<Klassenzeile> zeilen;
    for (const Altersklasse& klasse : ordner.ch_Ak_ausw()) {
        zeilen.push_back({.ak = klasse.ak,
                          .vollstaendig = alle_runden_vollstaendig(ordner, klasse),
                          .ak_anz = klasse.ak_anz,
                          .akt_runde = klasse.akt_runde,
                          .t2_5satz = klasse.t2_5satz});
    }
    return zeilen;
}

int GewaehlteKlasse::satzspalten() const
{
    // Three winning sets give five columns. Values outside 2 to 5 are pulled to the nearer limit,
    // so 0 gives three columns and the result never exceeds nine.
    return 2 * std::clamp(gewinnsaetze, 2, 5) - 1;
}
