#pragma once

#include <QString>

class Arbeitsordner;

/// Makes the round before the current one the current round of the class, and moves its game numbers back.
/// Only the class record changes; creating the round anew clears what is left of it.
/// False when there is no such class or it has no round.
bool runde_zuruecksetzen(const Arbeitsordner& ordner, const QString& ak);
