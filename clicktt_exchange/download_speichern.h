#pragma once

#include "clicktt_exchange/download.h"

#include <optional>

class Arbeitsordner;

/// The name of the tournament that was downloaded last; nothing before the first download.
std::optional<QString> gespeicherter_turniername(const Arbeitsordner& ordner);

/// Replaces `gnd_Player`, `Spieler_ttr` and `tournament`, giving each person a class and what the rating
/// list knows. Nothing is written before all that is needed has been read.
void download_speichern(const Arbeitsordner& ordner, const Download& download, const QString& dateiname);
