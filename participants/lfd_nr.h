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

/// Proposes the start numbers of new participants: upward from the highest in use, then from the one stored
/// last, and from the lowest free one again once the top is passed.
class Nummernvergabe {
public:
    static constexpr int keine_frei = -1;

    int vorschlagen(std::span<const Teilnehmer> teilnehmer);

    /// Gives a number chosen by hand if it is free, else `keine_frei`. The count moves up to it.
    int waehlen(std::span<const Teilnehmer> teilnehmer, int nummer);

    void gespeichert(int nummer) { in_lfdnr_alt_ = nummer; }

private:
    int in_lfdnr_alt_ = 0; ///< Where the count stands; 0 until the first proposal.
};
