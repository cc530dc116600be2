#pragma once

#include "data_store/spiel.h"
#include "data_store/teilnehmer.h"

#include <optional>
#include <span>
#include <vector>

// The Swiss pairing: players with the same record meet, nobody meets anyone twice, nobody has two byes.
//
//   runde_paaren   makes attempts in a fixed sequence until one gives a full round
//     Paar_Suche   one attempt: the score groups in one order, then the rest
//       Hpt_Suche  folds one score group
//       Lade_Rest  pairs the last few by fixed patterns
//
// The search is greedy and never steps back, so in a small class it can miss a round that exists.

struct Paarungsauftrag {
    int runde = 0;
    int letzte_spielnummer = 0; ///< The games are numbered on from here.

    /// The start numbers of those who are tried for the bye in turn, should the groups find no full round.
    /// An odd field without any is not paired at all.
    std::vector<int> freilos_kandidaten;
};

/// Gives the rows of the round table, or nothing when no full round is found.
///
/// `anwesende` are the present participants of one class in record order, which decides between equals.
/// Their records are computed, and they have no opponent, result or bye in this round or a later one.
std::optional<std::vector<Spiel>> runde_paaren(std::span<const Teilnehmer> anwesende,
                                               const Paarungsauftrag& auftrag);
