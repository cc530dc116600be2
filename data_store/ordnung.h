#pragma once

#include "data_store/teilnehmer.h"

#include <span>

class Arbeitsordner;

/// The orders of the participant table: its eight index tags and the order of its records.
enum class Ordnung {
    lfd_nr,
    name,
    verein, ///< Club, name.
    ak,     ///< Class, club, name.
    ttr,    ///< Rating, class; descending, so that those without a rating come last.
    geb_jahr,
    internalnr,
    bilanz, ///< Class, record, Buchholz, fine Buchholz, set and ball difference; descending.
    unsortiert,
};

/// The positions of the participants in this order. Equal keys keep their order, in descending orders too.
/// Orders are always computed from the records, so they can't go stale.
std::vector<int> reihenfolge(std::span<const Teilnehmer> teilnehmer, Ordnung ordnung);

std::vector<Teilnehmer> geordnet(std::span<const Teilnehmer> teilnehmer, Ordnung ordnung);

/// Writes the index file of a table of these records: a line for each tag, with the record numbers in its
/// order.
void index_schreiben(const QString& path, std::span<const Teilnehmer> teilnehmer);

/// Renews `ch_Teiln.cdx`.
void i_tt_alle(const Arbeitsordner& ordner);
