#pragma once

#include "data_store/teilnehmer.h"

#include <span>

/// What the user is told when `lfd_nr_vergeben` runs out of numbers.
inline const QString lfd_nr_max_erreicht = "LfdNr 999 = Max  ist erreicht !";

/// Numbers the records with start number 0 in their order, on from the highest number in use.
/// False when 999 was reached and some keep their 0.
[[nodiscard]] bool lfd_nr_vergeben(std::span<Teilnehmer> teilnehmer);

/// The start numbers that no record carries, ascending. A record marked for deletion still holds its number.
std::vector<int> freie_lfd_nr(std::span<const Teilnehmer> teilnehmer);

/// The number to propose for a new participant: the next free one above `zuletzt`, the number stored last, or
/// above the highest in use when that is 0. Past 999 it is the lowest free one, and 0 when none is free.
int lfd_nr_vorschlagen(std::span<const Teilnehmer> teilnehmer, int zuletzt);
