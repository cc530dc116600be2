#pragma once

#include "results_entry/ergebnis.h"

#include <QString>

// The text in which the sets of a game are entered, such as "8,-7,12": for each set the points of its
// loser, with a minus sign where A lost it.

/// The entry text of a stored game; empty when it has no single sets.
QString eingabetext(const Spiel& spiel);

/// The text after a key of the number block, "7" or "-7". A comma is put in wherever the set before is
/// complete, which a lone 1 is not.
QString mit_ziffer(const QString& text, const QString& ziffer);

/// The same sets won by the other side.
QString negiert(const QString& text);

/// The set score, once the text holds the winning sets of one side. It counts only commas and minus signs.
std::optional<Stand> gew_wechsel(const QString& text, int gewinnsaetze);
