#pragma once

#include "data_store/arbeitsordner.h"

#include <optional>

/// A row of the print page's class list `gruArray`.
struct Druckklasse {
    Altersklasse klasse;
    std::optional<int> zettel; ///< Of the current round; none without a round table that can be read.
};

/// The classes with present participants, in the order of their codes.
std::vector<Druckklasse> druckklassen(const Arbeitsordner& ordner);

/// The round whose slips are printed, given the rounds that are marked in the round list.
int zettel_runde(const Altersklasse& klasse, std::span<const int> markierte_runden);

/// The games of a round that get a slip.
std::vector<Spiel> zettel_spiele(const Arbeitsordner& ordner, const QString& ak, int runde);

/// Stores its slip code in every row of the round table, the bye and locked rows included.
void schiri_codes_schreiben(const Arbeitsordner& ordner, const Altersklasse& klasse, int runde);
