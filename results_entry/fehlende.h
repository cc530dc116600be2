#pragma once

#include "data_store/teilnehmer.h"

#include <span>

class Arbeitsordner;

/// Stores the absence marks of these participants, and nothing else of them, and recounts the classes.
/// One whose record is gone is skipped.
void fehlende_speichern(const Arbeitsordner& ordner, std::span<const Teilnehmer> liste);
