#pragma once

#include "data_store/arbeitsordner.h"

// Every download numbers its entries anew, so the games must take their click-TT keys (player id, age group
// and internal number) from the participants again. Names and results stay as they are.

/// Re-keys one round of this class. A side is found by its internal number within the class, since a person
/// has another player id in every class, and else by its start number.
void aktual_runden(std::span<Spiel> runde, const QString& ak, std::span<const Teilnehmer> teilnehmer);

/// Re-keys the sides of one round that carry the participant's internal number or start number.
void gruppe_sp_tausch(std::span<Spiel> runde, const Teilnehmer& teilnehmer);

/// `aktual_runden` for all round tables of all classes. Missing ones are passed over.
void runden_aktualisieren(const Arbeitsordner& ordner);

/// `gruppe_sp_tausch` for all round tables of the participant's class.
void spiele_aktualisieren(const Arbeitsordner& ordner, const Teilnehmer& teilnehmer);
