#pragma once

#include "data_store/arbeitsordner.h"

struct Desk;

// Keeps the class table `ch_Ak_ausw` in step with the participants.

/// The rounds planned for a class of this many participants.
int max_Runden_berechnen(int anzahl);

/// The record of a class that has no round yet. It has no barcode class code either.
Altersklasse neue_klasse(const QString& ak, int anzahl);

/// The occasions of a recount, which differ in what they count and what they overwrite.
enum class Zaehlanlass {
    teilnehmerfenster, ///< Leaves out those marked for deletion, and a class whose count is still right.
    zusammenlegen,     ///< Empties the count and the planned rounds of every class first.
    fehlende, ///< After absences: counts those marked for deletion and rewrites every class it counts.
};

/// Gives every class with present participants its count and planned rounds, and a record if it has none.
/// The caller saves the table.
void Ak_Anz_neu_zaehlen(TableOf<Altersklasse>& klassen, std::span<const Teilnehmer> teilnehmer,
                        Zaehlanlass anlass);

/// The same for the tables of the folder.
void Ak_Anz_neu_zaehlen(const Arbeitsordner& ordner, Zaehlanlass anlass);

/// Gives each class without a barcode class code the first that is free, as long as there is one.
void code_namen_vergeben(std::span<Altersklasse> klassen);

/// The whole upkeep: recount, barcode class codes, removal of the classes that no participant record names,
/// and the copy for the results display.
void Ak_Ausw_abgleichen(const Desk& desk);
