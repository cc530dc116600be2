#pragma once

#include "data_store/spiel.h"

#include <span>

// The result of a game in its row of the round table. Each rule gives a row whose result fields agree.

/// The sets that each side has won.
struct Stand {
    int a = 0;
    int b = 0;

    /// As a round table keeps it: 31 for 3:1.
    int saetze() const { return 10 * a + b; }

    bool operator==(const Stand&) const = default;
};

Stand stand_von(const Spiel& spiel);
Stand stand_von(std::span<const Satz> saetze);

/// A game is played to 2, 3, 4 or 5 winning sets.
bool sind_gewinnsaetze(int anzahl);

/// One side has exactly the winning sets and the other fewer.
bool ist_endstand(Stand stand, int gewinnsaetze);

/// What may be typed as a set score: a final score, or 0:0 for no result.
bool ist_gueltige_eingabe(Stand stand, int gewinnsaetze);

/// The single sets of the game, up to the first that was not played.
std::vector<Satz> gespielte_saetze(const Spiel& spiel);

/// The game with this set score. Its single sets stay only when they give that score.
Spiel mit_stand(Spiel spiel, Stand stand);

/// The game with these single sets, nine at most, and their set score. None take the result back.
Spiel mit_saetzen(Spiel spiel, std::span<const Satz> saetze);

/// The bye counts 3:0 whatever the winning sets, and leaves the lists.
Spiel als_gewertetes_freilos(Spiel freilos);
