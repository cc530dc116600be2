#pragma once

#include "clicktt_exchange/download.h"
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

/// What the start names when an update was cut off: from storing the download to re-keying the round tables,
/// with the matching by hand in between.
inline const QString aktualisierung_vorgang =
    "Click-tt:  Teilnehmer mit aktualisierter Click-tt Datei  korrigieren.";

/// Stores the newer download: the first write of an update.
void aktualisierung_einlesen(const Arbeitsordner& ordner, const Download& download, const QString& dateiname);

/// The update's last step: re-keys every round table and, when asked, appends the persons left over.
Zugang aktualisierung_abschliessen(const Arbeitsordner& ordner, bool neue_hinzufuegen);
