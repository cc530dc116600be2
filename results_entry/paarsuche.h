#pragma once

#include "data_store/arbeitsordner.h"

/// Finds the game between two participants in all rounds of their class.
class PaarSuche {
public:
    PaarSuche(const Arbeitsordner& ordner, const Altersklasse& klasse);

    const QString& ak() const { return ak_; }

    /// Those who are present, by name.
    const std::vector<Teilnehmer>& teilnehmer() const { return teilnehmer_; }

    /// The first game of the two start numbers, on whichever side each played; null when they never met.
    const Spiel* spiel_zwischen(int eine, int andere) const;

private:
    QString ak_;
    std::vector<Spiel> spiele_;
    std::vector<Teilnehmer> teilnehmer_;
};
