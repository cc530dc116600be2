#pragma once

#include "swiss_rounds/rundenpruefung.h"

#include <functional>

struct Desk;

struct Rundenauftrag {
    QString ak;
    int runde = 0; ///< The next round of the class, or its current one to create that again.
    int gewinnsaetze = 3;
    bool click_ball = false; ///< Counts only with two winning sets.
};

/// Pairs the round, stores it and hands it to the results display. Gives nothing when that is done.
///
/// Winning sets and Click-Ball are stored whatever follows; all else changes only together with a stored
/// round. Creating the current round again deletes its results, so `bestaetigen` is asked first; so it is
/// when the round's table is still there with results, as a merge, a rename or a step back leaves it.
std::optional<Absage> runde_erstellen(Desk& desk, const Rundenauftrag& auftrag,
                                      const std::function<bool()>& bestaetigen);
