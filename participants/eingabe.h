#pragma once

#include "data_store/arbeitsordner.h"

// What the entry mask does to the participant table.

/// The click-TT age group of the first row with this class code, letter case ignored.
std::optional<QString> ak_input_check(std::span<const AkXcode> ak_xcode, const QString& ak);

enum class ClickTt { unberuehrt, klasse_weicht_ab };

/// Writes the entry into the record, with the age group of its class. A class that `ak_xcode` lacks leaves
/// the age group as it is. Tells whether the participant is now in another class than click-TT believes.
ClickTt eingabe_uebernehmen(Teilnehmer& teilnehmer, const Eingabepuffer& eingabe,
                            std::span<const AkXcode> ak_xcode);

/// The record of a participant whom the list shows. Fails when the table no longer has them in that place.
Teilnehmer& satz_von(TableOf<Teilnehmer>& tabelle, const Teilnehmer& gezeigt);

/// The distinct texts of one field, in German order.
QStringList vorkommende_werte(std::span<const Teilnehmer> teilnehmer, QString Teilnehmer::*feld);

/// Gives the edit buffer `gnd_g_ch` one empty record.
void eingabepuffer_leeren(const Arbeitsordner& ordner);
