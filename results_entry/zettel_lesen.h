#pragma once

#include <QString>

#include <variant>

/// The game that the code on a referee slip names.
struct Zettel {
    QString code_name;
    int spiel = 0;
    int runde = 0; ///< 0 when the code names none.

    bool operator==(const Zettel&) const = default;
};

/// What the user is told about a scan that calls up no game, and for how long.
struct Abweisung {
    QString text;
    int dauer_ms = 0;

    bool operator==(const Abweisung&) const = default;
};

Abweisung falscher_code();
Abweisung alter_zettel();

/// Reads what the scanner typed, the reverse of `Schiri_Code`. A scanner that doesn't know the whole
/// character set of Code 39 types "/C" for "#". The slips of other kinds of tournament are told by shape.
std::variant<Zettel, Abweisung> zettel_lesen(const QString& code);

/// Whether a scanner begins a slip's code with this character. No typed score or set holds one.
bool beginnt_zettel(QChar zeichen);
