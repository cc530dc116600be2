#pragma once

#include "results_entry/ergebnis.h"

#include <QString>

#include <variant>

/// How the games of a class are counted.
struct Zaehlweise {
    int gewinnsaetze = 3;
    bool click_ball = false; ///< Sets go to 15, and one point ahead wins.
};

/// The sets don't make the set score. The text is for the user.
struct Eingabefehler {
    QString erklaerung;

    bool operator==(const Eingabefehler&) const = default;
};

/// The loser of a Click-Ball set has more than 14 points.
struct ClickBallGrenze {
    bool negativ = false;

    bool operator==(const ClickBallGrenze&) const = default;
};

/// What becomes of an entry text when it is confirmed.
struct Uebertragung {
    QString text;                 ///< With its commas mended and surplus sets cut off.
    std::optional<Stand> erkannt; ///< The set score that came to light in mending.
    std::vector<Satz> saetze;     ///< As far as they could be read.
    std::variant<std::monostate, Eingabefehler, ClickBallGrenze> einwand;
};

/// Mends and reads the entry text, and checks its sets against the set score that the entry shows.
Uebertragung uebertragen(const QString& text, Stand stand, Zaehlweise zaehlweise);
