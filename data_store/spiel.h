#pragma once

#include "platform_adapters/xbase/columns.h"

#include <array>
#include <optional>
#include <span>

/// The points of one set.
struct Satz {
    int a = 0;
    int b = 0;

    bool operator==(const Satz&) const = default;
};

/// The sets of a game in playing order; those not played are empty.
using Einzelsaetze = std::array<std::optional<Satz>, 9>;

/// One player of a game: the fields of a round table that end in "_a", or in "_b".
struct Seite {
    int nr = 0;
    QString name;
    QString verein;
    QString ttr;
    QString geb_jahr;
    QString ak_group;
    QString player;
    QString internr;
    int satz = 0;  ///< Sets won.
    int punkt = 0; ///< 1 for the winner.

    bool operator==(const Seite&) const = default;
};

/// A row of a round table (layout `gnd_dbf.ch`): a game, or the bye with side A alone.
struct Spiel : xbase::Record {
    int runde = 0;
    int spiel = 0; ///< Runs on over all rounds of the class; 0 for the bye.
    QString ak;
    Seite a;
    Seite b;

    int saetze = 0; ///< The set score: 31 is 3:1, 0 is no result.
    int satz_diff = 0;
    Einzelsaetze satz{};
    bool sperr = false; ///< Takes no result and appears in no list; set on the bye once it is scored.

    int ok = 0; ///< 3 when the game can go into the upload.
    QString type0;
    QString barcode;
    bool vorrunde = false;

    // Part of the file format, without a use here.
    QString tisch;
    QString zeit;
    bool m_satz = false;
    int saetze_alt = 0;

    int saetze_a() const { return saetze / 10; }
    int saetze_b() const { return saetze % 10; }

    bool ist_freilos() const { return spiel == 0; }

    /// Still waits for its result. So does the bye until it is scored.
    bool ist_offen() const { return saetze == 0 && !sperr; }

    /// Gets a slip and a line in the game lists.
    bool wird_gespielt() const { return !ist_freilos() && !sperr; }

    static const xbase::Columns<Spiel>& columns();
    bool operator==(const Spiel&) const = default;
};

/// "11: 9", so that the colons of a column stand in line.
QString satzpunkte(const Satz& satz);

/// "3:1" for 31.
QString satzstand(int saetze);

/// No game of the round is open, which the class lists mark with "^".
bool ist_vollstaendig(std::span<const Spiel> runde);

/// The number of the round's last game; 0 when it has none.
int letzte_spielnummer(std::span<const Spiel> runde);

/// "Runde 03"
QString runden_titel(int runde);
