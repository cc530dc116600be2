#pragma once

#include "data_store/teilnehmer.h"

#include <span>

class Arbeitsordner;

// The standings fields of a participant: sums, record, Buchholz and fine Buchholz. Storing a result leaves
// them stale, so whoever reads them computes them first.

/// A record as it is stored: " 3:1" for three wins and one loss.
QString bilanz_text(int siege, int niederlagen);

/// Computes the standings fields of the present participants of the class from the rounds 1 to `bis_runde`.
/// An opponent who is absent by now counts for nothing. With `bis_runde` 0 nothing changes.
void Bilanz_Berechnen(std::span<Teilnehmer> teilnehmer, const QString& ak, int bis_runde);

/// Does so in `ch_Teiln`, and gives the records of the class, absent ones included, in record order.
std::vector<Teilnehmer> Bilanz_Berechnen(const Arbeitsordner& ordner, const QString& ak, int bis_runde);

/// Does so for every class through its current round, and gives all records of `ch_Teiln`.
std::vector<Teilnehmer> bilanzen_auffrischen(const Arbeitsordner& ordner);
