#pragma once

#include "swiss_rounds/paarung/ansetzung.h"
#include "swiss_rounds/paarung/gruppenfolge.h"

#include <limits>
#include <optional>

/// What is kept from the score groups, so that the patterns for the rest get a choice.
struct Vorgabe {
    /// The start number of a player who is left for the rest, as a rule to get the bye there.
    std::optional<int> freilos_kandidat;

    /// The groups enter no game once the round has this many.
    int spielgrenze = std::numeric_limits<int>::max();
};

/// One attempt at a round: pairs the score groups in this order, then the rest.
/// Gives nothing unless everyone has a game or the bye.
std::optional<std::vector<Paar>> Paar_Suche(Feld feld, int runde, const Gruppenfolge& folge,
                                            const Vorgabe& vorgabe);
