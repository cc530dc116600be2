#pragma once

#include "clicktt_exchange/vergleich.h"
#include "data_store/clicktt_tabellen.h"

// The elements of the upload, in the one form that click-TT is known to take.

/// `type` is "single" or "double".
QByteArray player_element(QByteArrayView type, const QString& id, std::span<const Person* const> personen);

/// The format has room for seven sets.
QByteArray match_element(const Vergleichsspiel& spiel);
