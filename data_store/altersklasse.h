#pragma once

#include "platform_adapters/xbase/columns.h"

/// A record of `ch_Ak_ausw`: one age class and how far it has come.
struct Altersklasse : xbase::Record {
    QString ak;
    int ak_anz = 0;     ///< Present participants.
    int akt_runde = 0;  ///< The last round created; 0 for none.
    int max_runden = 0; ///< Planned from the number of participants.
    int max_geae = 0;   ///< The user's own maximum, see `letzte_runde`.
    bool gr_sp = false; ///< Hidden from the main window's class lists.
    bool add = false;
    int t2_5satz = 0;  ///< Winning sets.
    int spiel_vor = 0; ///< The last game number before the current round.
    int spiel_akt = 0; ///< The last game number of the current round.
    QString code_name; ///< "#A" and onward, the class in a slip's barcode.
    QString sort;
    bool click_ball = false;
    QString pruefe;

    /// The effective maximum of rounds: the user's counts when it is above 4.
    int letzte_runde() const { return max_geae > 4 ? max_geae : max_runden; }

    static const xbase::Columns<Altersklasse>& columns();
    bool operator==(const Altersklasse&) const = default;
};
