#pragma once

#include "data_store/spiel.h"
#include "platform_adapters/report/barcode.h"

#include <optional>
#include <span>

/// More winning sets need more boxes, so fewer slips fit on a sheet.
int zettel_pro_blatt(int gewinnsaetze);

int blaetter_fuer(int zettel, int gewinnsaetze);

/// The layouts `ch_schiri2` to `ch_schiri5`: a referee slip for each game. With barcode settings they are
/// the `_Code` layouts and carry each game's `barcode`. Other winning sets than 2 to 5 give no pages.
report::Document schirizettel(std::span<const Spiel> spiele, int gewinnsaetze,
                              std::optional<report::BarcodeSettings> barcode);
