#pragma once

#include "data_store/teilnehmer.h"
#include "participants/spielerwahl.h"

class Arbeitsordner;

/// A pick that was not appended, because the class has this participant already.
struct AbgelehnteWahl {
    Wahl wahl;
    Teilnehmer vorhanden;
};

/// Appends the picks to `ch_Teiln` without start numbers, and their persons to `spieler_ttr`.
/// After a failure it can simply be repeated.
std::vector<AbgelehnteWahl> wahlen_speichern(const Arbeitsordner& ordner, std::span<const Wahl> wahlen);
