#pragma once

#include "data_store/spiel.h"

/// A record of `ak_CH_Vergleich`: a game that the last upload considered, and what it made of it.
struct Vergleichsspiel : Spiel {
    /// The value of `ok` and of `ak_tour` that lets a game through.
    static constexpr int bereit = 3;

    /// The `gr_sort` of our own classes; any other marks an Orv group.
    static constexpr QStringView eigene_klasse = u"zzzz";

    QString gruppe;
    int ak_tour = 0; ///< Whether the download has a competition of the game's age group and type.
    QString gr_sort;

    // The partners in a double of an Orv group.
    QString internr_a2;
    QString internr_b2;

    /// The value of `ok` of a game of a round table that no class lists any more, as a merge, a rename, a
    /// step back or a restore leaves it: held back, so that it shows among the games that were not taken.
    static constexpr int liegengeblieben = 9;

    /// Of such a round table. Not stored: `ok` tells it in the table.
    bool aus_alter_runde = false;

    bool aus_orv() const { return gr_sort != eigene_klasse; }

    /// Has a result, and all that click-TT needs to take it.
    bool ist_meldbar() const { return ok == bereit && ak_tour == bereit && saetze != 0; }

    /// A game taken over from a preliminary round would count twice.
    bool wird_gemeldet() const { return ist_meldbar() && !vorrunde && !b.name.isEmpty(); }

    static const xbase::Columns<Vergleichsspiel>& columns();
    bool operator==(const Vergleichsspiel&) const = default;
};
