#pragma once

#include "data_store/teilnehmer.h"

#include <span>

class Arbeitsordner;

enum class Filterfeld { ak, verein };

/// Lets through the participants of one class or club, letter case ignored. The value is never a pattern.
struct Filter {
    Filterfeld feld = Filterfeld::ak;
    QString wert; ///< Empty for those who have none.

    bool laesst_durch(const Teilnehmer& teilnehmer) const;
};

/// A class or club that occurs, and how many records carry it.
struct Filterwert {
    QString wert;
    int anz = 0;

    bool operator==(const Filterwert&) const = default;
};

/// The value as the lists show it.
QString filterwert_text(const QString& wert);

/// The values on offer, ascending. Spellings that differ only in letter case are one value.
std::vector<Filterwert> filter_combo1_erz(std::span<const Teilnehmer> teilnehmer, Filterfeld feld);

/// Leaves the values in the work table `tmp_Filter1`.
void filterwerte_ablegen(const Arbeitsordner& ordner, Filterfeld feld, std::span<const Filterwert> werte);
