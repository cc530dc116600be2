#pragma once

#include "data_store/teilnehmer.h"

#include <QStringList>

#include <span>
#include <tuple>
#include <vector>

/// The key of the standings; the greatest ranks first. The record is compared as text, so with equal wins
/// more losses rank first, and a participant without a record ranks last.
std::tuple<QString, int, int, int, int> Platz_Sortierung(const Teilnehmer& teilnehmer);

/// A row of the standings list `tmp_Platz`.
struct Platzierung {
    int platz = 0;
    Teilnehmer teilnehmer;

    /// The row as the standings page and its printout show it.
    QStringList zellen() const;
};

enum class Fehlende { mitzaehlen, weglassen };

/// The participants of one class by their stored records, with the places 1, 2, 3 … and none shared.
/// Equal keys keep their order, so all lists and exports agree as long as they pass the table's order.
std::vector<Platzierung> platzieren(std::span<const Teilnehmer> teilnehmer, Fehlende fehlende);

/// The standings of one class after a round, as the standings page shows them.
struct Platzliste {
    QString ak;
    int runde = 0;
    std::vector<Platzierung> zeilen;
};
