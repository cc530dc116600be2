#pragma once

#include "data_store/clicktt_tabellen.h"

#include <optional>

// The upload repeats the start tag of each competition, which `tournament` keeps in two pieces.

/// Fills `competitio`, `c_leer_c` and `competit_1`. A tag that doesn't fit is cut.
void starttag_ablegen(Konkurrenz& konkurrenz, QByteArrayView tag);

/// The tag exactly as it was downloaded; nothing when it was cut.
std::optional<QByteArray> starttag(const Konkurrenz& konkurrenz);
