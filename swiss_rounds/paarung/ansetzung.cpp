/*
 * Records the games and the bye of a round, and marks each player entered by his place in the
 * field, from which `freie` lists the others in field order.
 */
#include "swiss_rounds/paarung/ansetzung.h"

#include <algorithm>

bool Tln_Pruefen(Spieler oben, Spieler unten)
{
    return std::ranges::none_of(unten->runden, [&](const auto& runde) { return runde.ru == oben->lfd_nr; });
}

Ansetzung::Ansetzung(Feld feld) : feld_(feld), angesetzt_(feld.size()) {}

void Ansetzung::spiel_eintr_1(Spieler oben, Spieler unten)
{
    paare_.push_back({oben, unten});
    // The place is a pointer difference, so both must point into the field itself, not to copies.
    angesetzt_[platz(oben)] = true;
    angesetzt_[platz(unten)] = true;
    ++spiele_;
}

void Ansetzung::Freilos_1(Spieler spieler)
{
    paare_.push_back({spieler});
    angesetzt_[platz(spieler)] = true;
    freilos_vergeben_ = true;
}

Spielerliste Ansetzung::freie() const
{
    Spielerliste freie;
    for (const Teilnehmer& teilnehmer : feld_) {
        if (ist_frei(&teilnehmer))
            freie.push_back(&teilnehmer);
    }
    return freie;
}
