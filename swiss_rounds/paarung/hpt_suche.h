#pragma once

#include "swiss_rounds/paarung/ansetzung.h"

/// A score group that is about to be paired. All its players and neighbours are free.
struct Punktgruppe {
    Spielerliste spieler;
    Spielerliste nachbarn; ///< Who may be taken from other groups, the first choice first.
    bool freilos_erlaubt = false;
    int spielgrenze = 0; ///< No game is entered once the round has this many.
};

/// Pairs a score group by folding it: the highest player meets the lowest whom he has never met, and so on
/// inwards until the fold closes.
///
///     1  2  3  4  5  6        1  2  3  4  5
///     |  |  +--+  |  |        |  | bye |  |
///     |  +--------+  |        |  +-----+  |
///     +--------------+        +-----------+
///
/// An odd group first takes a neighbour in, if there is one. Whoever is left over stays free, to be taken
/// by a later group or paired with the rest.
void Hpt_Suche(Ansetzung& ansetzung, Punktgruppe gruppe);
