#pragma once

#include "data_store/arbeitsordner.h"

// Brings the participants in step with a newer download, which `Spieler_ttr` holds already.

/// Gives the participant the person's data and marks both as matched.
void zuordnen(Teilnehmer& teilnehmer, Person& person);

bool ist_zugeordnet(const Teilnehmer& teilnehmer);

/// The person belongs to a participant or plays doubles.
bool ist_erledigt(const Person& person);

enum class Abgleich {
    fertig,        ///< Every singles entry has its participant.
    neue_personen, ///< Entries are left over, but no participants.
    von_hand,      ///< Both are left over, and some may be the same people.
};

/// Matches every participant with the singles entry of the same internal number, age group and class.
Abgleich teilnehmer_abgleichen(const Arbeitsordner& ordner);

struct Zugang {
    int anz_tln_hinzu = 0;
    bool alle_nummeriert = true;
};

/// Appends the persons who are left over as participants, numbers them, and empties the games of the last
/// upload. The class table follows when the participant window is next closed.
Zugang neue_tln_hinzu(const Arbeitsordner& ordner);
