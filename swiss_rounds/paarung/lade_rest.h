#pragma once

#include "swiss_rounds/paarung/ansetzung.h"

// Those whom the score groups left free are paired by the first of some fixed patterns that repeats no game
// and no bye, whatever their records. When no pattern fits, or more than six are left, nothing is entered.

/// One, three or five players, of whom one gets the bye.
void Lade_Rest(Ansetzung& ansetzung);

/// Two, four or six players.
void Lade_Rest_2(Ansetzung& ansetzung);
