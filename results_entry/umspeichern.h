#pragma once

#include "data_store/spiel.h"

class Arbeitsordner;

/// Writes the result of the game into that round's fields of both participants. A start number that nobody
/// has is skipped, and so is 0.
void umspeichern(const Arbeitsordner& ordner, const Spiel& spiel);

/// Brings the participants in line with the rows of the classes' rounds, after a crash between the two
/// writes of a result. The row is the record: where a participant's fields of a game's round disagree with
/// it, both are written as `umspeichern` writes them. A ball difference of 0 on both sides is left, since a
/// result may have been stored so; so are locked games and fields that belong to another opponent.
/// A round table that can't be read is passed over: opening it will say so.
void ergebnisse_abgleichen(const Arbeitsordner& ordner);
