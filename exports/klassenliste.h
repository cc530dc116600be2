#pragma once

#include <QString>

#include <vector>

class Arbeitsordner;

/// A class as the Excel and HTML pages offer it.
struct Klassenzeile {
    QString ak;
    bool vollstaendig = false; ///< It has a round, and no round table is missing or holds an open game.
    int ak_anz = 0;
    int akt_runde = 0;
    int t2_5satz = 0;
};

/// Every class in the order of `ch_Ak_ausw`, hidden ones and those without a round too.
std::vector<Klassenzeile> aGruppe1(const Arbeitsordner& ordner);

/// A class to export, as it was at the moment it was chosen.
struct GewaehlteKlasse {
    QString ak;
    int runde = 0;
    int gewinnsaetze = 0;

    /// The most sets that a game can have.
    int satzspalten() const;
};
