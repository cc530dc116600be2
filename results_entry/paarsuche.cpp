/*
 * Loads the games and the present participants of a class once and then answers each search from
 * memory.
 */
#include "results_entry/paarsuche.h"

#include "data_store/ordnung.h"

#include <algorithm>

PaarSuche::PaarSuche(const Arbeitsordner& ordner, const Altersklasse& klasse)
    : ak_(klasse.ak), spiele_(ordner.spiele(klasse.ak, 1, klasse.akt_runde)),
      teilnehmer_(geordnet(ordner.teilnehmer_der_klasse(klasse.ak), Ordnung::name))
{
    std::erase_if(teilnehmer_, [](const Teilnehmer& t) { return t.fehlt; });
}

const Spiel* PaarSuche::spiel_zwischen(int eine, int andere) const
{
    const auto spiel = std::ranges::find_if(spiele_, [&](const Spiel& s) {
        // Both pairs are put in order, so 7 against 3 and 3 against 7 both compare as 3, 7.
        return s.wird_gespielt() && std::minmax(s.a.nr, s.b.nr) == std::minmax(eine, andere);
    });
    return spiel == spiele_.end() ? nullptr : &*spiel;
}
