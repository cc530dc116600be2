#pragma once

#include "data_store/spiel.h"

class Arbeitsordner;

/// Writes the result of the game into that round's fields of both participants. A start number that nobody
/// has is skipped, and so is 0.
void umspeichern(const Arbeitsordner& ordner, const Spiel& spiel);
