#pragma once

#include "platform_adapters/xbase/columns.h"

#include <array>

/// The participant table has fields for this many rounds.
constexpr int hoechste_runde = 12;

constexpr int hoechste_lfd_nr = 999;

/// A record of `ch_Teiln`: one participant in one age class.
struct Teilnehmer : xbase::Record {
    /// What the participant did in one round.
    struct Runde {
        int ru = 0; ///< The opponent's start number; 0 for a bye or no game.
        int pp = 0; ///< 1 when won.
        int pm = 0; ///< 1 when lost.
        int sd = 0; ///< Set difference.
        int bd = 0; ///< Ball difference.

        bool operator==(const Runde&) const = default;
    };

    /// The widths that entry fields and padded texts need to know.
    static constexpr int name_width = 20, verein_width = 14, ak_width = 9, geb_jahr_width = 4, ttr_width = 4;

    int lfd_nr = 0; ///< The start number, unique over all classes; 0 until one is given.
    QString name;
    QString verein;
    QString geb_jahr;
    QString ak;
    QString ttr;
    bool fehlt = false;

    // Worked out by `Bilanz_Berechnen`; storing a result leaves them as they are.
    QString bilanz; ///< " 3:1"
    int bhz = 0;
    int fbhz = 0;
    int p_plus = 0;
    int p_minus = 0;
    int s_dif = 0;
    int b_dif = 0;

    int freilos = 0; ///< The round of the bye; 0 for none.
    std::array<Runde, hoechste_runde> runden{};

    // The keys of click-TT.
    QString player;
    QString age_group;
    QString internalnr;

    QString marker;
    QString j; ///< "P" when matched with a person of the last download.

    /// Rounds count from 1. One that the table has no fields for is a `Failure`.
    Runde& runde(int nummer);
    const Runde& runde(int nummer) const;

    static const xbase::Columns<Teilnehmer>& columns();
    bool operator==(const Teilnehmer&) const = default;
};

/// The record of `gnd_g_ch`: what the entry mask shows.
struct Eingabepuffer : xbase::Record {
    QString name;
    QString verein;
    QString ak;
    int lfd_nr = 0;
    QString ttr;
    QString geb_jahr;
    QString j;

    static const xbase::Columns<Eingabepuffer>& columns();
    bool operator==(const Eingabepuffer&) const = default;
};
