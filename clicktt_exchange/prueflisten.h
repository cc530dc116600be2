#pragma once

#include "clicktt_exchange/upload.h"
#include "clicktt_exchange/vergleich.h"
#include "platform_adapters/report/list.h"

// The lists that show which games went into the last upload, and why the others did not.
// Each takes the rows of `ak_CH_Vergleich`, and has no groups when there is nothing to list.

/// The games in the file.
report::List Einzelergebn_1(std::span<const Vergleichsspiel> vergleich);

/// The games that could not go into it, each with its cause. The persons of the download name whose player id
/// a game held back carries.
report::List Einzelergebn_2(std::span<const Vergleichsspiel> vergleich, const PersonenNachId& personen);

/// The games whose age group and type match no competition of the download.
report::List Einzelergebn_4(std::span<const Vergleichsspiel> vergleich);

/// Those who lack their click-TT keys in a finished game, each once per class.
report::List No_Export_Tln(std::span<const Vergleichsspiel> vergleich);

/// The games between players of different age groups.
report::List No_Export_Ak(std::span<const Vergleichsspiel> vergleich);

/// Has a result, but its players' keys keep it out of the upload.
bool scheitert_an_den_daten(const Vergleichsspiel& spiel);
