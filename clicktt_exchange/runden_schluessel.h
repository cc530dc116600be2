#pragma once

#include "data_store/arbeitsordner.h"

// Every download numbers its entries anew, so the games must take their click-TT keys (player id, age group
// and internal number) from the participants again. Names and results stay as they are.

/// Re-keys one round of this class. A side is found by its internal number within the class, since a person
/// has another player id in every class, and else by its start number, as long as its holder is the same
/// person: one with the side's internal number or, for a side without one, one whose record holds that
/// game. A side found neither way keeps its keys.
void aktual_runden(std::span<Spiel> runde, const QString& ak, std::span<const Teilnehmer> teilnehmer);

/// Re-keys the sides of one round that carry the participant's internal number, or carry its start number
/// and either the internal number that the participant had before it was matched or none, where the
/// participant's record holds that game.
void gruppe_sp_tausch(std::span<Spiel> runde, const Teilnehmer& teilnehmer,
                      const QString& fruehere_internalnr);

/// `aktual_runden` for all round tables of all classes. Missing ones are passed over.
void runden_aktualisieren(const Arbeitsordner& ordner);

/// `gruppe_sp_tausch` for all round tables of the participant's class.
void spiele_aktualisieren(const Arbeitsordner& ordner, const Teilnehmer& teilnehmer,
                          const QString& fruehere_internalnr);
