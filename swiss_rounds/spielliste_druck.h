#pragma once

#include "data_store/spiel.h"
#include "platform_adapters/report/document.h"

#include <span>

// The printed game lists take the rows of one or of several rounds, and leave out byes and locked rows.

/// Both players with their clubs, and the set score or room to write it in.
report::Document spiel_o_erg(const QString& ak, std::span<const Spiel> spiele);

/// The single sets in place of the clubs.
report::Document spiel_u_saetze(const QString& ak, std::span<const Spiel> spiele);
