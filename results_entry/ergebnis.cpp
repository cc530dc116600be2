/*
 * Derives the result fields of a game from a set score or from its single sets. Both ways end in
 * mit_stand, which fills the fields together so that they agree. Games are taken and returned by
 * value, so storing the result is left to the caller.
 */
#include "results_entry/ergebnis.h"

#include <algorithm>

Stand stand_von(const Spiel& spiel)
{
    return {spiel.saetze_a(), spiel.saetze_b()};
}

Stand stand_von(std::span<const Satz> saetze)
{
    Stand stand;
    for (const Satz& satz : saetze)
        ++(satz.a > satz.b ? stand.a : stand.b);
    return stand;
}

bool sind_gewinnsaetze(int anzahl)
{
    return anzahl >= 2 && anzahl <= 5;
}

bool ist_endstand(Stand stand, int gewinnsaetze)
{
    // The last test rules out a score such as 3:3.
    return sind_gewinnsaetze(gewinnsaetze) && std::max(stand.a, stand.b) == gewinnsaetze &&
           stand.a != stand.b;
}

bool ist_gueltige_eingabe(Stand stand, int gewinnsaetze)
{
    return ist_endstand(stand, gewinnsaetze) || (stand == Stand() && sind_gewinnsaetze(gewinnsaetze));
}

std::vector<Satz> gespielte_saetze(const Spiel& spiel)
{
    std::vector<Satz> saetze;
    for (const std::optional<Satz>& satz : spiel.satz) {
        if (!satz)
            break;
        saetze.push_back(*satz);
    }
    return saetze;
}

Spiel mit_stand(Spiel spiel, Stand stand)
{
    if (stand == Stand() || stand != stand_von(gespielte_saetze(spiel)))
        spiel.satz = {};
    // A score of 3:1 gives 31 here, one point for a, none for b and a difference of 2.
    spiel.saetze = stand.saetze();
    spiel.a.satz = stand.a;
    spiel.b.satz = stand.b;
    spiel.a.punkt = stand.a > stand.b ? 1 : 0;
    spiel.b.punkt = stand.b > stand.a ? 1 : 0;
    spiel.satz_diff = stand.a - stand.b;
    return spiel;
}

Spiel mit_saetzen(Spiel spiel, std::span<const Satz> saetze)
{
    // The sets must be in place before mit_stand, which compares them with the score.
    spiel.satz = {};
    for (std::size_t i = 0; i < saetze.size(); ++i)
        spiel.satz.at(i) = saetze[i];
    return mit_stand(std::move(spiel), stand_von(saetze));
}

Spiel als_gewertetes_freilos(Spiel freilos)
{
    freilos.saetze = Stand{3, 0}.saetze();
    freilos.sperr = true;
    return freilos;
}
