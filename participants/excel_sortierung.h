#pragma once

#include "data_store/teilnehmer.h"

#include <span>

/// The row orders of the participant workbooks, all ascending. Unlike those of `Ordnung` they keep texts
/// apart that differ in letter case, and end in club and name.
enum class ExcelSortierung { lfd_nr, name, verein, ak, ttr, geb_jahr, unsortiert };

/// Ratings are compared as text, so 1200 comes before 980.
std::vector<Teilnehmer> sortiert(std::span<const Teilnehmer> teilnehmer, ExcelSortierung sortierung);
