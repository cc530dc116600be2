#pragma once

#include "data_store/arbeitsordner.h"

// Which classes and rounds the desk may choose to create.

struct Klassenstaerke {
    QString ak;
    int anwesende = 0;

    bool operator==(const Klassenstaerke&) const = default;
};

/// The classes that have a present participant, in the order of their codes.
std::vector<Klassenstaerke> klassenstaerken(std::span<const Teilnehmer> teilnehmer);

/// Round 1 always is; a later one when the current round is complete and not the last.
bool neue_runde_erlaubt(const Altersklasse& klasse, bool aktuelle_vollstaendig);

/// Stores the user's own maximum of rounds, see `Altersklasse::letzte_runde`.
void max_runden_speichern(const Arbeitsordner& ordner, const QString& ak, int max_runden);
